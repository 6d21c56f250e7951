// A bare Qt window: what opening any window costs on this display, for the game's start-up
// to be measured against (scripts/measure-startup.sh).
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(400, 300);
  window.show();
  return app.exec();
}
