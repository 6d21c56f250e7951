#include "saves/BoundedRead.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "saves/NativePath.h"

namespace deedhold::saves {

namespace {

using Clock = std::chrono::steady_clock;

// Closes the file it holds when it goes.
class OpenFile {
 public:
  explicit OpenFile(int file) : file_(file) {}
  ~OpenFile() {
    if (file_ >= 0) ::close(file_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int get() const { return file_; }

 private:
  int file_;
};

ReadProblem ProblemOfError(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: return ReadProblem::NotFound;
    case ELOOP: return ReadProblem::NotAFile;
    case EACCES:
    case EPERM: return ReadProblem::NotAllowed;
    default: return ReadProblem::Unreadable;
  }
}

// The kernel's own file systems: their files look regular, but some wait for ever for
// something to happen (/proc/kmsg) and reading some takes away what it read.
bool KernelFiles(int file) {
  struct statfs system {};
  if (::fstatfs(file, &system) != 0) return true;
  constexpr std::array<decltype(system.f_type), 5> kKernel{PROC_SUPER_MAGIC, SYSFS_MAGIC, DEBUGFS_MAGIC,
                                                           TRACEFS_MAGIC, SECURITYFS_MAGIC};
  return std::find(kKernel.begin(), kKernel.end(), system.f_type) != kKernel.end();
}

}  // namespace

BoundedRead ReadOpenFile(int file, qint64 maxBytes, std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  QByteArray bytes;
  for (;;) {
    // One byte past the limit tells a file that is larger than it may be.
    const qint64 room = maxBytes + 1 - bytes.size();
    const qint64 chunk = std::min<qint64>(room, 64 * 1024);
    const qsizetype had = bytes.size();
    bytes.resize(had + chunk);
    const ssize_t got = ::read(file, bytes.data() + had, static_cast<std::size_t>(chunk));
    const int error = got < 0 ? errno : 0;
    bytes.resize(had + std::max<qsizetype>(got, 0));
    if (got == 0) return {std::move(bytes), std::nullopt};
    if (bytes.size() > maxBytes) return {{}, ReadProblem::TooLarge};
    if (error != EAGAIN && error != EWOULDBLOCK) {
      if (error != 0 && error != EINTR) return {{}, ReadProblem::Unreadable};
      continue;
    }
    // Only waiting counts against the time: reading itself ends at the limit of bytes.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return {{}, ReadProblem::Unreadable};
    pollfd ready{file, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return {{}, ReadProblem::Unreadable};
  }
}

BoundedRead ReadBounded(const QString& path, qint64 maxBytes) {
  const QByteArray name = NativePath(path);
  if (name.isEmpty()) return {{}, ReadProblem::NotFound};
  // Judged before anything is opened: opening a device can itself act (a tape winds back).
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) return {{}, ProblemOfError(errno)};
  if (!S_ISREG(status.st_mode)) return {{}, ReadProblem::NotAFile};
  const OpenFile file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return {{}, ProblemOfError(errno)};
  // And judged again once open: the path may have been pointed elsewhere meanwhile.
  if (::fstat(file.get(), &status) != 0) return {{}, ReadProblem::Unreadable};
  if (!S_ISREG(status.st_mode)) return {{}, ReadProblem::NotAFile};
  if (status.st_size > maxBytes) return {{}, ReadProblem::TooLarge};
  if (KernelFiles(file.get())) return {{}, ReadProblem::Unreadable};
  return ReadOpenFile(file.get(), maxBytes, kReadTimeLimit);
}

}  // namespace deedhold::saves
