#include "ui/common/Pictures.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace deedhold::ui {

namespace {

// Token and card pictures are small; a larger file is refused before it is decoded so a
// hostile file cannot exhaust memory.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
constexpr int kMaxDecodedMegabytes = 64;

QPixmap Placeholder() { return QPixmap(QStringLiteral(":/pictures/missing.png")); }

}  // namespace

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString FindFileNoCase(const QString& folder, const QString& relativePath) {
  QString current = folder;
  const QStringList segments = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& segment : segments) {
    const QDir dir(current);
    const QString exact = dir.filePath(segment);
    if (QFileInfo::exists(exact)) {
      current = exact;
      continue;
    }
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
      return entry.compare(segment, Qt::CaseInsensitive) == 0;
    });
    if (match == entries.end()) return {};
    current = dir.filePath(*match);
  }
  return segments.isEmpty() ? QString() : current;
}

QString FindProgramFile(const QString& programFolder, const QString& relativePath) {
  const QDir beside(programFolder);
  for (const QString& folder : {beside.path(), beside.filePath(QStringLiteral("../share/deedhold"))}) {
    const QString found = FindFileNoCase(folder, relativePath);
    if (!found.isEmpty()) return QDir::cleanPath(found);
  }
  return beside.filePath(relativePath);
}

LoadedPicture LoadPicture(const QString& path) {
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) {
    return {Placeholder(), QStringLiteral("Picture not found: %1").arg(shown)};
  }
  if (info.size() > kMaxFileBytes) {
    return {Placeholder(), QStringLiteral("Picture too large to load: %1").arg(shown)};
  }
  QImageReader reader(path);
  reader.setAllocationLimit(kMaxDecodedMegabytes);
  const QImage image = reader.read();
  if (image.isNull()) {
    return {Placeholder(), QStringLiteral("Picture could not be read: %1 (%2)").arg(shown, reader.errorString())};
  }
  return {QPixmap::fromImage(image), {}};
}

LoadedPicture LoadProgramPicture(const QString& relativePath) {
  LoadedPicture picture = LoadPicture(FindProgramFile(ProgramFolder(), relativePath));
  if (!picture.ok()) qWarning().noquote() << picture.Error;
  return picture;
}

QPixmap BuiltInPicture(const QString& name) {
  QPixmap pixmap(QStringLiteral(":/pictures/") + name);
  return pixmap.isNull() ? Placeholder() : pixmap;
}

}  // namespace deedhold::ui
