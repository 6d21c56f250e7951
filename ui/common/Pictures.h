#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace deedhold::ui {

// A picture read from disk, or a placeholder with the reason it could not be read.
struct LoadedPicture {
  QPixmap Pixmap;
  QString Error;  // empty when the file was read
  bool ok() const { return Error.isEmpty(); }
};

// The folder the program runs from.
QString ProgramFolder();

// `relativePath` (segments joined by '/') below `folder`, each segment matched without
// regard to letter case; empty when no such file exists.
QString FindFileNoCase(const QString& folder, const QString& relativePath);

// The places a file shipped with the program is looked for, in order: `relativePath`
// beside the program in `programFolder`, then in `programFolder`/../share/deedhold.
QStringList ProgramFilePlaces(const QString& programFolder, const QString& relativePath);

// Where `relativePath` of the files shipped with the program is: beside the program in
// `programFolder` (a build folder) or else in `programFolder`/../share/deedhold (an
// installed copy); the path beside the program when neither holds it.
QString FindProgramFile(const QString& programFolder, const QString& relativePath);

// Reads a picture file of at most a few megabytes. Anything else (missing, not a picture,
// unreadable, too large, damaged) gives the built-in "missing" placeholder and a message
// naming the file and what is wrong with it; when nothing is at `path`, the message names
// every place in `searched` instead, if given.
LoadedPicture LoadPicture(const QString& path, const QStringList& searched = {});

// The name of a picture's twice-as-large version: "Props/St. B.gif" gives "Props/St. B@2x.gif".
QString HighDensityName(const QString& path);

// A picture shipped with the program, such as "Icon3.gif" or "Props/Dovre.gif". On a
// high-density screen its "@2x" version is read when there is one, and shown at the 1x
// picture's size. One that cannot be read is also reported on the error output: the
// installation is incomplete.
LoadedPicture LoadProgramPicture(const QString& relativePath);

// A picture compiled into the program ("board.png", "die3.png", "star.png", "token1.png"),
// in its "@2x" version on a high-density screen.
QPixmap BuiltInPicture(const QString& name);

}  // namespace deedhold::ui
