#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "host/GameHost.h"
#include "saves/GameKeeper.h"
#include "ui/main/frmDeedhold.h"

namespace {

// Whether a D-Bus session bus runs that the D-Bus library finds by itself: one named in the
// environment, or the one a user session keeps in its runtime folder.
bool SessionBusRunning() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

}  // namespace

int main(int argc, char* argv[]) {
  // A desktop's own menu bar is offered over the session bus. Without one (a bare window
  // manager, a kiosk), asking for it would have the D-Bus library start a bus first, which
  // takes seconds; the menu bar stays in the window there.
  if (!SessionBusRunning()) QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Reading the desktop's font configuration is the longest step before the first window
  // can be sized; it runs while the application connects to the display.
  const std::jthread fonts([] { FcInit(); });
  QApplication app(argc, argv);
  // Names the data folder the games are kept in.
  QCoreApplication::setApplicationName(QStringLiteral("deedhold"));
  // Ties the windows to the installed launcher entry and its icon in the task bar.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.deedhold.Deedhold"));
  // The game is hosted apart from the window, which shows it.
  deedhold::GameHost host(deedhold::saves::GamesFolder());
  deedhold::ui::frmDeedhold window(host, deedhold::ui::frmDeedhold::Opening::BeforeContents);
  // Looking the icon up in the desktop's themes takes longer than putting the window on
  // screen, so it follows; the window and every dialog take it from the application.
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.deedhold.Deedhold")));
  // Closing the main window ends the program, whatever else is open.
  QObject::connect(&window, &deedhold::ui::frmDeedhold::Closing, &app, &QCoreApplication::quit);
  if (!window.Start()) return EXIT_SUCCESS;
  return app.exec();
}
