#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTest>

#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/ModalAnswer.h"
#include "ui/common/Pictures.h"
#include "ui/common/Twips.h"
#include "ui/main/frmDeedhold.h"
#include "ui/setup/frmNewGame.h"

using deedhold::testing::Child;
using deedhold::Integer;
using deedhold::modDeedhold;
using deedhold::PlayerSetup;
using deedhold::testing::AnswerModal;
using deedhold::testing::ScriptedRandom;
using deedhold::ui::frmDeedhold;
using deedhold::ui::Px;
using deedhold::ui::TwipsRect;

namespace {

// Starts a game of `players` in the order 1..n.
bool Begin(frmDeedhold& window, const std::vector<PlayerSetup>& players) {
  std::vector<Integer> order;
  for (std::size_t i = 1; i <= players.size(); ++i) order.push_back(static_cast<Integer>(i));
  return window.Game().NewGame(players, order);
}

// The message line is driven tick by tick in these tests: the timer's own ticks are ignored
// (a new message wakes a stopped timer, so stopping it is not enough).
void StopMarqueeTimer(frmDeedhold& window) { Child<QTimer>(window, QStringLiteral("Timer1"))->blockSignals(true); }

QString MarqueeLine(const frmDeedhold& window) { return Child<QLabel>(window, QStringLiteral("lblMarquee"))->text(); }

QString Blanks(int count) { return QString(count, QLatin1Char(' ')); }

// What a player reads in a tool tip.
QString ShownToolTip(const QString& toolTip) {
  if (!Qt::mightBeRichText(toolTip)) return toolTip;
  QTextDocument document;
  document.setHtml(toolTip);
  return document.toPlainText();
}

}  // namespace

class frmDeedholdTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandWhereTheLayoutPutsThem_data();
  void controlsStandWhereTheLayoutPutsThem();
  void marqueeMovesOneCharacterPerTick_data();
  void marqueeMovesOneCharacterPerTick();
  void hiddenMarqueeDropsMessagesButKeepsScrolling();
  void marqueeTimerSleepsWhileTheLineIsBlank();
  void optionBoxesSetTheirFlags();
  void freeParkingOffHidesThePotUntilTheNextTurn();
  void programFilesAreFoundBesideOrInstalled_data();
  void programFilesAreFoundBesideOrInstalled();
  void tokenPicturesFallBackAndNamesShowAsTyped_data();
  void tokenPicturesFallBackAndNamesShowAsTyped();
  void unusedTokensStayHidden();
  void turnsPlayThroughTheWindow();
  void closingDuringAMoveEndsTheRollCleanly();
  void startRunsTheNewGameDialog_data();
  void startRunsTheNewGameDialog();
};

// A control placed at the wrong spot misplaces tokens against the board picture.
void frmDeedholdTest::controlsStandWhereTheLayoutPutsThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("expected");
  const struct {
    const char* name;
    int left, top, width, height;
  } rows[] = {
      {"imgBoard", 225, 45, 9765, 9765},       {"shpPos_0", 9090, 8775, 585, 675},
      {"shpPos_14", 450, 5355, 585, 675},      {"shpPos_20", 660, 375, 585, 675},
      {"shpPos_32", 9285, 2190, 585, 675},     {"shpPos_40", 810, 8640, 585, 675},
      {"shpContain", 14610, 90, 585, 675},     {"imgPlayer_1", 14775, 300, 240, 240},
      {"imgPlayer_2", 14610, 105, 240, 240},   {"imgPlayer_8", 14775, 525, 240, 240},
      {"lblFreeParkCash", 360, 1050, 750, 195}, {"lblMarquee", 225, 9900, 9795, 255},
      {"fraTurnOptions", 10215, 195, 4905, 8730}, {"imgPlayerIcon", 270, 225, 240, 240},
      {"fraDice", 810, 600, 3060, 1005},       {"imgDice_1", 165, 1395, 495, 495},
      {"imgDice_6", 2640, 1395, 495, 495},     {"tabTurnOptions", 135, 1965, 4650, 6630},
      {"picDice_2", 765, 300, 495, 495},       {"picDice_1", 1725, 300, 495, 495},
      {"imgStar_0", 90, 247, 600, 600},        {"imgStar_1", 2340, 247, 600, 600},
      {"chkDAni", 150, 705, 1590, 300},        {"chkFreeParkingMoney", 150, 2253, 1995, 300},
      {"chkAuction", 150, 2640, 915, 300},     {"chkShowMarquee", 135, 3030, 1995, 300},
  };
  for (const auto& row : rows) {
    QTest::newRow(row.name) << QString::fromLatin1(row.name) << TwipsRect(row.left, row.top, row.width, row.height);
  }
}

