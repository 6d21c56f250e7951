#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/HostedWindow.h"
#include "tests/support/ModalAnswer.h"
#include "ui/common/Pictures.h"
#include "ui/main/Form1.h"
#include "ui/setup/frmNewGame.h"

using deedhold::testing::Child;
using deedhold::Integer;
using deedhold::modDeedhold;
using deedhold::testing::AnswerModal;
using deedhold::testing::ScriptedRandom;
using deedhold::ui::frmNewGame;

namespace {

// A host with no game yet (its board filled), and the dialog over it.
struct Setup {
  Setup() { host.SetPacing(deedhold::testing::TestPacing()); }
  QScrollBar* Players() { return Child<QScrollBar>(dialog, QStringLiteral("hscNumPlayers")); }
  QScrollBar* Current() { return Child<QScrollBar>(dialog, QStringLiteral("vscCurPlayer")); }
  QLineEdit* Name() { return Child<QLineEdit>(dialog, QStringLiteral("txtPlayerName")); }
  QLineEdit* CustomPath() { return Child<QLineEdit>(dialog, QStringLiteral("txtCustomIcon")); }
  QRadioButton* Icon(int choice) { return Child<QRadioButton>(dialog, QStringLiteral("optIcon_%1").arg(choice)); }
  QRadioButton* Place(int place) { return Child<QRadioButton>(dialog, QStringLiteral("optOrder_%1").arg(place)); }
  QImage Picture(const QString& name) { return Child<QLabel>(dialog, name)->pixmap().toImage(); }
  void FixedOrder() { Child<QCheckBox>(dialog, QStringLiteral("chkRandomFirst"))->setChecked(false); }
  void Begin() { Child<QPushButton>(dialog, QStringLiteral("cmdStart"))->click(); }
  // Types a custom path and leaves the box, as a player does.
  void EnterCustomPath(const QString& path) {
    CustomPath()->setText(path);
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(CustomPath(), &leave);
  }

  ScriptedRandom random;
  deedhold::GameHost host{deedhold::saves::GamesFolder(), &random};
  const modDeedhold& game = host.Game();
  frmNewGame dialog{host};
};

std::vector<int> TurnOrderOf(const modDeedhold& game) { return {game.TurnOrder.begin(), game.TurnOrder.end()}; }

const QString kTypedPath = QStringLiteral("/pictures/mine.gif");

// Player `player` chooses a picture of one's own and types its path, leaving the focus in the box.
void TypeCustomPath(Setup& setup, int player) {
  setup.dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&setup.dialog));
  setup.Current()->setValue(player);
  setup.Icon(9)->click();
  setup.CustomPath()->setFocus();
  QTest::keyClicks(setup.CustomPath(), kTypedPath);
  QCOMPARE(setup.dialog.focusWidget(), setup.CustomPath());
}

// Alt+B, the access key of "&Begin"; the button shows itself pressed for a moment first.
void BeginByAccessKey(Setup& setup) {
  QTest::keyClick(&setup.dialog, Qt::Key_B, Qt::AltModifier);
  QVERIFY(QTest::qWaitFor([&] { return !setup.dialog.isVisible(); }, 1000));
}

// Presses Tab until `target` has the focus; false when a whole round of the dialog never reached it.
bool TabTo(QDialog& dialog, QWidget* target) {
  for (int press = 0; press < 60 && dialog.focusWidget() != target; ++press) deedhold::testing::PressKey(dialog, Qt::Key_Tab);
  return dialog.focusWidget() == target;
}

// A click on the arrow at the far end (the bottom or the left) of a scroll bar.
void ClickArrow(QScrollBar* bar, bool towardsMaximum) {
  const QPoint arrow = bar->orientation() == Qt::Vertical ? QPoint(bar->width() / 2, towardsMaximum ? bar->height() - 4 : 4)
                                                          : QPoint(towardsMaximum ? bar->width() - 4 : 4, bar->height() / 2);
  QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
}

