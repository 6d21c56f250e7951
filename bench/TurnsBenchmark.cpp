// Headless turns per second: whole turns of a four-player game with buying and rent, once
// without buildings and once with every colour group dealt out and built on, each printed
// beside the rules' fixed-seed signature, so a speed figure names the rules it timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <random>

#include "engine/Game.h"
#include "tests/support/Building.h"
#include "tests/support/Digest.h"
#include "tests/support/FakeTable.h"

namespace {

using deedhold::testing::FakeTable;

class FastRandom : public deedhold::RandomSource {
 public:
  double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937_64 engine_{12345};
};

// Cash a builder keeps in hand for rent.
constexpr deedhold::Long kReserve = 200;

std::string SignatureLabel() {
  char label[40];
  std::snprintf(label, sizeof label, "signature 0x%016" PRIx64, deedhold::testing::SignatureDigest());
  return label;
}

// Whole turns; with `building`, the colour groups are dealt out at the start and each
// player builds whatever the cash allows before every roll.
void HeadlessTurns(benchmark::State& state, bool building) {
  static const std::string signature = SignatureLabel();
  state.SetLabel(signature);
  FakeTable table;
  FastRandom random;
  std::int64_t turns = 0;
  std::int64_t buildings = 0;
  auto game = std::make_unique<deedhold::modDeedhold>(table, random);
  const auto newGame = [&] {
    game = std::make_unique<deedhold::modDeedhold>(table, random);
    game->InitBoard();
    game->NewGame({{"A", 1, ""}, {"B", 2, ""}, {"C", 3, ""}, {"D", 4, ""}}, {1, 2, 3, 4});
    if (building) deedhold::testing::DealColourGroups(*game, 4);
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
        if (building) buildings += deedhold::testing::BuildWhileAffordable(*game, game->CurPlayer, kReserve);
        game->ClickDice();
        ++turns;
        break;
      default: newGame();
    }
    table.Notices.clear();
    table.TokenMoves.clear();
    table.DieFaces.clear();
    table.MarqueeText.clear();
  }
  state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
  state.counters["buildings/turn"] = static_cast<double>(buildings) / static_cast<double>(std::max<std::int64_t>(turns, 1));
}
BENCHMARK_CAPTURE(HeadlessTurns, without_building, false);
BENCHMARK_CAPTURE(HeadlessTurns, with_building, true);

}  // namespace

BENCHMARK_MAIN();