void frmDeedholdTest::controlsStandWhereTheLayoutPutsThem() {
  QFETCH(QString, name);
  QFETCH(QRect, expected);
  frmDeedhold window;
  QCOMPARE(window.centralWidget()->size(), QSize(Px(15270), Px(10290)));
  QCOMPARE(Child(window, name)->geometry(), expected);
}

// The line must scroll one character per tick, entering at the right edge.
void frmDeedholdTest::marqueeMovesOneCharacterPerTick_data() {
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<int>("ticks");
  QTest::addColumn<QString>("rightEnd");
  QTest::newRow("nothing queued") << QStringList{} << 3 << Blanks(81);
  QTest::newRow("one letter a tick") << QStringList{"Hello"} << 3 << QStringLiteral("Hel");
  QTest::newRow("blanks follow") << QStringList{"Hi"} << 4 << QStringLiteral("Hi  ");
  QTest::newRow("messages joined") << QStringList{"A", "B", "C"} << 9 << QStringLiteral("A | B | C");
  QTest::newRow("older text leaves at the left")
      << QStringList{QString(100, QLatin1Char('x'))} << 90 << QString(81, QLatin1Char('x'));
}

void frmDeedholdTest::marqueeMovesOneCharacterPerTick() {
  QFETCH(QStringList, messages);
  QFETCH(int, ticks);
  QFETCH(QString, rightEnd);
  frmDeedhold window;
  StopMarqueeTimer(window);
  QCOMPARE(MarqueeLine(window), Blanks(81));
  for (const QString& message : messages) window.Game().AddMarquee(message.toStdString());
  for (int tick = 0; tick < ticks; ++tick) window.StepMarquee();
  const QString line = MarqueeLine(window);
  QCOMPARE(line.size(), 81);
  QVERIFY2(line.endsWith(rightEnd), qPrintable(line));
  QCOMPARE(line.trimmed(), rightEnd.trimmed());
}

// Off, the line hides and drops new messages; the timer still empties what was queued.
void frmDeedholdTest::hiddenMarqueeDropsMessagesButKeepsScrolling() {
  frmDeedhold window;
  window.show();
  StopMarqueeTimer(window);
  auto* marquee = Child<QLabel>(window, QStringLiteral("lblMarquee"));
  window.Game().AddMarquee("AB");

  Child<QCheckBox>(window, QStringLiteral("chkShowMarquee"))->click();
  QVERIFY(!marquee->isVisible());
  QVERIFY(!window.Game().OptShowMarquee);
  window.Game().AddMarquee("lost");
  for (int tick = 0; tick < 3; ++tick) window.StepMarquee();

  Child<QCheckBox>(window, QStringLiteral("chkShowMarquee"))->click();
  QVERIFY(marquee->isVisible());
  QCOMPARE(MarqueeLine(window), Blanks(78) + QStringLiteral("AB "));
  QVERIFY(window.Game().MarqueeText.empty());
}

// An idle game must not wake ten times a second, yet a message must start moving at once
// and scroll right off the line before the timer sleeps again.
void frmDeedholdTest::marqueeTimerSleepsWhileTheLineIsBlank() {
  frmDeedhold window;
  const auto* timer = Child<QTimer>(window, QStringLiteral("Timer1"));
  QVERIFY(!timer->isActive());
  window.Game().AddMarquee("Hi");
  QVERIFY(timer->isActive());
  // Two ticks bring "Hi" in; the "i" leaves the left end on the 81st tick after that.
  for (int tick = 1; tick < 2 + 81; ++tick) {
    window.StepMarquee();
    QVERIFY2(timer->isActive(), qPrintable(QStringLiteral("stopped after tick %1").arg(tick)));
  }
  window.StepMarquee();
  QCOMPARE(MarqueeLine(window), Blanks(81));
  QVERIFY(!timer->isActive());

  // A message that arrives while the line still moves joins it without a restart.
  window.Game().AddMarquee("A");
  window.StepMarquee();
  window.Game().AddMarquee("B");
  QVERIFY(timer->isActive());
  window.StepMarquee();
  QVERIFY(MarqueeLine(window).endsWith(QStringLiteral("AB")));
}

