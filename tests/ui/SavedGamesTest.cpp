// The new-game dialog's "Load Game" and "Recent Games" pages and the main window's File
// menu: what they list, how a game is resumed, deleted or refused, all from the keyboard too.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include "saves/GameFile.h"
#include "saves/GameKeeper.h"
#include "tests/support/HostedWindow.h"
#include "tests/support/AccessibleNames.h"
#include "tests/support/Controls.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SavedGames.h"
#include "ui/common/PlainText.h"
#include "ui/dialogs/frmBuyProp.h"
#include "ui/main/frmDeedhold.h"
#include "ui/setup/frmNewGame.h"

using deedhold::GameState;
using deedhold::saves::GameKeeper;
using deedhold::saves::GamesFolder;
using deedhold::saves::SavedGame;
using deedhold::testing::AnswerModal;
using deedhold::testing::Child;
using deedhold::testing::FinishedGame;
using deedhold::testing::HostedWindow;
using deedhold::testing::NamelessControls;
using deedhold::testing::PressKey;
using deedhold::testing::SmallGame;
using deedhold::ui::frmBuyProp;
using deedhold::ui::frmDeedhold;
using deedhold::ui::frmNewGame;

namespace {

// A test's game as the program saves it: with its dice, and its messages waiting in the
// table's queue.
template <class Fixture>
SavedGame Saved(const Fixture& fixture) {
  SavedGame saved{fixture.game.State(), deedhold::GameDice().Saved(), {}, {}, {}, {}};
  saved.Table.Messages = fixture.table.MarqueeText;
  return saved;
}

// Saves `game` as a game of its own in the games folder, a moment after the last one, and
// returns its file.
QString SaveGame(const SavedGame& game) {
  QThread::msleep(3);  // each game has its own time last played
  GameKeeper keeper(GamesFolder());
  keeper.BeginNew();
  if (!keeper.Save(game).empty()) qFatal("the test's game could not be saved");
  return keeper.CurrentPath();
}

QString Damaged() {
  const QString path = QDir(GamesFolder()).filePath(QStringLiteral("damaged.deedhold"));
  QDir().mkpath(GamesFolder());
  deedhold::saves::WriteGameFile(path, "{\"format\": \"deedhold-game\"");
  return path;
}

QString DamageMessage(const QString& path) {
  return QStringLiteral("The saved game \"%1\" is damaged: its text breaks off or makes no sense.")
      .arg(QDir::toNativeSeparators(path));
}

// Cleo's own picture is gone, which the message line reports: the game taken up is the
// saved one, with that message queued after its own.
const std::string kPictureGone = " | Picture not found: /pictures/cleo.gif";

bool TookUp(HostedWindow& window, const SavedGame& saved) {
  deedhold::TableState shown = saved.Table;
  shown.Messages += kPictureGone;
  return window.Game().State() == saved.State && window.Host().Table() == shown;
}

// The main window with its game, and the new-game dialog over it as the File menu opens it.
struct Table {
  Table() {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) qFatal("the dialog did not show");
  }
  QTreeWidget* List(const char* name) { return Child<QTreeWidget>(dialog, QLatin1String(name)); }
  QPushButton* Button(const char* name) { return Child<QPushButton>(dialog, QLatin1String(name)); }
  void ShowPage(int page) {
    Child<QTabWidget>(dialog, QStringLiteral("SSTab1"))->setCurrentIndex(page);
    QCoreApplication::sendPostedEvents();  // the page is laid out, so its rows have their places
  }
  QStringList Row(const char* list, int row) {
    QTreeWidgetItem* item = List(list)->topLevelItem(row);
    return item == nullptr ? QStringList() : QStringList{item->text(0), item->text(1)};
  }

  HostedWindow window;
  frmNewGame dialog{window.Host(), &window};
};

}  // namespace

class SavedGamesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void loadPageListsUnfinishedAndDamagedGamesNewestFirst();
  void resumeTakesUpTheChosenGame_data();
  void resumeTakesUpTheChosenGame();
  void deleteAsksFirst();
  void aDamagedFileSaysWhatIsWrongAndTheListStaysUsable();
  void aGameOpenInAnotherProgramIsRefused();
  void openFileResumesAGameFromAnywhere();
  void recentPageShowsTheLastTenWithTheirWinners();
  void bothPagesNameTheirControls();
  void newGameFromTheMenuOpensTheDialogOverTheGame();
  void aGameBegunOverAnOpenOfferClosesTheOffer();
  void exitFromTheMenuClosesTheProgram();
};

void SavedGamesTest::init() {
  QDir(GamesFolder()).removeRecursively();
}

