#include "saves/GameFile.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace deedhold::saves {

namespace {

using texts::SaveProblem;

// What stands at `path`, judged before anything is opened.
std::optional<SaveProblem> ProblemOfPlace(const QString& path) {
  std::error_code error;
  const std::filesystem::path place(QFile::encodeName(path).toStdString());
  const std::filesystem::file_status status = std::filesystem::status(place, error);
  if (error == std::errc::permission_denied) return SaveProblem::Unreadable;
  if (error == std::errc::too_many_symbolic_link_levels) return SaveProblem::NotAFile;
  if (error || status.type() == std::filesystem::file_type::not_found) return SaveProblem::NotFound;
  if (status.type() != std::filesystem::file_type::regular) return SaveProblem::NotAFile;
  const std::uintmax_t size = std::filesystem::file_size(place, error);
  if (!error && size > static_cast<std::uintmax_t>(kMaxSaveBytes)) return SaveProblem::TooLarge;
  return std::nullopt;
}

}  // namespace

FileRead ReadGameFile(const QString& path) {
  if (const auto problem = ProblemOfPlace(path)) return {{}, problem};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, SaveProblem::Unreadable};
  // One byte past the limit tells a file that grew since it was measured.
  QByteArray bytes = file.read(kMaxSaveBytes + 1);
  if (file.error() != QFileDevice::NoError) return {{}, SaveProblem::Unreadable};
  if (bytes.size() > kMaxSaveBytes) return {{}, SaveProblem::TooLarge};
  return {std::move(bytes), std::nullopt};
}

std::optional<QString> WriteGameFile(const QString& path, const QByteArray& bytes) {
  // The bytes go to a temporary file beside the game, reach the disk, and only then take
  // the game's name.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) return file.errorString();
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace deedhold::saves