// Each box must drive its own option and no other.
void frmDeedholdTest::optionBoxesSetTheirFlags() {
  const struct {
    const char* box;
    bool modDeedhold::*flag;
    bool initially;
  } rows[] = {
      {"chkDAni", &modDeedhold::OptDiceAnim, true},
      {"chkDSounds", nullptr, false},
      {"chkMAni", &modDeedhold::OptMoveAnim, true},
      {"chkMsounds", nullptr, false},
      {"chkFreeParkingMoney", &modDeedhold::OptFreeParkingMoney, true},
      {"chkAuction", &modDeedhold::OptAuction, false},
      {"chkShowMarquee", &modDeedhold::OptShowMarquee, true},
  };
  const auto flags = [](const modDeedhold& game) {
    return std::vector<bool>{game.OptDiceAnim, game.OptMoveAnim, game.OptFreeParkingMoney, game.OptAuction,
                             game.OptShowMarquee};
  };
  for (const auto& row : rows) {
    frmDeedhold window;
    modDeedhold& game = window.Game();
    auto* box = Child<QCheckBox>(window, QString::fromLatin1(row.box));
    QCOMPARE(box->isChecked(), row.initially);
    const std::vector<bool> before = flags(game);
    box->click();
    QCOMPARE(box->isChecked(), !row.initially);
    if (row.flag == nullptr) {
      QCOMPARE(flags(game), before);
      continue;
    }
    QCOMPARE(game.*row.flag, !row.initially);
    box->click();
    QCOMPARE(game.*row.flag, row.initially);
    QCOMPARE(flags(game), before);
  }
}

void frmDeedholdTest::freeParkingOffHidesThePotUntilTheNextTurn() {
  frmDeedhold window;
  window.show();
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}}));
  auto* pot = Child<QLabel>(window, QStringLiteral("lblFreeParkCash"));
  auto* option = Child<QCheckBox>(window, QStringLiteral("chkFreeParkingMoney"));
  QVERIFY(pot->isVisible());
  QCOMPARE(pot->text(), QStringLiteral("$0"));

  option->click();
  QVERIFY(!pot->isVisible());
  option->click();
  QVERIFY(!pot->isVisible());
  window.Game().EndTurn(false);
  QVERIFY(pot->isVisible());

  option->click();
  window.Game().EndTurn(false);
  QVERIFY(!pot->isVisible());
}

// The pictures sit beside the program in a build folder and under share/deedhold once
// installed; the build folder's copy wins, and with neither the message names the file
// beside the program.
void frmDeedholdTest::programFilesAreFoundBesideOrInstalled_data() {
  QTest::addColumn<QStringList>("present");  // files below the temporary root
  QTest::addColumn<QString>("wanted");
  QTest::addColumn<QString>("found");
  QTest::newRow("beside") << QStringList{"bin/Icon1.gif"} << "Icon1.gif" << "bin/Icon1.gif";
  QTest::newRow("installed") << QStringList{"share/deedhold/Icon1.gif"} << "Icon1.gif" << "share/deedhold/Icon1.gif";
  QTest::newRow("beside wins")
      << QStringList{"bin/Icon1.gif", "share/deedhold/Icon1.gif"} << "Icon1.gif" << "bin/Icon1.gif";
  QTest::newRow("installed, any letter case")
      << QStringList{"share/deedhold/props/DOVRE.GIF"} << "Props/Dovre.gif" << "share/deedhold/props/DOVRE.GIF";
  QTest::newRow("neither") << QStringList{"share/other/Icon1.gif"} << "Icon1.gif" << "bin/Icon1.gif";
}

void frmDeedholdTest::programFilesAreFoundBesideOrInstalled() {
  QFETCH(QStringList, present);
  QFETCH(QString, wanted);
  QFETCH(QString, found);
  QTemporaryDir root;
  QVERIFY(root.isValid());
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
  for (const QString& file : present) {
    QVERIFY(QDir(root.path()).mkpath(QFileInfo(file).path()));
    QFile picture(root.filePath(file));
    QVERIFY(picture.open(QIODevice::WriteOnly));
  }
  QCOMPARE(deedhold::ui::FindProgramFile(root.filePath(QStringLiteral("bin")), wanted), root.filePath(found));
}

