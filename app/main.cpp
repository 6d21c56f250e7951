#include <QApplication>
#include <QIcon>
#include <cstdlib>

#include "ui/main/frmDeedhold.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Names the data folder the games are kept in.
  QCoreApplication::setApplicationName(QStringLiteral("deedhold"));
  // Ties the windows to the installed launcher entry and its icon in the task bar.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.deedhold.Deedhold"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.deedhold.Deedhold")));
  deedhold::ui::frmDeedhold window;
  // Closing the main window ends the program, whatever else is open.
  QObject::connect(&window, &deedhold::ui::frmDeedhold::Closing, &app, &QCoreApplication::quit);
  if (!window.Start()) return EXIT_SUCCESS;
  return app.exec();
}
