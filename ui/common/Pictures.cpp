/*
 * Finds and loads the pictures shipped with the program and those compiled into its resources,
 * preferring an @2x version on screens with a device pixel ratio above one. FindProgramFile tries
 * each program folder in turn, matching every path segment without regard to case through
 * FindFileNoCase; LoadPicture reads the file through ReadPictureFile and turns a failure into the
 * placeholder plus a message. BuiltInPicture serves the resource pictures, the placeholder among
 * them.
 */
#include "ui/common/Pictures.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "ui/common/PictureFile.h"

namespace deedhold::ui {

namespace {

// The built-in pictures come at twice their size too, for screens with more than one
// device pixel per logical pixel.
constexpr qreal kSharpRatio = 2.0;

// BuiltInPicture falls back on Placeholder for a missing name but not for missing.png itself, so
// the fallback cannot call itself forever.
QPixmap Placeholder() { return BuiltInPicture(QStringLiteral("missing.png")); }

// Before a QGuiApplication exists qGuiApp is null, and only 1x pictures are used.
bool HighDensityScreen() { return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0; }

// A picture drawn `kSharpRatio` times larger, shown at its logical size.
QPixmap Sharp(QPixmap pixmap) {
  // A 64×64 pixel file drawn at ratio 2 takes 32×32 logical pixels.
  pixmap.setDevicePixelRatio(kSharpRatio);
  return pixmap;
}

// The folders shipped files are looked for in, in order: beside the program (a build
// folder), then where an installed copy keeps them.
QStringList ProgramFolders(const QString& programFolder) {
  const QDir beside(programFolder);
  // The ".." is resolved by the QDir::cleanPath calls of the functions that use these folders.
  return {beside.path(), beside.filePath(QStringLiteral("../share/deedhold"))};
}

}  // namespace

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString FindFileNoCase(const QString& folder, const QString& relativePath) {
  QString current = folder;
  const QStringList segments = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& segment : segments) {
    const QDir dir(current);
    const QString exact = dir.filePath(segment);
    // The exact name is tried first, so the folder is listed only when the case differs.
    if (QFileInfo::exists(exact)) {
      current = exact;
      continue;
    }
    // Hidden entries are listed too; the first listed entry that matches without regard to case is
    // taken.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
      return entry.compare(segment, Qt::CaseInsensitive) == 0;
    });
    // One segment with no match ends the search with an empty path.
    if (match == entries.end()) return {};
    current = dir.filePath(*match);
  }
  // A relativePath with no segments, such as "" or "/", gives an empty path rather than the folder
  // itself.
  return segments.isEmpty() ? QString() : current;
}

QStringList ProgramFilePlaces(const QString& programFolder, const QString& relativePath) {
  QStringList places;
  for (const QString& folder : ProgramFolders(programFolder)) places << QDir::cleanPath(QDir(folder).filePath(relativePath));
  return places;
}

QString FindProgramFile(const QString& programFolder, const QString& relativePath) {
  for (const QString& folder : ProgramFolders(programFolder)) {
    const QString found = FindFileNoCase(folder, relativePath);
    if (!found.isEmpty()) return QDir::cleanPath(found);
  }
  // When nothing is found, loading this path reports NotFound; LoadProgramPicture then lists every
  // searched place.
  return QDir(programFolder).filePath(relativePath);
}

LoadedPicture LoadPicture(const QString& path, const QStringList& searched) {
  const PictureFile file = ReadPictureFile(path);
  if (!file.Problem) return {QPixmap::fromImage(file.Image), {}};
  const bool elsewhere = file.Problem == texts::PictureProblem::NotFound && !searched.isEmpty();
  std::vector<std::string> named;
  // A missing file with search places names all of them; any other problem names only the file
  // that was read.
  for (const QString& place : elsewhere ? searched : QStringList{path}) {
    named.push_back(QDir::toNativeSeparators(place).toStdString());
  }
  return {Placeholder(), QString::fromStdString(texts::PictureMessage(*file.Problem, named))};
}

QString HighDensityName(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  // Only a dot after the last slash counts: "Props.v2/Icon" gives "Props.v2/Icon@2x". With neither
  // dot nor slash both indexes are -1, so the suffix is appended.
  const bool hasExtension = dot > path.lastIndexOf(QLatin1Char('/'));
  return hasExtension ? path.left(dot) + QStringLiteral("@2x") + path.mid(dot) : path + QStringLiteral("@2x");
}

LoadedPicture LoadProgramPicture(const QString& relativePath) {
  if (HighDensityScreen()) {
    // A missing or unreadable large picture is no fault: the 1x picture serves.
    const LoadedPicture large = LoadPicture(FindProgramFile(ProgramFolder(), HighDensityName(relativePath)));
    if (large.ok()) return {Sharp(large.Pixmap), {}};
  }
  LoadedPicture picture =
      LoadPicture(FindProgramFile(ProgramFolder(), relativePath), ProgramFilePlaces(ProgramFolder(), relativePath));
  // Only a failure of the 1x picture reaches the error output.
  if (!picture.ok()) qWarning().noquote() << picture.Error;
  return picture;
}

QPixmap BuiltInPicture(const QString& name) {
  const QString path = QStringLiteral(":/pictures/") + name;
  if (HighDensityScreen()) {
    const QPixmap large(HighDensityName(path));
    if (!large.isNull()) return Sharp(large);
  }
  const QPixmap pixmap(path);
  if (!pixmap.isNull()) return pixmap;
  // Without missing.png this gives an empty pixmap.
  return name == QLatin1String("missing.png") ? QPixmap() : Placeholder();
}

}  // namespace deedhold::ui
