// A game written to its file and read back is the same game: at every decision the seeded
// games announce, and between every two steps of them, where the game read back must also
// play on to the same end as the original.
#include <gtest/gtest.h>

#include <cstdio>

#include "saves/SaveFormat.h"
#include "tests/support/Digest.h"
#include "tests/support/RandomGame.h"
#include "tests/support/SavedGames.h"

namespace deedhold::testing {
namespace {

// The game as it is written and read back, or why it did not come back.
std::optional<GameState> ThroughTheFile(const GameState& state, std::string& problem) {
  saves::LoadedSave loaded = saves::ReadSave(saves::WriteSave(state, TestStamps()));
  if (!loaded.State) problem = texts::SaveProblemMessage(loaded.Problem, "round trip", loaded.Detail) + " " + loaded.Detail;
  return std::move(loaded.State);
}

// What the file may change: a running auction comes back paused, since nobody was at the
// keyboard when the program closed.
GameState AsResumed(GameState state) {
  if (state.CurrentAuction && state.CurrentAuction->Phase == AuctionPhase::Running) {
    state.CurrentAuction->Phase = AuctionPhase::Paused;
  }
  return state;
}

// Guards the format against any field left out or read back wrong: every decision that
// the seeded games announce (offers, auctions, debts, the tax and jail questions, notices,
// the game's end, a trade waiting for its answer) comes back from the file exactly, and
// passes the validator. The later seeds' players trade at random.
TEST(RoundTrip, EveryAnnouncedDecisionComesBackFromTheFile) {
  int decisions = 0;
  int tradeAnswers = 0;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    RandomGame game(seed, Builders::ClickAtRandom, seed > 4 ? Traders::AtRandom : Traders::Never);
    std::string failure;
    game.Table().OnDecision = [&](const GameState& state) {
      if (!failure.empty()) return;
      std::string problem;
      const std::optional<GameState> back = ThroughTheFile(state, problem);
      if (!back) {
        failure = problem;
      } else if (!(*back == AsResumed(state))) {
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
// back from its file and played on with the same dice and choices ends with the same
// digest as the original.
TEST(RoundTrip, GamesReadBackPlayOnToTheSameEnd) {
  constexpr int kRolls = 120;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    RandomGame original(seed);
    ASSERT_TRUE(original.Start());
    std::vector<RandomGame> resumed;
    while (original.Rolls() < kRolls && original.Game().Winner == 0) {
      std::string problem;
      const std::optional<GameState> back = ThroughTheFile(original.Game().State(), problem);
      ASSERT_TRUE(back.has_value()) << "seed " << seed << ": " << problem;
      resumed.emplace_back(original, *back);
      ASSERT_EQ(original.Step(), "") << "seed " << seed;
    }
    ASSERT_EQ(original.PlayOn(kRolls).failure, "");
    StateDigest end;
    end.Add(original.Game(), original.Table().Notices);
    for (std::size_t rest = 0; rest < resumed.size(); ++rest) {
      ASSERT_EQ(resumed[rest].PlayOn(kRolls).failure, "") << "seed " << seed << ", rest " << rest;
      StateDigest digest;
      digest.Add(resumed[rest].Game(), resumed[rest].Table().Notices);
      ASSERT_EQ(digest.Value(), end.Value()) << "seed " << seed << ", rest " << rest;
    }
  }
}

// Guards the seats: which players the computer plays comes back from the file.
TEST(RoundTrip, ComputerSeatsComeBack) {
  RandomGame game(3);
  ASSERT_TRUE(game.Start());
  GameState state = game.Game().State();
  state.Players(2).Computer = true;
  std::string problem;
  const std::optional<GameState> back = ThroughTheFile(state, problem);
  ASSERT_TRUE(back.has_value()) << problem;
  EXPECT_TRUE(back->Players(2).Computer);
  EXPECT_FALSE(back->Players(1).Computer);
}

// Guards the auction in progress: it comes back paused with its bids, and the pause key
// (Esc in its window) sets it running again from there.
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
  const std::optional<GameState> back = ThroughTheFile(game.State(), problem);
  ASSERT_TRUE(back.has_value()) << problem;
  const Auction& auction = *back->CurrentAuction;
  EXPECT_EQ(auction.Phase, AuctionPhase::Paused);
  EXPECT_EQ(auction.HighBidder, PlayerIndex(3));
  EXPECT_EQ(auction.CurBid, 20);
  EXPECT_EQ(auction.LastBid.at(2), 10);
  EXPECT_EQ(auction.AuctionCount, Auction::kCountdown - 1);

  SmallGame resumed;
  resumed.game.Restore(*back);
  ASSERT_TRUE(resumed.game.AuctionPause());
  EXPECT_EQ(resumed.game.CurrentAuction->Phase, AuctionPhase::Running);
  EXPECT_EQ(resumed.game.AuctionBid(1), BidOutcome::Made);
  EXPECT_EQ(resumed.game.CurrentAuction->CurBid, 30);
}

}  // namespace
}  // namespace deedhold::testing