void TurnWheelDown(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  QWheelEvent wheel(centre, widget->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(widget, &wheel);
}

QImage Filled(const QColor& colour) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace

// Stops the test at the first failed check inside a step.
#define STEP(call)                          \
  do {                                      \
    call;                                   \
    if (QTest::currentTestFailed()) return; \
  } while (false)

class frmNewGameTest : public QObject {
  Q_OBJECT

 private slots:
  void beginWithNothingChangedGivesFourDefaultPlayers();
  void tokenChoicesSwapAcrossAllEightSlots_data();
  void tokenChoicesSwapAcrossAllEightSlots();
  void placeChoicesSwapAndEveryTurnSlotIsFilled_data();
  void placeChoicesSwapAndEveryTurnSlotIsFilled();
  void randomOrderIsAPermutation();
  void namesStopAtFifteenCharactersWithTheCaretAtTheEnd_data();
  void namesStopAtFifteenCharactersWithTheCaretAtTheEnd();
  void settingsSurviveChangesOfThePlayerCount();
  void eachPlayersChoicesShowWhenCurrentAgain();
  void playerCountStaysAtLeastTwo();
  void computerSeatsAreKeptPerSlot_data();
  void computerSeatsAreKeptPerSlot();
  void eachPlayerKeepsAnOwnCustomPicture();
  void typedPathReachesItsPlayerHoweverTheGameBegins_data();
  void typedPathReachesItsPlayerHoweverTheGameBegins();
  void typedPathStaysWithItsPlayerWhenAnotherBecomesCurrent_data();
  void typedPathStaysWithItsPlayerWhenAnotherBecomesCurrent();
  void browsingOffersPictureFiltersFromTheProgramFolder();
  void orderFrameShowsOnlyForAFixedOrder();
  void cancellingLeavesNoGame_data();
  void cancellingLeavesNoGame();
  void captionFollowsTheTab();
  void command1OpensThePropertyList();
  void enterBeginsFromEveryControlAfterTabbingRound_data();
  void enterBeginsFromEveryControlAfterTabbingRound();
  void scrollBarsWorkFromTheKeyboard();
};

void frmNewGameTest::enterBeginsFromEveryControlAfterTabbingRound_data() {
  QTest::addColumn<QString>("control");
  for (const char* name : {"txtPlayerName", "chkRandomFirst", "optIcon_3", "hscNumPlayers", "vscCurPlayer", "SSTab1"}) {
    QTest::newRow(name) << QString::fromLatin1(name);
  }
}

// A default button made before it belonged to the dialog was lost to the first button Tab
// passed over: Enter then cancelled ("&Cancel") or did nothing.
void frmNewGameTest::enterBeginsFromEveryControlAfterTabbingRound() {
  QFETCH(QString, control);
  Setup setup;
  setup.dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&setup.dialog));
  deedhold::testing::PressKey(setup.dialog, Qt::Key_Tab);
  QVERIFY(TabTo(setup.dialog, setup.Name()));  // once round, past every button
  Child<QWidget>(setup.dialog, control)->setFocus();
  deedhold::testing::PressKey(setup.dialog, Qt::Key_Return);
  QCOMPARE(setup.dialog.result(), int{QDialog::Accepted});
  QCOMPARE(setup.game.NumPlayers, Integer{4});
}

// Tab reaches the number of players and the player selector, and the arrow keys move them.
void frmNewGameTest::scrollBarsWorkFromTheKeyboard() {
  Setup setup;
  setup.FixedOrder();
  setup.dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&setup.dialog));
  QVERIFY(TabTo(setup.dialog, setup.Players()));
  deedhold::testing::PressKey(setup.dialog, Qt::Key_Right);
  QCOMPARE(Child<QLineEdit>(setup.dialog, QStringLiteral("txtPlayers"))->text(), QStringLiteral("5"));
  QVERIFY(TabTo(setup.dialog, setup.Current()));
  for (int press = 0; press < 4; ++press) deedhold::testing::PressKey(setup.dialog, Qt::Key_Down);
  QCOMPARE(setup.Current()->value(), 5);  // the fifth player, who exists only now
  QVERIFY(TabTo(setup.dialog, setup.Name()));
  setup.Name()->selectAll();
  QTest::keyClicks(setup.Name(), QStringLiteral("Eve"));
  setup.Begin();
  QCOMPARE(setup.game.NumPlayers, Integer{5});
  QCOMPARE(QString::fromStdString(setup.game.Players(5).Name), QStringLiteral("Eve"));
}

