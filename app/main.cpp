#include <QApplication>
#include <cstdlib>

#include "ui/main/frmDeedhold.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  deedhold::ui::frmDeedhold window;
  // Closing the main window ends the program, whatever else is open.
  QObject::connect(&window, &deedhold::ui::frmDeedhold::Closing, &app, &QCoreApplication::quit);
  if (!window.Start()) return EXIT_SUCCESS;
  return app.exec();
}
