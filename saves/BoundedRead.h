#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace deedhold::saves {

// Why a file's bytes could not be read.
enum class ReadProblem {
  NotFound,    // nothing at the path
  NotAFile,    // a folder, a pipe, a device or a loop of links
  NotAllowed,  // the program may not open it
  Unreadable,  // it did not give its bytes in time, the disk failed, or it is a file of the
               // kernel's own, whose reading may wait for ever or take away what it read
  TooLarge,    // more than the bytes asked for
};

struct BoundedRead {
  QByteArray Bytes;
  std::optional<ReadProblem> Problem;
};

// How long a file may take to give its bytes.
inline constexpr std::chrono::milliseconds kReadTimeLimit{1000};

// Reads the whole file at `path`, of at most `maxBytes`, so that no file can stall the
// program: only a regular file is opened, without waiting, and read for no longer than
// kReadTimeLimit.
BoundedRead ReadBounded(const QString& path, qint64 maxBytes);

// Reads what the open non-blocking `file` gives until its end, at most `maxBytes`, waiting
// for it no longer than `limit` in all.
BoundedRead ReadOpenFile(int file, qint64 maxBytes, std::chrono::milliseconds limit);

}  // namespace deedhold::saves