void frmNewGameTest::beginWithNothingChangedGivesFourDefaultPlayers() {
  Setup setup;
  setup.FixedOrder();
  setup.dialog.show();
  QTest::keyClick(&setup.dialog, Qt::Key_Return);  // Enter is Begin

  const modDeedhold& game = setup.game;
  QCOMPARE(setup.dialog.result(), int{QDialog::Accepted});
  QVERIFY(!setup.dialog.isVisible());
  QCOMPARE(game.NumPlayers, Integer{4});
  for (int player = 1; player <= 4; ++player) {
    QCOMPARE(QString::fromStdString(game.Players(player).Name), QStringLiteral("Player %1").arg(player));
    QCOMPARE(game.Players(player).IconNum, player);
    QCOMPARE(game.Players(player).Cash, 1500);
    QCOMPARE(game.Players(player).Pos, Integer{0});
  }
  QCOMPARE(TurnOrderOf(game), (std::vector<int>{1, 2, 3, 4}));
  QCOMPARE(game.Waiting.Kind, deedhold::Decision::Roll);
  QVERIFY(!Child<QCheckBox>(setup.dialog, QStringLiteral("chkHandCash"))->isEnabled());
  QVERIFY(!Child<QCheckBox>(setup.dialog, QStringLiteral("chkHandProp"))->isEnabled());
}

// Each built-in picture belongs to one slot, also slots beyond the number of players;
// the picture of one's own (9) may be held by many.
void frmNewGameTest::tokenChoicesSwapAcrossAllEightSlots_data() {
  QTest::addColumn<QList<QPoint>>("choices");  // x: the player (1 or 2), y: the choice
  QTest::addColumn<QList<int>>("icons");        // IconNum of players 1..8 after Begin
  QTest::newRow("player 1 takes 3") << QList<QPoint>{{1, 3}} << QList<int>{3, 2, 1, 4, 5, 6, 7, 8};
  QTest::newRow("and takes 1 back") << QList<QPoint>{{1, 3}, {1, 1}} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
  QTest::newRow("chain of swaps") << QList<QPoint>{{2, 8}, {1, 2}} << QList<int>{2, 8, 3, 4, 5, 6, 7, 1};
  QTest::newRow("own picture") << QList<QPoint>{{1, 9}, {2, 9}} << QList<int>{99, 99, 3, 4, 5, 6, 7, 8};
  QTest::newRow("holder takes the own picture") << QList<QPoint>{{1, 9}, {1, 2}}
                                                << QList<int>{2, 99, 3, 4, 5, 6, 7, 8};
  QTest::newRow("a free built-in") << QList<QPoint>{{1, 9}, {2, 1}} << QList<int>{99, 1, 3, 4, 5, 6, 7, 8};
}

void frmNewGameTest::tokenChoicesSwapAcrossAllEightSlots() {
  QFETCH(QList<QPoint>, choices);
  QFETCH(QList<int>, icons);
  Setup setup;
  setup.Players()->setValue(2);
  for (const QPoint& choice : choices) {
    setup.Current()->setValue(choice.x());
    setup.Icon(choice.y())->click();
    QCOMPARE(setup.Picture(QStringLiteral("imgPlayerIcon")), setup.Picture(QStringLiteral("imgIcon_%1").arg(choice.y())));
  }
  setup.Players()->setValue(8);
  setup.Begin();
  for (int player = 1; player <= 8; ++player) QCOMPARE(setup.game.Players(player).IconNum, icons[player - 1]);
}

void frmNewGameTest::placeChoicesSwapAndEveryTurnSlotIsFilled_data() {
  QTest::addColumn<int>("playersWhileChoosing");
  QTest::addColumn<QList<QPoint>>("choices");  // x: the player, y: the place
  QTest::addColumn<int>("playersAtBegin");
  QTest::addColumn<QList<int>>("turnOrder");
  QTest::newRow("untouched") << 4 << QList<QPoint>{} << 4 << QList<int>{1, 2, 3, 4};
  QTest::newRow("player 2 takes place 4") << 4 << QList<QPoint>{{2, 4}} << 4 << QList<int>{1, 4, 3, 2};
  QTest::newRow("own place again") << 4 << QList<QPoint>{{3, 3}} << 4 << QList<int>{1, 2, 3, 4};
  QTest::newRow("reversed") << 3 << QList<QPoint>{{1, 3}, {2, 2}} << 3 << QList<int>{3, 2, 1};
  // Among eight, player 1 takes place 8 and player 3 place 1; then only four play and
  // nobody of them holds place 3: player 1, left without a place, fills it.
  QTest::newRow("places left beyond the players") << 8 << QList<QPoint>{{1, 8}, {3, 1}} << 4
                                                  << QList<int>{3, 2, 1, 4};
}