// A token's picture never fails the game: a bad file gives way to a built-in picture and
// is named on the message line.
void frmDeedholdTest::tokenPicturesFallBackAndNamesShowAsTyped_data() {
  QTest::addColumn<int>("iconNum");
  QTest::addColumn<QString>("iconFile");  // "<own>" and "<text>" are made by the test
  QTest::addColumn<QString>("expectedPicture");
  QTest::addColumn<QString>("reported");
  QTest::newRow("built-in") << 3 << "" << "Icon3.gif" << "";
  QTest::newRow("own picture") << 99 << "<own>" << "<own>" << "";
  QTest::newRow("own picture missing") << 99 << "/no/such/Token.gif" << "Icon1.gif" << "Token.gif";
  QTest::newRow("own file not a picture") << 99 << "<text>" << "Icon1.gif" << "notes.gif";
  QTest::newRow("built-in file missing") << 42 << "" << "token1.png" << "Icon42.gif";
}

void frmDeedholdTest::tokenPicturesFallBackAndNamesShowAsTyped() {
  QFETCH(int, iconNum);
  QFETCH(QString, iconFile);
  QFETCH(QString, expectedPicture);
  QFETCH(QString, reported);
  QTemporaryDir folder;
  QImage own(20, 20, QImage::Format_RGB32);
  own.fill(Qt::magenta);
  QVERIFY(own.save(folder.filePath("own.png")));
  QFile text(folder.filePath("notes.gif"));
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  const auto resolve = [&](const QString& name) {
    if (name == "<own>") return folder.filePath("own.png");
    if (name == "<text>") return folder.filePath("notes.gif");
    return name;
  };
  const QString hostile = QStringLiteral("<b>Al & Bo</b>");

  frmDeedhold window;
  StopMarqueeTimer(window);
  QVERIFY(Begin(window, {{hostile.toStdString(), iconNum, resolve(iconFile).toStdString()}, {"Bob", 2, ""}}));

  auto* token = Child<QLabel>(window, QStringLiteral("imgPlayer_1"));
  QImage expected;
  if (expectedPicture == "<own>") {
    expected = own;
  } else if (expectedPicture.startsWith("token")) {
    expected = deedhold::ui::BuiltInPicture(expectedPicture).toImage();
  } else {
    expected = deedhold::ui::LoadProgramPicture(expectedPicture).Pixmap.toImage();
  }
  QCOMPARE(token->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
           expected.convertToFormat(QImage::Format_RGB32));
  const QString messages = QString::fromStdString(window.Game().MarqueeText);
  QVERIFY2(reported.isEmpty() ? messages.isEmpty() : messages.contains(reported), qPrintable(messages));

  QCOMPARE(ShownToolTip(token->toolTip()), hostile);
  QCOMPARE(Child<QGroupBox>(window, QStringLiteral("fraTurnOptions"))->title(),
           QStringLiteral("<b>Al && Bo</b>'s Turn..."));  // "&" is shown, not an access key
  QCOMPARE(Child<QLabel>(window, QStringLiteral("imgPlayerIcon"))->pixmap().toImage(), token->pixmap().toImage());
}

void frmDeedholdTest::unusedTokensStayHidden() {
  frmDeedhold window;
  window.show();
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}, {"Cy", 3, ""}}));
  for (int player = 1; player <= 8; ++player) {
    QCOMPARE(Child(window, QStringLiteral("imgPlayer_%1").arg(player))->isVisible(), player <= 3);
  }
}

