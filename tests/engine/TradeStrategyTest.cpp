// The computer's trades: what it proposes and what it accepts, each from a small position.
#include <gtest/gtest.h>

#include "engine/TradeStrategy.h"
#include "tests/engine/GameFixture.h"
#include "tests/support/Properties.h"

namespace deedhold::testing {
namespace {

class TradeStrategy : public GameFixture {
 protected:
  // Three players, all computers; `holdings[p - 1]` are player p's properties.
  void Arrange(const std::vector<std::vector<PropIndex>>& holdings) {
    Start(3);
    for (PlayerIndex p = 1; p <= 3; ++p) {
      game.Players(p).Computer = true;
      for (PropIndex prop : holdings[static_cast<std::size_t>(p - 1)]) Own(p, prop);
    }
  }
};

// A computer accepts what is worth at least what it gives, never a trade that completes
// only the proposer's group, and never one that spends its reserve.
TEST_F(TradeStrategy, AcceptsOnlyWhatIsWorthIt) {
  const struct {
    const char* what;
    std::vector<std::vector<PropIndex>> holdings;
    TradeOffer offer;  // from player 1 to player 2
    Long partnerCash;
    bool accepts;
  } cases[] = {
      {"its price for a lone street", {{kEbrin}, {kVintal}, {}}, {1, 2, {}, {kVintal}, 100, 0}, 1500, true},
      {"below its price", {{kEbrin}, {kVintal}, {}}, {1, 2, {}, {kVintal}, 90, 0}, 1500, false},
      {"any cash for the proposer's completion", {{kDovrel}, {kQuenby}, {}}, {1, 2, {}, {kQuenby}, 900, 0}, 1500, false},
      {"a swap completing both", {{kDovrel, kPradel}, {kQuenby, kVintal, kEbrin}, {}},
       {1, 2, {kPradel}, {kQuenby}, 0, 60}, 1500, true},
      {"a swap completing the proposer's alone", {{kDovrel, kElectric}, {kQuenby}, {}},
       {1, 2, {kElectric}, {kQuenby}, 0, 0}, 1500, false},
      {"paying what its reserve needs", {{kDovrel, kPradel}, {kQuenby, kVintal, kEbrin}, {}},
       {1, 2, {kPradel}, {kQuenby}, 0, 60}, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Arrange(c.holdings);
    SetCash(2, c.partnerCash);
    EXPECT_EQ(strategy::AcceptsTrade(game, c.offer), c.accepts);
  }
}

// A computer proposes the swap that completes a group on each side, cash for a person's
// last street of its group, and nothing a computer would refuse or that was turned down.
TEST_F(TradeStrategy, ProposesFairTradesForItsGroups) {
  const TradeOffer swap{1, 2, {kPradel}, {kQuenby}, 0, 60};
  const struct {
    const char* what;
    std::vector<std::vector<PropIndex>> holdings;
    bool partnerIsPerson;
    std::vector<TradeOffer> declined;
    std::optional<TradeOffer> offer;
  } cases[] = {
      {"a swap", {{kDovrel, kPradel}, {kQuenby, kVintal, kEbrin}, {}}, false, {}, swap},
      {"the swap was turned down", {{kDovrel, kPradel}, {kQuenby, kVintal, kEbrin}, {}}, false, {swap}, std::nullopt},
      {"cash to a person", {{kDovrel}, {kQuenby}, {}}, true, {}, TradeOffer{1, 2, {}, {kQuenby}, 90, 0}},
      {"no cash offer to a computer", {{kDovrel}, {kQuenby}, {}}, false, {}, std::nullopt},
      {"nothing missing", {{kDovrel, kQuenby}, {kVintal}, {}}, true, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Arrange(c.holdings);
    game.Players(2).Computer = !c.partnerIsPerson;
    EXPECT_EQ(strategy::TradeToPropose(game, 1, c.declined), c.offer);
  }
}

}  // namespace
}  // namespace deedhold::testing