void frmNewGameTest::placeChoicesSwapAndEveryTurnSlotIsFilled() {
  QFETCH(int, playersWhileChoosing);
  QFETCH(QList<QPoint>, choices);
  QFETCH(int, playersAtBegin);
  QFETCH(QList<int>, turnOrder);
  Setup setup;
  setup.FixedOrder();
  setup.Players()->setValue(playersWhileChoosing);
  for (const QPoint& choice : choices) {
    setup.Current()->setValue(choice.x());
    setup.Place(choice.y())->click();
    QVERIFY(setup.Place(choice.y())->isChecked());
  }
  setup.Players()->setValue(playersAtBegin);
  setup.Begin();
  QCOMPARE(TurnOrderOf(setup.game), std::vector<int>(turnOrder.begin(), turnOrder.end()));
}

void frmNewGameTest::randomOrderIsAPermutation() {
  for (int players = 2; players <= 8; ++players) {
    Setup setup;
    for (int draw = 0; draw < players; ++draw) setup.random.Values.push_back(0.99);  // always the last unplaced
    setup.Players()->setValue(players);
    setup.Begin();
    std::vector<int> order = TurnOrderOf(setup.game);
    std::vector<int> expected(static_cast<std::size_t>(players));
    std::iota(expected.begin(), expected.end(), 1);
    QVERIFY(order != expected);  // the random source did choose
    std::sort(order.begin(), order.end());
    QCOMPARE(order, expected);
  }
}

// A name never passes 15 characters, however it comes in; the caret ends behind it.
void frmNewGameTest::namesStopAtFifteenCharactersWithTheCaretAtTheEnd_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("caret");
  QTest::addColumn<QString>("input");
  QTest::addColumn<bool>("pasted");
  QTest::addColumn<QString>("name");
  QTest::newRow("16th letter") << "" << 0 << "ABCDEFGHIJKLMNOP" << false << "ABCDEFGHIJKLMNO";
  QTest::newRow("typed in front") << "ABCDEFGHIJKLMNO" << 0 << "Z" << false << "ZABCDEFGHIJKLMN";
  QTest::newRow("exactly 15") << "" << 0 << "ABCDEFGHIJKLMNO" << false << "ABCDEFGHIJKLMNO";
  QTest::newRow("pasted in the middle") << "ABCD" << 2 << QString(40, QLatin1Char('x')) << true
                                        << "AB" + QString(13, QLatin1Char('x'));
  // Characters count as a reader sees them, however many UTF-16 units or code points they take.
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
  QTest::newRow("letters of two units") << "" << 0 << face.repeated(16) << true << face.repeated(15);
  QTest::newRow("eight faces fit") << "" << 0 << face.repeated(8) << true << face.repeated(8);
  const QString accent = QStringLiteral("\u0301");
  QTest::newRow("accent on the 15th letter") << "" << 0 << "ABCDEFGHIJKLMNO" + accent + "P" << true
                                             << "ABCDEFGHIJKLMNO" + accent;
  QTest::newRow("accents on every letter") << "" << 0 << ("e" + accent).repeated(16) << true
                                           << ("e" + accent).repeated(15);
  const QString flag = QString::fromUtf8("\xF0\x9F\x87\xB3\xF0\x9F\x87\xB4");  // two regional letters
  QTest::newRow("flags") << "" << 0 << flag.repeated(16) << true << flag.repeated(15);
  const QString family = face + QChar(0x200D) + face + QChar(0x200D) + face;  // faces joined into one
  QTest::newRow("joined faces") << "AB" << 2 << family.repeated(14) << true << "AB" + family.repeated(13);
}

