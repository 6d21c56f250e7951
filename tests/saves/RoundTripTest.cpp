// A game written to its file and read back is the same game: at every decision the seeded
// games announce, and between every two steps of them, where the game read back must also
// replay from its moves to its state and play on to the same end as the original.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/Replay.h"
#include "saves/SaveFormat.h"
#include "tests/support/ComputerGame.h"
#include "tests/support/Digest.h"
#include "tests/support/RandomGame.h"
#include "tests/support/SavedGames.h"

namespace deedhold::testing {
namespace {

// The game as it is written and read back, or why it did not come back.
std::optional<saves::SavedGame> ThroughTheFile(const saves::SavedGame& game, std::string& problem) {
  saves::LoadedSave loaded = saves::ReadSave(saves::WriteSave(game, TestStamps()));
  if (!loaded.Game) problem = texts::SaveProblemMessage(loaded.Problem, "round trip", loaded.Detail) + " " + loaded.Detail;
  return std::move(loaded.Game);
}

// What the file may change: a running auction comes back paused, since nobody was at the
// keyboard when the program closed, and a game with its moves keeps that pause as a move.
saves::SavedGame AsResumed(saves::SavedGame game) {
  std::optional<Auction>& auction = game.State.CurrentAuction;
  if (auction && auction->Phase == AuctionPhase::Running) {
    auction->PressPause();
    if (game.Start) game.Moves.push_back(Answer(MoveKind::AuctionPause, 0));
  }
  return game;
}

// A random game as its host saves it: with its dice, the messages its table queued, and
// its history when `history`.
saves::SavedGame SavedNow(const RandomGame& game, const GameState& state, bool history) {
  saves::SavedGame saved{state, *game.Dice(), TableState{true, false, true, game.Table().MarqueeText}, {}, {}, {}};
  if (history) {
    saved.Start = game.Played().Start();
    saved.StartDice = game.Played().StartDice();
    saved.Moves = game.Played().Moves();
  }
  return saved;
}

// What the moves of `game` replay to from its start, or why they do not.
std::string ReplayDiffers(const saves::SavedGame& game) {
  std::string refusal;
  const std::optional<GameState> replayed = Replay(*game.Start, game.StartDice, game.Moves, &refusal);
  if (!replayed) return "the replay was refused: " + refusal;
  return *replayed == game.State ? std::string() : "the replay ends elsewhere";
}

// Guards the format against any field left out or read back wrong: every decision that
// the seeded games announce (offers, auctions, debts, the tax and jail questions, notices,
// the game's end, a trade waiting for its answer) comes back from the file exactly with the
// dice and the table, and passes the validator. The later seeds' players trade at random.
TEST(RoundTrip, EveryAnnouncedDecisionComesBackFromTheFile) {
  int decisions = 0;
  int tradeAnswers = 0;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    RandomGame game(seed, Builders::ClickAtRandom, seed > 4 ? Traders::AtRandom : Traders::Never);
    std::string failure;
    game.Table().OnDecision = [&](const GameState& state) {
      if (!failure.empty()) return;
      // The history is checked between the steps below: here the move under way is not yet kept.
      const saves::SavedGame saved = SavedNow(game, state, false);
      std::string problem;
      const std::optional<saves::SavedGame> back = ThroughTheFile(saved, problem);
      if (!back) {
        failure = problem;
      } else if (!(*back == AsResumed(saved))) {
        failure = "a decision came back changed";
      }
      ++decisions;
      if (state.Waiting.Kind == Decision::TradeAnswer) ++tradeAnswers;
    };
    const Outcome outcome = game.Play(300);
    ASSERT_EQ(outcome.failure, "") << "seed " << seed;
    ASSERT_EQ(failure, "") << "seed " << seed;
  }
  std::printf("%d decisions written and read back\n", decisions);
  EXPECT_GT(decisions, 1000);
  EXPECT_GT(tradeAnswers, 10);
}

// Guards resuming exactly: at every rest between two steps of the seeded games, a game read
// back from its file and played on with the dice read back and the same choices ends with
// the same digest as the original; at every tenth rest, its moves read back replay from its
// start to its state.
TEST(RoundTrip, GamesReadBackReplayAndPlayOnToTheSameEnd) {
  constexpr int kRolls = 120;
  constexpr int kRestsPerReplay = 10;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    RandomGame original(seed, Builders::ClickAtRandom, seed > 3 ? Traders::AtRandom : Traders::Never);
    ASSERT_TRUE(original.Start());
    std::vector<RandomGame> resumed;
    while (original.Rolls() < kRolls && original.Game().Winner == 0) {
      const bool replay = resumed.size() % kRestsPerReplay == 0;
      std::string problem;
      const std::optional<saves::SavedGame> back =
          ThroughTheFile(SavedNow(original, original.Game().State(), replay), problem);
      ASSERT_TRUE(back.has_value()) << "seed " << seed << ": " << problem;
      if (replay) {
        ASSERT_EQ(ReplayDiffers(*back), "") << "seed " << seed << " after " << back->Moves.size() << " moves";
      }
      resumed.emplace_back(original, back->State, back->Dice);
      ASSERT_EQ(original.Step(), "") << "seed " << seed;
    }
    ASSERT_EQ(original.PlayOn(kRolls).failure, "");
    StateDigest end;
    end.Add(original.Game(), original.Table());
    for (std::size_t rest = 0; rest < resumed.size(); ++rest) {
      ASSERT_EQ(resumed[rest].PlayOn(kRolls).failure, "") << "seed " << seed << ", rest " << rest;
      StateDigest digest;
      digest.Add(resumed[rest].Game(), resumed[rest].Table());
      ASSERT_EQ(digest.Value(), end.Value()) << "seed " << seed << ", rest " << rest;
    }
  }
}

