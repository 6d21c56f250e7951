// Thousands of headless games with random but reproducible choices, checked after every step.
#include <gtest/gtest.h>

#include "tests/support/RandomGame.h"

namespace deedhold::testing {
namespace {

// Guards every rule at once: money only moves as the rules say, owners match their lists,
// the turn order stays sound, and each turn ends exactly once, over thousands of games.
TEST(WholeGame, RandomGamesStayConsistent) {
  int finished = 0;
  int bankruptcies = 0;
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    const Outcome outcome = RandomGame(seed).Play(800);
    ASSERT_TRUE(outcome.failure.empty()) << "seed " << seed << ": " << outcome.failure;
    finished += outcome.finished ? 1 : 0;
    bankruptcies += outcome.bankruptcies;
  }
  // Enough games must reach bankruptcies and a winner, or those paths went untested.
  EXPECT_GT(bankruptcies, 1000);
  EXPECT_GT(finished, 100);
}

}  // namespace
}  // namespace deedhold::testing
