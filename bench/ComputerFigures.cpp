// Headless figures of the computer players: how often four computers reach a winner
// within 800 rolls, and how often computers beat players who choose at random.
// Usage: computer_figures [games]   (default 1000 of each)
#include <cstdio>
#include <cstdlib>

#include "tests/support/ComputerGame.h"

namespace {

constexpr int kMaxRolls = 800;

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
  int finished = 0;
  long rollsToWin = 0;
  for (int seed = 1; seed <= games; ++seed) {
    deedhold::testing::ComputerGame game(static_cast<std::uint32_t>(seed), {true, true, true, true});
    const auto outcome = game.Play(kMaxRolls);
    if (!outcome.failure.empty()) {
      std::printf("seed %d: %s\n", seed, outcome.failure.c_str());
      return 1;
    }
    if (outcome.winner != 0) {
      ++finished;
      rollsToWin += outcome.rolls;
    }
  }
  std::printf("four computers: %d of %d games reach a winner within %d rolls (mean %.0f rolls)\n", finished, games,
              kMaxRolls, finished ? static_cast<double>(rollsToWin) / finished : 0.0);

  // Two computers and two random players, the seats alternating so neither side sits first.
  int decided = 0;
  int computerWins = 0;
  for (int seed = 1; seed <= games; ++seed) {
    const bool first = seed % 2 == 0;
    deedhold::testing::ComputerGame game(static_cast<std::uint32_t>(seed), {first, !first, first, !first});
    const auto outcome = game.Play(kMaxRolls);
    if (!outcome.failure.empty()) {
      std::printf("seed %d: %s\n", seed, outcome.failure.c_str());
      return 1;
    }
    if (outcome.winner == 0) continue;
    ++decided;
    if (outcome.winnerIsComputer) ++computerWins;
  }
  std::printf("two computers against two random players: computers win %d of %d decided games (%.1f %%), %d undecided\n",
              computerWins, decided, decided ? 100.0 * computerWins / decided : 0.0, games - decided);
  return 0;
}
