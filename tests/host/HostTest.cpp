// The host of a game, without any window: computers play at once and the tests wait on the
// host's events; every rest is saved with the game's dice and moves, and a resumed game
// rolls on exactly as the game it was saved from.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include "engine/Replay.h"
#include "host/GameHost.h"
#include "saves/GameFile.h"
#include "saves/SaveFormat.h"

namespace deedhold::testing {
namespace {

std::vector<PlayerSetup> Seats(int players, bool computers) {
  std::vector<PlayerSetup> seats;
  for (int i = 1; i <= players; ++i) seats.push_back({"P" + std::to_string(i), i, "", computers});
  return seats;
}

std::optional<saves::SavedGame> FileOf(const GameHost& host) {
  saves::FileRead file = saves::ReadGameFile(const_cast<GameHost&>(host).Keeper().CurrentPath());
  if (file.Problem) return std::nullopt;
  return saves::ReadSave(file.Bytes).Game;
}

// The host's file holds the game at its last rest; the writer works on a thread of its own.
bool SavedAsPlayed(const GameHost& host) {
  return QTest::qWaitFor([&host] {
    const std::optional<saves::SavedGame> saved = FileOf(host);
    return saved && saved->State == host.Game().State();
  });
}

class Host : public ::testing::Test {
 protected:
  QTemporaryDir folder_;
};

// Four computers play a whole game at zero delay; the test waits on the host's events alone.
TEST_F(Host, ComputersAlonePlayToTheEndAtOnce) {
  GameHost host(folder_.path());
  host.SetPacing(Pacing::Instant());
  int changes = 0;
  QObject::connect(&host, &GameHost::Changed, [&changes] { ++changes; });
  ASSERT_TRUE(host.NewGame(Seats(4, true), std::nullopt));
  const bool ended = QTest::qWaitFor([&host] { return host.Game().Waiting.Kind == Decision::GameOver; }, 120000);
  ASSERT_TRUE(ended) << "still playing after " << changes << " changes";
  EXPECT_EQ(CheckConsistency(host.Game()), "");
  ASSERT_TRUE(SavedAsPlayed(host));
}

// Every rest is saved with the moves since the start, and they replay to the saved game.
TEST_F(Host, TheSavedMovesReplayToTheSavedGame) {
  GameHost host(folder_.path());
  host.SetPacing(Pacing::Instant());
  ASSERT_TRUE(host.NewGame(Seats(3, true), std::nullopt));
  ASSERT_TRUE(QTest::qWaitFor([&host] { return host.Game().Waiting.Kind == Decision::GameOver; }, 120000));
  host.Close();
  const std::optional<saves::SavedGame> saved = FileOf(host);
  ASSERT_TRUE(saved && saved->Start);
  EXPECT_GT(saved->Moves.size(), 100u);
  std::string refusal;
  const std::optional<GameState> replayed = Replay(*saved->Start, saved->StartDice, saved->Moves, &refusal);
  ASSERT_TRUE(replayed) << refusal;
  EXPECT_TRUE(*replayed == saved->State);
}

// Reloading to roll again gives nothing: a resumed game throws the dice the game it was
// saved from would have thrown.
TEST_F(Host, AResumedGameRollsTheSameDice) {
  const auto rollsAfter = [](GameHost& host, int rolls) {
    std::vector<Integer> totals;
    while (static_cast<int>(totals.size()) < rolls) {
      const Decision waiting = host.Game().Waiting.Kind;
      const PlayerIndex asked = host.Game().Waiting.Player;
      Move move = Answer(MoveKind::Roll, asked);
      if (waiting == Decision::Offer) move = Answer(MoveKind::Decline, asked);
      if (waiting == Decision::Notice) move = Answer(MoveKind::CloseNotice, asked);
      if (waiting == Decision::IncomeTax) move = TaxMove(asked, IncomeTaxChoice::Flat);
      if (waiting == Decision::JailChoice) move = JailMove(asked, JailChoice::TryDoubles);
      if (waiting == Decision::RaiseMoney) move = Answer(MoveKind::Bankruptcy, asked);
      if (!host.Apply(move).empty()) return totals;
      if (move.Kind == MoveKind::Roll) totals.push_back(host.Game().DiceTotal);
    }
    return totals;
  };
  QString path;
  std::vector<Integer> played;
  {
    GameHost original(folder_.path());
    original.SetPacing(Pacing::Instant());
    ASSERT_TRUE(original.NewGame(Seats(2, false), std::vector<Integer>{1, 2}));
    rollsAfter(original, 5);
    ASSERT_TRUE(SavedAsPlayed(original));
    path = original.Keeper().CurrentPath();
    QFile::copy(path, folder_.filePath(QStringLiteral("copy.deedhold")));
    played = rollsAfter(original, 20);
  }
  GameHost resumed(folder_.path());
  ASSERT_EQ(resumed.Resume(folder_.filePath(QStringLiteral("copy.deedhold"))), "");
  EXPECT_EQ(rollsAfter(resumed, 20), played);
}

}  // namespace
}  // namespace deedhold::testing