// Guards the history of whole games: the moves of seeded games, random and with computer
// seats, played to their end or to 800 rolls, replay from the start and its dice to exactly
// the state they reached, and so does the game written with them and read back.
TEST(RoundTrip, WholeGamesReplayFromTheirMoves) {
  std::size_t moves = 0;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    RandomGame game(seed, seed % 2 == 0 ? Builders::WheneverAffordable : Builders::ClickAtRandom,
                    seed % 3 == 0 ? Traders::ToCompleteGroups : Traders::AtRandom);
    ASSERT_EQ(game.Play(800).failure, "");
    const saves::SavedGame saved = SavedNow(game, game.Game().State(), true);
    EXPECT_EQ(ReplayDiffers(saved), "");
    std::string problem;
    const std::optional<saves::SavedGame> back = ThroughTheFile(saved, problem);
    ASSERT_TRUE(back.has_value()) << problem;
    EXPECT_TRUE(*back == saved);
    moves += saved.Moves.size();
  }
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    ComputerGame game(seed, {true, seed % 2 == 0, true});
    ASSERT_EQ(game.Play(800).failure, "");
    const PlayedMoves& played = game.Played();
    const std::optional<GameState> replayed = Replay(played.Start(), played.StartDice(), played.Moves());
    ASSERT_TRUE(replayed.has_value());
    EXPECT_TRUE(*replayed == game.Game().State());
    moves += played.Moves().size();
  }
  std::printf("%zu moves replayed\n", moves);
}

// Guards a game closed while its auction runs: it comes back paused, as the pause button
// leaves it, with that pause kept as the table's move, so its moves still replay to it;
// and unpaused, the computers and the clock take it on to its sale.
TEST(RoundTrip, AGameSavedWhileItsAuctionRunsResumesPausedAndStillReplays) {
  int auctions = 0;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    ComputerGame game(seed, {true, true, true});
    std::string failure;
    bool taken = false;
    game.OnRest = [&](const GameState& state) {
      if (taken || !state.CurrentAuction || state.CurrentAuction->Phase != AuctionPhase::Running ||
          state.CurrentAuction->CurBid == 0) {
        return;
      }
      taken = true;
      const PlayedMoves& played = game.Played();
      const saves::SavedGame saved{state, game.Dice(), {}, played.Start(), played.StartDice(), played.Moves()};
      std::string problem;
      const std::optional<saves::SavedGame> back = ThroughTheFile(saved, problem);
      if (!back) {
        failure = problem;
        return;
      }
      const Auction& auction = *back->State.CurrentAuction;
      if (auction.Phase != AuctionPhase::Paused || auction.AuctionCount != Auction::kCountdown) failure = "not paused";
      if (back->Moves.size() != saved.Moves.size() + 1) failure = "the pause is not kept";
      if (std::string differs = ReplayDiffers(*back); !differs.empty()) failure = differs;
      FakeTable table;
      GameDice dice;
      modDeedhold resumed(table, dice);
      ComputerPlayers computers(seed);
      if (!resumed.Restore(back->State) || !dice.Restore(back->Dice)) failure = "not resumed";
      // Unpaused at the table, the auction runs on to its sale: the computers bid, the clock ticks.
      if (!resumed.Apply(Answer(MoveKind::AuctionPause, 0)).empty()) failure = "the auction cannot be unpaused";
      for (int move = 0; move < 500 && failure.empty() && resumed.Waiting.Kind == Decision::Auction; ++move) {
        const std::optional<Move> next = computers.Next(resumed);
        if (!resumed.Apply(next ? *next : ClockTick()).empty()) failure = "a move of the auction was refused";
      }
      if (failure.empty() && resumed.Waiting.Kind == Decision::Auction) failure = "the auction never ended";
      ++auctions;
    };
    ASSERT_EQ(game.Play(200).failure, "") << seed;
    ASSERT_EQ(failure, "") << seed;
  }
  EXPECT_GT(auctions, 0);
}

