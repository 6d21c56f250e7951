// The game in play is saved at every decision and at every change made while it waits,
// never while the rules run, and not for the message line scrolling alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "saves/AutoSave.h"
#include "saves/GameFile.h"
#include "saves/GameKeeper.h"
#include "tests/support/SavedGames.h"

namespace deedhold::testing {
namespace {

class Saving : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    keeper.BeginNew();
    autoSave = std::make_unique<saves::AutoSave>(keeper, small.game, [this](const std::string& problem) {
      reports.push_back(problem);
    });
  }

  // The program goes idle once, as it does after every batch of events.
  static void LetTheProgramIdle() {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }

  // The game as its file holds it once every write has been made (the saving stops).
  GameState OnDisk() {
    autoSave.reset();  // waits for the writes still to be made
    return *saves::ReadSave(saves::ReadGameFile(keeper.CurrentPath()).Bytes).State;
  }

  QTemporaryDir folder;
  saves::GameKeeper keeper{folder.path()};
  SmallGame small;
  std::vector<std::string> reports;
  std::unique_ptr<saves::AutoSave> autoSave;
};

// Guards the two moments of saving: a decision announced, and a change made while it waits
// (here a mortgage while the dice wait), which no announcement follows.
TEST_F(Saving, AtEveryDecisionAndEveryChangeAtRest) {
  autoSave->SaveNow();
  // Ben redeems his railroad while Ann's dice wait.
  ASSERT_TRUE(small.game.Redeem(2, 1));
  LetTheProgramIdle();
  EXPECT_TRUE(OnDisk() == small.game.State());
  EXPECT_FALSE(small.game.Players(2).Owned(1).Mortgaged);
  EXPECT_EQ(reports, std::vector<std::string>{});
}

// Guards the rest points: while the rules run, nothing is saved, so a game closed during a
// roll resumes before it; and the message line's queue emptying calls for no save.
TEST_F(Saving, NeverWhileTheRulesRunNorForTheMessageLineAlone) {
  autoSave->SaveNow();
  const GameState saved = small.game.State();
  small.game.Waiting.Kind = Decision::None;  // as while the dice roll
  small.game.Players(1).Pos = 5;
  autoSave->SaveNow();
  LetTheProgramIdle();
  small.game.Players(1).Pos = saved.Players(1).Pos;
  small.game.Waiting = saved.Waiting;
  small.game.MarqueeText.erase(0, 3);  // the line scrolled
  LetTheProgramIdle();
  EXPECT_TRUE(OnDisk() == saved);
}

// Guards a failed save: the message line says so, once, and the game goes on.
TEST_F(Saving, AFailedSaveIsReportedOnce) {
  keeper.BeginNew();
  QDir().rmdir(folder.path());
  QFile blocker(folder.path());  // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  autoSave->SaveNow();
  autoSave->SaveNow();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports.front(), "The game could not be saved to \"" +
                                 QDir::toNativeSeparators(keeper.CurrentPath()).toStdString() +
                                 "\": the folder cannot be made.");
  QFile::remove(folder.path());
}

}  // namespace
}  // namespace deedhold::testing
