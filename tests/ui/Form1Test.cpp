/*
 * Checks that Form1, built over a game from a fake table and scripted dice, lays out its controls
 * in twips, focuses the text box, and that each click on cmdPrint appends the railroad names in
 * capitals to txtProps. Each test makes its own game and calls InitBoard before building the
 * window.
 */
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "ui/common/Twips.h"
#include "ui/main/Form1.h"

using deedhold::testing::Child;
using deedhold::modDeedhold;
using deedhold::testing::FakeTable;
using deedhold::testing::ScriptedRandom;
using deedhold::ui::Form1;
using deedhold::ui::TwipsRect;

namespace {

// One click's output: four railroads, each in capitals and followed by an empty line.
const QString kRailroads = QStringLiteral("TARROW RAILROAD\n\nOSTLEY RAILROAD\n\nK. & V. RAILROAD\n\nCINDER LINE\n\n");

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandWhereTheLayoutPutsThem();
  void printAppendsTheRailroadsInCapitals_data();
  void printAppendsTheRailroadsInCapitals();

 private:
  FakeTable table_;
  ScriptedRandom random_;
};

void Form1Test::controlsStandWhereTheLayoutPutsThem() {
  modDeedhold game(table_, random_);
  game.InitBoard();
  Form1 window(game);
  QCOMPARE(window.windowTitle(), QStringLiteral("Form1"));
  // The size comes from a twips rectangle at the origin, so it is converted just as the child
  // geometries are.
  QCOMPARE(window.size(), TwipsRect(0, 0, 9285, 5670).size());
  QCOMPARE(Child(window, QStringLiteral("cmdPrint"))->geometry(), TwipsRect(3870, 120, 1215, 495));
  QCOMPARE(Child(window, QStringLiteral("txtProps"))->geometry(), TwipsRect(270, 750, 8805, 4515));
  QCOMPARE(window.focusWidget(), Child(window, QStringLiteral("txtProps")));
}

// Only railroads, in board order, each followed by an empty line; the box is never cleared.
void Form1Test::printAppendsTheRailroadsInCapitals_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("clicks");
  QTest::addColumn<QString>("expected");
  QTest::newRow("one click") << "" << 1 << kRailroads;
  // Two clicks give the list twice, so the box keeps earlier output.
  QTest::newRow("two clicks") << "" << 2 << kRailroads + kRailroads;
  // Typed text stays, and the list follows it with no separator.
  QTest::newRow("after typed text") << "my list" << 1 << QStringLiteral("my list") + kRailroads;
}

void Form1Test::printAppendsTheRailroadsInCapitals() {
  QFETCH(QString, typed);
  QFETCH(int, clicks);
  QFETCH(QString, expected);
  modDeedhold game(table_, random_);
  game.InitBoard();
  Form1 window(game);
  // The window is shown so that the typed keys and clicks reach visible widgets.
  window.show();
  auto* box = Child<QPlainTextEdit>(window, QStringLiteral("txtProps"));
  // The box starts empty, so the expected text is exactly the typed text plus the appended lists.
  QVERIFY(box->toPlainText().isEmpty());
  QTest::keyClicks(box, typed);
  for (int click = 0; click < clicks; ++click) {
    QTest::mouseClick(Child(window, QStringLiteral("cmdPrint")), Qt::LeftButton);
  }
  QCOMPARE(box->toPlainText(), expected);
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(Form1Test)
#include "Form1Test.moc"