void frmNewGameTest::namesStopAtFifteenCharactersWithTheCaretAtTheEnd() {
  QFETCH(QString, before);
  QFETCH(int, caret);
  QFETCH(QString, input);
  QFETCH(bool, pasted);
  QFETCH(QString, name);
  Setup setup;
  setup.dialog.show();
  QLineEdit* box = setup.Name();
  box->setText(before);
  box->setCursorPosition(caret);
  if (pasted) {
    box->insert(input);
  } else {
    QTest::keyClicks(box, input);
  }

  QCOMPARE(box->text(), name);
  QCOMPARE(box->cursorPosition(), int(name.size()));
  QCOMPARE(Child<QGroupBox>(setup.dialog, QStringLiteral("fraPlayer"))->title(), QStringLiteral("#1 (%1)").arg(name));
  setup.Begin();
  QCOMPARE(QString::fromStdString(setup.game.Players(1).Name), name);
}

// Lowering the number of players hides settings but never forgets them.
void frmNewGameTest::settingsSurviveChangesOfThePlayerCount() {
  Setup setup;
  auto* frame = Child<QGroupBox>(setup.dialog, QStringLiteral("fraPlayer"));
  setup.Players()->setValue(8);
  for (int player = 3; player <= 8; ++player) {
    setup.Current()->setValue(player);
    setup.Name()->setText(QStringLiteral("Name %1 & co").arg(player));
  }
  QCOMPARE(frame->title(), QStringLiteral("#8 (Name 8 && co)"));

  setup.Players()->setValue(2);
  QCOMPARE(setup.Current()->value(), 2);
  QCOMPARE(setup.Current()->maximum(), 2);
  QCOMPARE(setup.Name()->text(), QStringLiteral("Player 2"));
  QCOMPARE(Child<QLineEdit>(setup.dialog, QStringLiteral("txtPlayers"))->text(), QStringLiteral("2"));

  setup.Players()->setValue(8);
  for (int player = 3; player <= 8; ++player) {
    setup.Current()->setValue(player);
    QCOMPARE(setup.Name()->text(), QStringLiteral("Name %1 & co").arg(player));
  }

  setup.Players()->setValue(4);
  setup.Current()->setValue(4);
  setup.Players()->setValue(3);
  QCOMPARE(setup.Current()->value(), 3);
  QCOMPARE(frame->title(), QStringLiteral("#3 (Name 3 && co)"));
}

// Coming back to a player shows that player's own choices, not the last player's: the token
// and the place checked, and the own-picture box and its "..." usable only with an own picture.
void frmNewGameTest::eachPlayersChoicesShowWhenCurrentAgain() {
  Setup setup;
  setup.FixedOrder();
  const struct {
    int player, icon, place;
  } choices[] = {{1, 9, 3}, {2, 5, 4}, {3, 9, 2}, {4, 2, 1}};
  for (const auto& choice : choices) {
    setup.Current()->setValue(choice.player);
    setup.Icon(choice.icon)->click();
    setup.Place(choice.place)->click();
  }
  auto* browse = Child<QPushButton>(setup.dialog, QStringLiteral("cmdBrowseIcons"));
  // Forwards, then backwards, so that each player follows a different one.
  for (int visit : {1, 2, 3, 4, 3, 2, 1, 4}) {
    const auto& choice = choices[visit - 1];
    setup.Current()->setValue(choice.player);
    QVERIFY2(setup.Icon(choice.icon)->isChecked(), qPrintable(QString::number(visit)));
    QVERIFY2(setup.Place(choice.place)->isChecked(), qPrintable(QString::number(visit)));
    QCOMPARE(setup.CustomPath()->isEnabled(), choice.icon == 9);
    QCOMPARE(browse->isEnabled(), choice.icon == 9);
  }
}

// A game needs two players: neither the bar's arrow nor a set value goes below two.
void frmNewGameTest::playerCountStaysAtLeastTwo() {
  Setup setup;
  setup.dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&setup.dialog));
  setup.Players()->setValue(2);
  ClickArrow(setup.Players(), false);
  QCOMPARE(setup.Players()->value(), 2);
  setup.Players()->setValue(1);
  QCOMPARE(setup.Players()->value(), 2);
  QCOMPARE(Child<QLineEdit>(setup.dialog, QStringLiteral("txtPlayers"))->text(), QStringLiteral("2"));
  setup.Begin();
  QCOMPARE(setup.game.NumPlayers, Integer{2});
}

