// Thousands of headless games with random but reproducible choices, checked after every step.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/RandomGame.h"

namespace deedhold::testing {
namespace {

// Guards every rule at once: money only moves as the rules say, owners match their lists,
// buildings stand only where the rules allow, the turn order stays sound, each turn ends
// exactly once, and the engine refuses exactly the trades it should, over thousands of games.
TEST(WholeGame, RandomGamesStayConsistent) {
  int finished = 0;
  int bankruptcies = 0;
  int buildingChanges = 0;
  int trades = 0;
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    const Outcome outcome = RandomGame(seed, Builders::ClickAtRandom, Traders::AtRandom).Play(800);
    ASSERT_TRUE(outcome.failure.empty()) << "seed " << seed << ": " << outcome.failure;
    finished += outcome.finished ? 1 : 0;
    bankruptcies += outcome.bankruptcies;
    buildingChanges += outcome.buildingChanges;
    trades += outcome.trades;
  }
  // Enough games must reach bankruptcies, buildings and a winner, or those paths went untested.
  EXPECT_GT(bankruptcies, 1000);
  EXPECT_GT(finished, 100);
  EXPECT_GT(buildingChanges, 10000);
  EXPECT_GT(trades, 10000);
}

// A measurement rather than a check, run on demand with --gtest_also_run_disabled_tests:
// how many of the 2,000 random games reach a winner within 800 rolls when their players
// build whenever they can while keeping $200, against the same games without building.
TEST(WholeGame, DISABLED_BuildingBringsGamesToAnEnd) {
  int withBuilding = 0;
  int without = 0;
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    const Outcome built = RandomGame(seed, Builders::WheneverAffordable).Play(800);
    const Outcome unbuilt = RandomGame(seed, Builders::Never).Play(800);
    ASSERT_TRUE(built.failure.empty() && unbuilt.failure.empty()) << "seed " << seed;
    withBuilding += built.finished ? 1 : 0;
    without += unbuilt.finished ? 1 : 0;
  }
  std::printf("Of 2000 random games, %d reach a winner within 800 rolls with building, %d without.\n",
              withBuilding, without);
  EXPECT_GT(withBuilding, without);
}

// A measurement rather than a check, run on demand like the one above: of 2,000 random games
// of four players who build whenever they can while keeping $200, how many reach a winner
// within 800 rolls when a player short of one street of a group buys it for twice its price
// (its owner selling unless it holds another street of that group), and how many without trades.
TEST(WholeGame, DISABLED_TradingBringsGamesToAnEnd) {
  int withTrades = 0;
  int without = 0;
  int trades = 0;
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    const Outcome traded = RandomGame(seed, Builders::WheneverAffordable, Traders::ToCompleteGroups, 4).Play(800);
    const Outcome untraded = RandomGame(seed, Builders::WheneverAffordable, Traders::Never, 4).Play(800);
    ASSERT_TRUE(traded.failure.empty() && untraded.failure.empty()) << "seed " << seed;
    withTrades += traded.finished ? 1 : 0;
    without += untraded.finished ? 1 : 0;
    trades += traded.trades;
  }
  std::printf("Of 2000 random games of four builders, %d reach a winner within 800 rolls with %d trades, %d without.\n",
              withTrades, trades, without);
  EXPECT_GT(withTrades, without);
}

}  // namespace
}  // namespace deedhold::testing
