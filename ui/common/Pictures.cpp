#include "ui/common/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/common/PictureFile.h"

namespace deedhold::ui {

namespace {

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

LoadedPicture LoadPicture(const QString& path) {
  const PictureFile file = ReadPictureFile(path);
  if (!file.Problem) return {QPixmap::fromImage(file.Image), {}};
  const std::string shown = QDir::toNativeSeparators(path).toStdString();
  return {Placeholder(), QString::fromStdString(texts::PictureMessage(*file.Problem, shown))};
}

LoadedPicture LoadProgramPicture(const QString& relativePath) {
  const QString found = FindFileNoCase(ProgramFolder(), relativePath);
  if (found.isEmpty()) {
    return LoadPicture(QDir(ProgramFolder()).filePath(relativePath));
  }
  return LoadPicture(found);
}

QPixmap BuiltInPicture(const QString& name) {
  QPixmap pixmap(QStringLiteral(":/pictures/") + name);
  return pixmap.isNull() ? Placeholder() : pixmap;
}

}  // namespace deedhold::ui
