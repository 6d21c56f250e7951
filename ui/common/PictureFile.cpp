#include "ui/common/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <filesystem>
#include <system_error>

namespace deedhold::ui {

namespace {

using texts::PictureProblem;

constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
constexpr int kMaxDecodedMegabytes = 64;
constexpr qint64 kBytesPerPixel = 4;

// What stands at `path`, judged before anything is opened.
std::optional<PictureProblem> ProblemOfPlace(const QString& path) {
  if (path.isEmpty()) return PictureProblem::NoFileChosen;
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::status(QFile::encodeName(path).toStdString(), error);
  if (error == std::errc::too_many_symbolic_link_levels) return PictureProblem::NotAPictureFile;
  if (error == std::errc::permission_denied) return PictureProblem::Unreadable;
  if (error || status.type() == std::filesystem::file_type::not_found) return PictureProblem::NotFound;
  if (status.type() != std::filesystem::file_type::regular) return PictureProblem::NotAPictureFile;
  if (QFileInfo(path).size() > kMaxFileBytes) return PictureProblem::TooLarge;
  return std::nullopt;
}

bool TooManyPixels(QSize size) {
  return size.isValid() &&
         qint64{size.width()} * size.height() * kBytesPerPixel > qint64{kMaxDecodedMegabytes} * 1024 * 1024;
}

}  // namespace

PictureFile ReadPictureFile(const QString& path) {
  if (const auto problem = ProblemOfPlace(path)) return {{}, problem};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, PictureProblem::Unreadable};
  QImageReader reader(&file);
  reader.setAllocationLimit(kMaxDecodedMegabytes);
  if (!reader.canRead()) return {{}, PictureProblem::NotAPictureFile};
  if (TooManyPixels(reader.size())) return {{}, PictureProblem::TooLarge};
  const QImage image = reader.read();
  if (image.isNull()) {
    return {{}, reader.error() == QImageReader::DeviceError ? PictureProblem::Unreadable : PictureProblem::Damaged};
  }
  return {image, std::nullopt};
}

}  // namespace deedhold::ui
