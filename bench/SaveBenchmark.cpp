// Saving and resuming a late game of eight (every property owned, buildings, mortgages, a
// long message queue): the time the game waits for a save (the file's bytes made ready),
// the time to write them to the disk (which the program does on a thread of its own), the
// time to read and check the file back, and its size. The files go to a folder beside the
// working folder, on the same disk as a user's data folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "saves/GameFile.h"
#include "saves/GameKeeper.h"
#include "tests/support/SavedGames.h"

namespace {

using deedhold::testing::LateGame;

void SaveLateGame(benchmark::State& run) {
  LateGame late;
  QTemporaryDir folder(QDir::current().filePath(QStringLiteral("save-bench-XXXXXX")));
  deedhold::saves::GameKeeper keeper(folder.path());
  keeper.BeginNew();
  for (auto _ : run) {
    if (!keeper.Save(late.game.State()).empty()) run.SkipWithError("the game could not be saved");
  }
  run.counters["file_bytes"] = static_cast<double>(deedhold::saves::ReadGameFile(keeper.CurrentPath()).Bytes.size());
}
BENCHMARK(SaveLateGame)->Unit(benchmark::kMillisecond);

void PrepareLateGame(benchmark::State& run) {
  LateGame late;
  QTemporaryDir folder(QDir::current().filePath(QStringLiteral("save-bench-XXXXXX")));
  deedhold::saves::GameKeeper keeper(folder.path());
  keeper.BeginNew();
  for (auto _ : run) benchmark::DoNotOptimize(keeper.Prepare(late.game.State()));
}
BENCHMARK(PrepareLateGame)->Unit(benchmark::kMillisecond);

void LoadLateGame(benchmark::State& run) {
  LateGame late;
  QTemporaryDir folder(QDir::current().filePath(QStringLiteral("save-bench-XXXXXX")));
  deedhold::saves::GameKeeper keeper(folder.path());
  keeper.BeginNew();
  keeper.Save(late.game.State());
  const QString path = keeper.CurrentPath();
  for (auto _ : run) {
    const deedhold::saves::LoadedSave loaded = deedhold::saves::ReadSave(deedhold::saves::ReadGameFile(path).Bytes);
    if (!loaded.State || !(*loaded.State == late.game.State())) run.SkipWithError("the game did not load as saved");
  }
}
BENCHMARK(LoadLateGame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