// Each slot keeps its own "Computer" box through changes of the current player and the
// count, and a computer seat keeps the name typed for it.
void frmNewGameTest::computerSeatsAreKeptPerSlot_data() {
  QTest::addColumn<QList<int>>("ticked");     // slots whose box is ticked, in this order
  QTest::addColumn<int>("playersAtBegin");
  QTest::addColumn<QList<bool>>("computers");  // Computer of players 1..N after Begin
  QTest::newRow("none") << QList<int>{} << 3 << QList<bool>{false, false, false};
  QTest::newRow("one of three") << QList<int>{2} << 3 << QList<bool>{false, true, false};
  QTest::newRow("all of them") << QList<int>{1, 2} << 2 << QList<bool>{true, true};
  QTest::newRow("beyond the count is dropped") << QList<int>{1, 6} << 4 << QList<bool>{true, false, false, false};
  QTest::newRow("ticked while eight, kept") << QList<int>{8, 3} << 8
                                            << QList<bool>{false, false, true, false, false, false, false, true};
}

void frmNewGameTest::computerSeatsAreKeptPerSlot() {
  QFETCH(QList<int>, ticked);
  QFETCH(int, playersAtBegin);
  QFETCH(QList<bool>, computers);
  Setup setup;
  auto* box = Child<QCheckBox>(setup.dialog, QStringLiteral("chkComputer"));
  QVERIFY(!box->isChecked());
  setup.Players()->setValue(8);
  for (int slot : ticked) {
    setup.Current()->setValue(slot);
    box->click();
    setup.Name()->setText(QStringLiteral("Robot %1").arg(slot));
  }
  for (int slot = 1; slot <= 8; ++slot) {
    setup.Current()->setValue(slot);
    QCOMPARE(box->isChecked(), ticked.contains(slot));
  }
  setup.Players()->setValue(2);
  setup.Players()->setValue(playersAtBegin);
  setup.Begin();
  QCOMPARE(int{setup.game.NumPlayers}, computers.size());
  for (int player = 1; player <= playersAtBegin; ++player) {
    QCOMPARE(setup.game.Players(player).Computer, computers[player - 1]);
    if (computers[player - 1]) QCOMPARE(QString::fromStdString(setup.game.Players(player).Name), QStringLiteral("Robot %1").arg(player));
  }
}

// Two players with pictures of their own each keep theirs; an unreadable file is kept as
// the path but never replaces the picture shown.
void frmNewGameTest::eachPlayerKeepsAnOwnCustomPicture() {
  QTemporaryDir folder;
  const QString red = folder.filePath("red.png");
  const QString blue = folder.filePath("blue.bmp");
  const QString text = folder.filePath("text.gif");
  QVERIFY(Filled(Qt::red).save(red));
  QVERIFY(Filled(Qt::blue).save(blue));
  QFile file(text);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("GIF89a but not really");
  file.close();

  Setup setup;
  QVERIFY(!setup.CustomPath()->isEnabled());
  setup.Icon(9)->click();
  QVERIFY(setup.CustomPath()->isEnabled());
  setup.EnterCustomPath(red);
  QCOMPARE(setup.Picture(QStringLiteral("imgIcon_9")), Filled(Qt::red));
  QCOMPARE(setup.Picture(QStringLiteral("imgPlayerIcon")), Filled(Qt::red));

  setup.Current()->setValue(2);
  QVERIFY(!setup.CustomPath()->isEnabled());
  setup.Icon(9)->click();
  setup.EnterCustomPath(blue);
  QCOMPARE(setup.Picture(QStringLiteral("imgIcon_9")), Filled(Qt::blue));

  setup.Current()->setValue(1);
  QCOMPARE(setup.Picture(QStringLiteral("imgIcon_9")), Filled(Qt::red));
  QCOMPARE(setup.CustomPath()->text(), red);  // the box shows the current player's own path

  setup.Current()->setValue(3);
  setup.Icon(9)->click();
  setup.EnterCustomPath(text);
  QCOMPARE(setup.Picture(QStringLiteral("imgIcon_9")), Filled(Qt::red));

  setup.Begin();
  const struct {
    int player;
    QString file;
  } expected[] = {{1, red}, {2, blue}, {3, text}};
  for (const auto& row : expected) {
    QCOMPARE(setup.game.Players(row.player).IconNum, deedhold::kCustomIcon);
    QCOMPARE(QString::fromStdString(setup.game.Players(row.player).IconFile), row.file);
  }
}

