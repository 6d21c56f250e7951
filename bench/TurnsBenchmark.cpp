// Headless turns per second: whole turns of a four-player game with buying and rent,
// printed beside the rules' fixed-seed signature, so a speed figure names the rules it timed.
#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <random>

#include "engine/Game.h"
#include "tests/support/Digest.h"
#include "tests/support/FakeTable.h"

namespace {

using deedhold::testing::FakeTable;

class FastRandom : public deedhold::RandomSource {
 public:
  double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  void Reseed() override {}

 private:
  std::mt19937_64 engine_{12345};
};

std::string SignatureLabel() {
  char label[40];
  std::snprintf(label, sizeof label, "signature 0x%016" PRIx64, deedhold::testing::SignatureDigest());
  return label;
}

void HeadlessTurns(benchmark::State& state) {
  static const std::string signature = SignatureLabel();
  state.SetLabel(signature);
  FakeTable table;
  FastRandom random;
  std::int64_t turns = 0;
  auto game = std::make_unique<deedhold::modDeedhold>(table, random);
  const auto newGame = [&] {
    game = std::make_unique<deedhold::modDeedhold>(table, random);
    game->InitBoard();
    game->OptDiceAnim = game->OptMoveAnim = false;
    game->NewGame({{"A", 1, ""}, {"B", 2, ""}, {"C", 3, ""}, {"D", 4, ""}}, {1, 2, 3, 4});
  };
  newGame();
  for (auto _ : state) {
    switch (game->Waiting.Kind) {
      case deedhold::Decision::RaiseMoney: game->DeclareBankruptcy(); break;
      case deedhold::Decision::Offer: game->BuyOffer(); break;
      case deedhold::Decision::Notice: game->CloseNotice(); break;
      case deedhold::Decision::IncomeTax: game->PayIncomeTax(deedhold::IncomeTaxChoice::Flat); break;
      case deedhold::Decision::JailChoice: game->AnswerJail(deedhold::JailChoice::TryDoubles); break;
      case deedhold::Decision::Roll:
        game->ClickDice();
        ++turns;
        break;
      default: newGame();
    }
    table.Notices.clear();
    table.TokenMoves.clear();
    table.DieFaces.clear();
    game->MarqueeText.clear();
  }
  state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(HeadlessTurns);

}  // namespace

BENCHMARK_MAIN();
