#pragma once

#include <QByteArray>
#include <QString>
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

// Reads the file at `path`. Only a regular file is opened, so a pipe or a device cannot
// stall the program.
FileRead ReadGameFile(const QString& path);

// Replaces the file at `path` with `bytes` in one step: whenever the program is killed or
// the power fails, the file holds either the old bytes or the new ones. Empty when written,
// otherwise the system's reason.
std::optional<QString> WriteGameFile(const QString& path, const QByteArray& bytes);

}  // namespace deedhold::saves
