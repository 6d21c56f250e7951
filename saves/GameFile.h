#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

#include "engine/Texts.h"

namespace deedhold::saves {

// No game, however long, comes near this; a larger file is refused before it is parsed.
inline constexpr qint64 kMaxSaveBytes = 1024 * 1024;

// A game file's bytes as read from disk, or why there are none.
struct FileRead {
  QByteArray Bytes;
  std::optional<texts::SaveProblem> Problem;
};

// Reads the file at `path`, so that no file, whatever it is, can stall the program.
FileRead ReadGameFile(const QString& path);

// The system's call that puts bytes into an open file; a test puts a failing disk in its place.
using WriteCall = std::function<ssize_t(int file, const void* bytes, std::size_t count)>;

// Replaces the file at `path` with `bytes` in one step: whenever the program is killed, the
// power fails or the disk fills up, the file holds either the old bytes or the new ones.
// Empty when written whole, otherwise the reason, in the player's words.
std::optional<QString> WriteGameFile(const QString& path, const QByteArray& bytes, const WriteCall& write = ::write);

}  // namespace deedhold::saves