// Guards the seats: which players the computer plays comes back from the file.
TEST(RoundTrip, ComputerSeatsComeBack) {
  RandomGame game(3);
  ASSERT_TRUE(game.Start());
  saves::SavedGame saved = SavedNow(game, game.Game().State(), false);
  saved.State.Players(2).Computer = true;
  std::string problem;
  const std::optional<saves::SavedGame> back = ThroughTheFile(saved, problem);
  ASSERT_TRUE(back.has_value()) << problem;
  EXPECT_TRUE(back->State.Players(2).Computer);
  EXPECT_FALSE(back->State.Players(1).Computer);
}

// Guards the table's state and the dice: each option and the queue come back as they went,
// and the dice's words keep all 64 bits, beyond what a JSON number holds exactly.
TEST(RoundTrip, TheTableAndTheDiceComeBackToTheLastBit) {
  SmallGame small;
  saves::SavedGame saved = small.Saved();
  for (const TableState& table : {TableState{false, true, true, "Ann rolls doubles!"}, TableState{true, false, true, ""},
                                  TableState{true, true, false, "a | b"}}) {
    saved.Table = table;
    saved.Dice = {0xffffffffffffffffULL, 1, 0x8000000000000001ULL, 0x0123456789abcdefULL};
    std::string problem;
    const std::optional<saves::SavedGame> back = ThroughTheFile(saved, problem);
    ASSERT_TRUE(back.has_value()) << problem;
    EXPECT_TRUE(back->Table == table);
    EXPECT_EQ(back->Dice, saved.Dice);
  }
}

// Guards the auction in progress: it comes back paused with its bids, its count set back as
// the pause button sets it, and the pause key (Esc in its window) sets it running again.
TEST(RoundTrip, AnAuctionInProgressResumesPausedWithItsBids) {
  SmallGame small;
  modDeedhold& game = small.game;
  game.OptAuction = true;
  small.random.Roll(2, 4);  // Ann from Go to Vintal Avenue, for sale
  game.ClickDice();
  ASSERT_EQ(game.Waiting.Kind, Decision::Offer);
  game.DeclineOffer();
  ASSERT_EQ(game.Waiting.Kind, Decision::Auction);
  game.AuctionPause();
  game.AuctionBid(2);
  game.AuctionBid(3);
  game.AuctionTick();

  std::string problem;
  const std::optional<saves::SavedGame> back = ThroughTheFile({game.State(), ArrangedGame::Dice(), {}, {}, {}, {}}, problem);
  ASSERT_TRUE(back.has_value()) << problem;
  const Auction& auction = back->State.CurrentAuction.value();
  EXPECT_EQ(auction.Phase, AuctionPhase::Paused);
  EXPECT_EQ(auction.HighBidder, PlayerIndex(3));
  EXPECT_EQ(auction.CurBid, 20);
  EXPECT_EQ(auction.LastBid.at(2), 10);
  EXPECT_EQ(auction.AuctionCount, Auction::kCountdown);
  EXPECT_TRUE(back->Moves.empty());

  SmallGame resumed;
  resumed.game.Restore(back->State);
  ASSERT_TRUE(resumed.game.AuctionPause());
  EXPECT_EQ(resumed.game.CurrentAuction->Phase, AuctionPhase::Running);
  EXPECT_EQ(resumed.game.AuctionBid(1), BidOutcome::Made);
  EXPECT_EQ(resumed.game.CurrentAuction->CurBid, 30);
}

}  // namespace
}  // namespace deedhold::testing