// Whole turns through the real window: a click starts a roll, the token walks to its
// space, the Go salary is paid, and a click during the move starts nothing.
void frmDeedholdTest::turnsPlayThroughTheWindow() {
  ScriptedRandom random;
  frmDeedhold window(&random);
  modDeedhold& game = window.Game();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  StopMarqueeTimer(window);
  Child<QCheckBox>(window, QStringLiteral("chkDAni"))->click();
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}}));
  game.Players(1).Pos = 30;
  game.PlaceToken(1, false, false, false);
  auto* die1 = Child(window, QStringLiteral("picDice_1"));
  auto* die2 = Child(window, QStringLiteral("picDice_2"));

  random.Roll(4, 6);  // Ann: 30 -> 0, passing Go
  random.Roll(4, 6);  // Bob: 0 -> 10
  long stateAtSecondClick = -1;
  QTimer::singleShot(300, &window, [&] {
    stateAtSecondClick = game.TurnState;
    QTest::mouseClick(die1, Qt::LeftButton);
  });
  QTest::mouseClick(die2, Qt::LeftButton);

  QCOMPARE(stateAtSecondClick, 3L);
  QCOMPARE(random.Values.size(), std::size_t{2});  // Bob's roll is still unused
  QCOMPARE(game.Players(1).Pos, Integer{0});
  QCOMPARE(game.Players(1).Cash, 1700);
  QVERIFY(game.MarqueeText.find("Ann passed go, Ann collects $200") != std::string::npos);
  QCOMPARE(Child(window, QStringLiteral("imgPlayer_1"))->pos(), QPoint(Px(9090 + 165), Px(8775 + 210)));
  QCOMPARE(game.CurPlayer, Integer{2});
  QCOMPARE(Child<QGroupBox>(window, QStringLiteral("fraTurnOptions"))->title(), QStringLiteral("Bob's Turn..."));

  Child<QCheckBox>(window, QStringLiteral("chkMAni"))->click();
  QTest::mouseClick(die1, Qt::LeftButton);
  QCOMPARE(game.Players(2).Pos, Integer{10});
  QCOMPARE(game.Players(2).Cash, 1500);
  QCOMPARE(Child(window, QStringLiteral("imgPlayer_2"))->pos(), QPoint(Px(270 + 0), Px(9135 + 15)));
  QCOMPARE(game.CurPlayer, Integer{1});
  QCOMPARE(game.TurnState, 1);
  auto* position = Child<QLabel>(window, QStringLiteral("lblPosition"));
  QCOMPARE(position->text(), QStringLiteral("on Go"));
  // The position text keeps its place and is never clipped.
  QCOMPARE(position->pos(), TwipsRect(810, 255, 435, 195).topLeft());
  QVERIFY(position->width() >= position->fontMetrics().horizontalAdvance(position->text()));
}

// Closing the window mid-move ends the roll at once; nothing runs on afterwards.
void frmDeedholdTest::closingDuringAMoveEndsTheRollCleanly() {
  ScriptedRandom random;
  frmDeedhold window(&random);
  modDeedhold& game = window.Game();
  QSignalSpy closing(&window, &frmDeedhold::Closing);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  Child<QCheckBox>(window, QStringLiteral("chkDAni"))->click();
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}}));

  random.Roll(4, 6);
  QTimer::singleShot(300, &window, [&] { window.close(); });
  QTest::mouseClick(Child(window, QStringLiteral("picDice_1")), Qt::LeftButton);

  QCOMPARE(closing.count(), 1);
  QVERIFY(!window.isVisible());
  QCOMPARE(game.TurnState, 3);
  QVERIFY(game.Players(1).Pos > 0 && game.Players(1).Pos < 10);
  QCOMPARE(game.CurPlayer, Integer{1});
}

// The program's start: the dialog's three ways out.
void frmDeedholdTest::startRunsTheNewGameDialog_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("goesOn");
  QTest::addColumn<int>("players");
  QTest::newRow("begin") << "cmdStart" << true << 4;
  QTest::newRow("cancel") << "cmdCancel" << true << 0;
  QTest::newRow("exit") << "cmdExit" << false << 0;
}

void frmDeedholdTest::startRunsTheNewGameDialog() {
  QFETCH(QString, button);
  QFETCH(bool, goesOn);
  QFETCH(int, players);
  frmDeedhold window;
  AnswerModal<deedhold::ui::frmNewGame>([button](deedhold::ui::frmNewGame* dialog) {
    Child<QPushButton>(*dialog, button)->click();
  });
  QCOMPARE(window.Start(), goesOn);
  QVERIFY(window.isVisible());
  QCOMPARE(static_cast<int>(window.Game().NumPlayers), players);
  QCOMPARE(window.Game().TurnState, players > 0 ? 1 : 0);
}

QTEST_MAIN(frmDeedholdTest)
#include "frmDeedholdTest.moc"
