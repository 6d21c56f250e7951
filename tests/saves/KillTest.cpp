// A program killed while it saves leaves the last complete save: a child saves in a loop and
// is killed at random moments; every time, the file loads and is one of the games written.
// DEEDHOLD_KILLS sets how many kills (scripts/kill-test.sh runs a thousand).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <random>

#include "saves/GameFile.h"
#include "saves/GameKeeper.h"
#include "tests/support/SavedGames.h"

namespace deedhold::testing {
namespace {

int Kills() {
  const char* count = std::getenv("DEEDHOLD_KILLS");
  return count != nullptr ? std::atoi(count) : 40;
}

// Guards the atomic write: however a save is cut short, the file holds one whole save.
TEST(KillTest, EveryKillLeavesOneOfTheGamesWritten) {
  std::vector<saves::SavedGame> written;
  for (int index = 0; index < kKillTestGames; ++index) written.push_back(KillTestGame(index));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = QDir(folder.path()).filePath(QStringLiteral("game.deedhold"));
  const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/save_kill_child");
  std::mt19937 moments(17);
  const int kills = Kills();
  for (int kill = 0; kill < kills; ++kill) {
    QProcess saver;
    saver.start(child, {path});
    ASSERT_TRUE(saver.waitForStarted()) << qPrintable(saver.errorString());
    ASSERT_TRUE(saver.waitForReadyRead(10000) && saver.readLine().trimmed() == "ready");
    QThread::usleep(moments() % 20000);
    saver.kill();
    ASSERT_TRUE(saver.waitForFinished());

    const saves::FileRead file = saves::ReadGameFile(path);
    ASSERT_FALSE(file.Problem.has_value()) << "kill " << kill;
    const saves::LoadedSave loaded = saves::ReadSave(file.Bytes);
    ASSERT_TRUE(loaded.Game.has_value()) << "kill " << kill << ": " << loaded.Detail;
    ASSERT_NE(std::find(written.begin(), written.end(), *loaded.Game), written.end()) << "kill " << kill;
  }
  // Temporary files a kill left behind are no games: the folder lists the one game, sound.
  const std::vector<saves::GameListing> games = saves::GameKeeper(folder.path()).List();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games.front().Damage, "");
  std::printf("%d kills, every file sound and one of the %d games written\n", kills, kKillTestGames);
}

}  // namespace
}  // namespace deedhold::testing