// Guards the "Load Game" rows: every unfinished game (the players, whose turn, when last
// played) and every damaged file, newest first; finished games stay off it.
void SavedGamesTest::loadPageListsUnfinishedAndDamagedGamesNewestFirst() {
  SmallGame small;
  FinishedGame finished;
  SaveGame(Saved(small));
  SaveGame(Saved(finished));
  QThread::msleep(3);
  const QString damaged = Damaged();
  Table table;
  table.ShowPage(frmNewGame::kLoadGamePage);
  QTreeWidget* list = table.List("lstSavedGames");
  QCOMPARE(list->topLevelItemCount(), 2);
  QCOMPARE(table.Row("lstSavedGames", 0), (QStringList{QStringLiteral("damaged.deedhold"), QStringLiteral("Damaged")}));
  QCOMPARE(list->topLevelItem(0)->toolTip(0), deedhold::ui::PlainToolTip(DamageMessage(damaged)));
  QCOMPARE(table.Row("lstSavedGames", 1), (QStringList{QStringLiteral("Ann, Ben, Cleo"), QStringLiteral("Ann's turn")}));
  QVERIFY(!list->topLevelItem(1)->text(2).isEmpty());
  QCOMPARE(table.dialog.windowTitle(), QStringLiteral("Deedhold - Load Game"));
}

void SavedGamesTest::resumeTakesUpTheChosenGame_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Enter") << "Enter";
  QTest::newRow("double click") << "double click";
  QTest::newRow("Resume") << "Resume";
}

// Guards Resume, by Enter, a double click and the button: the game is taken up exactly as
// it was saved, and the dialog closes.
void SavedGamesTest::resumeTakesUpTheChosenGame() {
  QFETCH(QString, how);
  SmallGame small;
  SaveGame(Saved(small));
  Table table;
  table.ShowPage(frmNewGame::kLoadGamePage);
  QTreeWidget* list = table.List("lstSavedGames");
  list->setFocus();
  if (how == QLatin1String("Enter")) {
    PressKey(table.dialog, Qt::Key_Return);
  } else if (how == QLatin1String("double click")) {
    // A double click is a second click on the row the first one pressed.
    const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
  } else {
    table.Button("cmdResume")->click();
  }
  QCOMPARE(table.dialog.result(), int(QDialog::Accepted));
  QVERIFY(!table.dialog.isVisible());
  QVERIFY(TookUp(table.window, Saved(small)));
}

// Guards "Delete": it asks first, No keeps the game, Yes deletes it and the list follows.
void SavedGamesTest::deleteAsksFirst() {
  SmallGame small;
  const QString path = SaveGame(Saved(small));
  Table table;
  table.ShowPage(frmNewGame::kLoadGamePage);
  QString question;
  AnswerModal<QMessageBox>([&](QMessageBox* box) {
    question = box->text();
    box->button(QMessageBox::No)->click();
  });
  table.Button("cmdDelete")->click();
  QCOMPARE(question, QStringLiteral("Delete the saved game of Ann, Ben, Cleo? It cannot be resumed afterwards."));
  QVERIFY(QFile::exists(path));
  QCOMPARE(table.List("lstSavedGames")->topLevelItemCount(), 1);

  AnswerModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
  table.Button("cmdDelete")->click();
  QVERIFY(!QFile::exists(path));
  QCOMPARE(table.List("lstSavedGames")->topLevelItemCount(), 0);
  QVERIFY(!table.Button("cmdResume")->isEnabled());
  QVERIFY(!table.Button("cmdDelete")->isEnabled());
}

// Guards a damaged file: Resume says which file and what is wrong, the dialog stays open
// on its list, and no game is half taken up.
void SavedGamesTest::aDamagedFileSaysWhatIsWrongAndTheListStaysUsable() {
  const QString damaged = Damaged();
  Table table;
  const GameState before = table.window.Game().State();
  table.ShowPage(frmNewGame::kLoadGamePage);
  QString message;
  AnswerModal<QMessageBox>([&](QMessageBox* box) {
    message = box->text();
    QCOMPARE(box->textFormat(), Qt::PlainText);
    box->accept();
  });
  table.Button("cmdResume")->click();
  QCOMPARE(message, DamageMessage(damaged));
  QVERIFY(table.dialog.isVisible());
  QVERIFY(table.window.Game().State() == before);
  QCOMPARE(table.List("lstSavedGames")->topLevelItemCount(), 1);
  QVERIFY(table.Button("cmdDelete")->isEnabled());
}

// Guards one program per game: a game another program plays is refused with a message.
void SavedGamesTest::aGameOpenInAnotherProgramIsRefused() {
  SmallGame small;
  const QString path = SaveGame(Saved(small));
  GameKeeper otherProgram(GamesFolder());
  QVERIFY(otherProgram.Resume(path).Game.has_value());
  Table table;
  table.ShowPage(frmNewGame::kLoadGamePage);
  QString message;
  AnswerModal<QMessageBox>([&](QMessageBox* box) {
    message = box->text();
    box->accept();
  });
  PressKey(table.dialog, Qt::Key_Return);
  QCOMPARE(message, QStringLiteral("The game \"%1\" is already open in another Deedhold window.")
                        .arg(QDir::toNativeSeparators(path)));
  QVERIFY(table.dialog.isVisible());
}