// The path the box shows when the game begins is the player's, however the game begins:
// the box need not lose the focus first.
void frmNewGameTest::typedPathReachesItsPlayerHoweverTheGameBegins_data() {
  QTest::addColumn<QString>("begin");
  QTest::newRow("Enter") << "Enter";
  QTest::newRow("Alt+B") << "Alt+B";
  QTest::newRow("click") << "click";
}

void frmNewGameTest::typedPathReachesItsPlayerHoweverTheGameBegins() {
  QFETCH(QString, begin);
  Setup setup;
  STEP(TypeCustomPath(setup, 1));
  if (begin == "Enter") QTest::keyClick(setup.CustomPath(), Qt::Key_Return);
  if (begin == "Alt+B") STEP(BeginByAccessKey(setup));
  if (begin == "click") QTest::mouseClick(Child(setup.dialog, QStringLiteral("cmdStart")), Qt::LeftButton);

  QCOMPARE(setup.dialog.result(), int{QDialog::Accepted});
  QCOMPARE(setup.game.Players(1).IconNum, deedhold::kCustomIcon);
  QCOMPARE(QString::fromStdString(setup.game.Players(1).IconFile), kTypedPath);
}

// Every control that changes the current player leaves the typed path with the player it
// was typed for, and the box then shows the new current player's own path.
void frmNewGameTest::typedPathStaysWithItsPlayerWhenAnotherBecomesCurrent_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<int>("typedFor");
  QTest::addColumn<int>("nowCurrent");
  QTest::newRow("arrow of the player selector") << "arrow" << 1 << 2;
  QTest::newRow("wheel over the player selector") << "wheel" << 1 << 2;
  QTest::newRow("fewer players") << "fewer" << 4 << 3;
}

void frmNewGameTest::typedPathStaysWithItsPlayerWhenAnotherBecomesCurrent() {
  QFETCH(QString, change);
  QFETCH(int, typedFor);
  QFETCH(int, nowCurrent);
  Setup setup;
  STEP(TypeCustomPath(setup, typedFor));
  if (change == "arrow") ClickArrow(setup.Current(), true);
  if (change == "wheel") TurnWheelDown(setup.Current());
  if (change == "fewer") ClickArrow(setup.Players(), false);
  QCOMPARE(setup.Current()->value(), nowCurrent);
  const QString shownForTheNewPlayer = setup.CustomPath()->text();
  setup.Players()->setValue(4);
  setup.Current()->setValue(typedFor);
  const QString shownAgainForTheTypist = setup.CustomPath()->text();
  setup.Current()->setValue(nowCurrent);
  STEP(BeginByAccessKey(setup));

  QCOMPARE(setup.game.Players(typedFor).IconNum, deedhold::kCustomIcon);
  QCOMPARE(QString::fromStdString(setup.game.Players(typedFor).IconFile), kTypedPath);
  QCOMPARE(setup.game.Players(nowCurrent).IconNum, nowCurrent);
  QCOMPARE(QString::fromStdString(setup.game.Players(nowCurrent).IconFile), QString());
  QCOMPARE(shownForTheNewPlayer, QString());
  QCOMPARE(shownAgainForTheTypist, kTypedPath);
}

