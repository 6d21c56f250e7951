#include "saves/GameFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "saves/BoundedRead.h"
#include "saves/NativePath.h"

namespace deedhold::saves {

namespace {

using texts::SaveProblem;

SaveProblem ProblemOfRead(ReadProblem problem) {
  switch (problem) {
    case ReadProblem::NotFound: return SaveProblem::NotFound;
    case ReadProblem::NotAFile: return SaveProblem::NotAFile;
    case ReadProblem::NotAllowed: return SaveProblem::Unreadable;
    case ReadProblem::Unreadable: return SaveProblem::NoContents;
    case ReadProblem::TooLarge: return SaveProblem::TooLarge;
  }
  return SaveProblem::NoContents;
}

QString Reason(int error) {
  texts::DiskProblem problem = texts::DiskProblem::Other;
  switch (error) {
    case ENOSPC:
    case EDQUOT: problem = texts::DiskProblem::Full; break;
    case EROFS: problem = texts::DiskProblem::ReadOnly; break;
    case EACCES:
    case EPERM: problem = texts::DiskProblem::NotAllowed; break;
    default: break;
  }
  return QString::fromStdString(texts::DiskProblemText(problem, std::strerror(error)));
}

// A new file beside the game that the bytes go to before they take the game's name. It is
// deleted when it goes, unless it took that name.
class NewFile {
 public:
  explicit NewFile(const QByteArray& game) {
    for (int attempt = 0; attempt < 8 && file_ < 0; ++attempt) {
      // The name does not end like a game's, so a file a kill left behind is never listed.
      path_ = game + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".part";
      file_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      error_ = file_ < 0 ? errno : 0;
      if (error_ != EEXIST) break;
    }
  }
  ~NewFile() {
    if (file_ >= 0) ::close(file_);
    if (!committed_) ::unlink(path_.constData());
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Each step gives 0 when done, otherwise the system's error.
  int Opened() const { return file_ < 0 ? error_ : 0; }
  int Write(const QByteArray& bytes, const WriteCall& write) {
    for (qsizetype done = 0; done < bytes.size();) {
      const ssize_t wrote = write(file_, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote < 0) return errno;
      // A disk that takes nothing and names no error is full all the same.
      if (wrote == 0) return ENOSPC;
      done += wrote;
    }
    return 0;
  }
  int Close() {
    const int synced = ::fsync(file_) == 0 ? 0 : errno;
    const int closed = ::close(file_) == 0 ? 0 : errno;
    file_ = -1;
    return synced != 0 ? synced : closed;
  }
  int Commit(const QByteArray& game) {
    if (::rename(path_.constData(), game.constData()) != 0) return errno;
    committed_ = true;
    return 0;
  }

 private:
  QByteArray path_;
  int file_ = -1;
  int error_ = 0;
  bool committed_ = false;
};

// The folder's own record of the new name reaches the disk too; should that fail, the name
// still stands, only less surely across a power cut, which is no reason to stop the game.
void SyncFolderOf(const QByteArray& game) {
  const qsizetype slash = game.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : game.left(slash);
  const int file = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  ::fsync(file);
  ::close(file);
}

}  // namespace

FileRead ReadGameFile(const QString& path) {
  BoundedRead read = ReadBounded(path, kMaxSaveBytes);
  if (read.Problem) return {{}, ProblemOfRead(*read.Problem)};
  return {std::move(read.Bytes), std::nullopt};
}

std::optional<QString> WriteGameFile(const QString& path, const QByteArray& bytes, const WriteCall& write) {
  const QByteArray game = NativePath(path);
  // Only bytes that are all written and on the disk take the game's name; until then the old
  // file stays as it was.
  NewFile file(game);
  int error = file.Opened();
  if (error == 0) error = file.Write(bytes, write);
  if (error == 0) error = file.Close();
  if (error == 0) error = file.Commit(game);
  if (error != 0) return Reason(error);
  SyncFolderOf(game);
  return std::nullopt;
}

}  // namespace deedhold::saves