// Guards "Open File...": a saved game from anywhere is resumed, as a new game of the folder.
void SavedGamesTest::openFileResumesAGameFromAnywhere() {
  SmallGame small;
  QTemporaryDir elsewhere;
  const QString sent = QDir(elsewhere.path()).filePath(QStringLiteral("from-ben.deedhold"));
  QCOMPARE(deedhold::saves::WriteGameFile(sent, deedhold::saves::WriteSave(Saved(small), deedhold::testing::TestStamps())),
           std::nullopt);
  Table table;
  table.ShowPage(frmNewGame::kLoadGamePage);
  QStringList filters;
  AnswerModal<QFileDialog>([&](QFileDialog* dialog) {
    filters = dialog->nameFilters();
    if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
    dialog->selectFile(sent);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  table.Button("cmdOpenFile")->click();
  QCOMPARE(filters, (QStringList{QStringLiteral("Deedhold games (*.deedhold)"), QStringLiteral("All Files (*)")}));
  QVERIFY(QTest::qWaitFor([&] { return !table.dialog.isVisible(); }, 2000));
  QVERIFY(TookUp(table.window, Saved(small)));
  QVERIFY(table.window.Host().Keeper().CurrentPath().startsWith(GamesFolder()));
}

// Guards "Recent Games": the ten games played last, finished ones with their winner; only
// an unfinished one can be resumed.
void SavedGamesTest::recentPageShowsTheLastTenWithTheirWinners() {
  SmallGame small;
  FinishedGame finished;
  for (int game = 0; game < 10; ++game) SaveGame(Saved(small));
  SaveGame(Saved(finished));
  Damaged();
  Table table;
  table.ShowPage(frmNewGame::kRecentGamesPage);
  QCOMPARE(table.dialog.windowTitle(), QStringLiteral("Deedhold - Recent Games"));
  QTreeWidget* list = table.List("lstRecentGames");
  QCOMPARE(list->topLevelItemCount(), 10);
  QCOMPARE(table.Row("lstRecentGames", 0), (QStringList{QStringLiteral("Ann, Ben"), QStringLiteral("Ben won")}));
  QVERIFY(!table.Button("cmdResumeRecent")->isEnabled());
  list->setCurrentItem(list->topLevelItem(1));
  QVERIFY(table.Button("cmdResumeRecent")->isEnabled());
  list->setFocus();
  PressKey(table.dialog, Qt::Key_Return);
  QVERIFY(!table.dialog.isVisible());
  QVERIFY(TookUp(table.window, Saved(small)));
}

// Guards the pages for a screen reader: every list and button has a spoken name.
void SavedGamesTest::bothPagesNameTheirControls() {
  SmallGame small;
  SaveGame(Saved(small));
  Table table;
  for (int page : {frmNewGame::kLoadGamePage, frmNewGame::kRecentGamesPage}) {
    table.ShowPage(page);
    QCOMPARE(NamelessControls(&table.dialog), QStringList());
  }
  QCOMPARE(table.List("lstSavedGames")->accessibleName(), QStringLiteral("Saved games"));
  QCOMPARE(table.List("lstRecentGames")->accessibleName(), QStringLiteral("Recent games"));
}

// Guards "New Game" (Ctrl+N): the dialog opens over the game in play, and Cancel returns
// to that game unchanged.
void SavedGamesTest::newGameFromTheMenuOpensTheDialogOverTheGame() {
  HostedWindow window;
  SmallGame small;
  window.Game().Restore(small.game.State());
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(Child<QAction>(window, QStringLiteral("mnuNewGame"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  bool opened = false;
  AnswerModal<frmNewGame>([&](frmNewGame* dialog) {
    opened = true;
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  QVERIFY(QTest::qWaitFor([&] { return opened; }, 2000));
  QVERIFY(window.isVisible());
  QVERIFY(window.Game().State() == small.game.State());
}

// Guards the windows of the game left behind: an offer open when another game begins goes,
// since nothing is left for it to answer.
void SavedGamesTest::aGameBegunOverAnOpenOfferClosesTheOffer() {
  deedhold::testing::ScriptedRandom dice;
  HostedWindow window(&dice);
  window.Host().SetTableOptions(false, false, true);  // the offer opens as the dice land
  window.show();
  SmallGame small;
  window.Game().Restore(small.game.State());
  dice.Roll(2, 4);  // Ann to Vintal Avenue, for sale
  window.Game().ClickDice();
  QVERIFY(QTest::qWaitFor([&] { return window.findChild<frmBuyProp*>() != nullptr; }, 2000));
  AnswerModal<frmNewGame>([](frmNewGame* dialog) { Child<QPushButton>(*dialog, QStringLiteral("cmdStart"))->click(); });
  window.NewGameFromMenu();
  QCOMPARE(window.Game().Waiting.Kind, deedhold::Decision::Roll);
  QVERIFY(QTest::qWaitFor([&] { return window.findChild<frmBuyProp*>() == nullptr; }, 2000));
}

// Guards "Exit" (Ctrl+Q): the program closes without asking, as the window's close button does.
void SavedGamesTest::exitFromTheMenuClosesTheProgram() {
  HostedWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QSignalSpy closing(&window, &frmDeedhold::Closing);
  QCOMPARE(Child<QAction>(window, QStringLiteral("mnuExit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
  QCOMPARE(closing.count(), 1);
  QVERIFY(!window.isVisible());
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(SavedGamesTest)
#include "SavedGamesTest.moc"
