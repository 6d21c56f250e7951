// The game in play is saved whenever its host hands it over, once per move, never while
// the rules run; a failure is reported once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
    autoSave = std::make_unique<saves::AutoSave>(keeper, [this](const std::string& problem) {
      reports.push_back(problem);
    });
  }

  // The game as its file holds it once every write has been made (the saving stops).
  saves::SavedGame OnDisk() {
    autoSave.reset();  // waits for the writes still to be made
    return *saves::ReadSave(saves::ReadGameFile(keeper.CurrentPath()).Bytes).Game;
  }

  QTemporaryDir folder;
  saves::GameKeeper keeper{folder.path()};
  SmallGame small;
  std::vector<std::string> reports;
  std::unique_ptr<saves::AutoSave> autoSave;
};

// Guards saving at every rest: each game handed over reaches the file, the last one last,
// with its moves (here Ann selling a house while her dice wait).
TEST_F(Saving, EveryGameHandedOverReachesTheFileTheLastOneLast) {
  autoSave->Save(small.Saved());
  ASSERT_EQ(small.played.Apply(small.game, BuildMove(BuildingAction::SellHouse, 1, 1)), "");
  autoSave->Save(small.Saved());
  const saves::SavedGame onDisk = OnDisk();
  EXPECT_TRUE(onDisk == small.Saved());
  EXPECT_EQ(onDisk.State.Players(1).Owned(1).Houses, 0);
  EXPECT_EQ(onDisk.Moves.size(), 3u);
  EXPECT_EQ(reports, std::vector<std::string>{});
}

// Guards the rest points: a game handed over while the rules run is not saved, since no
// file of it could be resumed; the file keeps the last game at rest.
TEST_F(Saving, NeverWhileTheRulesRun) {
  const saves::SavedGame atRest = small.Saved();
  autoSave->Save(atRest);
  saves::SavedGame running = atRest;
  running.State.Waiting.Kind = Decision::None;  // as while the dice roll
  running.State.Players(1).Pos = 5;
  autoSave->Save(running);
  EXPECT_TRUE(OnDisk() == atRest);
}

// Guards a failed save: the message line says so, once, and the game goes on.
TEST_F(Saving, AFailedSaveIsReportedOnce) {
  keeper.BeginNew();
  QDir().rmdir(folder.path());
  QFile blocker(folder.path());  // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  autoSave->Save(small.Saved());
  autoSave->Save(small.Saved());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports.front(), "The game could not be saved to \"" +
                                 QDir::toNativeSeparators(keeper.CurrentPath()).toStdString() +
                                 "\": the folder cannot be made.");
  QFile::remove(folder.path());
}

}  // namespace
}  // namespace deedhold::testing
