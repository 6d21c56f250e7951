#include "saves/GameLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QList>
#include <QSysInfo>
#include <cerrno>

#include "saves/BoundedRead.h"
#include "saves/NativePath.h"

namespace deedhold::saves {

namespace {

// What a lock file holds: the process, the program's name and the machine, a line each.
QByteArray ThisProgram() {
  return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
         QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

// The name the system keeps of `process`, cut to 15 characters; empty when it does not tell.
QByteArray ProcessName(pid_t process) {
  const QByteArray path = "/proc/" + QByteArray::number(process) + "/comm";
  const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  char name[64];
  const ssize_t length = ::read(file, name, sizeof name);
  ::close(file);
  return length > 0 ? QByteArray(name, length).trimmed() : QByteArray();
}

// Whether `lock` names a process of this program that runs on this machine. The system
// keeps a process's name cut to 15 characters.
bool NamesLiveProgram(const QByteArray& lock) {
  const QList<QByteArray> lines = lock.split('\n');
  if (lines.size() < 3) return false;
  bool number = false;
  const qint64 process = lines.at(0).toLongLong(&number);
  const QByteArray program = QCoreApplication::applicationName().toUtf8();
  if (!number || process <= 0 || process != static_cast<pid_t>(process) || lines.at(1) != program ||
      lines.at(2) != QSysInfo::machineHostName().toUtf8()) {
    return false;
  }
  if (::kill(static_cast<pid_t>(process), 0) != 0 && errno != EPERM) return false;
  const QByteArray name = ProcessName(static_cast<pid_t>(process));
  // Where the system does not tell a process's name, a live process is taken at its word.
  return name.isEmpty() || name == program.left(15);
}

// Creates the lock file with this program's mark; 0 when made, otherwise the system's error.
int Create(const QByteArray& path) {
  const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (file < 0) return errno;
  const QByteArray mark = ThisProgram();
  const bool written = ::write(file, mark.constData(), static_cast<std::size_t>(mark.size())) == mark.size();
  const int error = written ? 0 : errno != 0 ? errno : ENOSPC;
  ::close(file);
  if (!written) ::unlink(path.constData());
  return error;
}

// Removes a lock that no live program holds: a file, or an empty folder of that name.
bool RemoveStale(const QByteArray& path) {
  struct stat status {};
  if (::lstat(path.constData(), &status) != 0) return errno == ENOENT;
  return (S_ISDIR(status.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0 || errno == ENOENT;
}

}  // namespace

GameLock::GameLock(const QString& gamePath) : path_(NativePath(gamePath + QStringLiteral(".lock"))) {}

GameLock::~GameLock() {
  if (held_) ::unlink(path_.constData());
}

GameLock::Outcome GameLock::TryLock() {
  if (held_) return Outcome::Held;
  // Twice at most: a second program may take over the same stale lock at the same moment.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int error = Create(path_);
    if (error == 0) {
      held_ = true;
      return Outcome::Held;
    }
    if (error != EEXIST) return Outcome::NotMade;
    const BoundedRead lock = ReadBounded(PathFromNative(path_), 4096);
    if (!lock.Problem && NamesLiveProgram(lock.Bytes)) return Outcome::InUse;
    if (!RemoveStale(path_)) return Outcome::NotMade;
  }
  return Outcome::InUse;
}

}  // namespace deedhold::saves
