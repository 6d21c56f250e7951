/*
 * Reads a picture file into an image while capping both its size on disk and the memory its
 * decoding may take. ReadPictureFile checks the path, reads at most kMaxFileBytes through
 * saves::ReadBounded, then lets QImageReader judge the format, the declared dimensions and finally
 * the decode, each failing with its own problem.
 */
#include "ui/common/PictureFile.h"

#include <QBuffer>
#include <QImageReader>

#include "saves/BoundedRead.h"

namespace deedhold::ui {

namespace {

using texts::PictureProblem;

// 8 MiB.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
constexpr int kMaxDecodedMegabytes = 64;
constexpr qint64 kBytesPerPixel = 4;

PictureProblem ProblemOfRead(saves::ReadProblem problem) {
  switch (problem) {
    case saves::ReadProblem::NotFound: return PictureProblem::NotFound;
    case saves::ReadProblem::NotAFile: return PictureProblem::NotAPictureFile;
    case saves::ReadProblem::NotAllowed:
    case saves::ReadProblem::Unreadable: return PictureProblem::Unreadable;
    case saves::ReadProblem::TooLarge: return PictureProblem::TooLarge;
  }
  // Reached only for a value outside the listed enumerators, which counts as unreadable.
  return PictureProblem::Unreadable;
}

// 4096 × 4096 × 4 bytes is exactly 64 MiB and passes; 4097 × 4096 is refused. An unknown (invalid)
// size passes here and is left to the allocation limit.
bool TooManyPixels(QSize size) {
  return size.isValid() &&
         qint64{size.width()} * size.height() * kBytesPerPixel > qint64{kMaxDecodedMegabytes} * 1024 * 1024;
}

}  // namespace

PictureFile ReadPictureFile(const QString& path) {
  if (path.isEmpty()) return {{}, PictureProblem::NoFileChosen};
  saves::BoundedRead file = saves::ReadBounded(path, kMaxFileBytes);
  if (file.Problem) return {{}, ProblemOfRead(*file.Problem)};
  QBuffer bytes(&file.Bytes);
  bytes.open(QIODevice::ReadOnly);
  QImageReader reader(&bytes);
  // Caps in megabytes what read() may allocate, which also covers images whose size the header
  // does not give.
  reader.setAllocationLimit(kMaxDecodedMegabytes);
  if (!reader.canRead()) return {{}, PictureProblem::NotAPictureFile};
  if (TooManyPixels(reader.size())) return {{}, PictureProblem::TooLarge};
  const QImage image = reader.read();
  if (image.isNull()) return {{}, PictureProblem::Damaged};
  return {image, std::nullopt};
}

}  // namespace deedhold::ui
