/*
 * Checks that pictures load at twice their pixel size on a screen with two device pixels per
 * logical pixel. Pictures built into the program come from the resource folder. Pictures the
 * program reads beside itself (tokens and card images) come from the executable's folder. Both
 * must keep their logical size, so each loaded picture is compared with its 1x file. A picture the
 * player supplies has no large version and must load at its own size.
 */
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include "engine/Board.h"
#include "engine/Game.h"
#include "tests/support/FakeTable.h"
#include "ui/common/Pictures.h"

using deedhold::Integer;
using deedhold::Long;
using deedhold::ui::BuiltInPicture;
using deedhold::ui::HighDensityName;
using deedhold::ui::LoadPicture;
using deedhold::ui::LoadProgramPicture;

namespace {

// Every picture the program reads beside itself, as the game names them.
QStringList ProgramPictures() {
  QStringList names;
  // Token pictures 1 through 8, named as the game's TokenFileName gives them.
  for (Long icon = 1; icon <= 8; ++icon) names << QString::fromStdString(deedhold::TokenFileName(icon));
  deedhold::testing::FakeTable table;
  deedhold::testing::ScriptedRandom random;
  // A game is built only to read the 28 property cards; InitBoard must run before Props gives
  // their names.
  deedhold::modDeedhold game(table, random);
  game.InitBoard();
  for (Integer prop = 1; prop <= 28; ++prop) {
    names << QStringLiteral("%1/%2").arg(QLatin1String(deedhold::kCardFolder),
                                         QString::fromStdString(deedhold::CardFileName(game.Props(prop))));
  }
  return names;
}

// Resource names under ":/pictures/"; each must load as a 1x image for the comparison to mean
// anything.
const QStringList kBuiltIn = {"board.png", "die1.png", "die6.png", "star.png", "token1.png", "token8.png", "missing.png"};

}  // namespace

// Runs on a screen of two device pixels per logical pixel, as QT_SCALE_FACTOR=2 gives.
class HighDensityPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  // Every size below is doubled, so the whole run fails at once unless the screen ratio really is
  // 2.
  void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

  void largeNameGoesBeforeTheExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("large");
    QTest::newRow("plain") << "Icon3.gif" << "Icon3@2x.gif";
    QTest::newRow("full stops in the name") << "Props/St. B.gif" << "Props/St. B@2x.gif";
    // Only the last full stop starts the extension, so a full stop ending the name stays before
    // "@2x".
    QTest::newRow("name ending in a full stop") << "Props/RR_K..gif" << "Props/RR_K.@2x.gif";
    // A full stop in a folder name is no extension; a name without one gets "@2x" appended.
    QTest::newRow("folder with a full stop") << ":/a.b/board" << ":/a.b/board@2x";
  }

  void largeNameGoesBeforeTheExtension() {
    QFETCH(QString, name);
    QFETCH(QString, large);
    QCOMPARE(HighDensityName(name), large);
  }

  void builtInPicturesAreSharp_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kBuiltIn) QTest::newRow(qPrintable(name)) << name;
  }

  // A 1x picture stretched to two device pixels is blurred; the large one shows at the
  // same logical size with twice the pixels.
  void builtInPicturesAreSharp() {
    QFETCH(QString, name);
    const QPixmap picture = BuiltInPicture(name);
    const QImage small(QStringLiteral(":/pictures/") + name);
    QVERIFY(!small.isNull());
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    // A 40x30 resource must come back as 80x60 pixels that still cover 40x30 logical pixels.
    QCOMPARE(picture.size(), small.size() * 2);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(small.size()));
  }

  void programPicturesAreSharp_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : ProgramPictures()) QTest::newRow(qPrintable(name)) << name;
  }

  void programPicturesAreSharp() {
    QFETCH(QString, name);
    const deedhold::ui::LoadedPicture picture = LoadProgramPicture(name);
    QVERIFY2(picture.ok(), qPrintable(picture.Error));
    // The 1x file beside the executable gives the expected size.
    const QImage small(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    QVERIFY(!small.isNull());
    QCOMPARE(picture.Pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(picture.Pixmap.size(), small.size() * 2);
  }

  // A player's own token has no large version and shows as it is.
  void ownPictureShowsAsItIs() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mine.png"));
    QImage own(20, 20, QImage::Format_ARGB32);
    own.fill(Qt::red);
    QVERIFY(own.save(path));
    const deedhold::ui::LoadedPicture picture = LoadPicture(path);
    QVERIFY(picture.ok());
    // A ratio of 1 and the saved 20x20 show that nothing was scaled or substituted.
    QCOMPARE(picture.Pixmap.devicePixelRatio(), 1.0);
    QCOMPARE(picture.Pixmap.size(), QSize(20, 20));
  }
};

#include "tests/support/WidgetTests.h"
// Runs this test at scale factor 2, the ratio initTestCase requires.
DEEDHOLD_WIDGET_TEST_AT_SCALE(HighDensityPicturesTest, "2")

#include "HighDensityPicturesTest.moc"
