// The games folder: one file per game, listed newest first, locked while played, resumed
// from anywhere without touching the file that came from elsewhere.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include "saves/GameFile.h"
#include "saves/GameKeeper.h"
#include "tests/support/SavedGames.h"

namespace deedhold::testing {
namespace {

class Keeper : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // Begins a new game in `keeper` and saves the small game as it stands.
  void SaveNew(saves::GameKeeper& into) {
    into.BeginNew();
    ASSERT_EQ(into.Save(small.Saved()), "");
  }

  QTemporaryDir folder;
  saves::GameKeeper keeper{folder.path()};
  SmallGame small;
};

// Guards the rows of the lists: the players, whose turn it is or who won, the time last
// played, the newest game first, and a damaged file among them.
TEST_F(Keeper, ListsEveryGameNewestFirst) {
  SaveNew(keeper);
  QThread::msleep(5);  // the games' times must differ
  FinishedGame finished;
  saves::GameKeeper second(folder.path());
  second.BeginNew();
  ASSERT_EQ(second.Save(finished.Saved()), "");
  QThread::msleep(5);
  const QString damaged = QDir(folder.path()).filePath(QStringLiteral("x.deedhold"));
  ASSERT_EQ(saves::WriteGameFile(damaged, "{"), std::nullopt);

  const std::vector<saves::GameListing> games = keeper.List();
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games.at(0).Path, damaged);
  EXPECT_NE(games.at(0).Damage, "");
  EXPECT_EQ(games.at(1).Path, second.CurrentPath());
  EXPECT_EQ(games.at(1).Players, (std::vector<std::string>{"Ann", "Ben"}));
  EXPECT_EQ(games.at(1).Waiting, "Ben won");
  EXPECT_TRUE(games.at(1).Finished);
  EXPECT_EQ(games.at(2).Path, keeper.CurrentPath());
  EXPECT_EQ(games.at(2).Players, (std::vector<std::string>{"Ann", "Ben", "Cleo"}));
  EXPECT_EQ(games.at(2).Waiting, "Ann's turn");
  EXPECT_FALSE(games.at(2).Finished);
  EXPECT_EQ(games.at(2).Damage, "");
  EXPECT_LT(games.at(2).LastPlayed, games.at(1).LastPlayed);
}

// Guards "one program per game": a game open here is refused to a second program, which
// says so; the lock of a program that was killed is taken over.
TEST_F(Keeper, AGameOpenElsewhereIsRefusedUntilItsProgramHasGone) {
  SaveNew(keeper);
  const QString path = keeper.CurrentPath();
  saves::GameKeeper other(folder.path());
  const saves::Resumable refused = other.Resume(path);
  EXPECT_FALSE(refused.Game.has_value());
  EXPECT_EQ(refused.Problem,
            "The game \"" + QDir::toNativeSeparators(path).toStdString() + "\" is already open in another Deedhold window.");

  // This program moves on to a new game: the first one is free again.
  SaveNew(keeper);
  EXPECT_TRUE(other.Resume(path).Game.has_value());
  EXPECT_EQ(other.CurrentPath(), path);

  // A lock left behind by a program that no longer runs.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const QString orphan = QDir(folder.path()).filePath(QStringLiteral("orphan.deedhold"));
  ASSERT_EQ(saves::WriteGameFile(orphan, saves::WriteSave(small.Saved(), TestStamps())), std::nullopt);
  QFile lock(orphan + QStringLiteral(".lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(child) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
             QSysInfo::machineHostName().toUtf8() + '\n');
  lock.close();
  EXPECT_TRUE(keeper.Resume(orphan).Game.has_value());
}

// Guards a file from elsewhere (one someone sent): it is resumed as a new game of the
// folder, and the file itself is never written.
TEST_F(Keeper, AFileFromElsewhereBecomesAGameOfTheFolder) {
  QTemporaryDir elsewhere;
  const QString sent = QDir(elsewhere.path()).filePath(QStringLiteral("from-ben.deedhold"));
  const QByteArray bytes = saves::WriteSave(small.Saved(), TestStamps());
  ASSERT_EQ(saves::WriteGameFile(sent, bytes), std::nullopt);

  const saves::Resumable resumed = keeper.Resume(sent);
  ASSERT_TRUE(resumed.Game.has_value());
  EXPECT_TRUE(*resumed.Game == small.Saved());
  EXPECT_EQ(QFileInfo(keeper.CurrentPath()).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
  ASSERT_EQ(keeper.Save(*resumed.Game), "");
  EXPECT_EQ(saves::ReadGameFile(sent).Bytes, bytes);
  ASSERT_EQ(keeper.List().size(), 1u);
  // The game keeps the day it was started.
  EXPECT_EQ(saves::ReadSave(saves::ReadGameFile(keeper.CurrentPath()).Bytes).Stamps.Started, TestStamps().Started);
}

// Guards a game longer than any file may hold: it is saved without its history, and the
// file, within the size a game file may have, resumes the game as it stands.
TEST_F(Keeper, AHistoryTooLongForAFileIsLetGoAndTheGameKept) {
  saves::SavedGame endless = small.Saved();
  // Long lines, so that the file passes the limit with few moves.
  TradeOffer everything{1, 2, {}, {}, 0, 0};
  for (Integer prop = 1; prop <= kNumProps; ++prop) everything.GiveProps.push_back(prop);
  endless.Moves.assign(saves::kMaxSaveBytes / 64, TradeMove(everything));
  keeper.BeginNew();
  ASSERT_EQ(keeper.Save(endless), "");
  const saves::FileRead file = saves::ReadGameFile(keeper.CurrentPath());
  ASSERT_FALSE(file.Problem.has_value());
  const saves::LoadedSave loaded = saves::ReadSave(file.Bytes);
  ASSERT_TRUE(loaded.Game.has_value()) << loaded.Detail;
  EXPECT_TRUE(loaded.Game->State == small.game.State());
  EXPECT_FALSE(loaded.Game->Start.has_value());
  EXPECT_TRUE(loaded.Game->Moves.empty());
  // A history that fits is kept whole.
  ASSERT_EQ(keeper.Save(small.Saved()), "");
  EXPECT_TRUE(*saves::ReadSave(saves::ReadGameFile(keeper.CurrentPath()).Bytes).Game == small.Saved());
}

// Guards "Delete": a game no program plays goes; the game in play stays.
TEST_F(Keeper, DeletesOnlyAGameNobodyPlays) {
  SaveNew(keeper);
  const QString playing = keeper.CurrentPath();
  EXPECT_EQ(keeper.Remove(playing),
            "The game \"" + QDir::toNativeSeparators(playing).toStdString() + "\" is already open in another Deedhold window.");
  EXPECT_TRUE(QFile::exists(playing));
  SaveNew(keeper);
  EXPECT_EQ(keeper.Remove(playing), "");
  EXPECT_FALSE(QFile::exists(playing));
  EXPECT_EQ(keeper.List().size(), 1u);
}

}  // namespace
}  // namespace deedhold::testing
