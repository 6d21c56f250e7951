// New Game, Resume, Open File and Exit, each used while the dice tumble and while a token
// walks: the roll was settled before its showing began, so nothing of one game ever
// reaches another. The game left keeps its file exactly as saved at its last rest, and the
// game that follows is exactly as started or saved.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "saves/GameFile.h"
#include "saves/GameKeeper.h"
#include "saves/SaveFormat.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/HostedWindow.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SavedGames.h"
#include "ui/setup/frmNewGame.h"

using deedhold::Decision;
using deedhold::GameState;
using deedhold::Integer;
using deedhold::testing::AnswerModal;
using deedhold::testing::Child;
using deedhold::testing::HostedWindow;
using deedhold::testing::ScriptedRandom;
using deedhold::ui::frmNewGame;

namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The game the file at `path` holds, or none.
std::optional<GameState> StateIn(const QString& path) {
  deedhold::saves::LoadedSave loaded = deedhold::saves::ReadSave(Bytes(path));
  if (!loaded.Game) return std::nullopt;
  return loaded.Game->State;
}

// Fay and Gus, Fay's first roll taken her to Vintal Avenue: the other game on the shelf.
GameState OtherGame() {
  deedhold::testing::FakeTable table;
  ScriptedRandom random;
  deedhold::modDeedhold game(table, random);
  game.InitBoard();
  game.NewGame({{"Fay", 1, ""}, {"Gus", 2, ""}}, {1, 2});
  random.Roll(3, 5);
  game.ClickDice();
  game.DeclineOffer();
  return game.State();
}

QByteArray FileOf(const GameState& state) {
  const deedhold::GameDice dice(7);
  return deedhold::saves::WriteSave(deedhold::saves::SavedGame{state, dice.Saved(), {}, {}, {}, {}},
                                    deedhold::testing::TestStamps());
}

// Whether the showing still has a step or a frame of the dice to come.
bool Showing(const QWidget& window) { return Child<QTimer>(window, QStringLiteral("tmrShowing"))->isActive(); }

}  // namespace

class SafeWhileShownTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void newGameResumeOpenAndExitWhileARollIsShown_data();
  void newGameResumeOpenAndExitWhileARollIsShown();

 private:
  QString games_;
};

void SafeWhileShownTest::init() {
  games_ = deedhold::saves::GamesFolder();
  QDir(games_).removeRecursively();
}

void SafeWhileShownTest::cleanup() { QDir(games_).removeRecursively(); }

void SafeWhileShownTest::newGameResumeOpenAndExitWhileARollIsShown_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<bool>("tumbling");  // else the token walks
  for (const char* action : {"new game", "resume", "open file", "exit"}) {
    QTest::newRow(qPrintable(QStringLiteral("%1 while the dice tumble").arg(action))) << action << true;
    QTest::newRow(qPrintable(QStringLiteral("%1 while the token walks").arg(action))) << action << false;
  }
}

