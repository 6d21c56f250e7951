// Time per computer decision: the strategy's next move on positions met in real games of
// four computers, each position held in a game of its own so that only the decision is timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "tests/support/ComputerGame.h"

namespace {

using deedhold::ComputerPlayers;
using deedhold::GameState;
using deedhold::modDeedhold;

void ComputerDecision(benchmark::State& state) {
  std::vector<GameState> positions;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    deedhold::testing::ComputerGame game(seed, {true, true, true, true});
    game.OnRest = [&](const GameState& position) { positions.push_back(position); };
    game.Play(800);
  }
  deedhold::testing::FakeTable table;
  deedhold::testing::SeededRandom dice(1);
  std::vector<std::unique_ptr<modDeedhold>> games;
  for (const GameState& position : positions) {
    games.push_back(std::make_unique<modDeedhold>(table, dice));
    games.back()->Restore(position);
  }
  ComputerPlayers computers(1);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(computers.Next(*games[next]));
    next = next + 1 == games.size() ? 0 : next + 1;
  }
  state.counters["positions"] = static_cast<double>(games.size());
}
BENCHMARK(ComputerDecision);

}  // namespace

BENCHMARK_MAIN();
