// The game as one value: copies play on alike, and the consistency check catches slips.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/GameFixture.h"
#include "tests/support/Digest.h"

namespace deedhold::testing {
namespace {

std::uint64_t DigestOf(const RandomGame& game) {
  StateDigest digest;
  digest.Add(game.Game(), game.Table());
  return digest.Value();
}

// At every rest point of seeded games a copy is taken; played on with the same dice and
// choices, the copy ends exactly as the original.
TEST(State, CopiesAtEveryRestPointPlayOnAlike) {
  for (std::uint32_t seed : {12u, 13u, 15u}) {
    RandomGame original(seed);
    ASSERT_TRUE(original.Start());
    int copies = 0;
    while (original.Game().Winner == 0 && original.Rolls() < 200) {
      RandomGame copy(original);
      ASSERT_EQ(copy.Game().State(), original.Game().State()) << seed;
      ASSERT_EQ(original.Step(), "") << seed;
      ASSERT_EQ(copy.Step(), "") << seed;
      ASSERT_EQ(DigestOf(copy), DigestOf(original)) << seed << " at copy " << copies;
      ++copies;
    }
    EXPECT_GT(copies, 100) << seed;
  }
}

// A copy is a value: changing it leaves the game it came from untouched.
TEST(State, AChangedCopyLeavesTheOriginalUntouched) {
  RandomGame game(5);
  ASSERT_TRUE(game.Start());
  const GameState before = game.Game().State();
  GameState copy = game.Game().State();
  copy.Players(1).Cash += 100;
  copy.Props(1).Owner = 2;
  copy.TurnOrder.erase(1);
  copy.DiceTotal = 12;
  EXPECT_EQ(game.Game().State(), before);
  EXPECT_NE(copy, before);
}

using Consistency = GameFixture;

// Each slip is one a rule could make; the check names it.
TEST_F(Consistency, CatchesPlantedSlips) {
  const struct {
    const char* slip;
    std::function<void(GameState&)> plant;
    const char* finding;
  } cases[] = {
      {"a transfer that forgets the ledger", [](GameState& s) { s.Players(1).Cash -= 50; }, "the money does not add up by $50"},
      {"a second decision left waiting", [](GameState& s) { s.Debt = PendingDebt{DebtReason::Rent, 10, 1, 2, 1}; },
       "a debt and the waiting decision disagree"},
      {"an offer left open", [](GameState& s) { s.OfferProp = 3; }, "an offer and the waiting decision disagree"},
      {"the wrong player asked", [](GameState& s) { s.Waiting.Player = 2; }, "asks the wrong player"},
      {"a bankrupt player left in the turn order", [](GameState& s) { s.Players(2).Bankrupt = true; },
       "has left the game but still has a turn"},
      {"a player dropped from the turn order", [](GameState& s) { s.TurnOrder.erase(3); }, "has no turn in the order of play"},
  };
  Start(3);
  ASSERT_EQ(CheckConsistency(game), "");
  for (const auto& c : cases) {
    GameState slipped = game.State();
    c.plant(slipped);
    EXPECT_NE(CheckConsistency(slipped).find(c.finding), std::string::npos) << c.slip << ": " << CheckConsistency(slipped);
  }
}

// In the test builds every operation asserts the check: a slip stops the program at the
// next operation, not thousands of steps later.
using ConsistencyDeathTest = GameFixture;

TEST_F(ConsistencyDeathTest, EveryOperationAssertsIt) {
#ifdef NDEBUG
  GTEST_SKIP() << "the assertion is on in checked builds only";
#endif
  Start(3);
  game.Players(1).Cash -= 50;  // money lost beside the ledger
  Own(1, 8);
  EXPECT_DEATH(game.Mortgage(1, 1), "inconsistent game: the money does not add up by \\$50");
}

}  // namespace
}  // namespace deedhold::testing