void SafeWhileShownTest::newGameResumeOpenAndExitWhileARollIsShown() {
  QFETCH(QString, action);
  QFETCH(bool, tumbling);
  const GameState other = OtherGame();
  QTemporaryDir elsewhere;
  const QString otherPath = action == QLatin1String("open file")
                                ? QDir(elsewhere.path()).filePath(QStringLiteral("sent.deedhold"))
                                : QDir(games_).filePath(QStringLiteral("other.deedhold"));
  QVERIFY(QDir().mkpath(QFileInfo(otherPath).path()));
  const QByteArray otherBytes = FileOf(other);
  QCOMPARE(deedhold::saves::WriteGameFile(otherPath, otherBytes), std::nullopt);

  ScriptedRandom random;
  HostedWindow window(&random);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.Host().SetTableOptions(tumbling, true, true);
  QVERIFY(window.Host().NewGame({{"Ann", 1, ""}, {"Bob", 2, ""}}, std::vector<Integer>{1, 2}));
  const QString annPath = window.Host().Keeper().CurrentPath();

  random.Roll(6, 6);  // Ann: Go -> Jail corner, doubles, the stars shine
  QTest::mouseClick(Child(window, QStringLiteral("picDice_1")), Qt::LeftButton);
  QVERIFY(Showing(window));
  const GameState rolled = window.Game().State();
  QCOMPARE(rolled.Players(1).Pos, Integer{12});
  // Ann's game is saved at its rest after the roll, before anything is shown.
  QVERIFY(QTest::qWaitFor([&] { return StateIn(annPath) == rolled; }, 5000));
  const QByteArray annBytes = Bytes(annPath);

  if (action == QLatin1String("exit")) {
    window.close();
    QVERIFY(!window.isVisible());
    QVERIFY(!Showing(window));
    QCOMPARE(StateIn(annPath), std::optional<GameState>(rolled));
    QCOMPARE(Bytes(otherPath), otherBytes);
    return;
  }

  AnswerModal<frmNewGame>([&](frmNewGame* dialog) {
    QVERIFY(Showing(window));  // the roll is still being shown behind the dialog
    if (action == QLatin1String("new game")) {
      Child<QCheckBox>(*dialog, QStringLiteral("chkRandomFirst"))->setChecked(false);
      Child<QPushButton>(*dialog, QStringLiteral("cmdStart"))->click();
      return;
    }
    Child<QTabWidget>(*dialog, QStringLiteral("SSTab1"))->setCurrentIndex(frmNewGame::kLoadGamePage);
    if (action == QLatin1String("open file")) {
      AnswerModal<QFileDialog>([&](QFileDialog* files) {
        if (QWidget* focused = files->focusWidget()) focused->clearFocus();
        files->selectFile(otherPath);
        QMetaObject::invokeMethod(files, "accept");
      });
      Child<QPushButton>(*dialog, QStringLiteral("cmdOpenFile"))->click();
      return;
    }
    auto* list = Child<QTreeWidget>(*dialog, QStringLiteral("lstSavedGames"));
    const QList<QTreeWidgetItem*> rows = list->findItems(QStringLiteral("Fay"), Qt::MatchContains, 0);
    QVERIFY(!rows.isEmpty());
    list->setCurrentItem(rows.first());
    Child<QPushButton>(*dialog, QStringLiteral("cmdResume"))->click();
  });
  Child<QAction>(window, QStringLiteral("mnuNewGame"))->trigger();
  QVERIFY(QTest::qWaitFor([&] { return !Showing(window); }, 5000));
  QCoreApplication::processEvents();

  // Ann's game stays on disk exactly as it was saved at its last rest.
  QCOMPARE(Bytes(annPath), annBytes);
  const deedhold::modDeedhold& game = window.Host().Game();
  if (action == QLatin1String("new game")) {
    QCOMPARE(game.NumPlayers, Integer{4});
    for (const deedhold::PlayerRec& player : game.Players) {
      QCOMPARE(player.Pos, Integer{0});
      QCOMPARE(player.Cash, 1500);
    }
    QCOMPARE(game.Waiting.Kind, Decision::Roll);
    QCOMPARE(game.CurPlayer, Integer{1});
  } else {
    QVERIFY(game.State() == other);
  }
  // The window shows the new game alone: every token where its player stands, no stars
  // from Ann's doubles, and nothing of Ann's roll on the message line.
  for (Integer player = 1; player <= game.NumPlayers; ++player) {
    const QString token = QStringLiteral("imgPlayer_%1").arg(player);
    const QString marker = QStringLiteral("shpPos_%1").arg(game.Players(player).Pos);
    QVERIFY2(Child(window, token)->geometry().intersects(Child(window, marker)->geometry()), qPrintable(token));
  }
  QVERIFY(!Child(window, QStringLiteral("imgStar_0"))->isVisible());
  QVERIFY(window.Host().Table().Messages.find("Ann") == std::string::npos);
  QCOMPARE(Child<QLabel>(window, QStringLiteral("lblMarquee"))->text().trimmed(), QString());
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(SafeWhileShownTest)
#include "SafeWhileShownTest.moc"
