#include "ui/common/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "ui/common/PictureFile.h"

namespace deedhold::ui {

namespace {

// The built-in pictures come at twice their size too, for screens with more than one
// device pixel per logical pixel.
constexpr qreal kSharpRatio = 2.0;

QPixmap Placeholder() { return BuiltInPicture(QStringLiteral("missing.png")); }

bool HighDensityScreen() { return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0; }

// A picture drawn `kSharpRatio` times larger, shown at its logical size.
QPixmap Sharp(QPixmap pixmap) {
  pixmap.setDevicePixelRatio(kSharpRatio);
  return pixmap;
}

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

QString HighDensityName(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const bool hasExtension = dot > path.lastIndexOf(QLatin1Char('/'));
  return hasExtension ? path.left(dot) + QStringLiteral("@2x") + path.mid(dot) : path + QStringLiteral("@2x");
}

LoadedPicture LoadProgramPicture(const QString& relativePath) {
  if (HighDensityScreen()) {
    const QString sharp = FindFileNoCase(ProgramFolder(), HighDensityName(relativePath));
    if (!sharp.isEmpty()) {
      // A missing or unreadable large picture is no fault: the 1x picture serves.
      const LoadedPicture large = LoadPicture(sharp);
      if (large.ok()) return {Sharp(large.Pixmap), {}};
    }
  }
  const QString found = FindFileNoCase(ProgramFolder(), relativePath);
  if (found.isEmpty()) {
    return LoadPicture(QDir(ProgramFolder()).filePath(relativePath));
  }
  return LoadPicture(found);
}

QPixmap BuiltInPicture(const QString& name) {
  const QString path = QStringLiteral(":/pictures/") + name;
  if (HighDensityScreen()) {
    const QPixmap large(HighDensityName(path));
    if (!large.isNull()) return Sharp(large);
  }
  const QPixmap pixmap(path);
  if (!pixmap.isNull()) return pixmap;
  return name == QLatin1String("missing.png") ? QPixmap() : Placeholder();
}

}  // namespace deedhold::ui
