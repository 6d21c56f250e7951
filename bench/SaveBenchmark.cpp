// Saving and resuming: a late game of eight (every property owned, buildings, mortgages, a
// long message queue), and a long game of four with its moves (1,000 rolls): the time the
// game waits for a save (the file's bytes made ready), the time to write them to the disk
// (which the program does on a thread of its own), the time to read and check the file
// back, and its size. The files go to a folder beside the working folder, on the same disk
// as a user's data folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "saves/GameFile.h"
#include "saves/GameKeeper.h"
#include "tests/support/RandomGame.h"
#include "tests/support/SavedGames.h"

namespace {

using deedhold::saves::SavedGame;

constexpr int kLongGameRolls = 1000;

SavedGame LateGameSaved() { return deedhold::testing::LateGame().Saved(); }

// The first seeded game of four that lasts 1,000 rolls, with its history.
SavedGame LongGameSaved() {
  using namespace deedhold::testing;
  for (std::uint32_t seed = 1;; ++seed) {
    RandomGame game(seed, Builders::ClickAtRandom, Traders::AtRandom, 4);
    game.Play(kLongGameRolls);
    if (game.Rolls() < kLongGameRolls) continue;
    const PlayedMoves& played = game.Played();
    return {game.Game().State(), *game.Dice(), {}, played.Start(), played.StartDice(), played.Moves()};
  }
}

void Save(benchmark::State& run, const SavedGame& game) {
  QTemporaryDir folder(QDir::current().filePath(QStringLiteral("save-bench-XXXXXX")));
  deedhold::saves::GameKeeper keeper(folder.path());
  keeper.BeginNew();
  for (auto _ : run) {
    if (!keeper.Save(game).empty()) run.SkipWithError("the game could not be saved");
  }
  run.counters["file_bytes"] = static_cast<double>(deedhold::saves::ReadGameFile(keeper.CurrentPath()).Bytes.size());
  run.counters["moves"] = static_cast<double>(game.Moves.size());
}

void Prepare(benchmark::State& run, const SavedGame& game) {
  QTemporaryDir folder(QDir::current().filePath(QStringLiteral("save-bench-XXXXXX")));
  deedhold::saves::GameKeeper keeper(folder.path());
  keeper.BeginNew();
  for (auto _ : run) benchmark::DoNotOptimize(keeper.Prepare(game));
}

void Load(benchmark::State& run, const SavedGame& game) {
  QTemporaryDir folder(QDir::current().filePath(QStringLiteral("save-bench-XXXXXX")));
  deedhold::saves::GameKeeper keeper(folder.path());
  keeper.BeginNew();
  keeper.Save(game);
  const QString path = keeper.CurrentPath();
  for (auto _ : run) {
    const deedhold::saves::LoadedSave loaded = deedhold::saves::ReadSave(deedhold::saves::ReadGameFile(path).Bytes);
    if (!loaded.Game || !(*loaded.Game == game)) run.SkipWithError("the game did not load as saved");
  }
}

void SaveLateGame(benchmark::State& run) { Save(run, LateGameSaved()); }
void PrepareLateGame(benchmark::State& run) { Prepare(run, LateGameSaved()); }
void LoadLateGame(benchmark::State& run) { Load(run, LateGameSaved()); }
void SaveLongGame(benchmark::State& run) { Save(run, LongGameSaved()); }
void PrepareLongGame(benchmark::State& run) { Prepare(run, LongGameSaved()); }
void LoadLongGame(benchmark::State& run) { Load(run, LongGameSaved()); }
BENCHMARK(SaveLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(PrepareLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLongGame)->Unit(benchmark::kMillisecond);
BENCHMARK(PrepareLongGame)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLongGame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