void frmNewGameTest::browsingOffersPictureFiltersFromTheProgramFolder() {
  QTemporaryDir folder;
  const QString green = folder.filePath("green.png");
  QVERIFY(Filled(Qt::green).save(green));
  Setup setup;
  setup.Icon(9)->click();

  QStringList filters;
  QString startFolder;
  AnswerModal<QFileDialog>([&](QFileDialog* dialog) {
    filters = dialog->nameFilters();
    startFolder = dialog->directory().absolutePath();
    // A file dialog leaves its name box alone while that box has the focus (the user may
    // be typing), so the focus goes elsewhere before the file is chosen.
    if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
    dialog->selectFile(green);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  Child<QPushButton>(setup.dialog, QStringLiteral("cmdBrowseIcons"))->click();
  QCOMPARE(filters, (QStringList{"Bitmaps (*.bmp)", "Gif files (*.gif)", "JPG files (*.jpg)", "JPEG files (*.jpeg)",
                                 "All Files (*)"}));
  QCOMPARE(startFolder, QDir(deedhold::ui::ProgramFolder()).absolutePath());
  QCOMPARE(setup.CustomPath()->text(), QDir::toNativeSeparators(green));
  QCOMPARE(setup.Picture(QStringLiteral("imgPlayerIcon")), Filled(Qt::green));

  // Cancelling keeps the file chosen last time.
  setup.CustomPath()->clear();
  AnswerModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  Child<QPushButton>(setup.dialog, QStringLiteral("cmdBrowseIcons"))->click();
  QCOMPARE(setup.CustomPath()->text(), QDir::toNativeSeparators(green));
}

void frmNewGameTest::orderFrameShowsOnlyForAFixedOrder() {
  Setup setup;
  setup.dialog.show();
  auto* random = Child<QCheckBox>(setup.dialog, QStringLiteral("chkRandomFirst"));
  auto* frame = Child(setup.dialog, QStringLiteral("fraOrder"));
  QVERIFY(random->isChecked());
  QVERIFY(!frame->isVisible());

  random->click();
  QVERIFY(frame->isVisible());
  for (int place = 1; place <= 8; ++place) QCOMPARE(setup.Place(place)->isVisible(), place <= 4);
  setup.Players()->setValue(6);
  for (int place = 1; place <= 8; ++place) QCOMPARE(setup.Place(place)->isVisible(), place <= 6);

  random->click();
  QVERIFY(!frame->isVisible());
}

// However the dialog is left without "Begin", no game exists afterwards.
void frmNewGameTest::cancellingLeavesNoGame_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("cancel button") << "cancel";
  QTest::newRow("escape key") << "escape";
  QTest::newRow("title bar") << "close";
}

void frmNewGameTest::cancellingLeavesNoGame() {
  QFETCH(QString, how);
  Setup setup;
  setup.dialog.show();
  setup.Name()->setText(QStringLiteral("Someone"));
  if (how == "cancel") Child<QPushButton>(setup.dialog, QStringLiteral("cmdCancel"))->click();
  if (how == "escape") QTest::keyClick(&setup.dialog, Qt::Key_Escape);
  if (how == "close") setup.dialog.close();

  QVERIFY(!setup.dialog.isVisible());
  QCOMPARE(setup.dialog.result(), int{QDialog::Rejected});
  QCOMPARE(setup.game.NumPlayers, Integer{0});
  QVERIFY(setup.game.Players.empty());
  QVERIFY(setup.game.TurnOrder.empty());
  QCOMPARE(setup.game.Waiting.Kind, deedhold::Decision::NoGame);
}

void frmNewGameTest::captionFollowsTheTab() {
  Setup setup;
  auto* tabs = Child<QTabWidget>(setup.dialog, QStringLiteral("SSTab1"));
  QCOMPARE(setup.dialog.windowTitle(), QStringLiteral("Deedhold - New Game"));
  const QStringList captions{"New Game", "Load Game", "Recent Games"};
  for (int tab : {2, 1, 0}) {
    tabs->setCurrentIndex(tab);
    QCOMPARE(tabs->tabText(tab), captions[tab]);
    QCOMPARE(setup.dialog.windowTitle(), QStringLiteral("Deedhold - ") + captions[tab]);
  }
}

void frmNewGameTest::command1OpensThePropertyList() {
  Setup setup;
  setup.dialog.show();
  bool opened = false;
  AnswerModal<deedhold::ui::Form1>([&](deedhold::ui::Form1* list) {
    opened = true;
    list->close();
  });
  Child<QPushButton>(setup.dialog, QStringLiteral("Command1"))->click();
  QVERIFY(opened);
  QVERIFY(setup.dialog.isVisible());
  QCOMPARE(setup.game.NumPlayers, Integer{0});
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(frmNewGameTest)
#include "frmNewGameTest.moc"
