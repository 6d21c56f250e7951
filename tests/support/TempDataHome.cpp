// Linked into every widget test: the games the windows save go to a folder of the test's
// own, made before the program starts and removed when it ends, never to the user's data.
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

struct TempDataHome {
  TempDataHome() { qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit()); }
  QTemporaryDir folder;
};

const TempDataHome kDataHome;

}  // namespace
