// The computer's choices, each from a small position set up on the board.
#include <gtest/gtest.h>

#include "engine/Strategy.h"
#include "tests/engine/GameFixture.h"
#include "tests/support/Properties.h"

namespace deedhold::testing {
namespace {

using strategy::HoldingStep;
using StepKind = HoldingStep::Kind;

// A street or other property in a position: its owner, its buildings, whether mortgaged.
struct Holding {
  Integer owner;
  Integer prop;
  Integer houses = 0;
  bool mortgaged = false;
};

class Strategy : public GameFixture {
 protected:
  void SetUp() override { Start(3); }

  // A fresh game in which player 1 holds `cash` beside `holdings`.
  void Position(const std::vector<Holding>& holdings, Long cash) {
    SetUp();
    Arrange(holdings);
    SetCash(1, cash);
  }

  void Arrange(const std::vector<Holding>& holdings) {
    for (const Holding& h : holdings) {
      Own(h.owner, h.prop);
      OwnedRec& entry = game.Players(h.owner).Owned(game.Players(h.owner).NumOwned);
      entry.Houses = h.houses;
      entry.Mortgaged = h.mortgaged;
    }
  }
};

// The reserve is $50 plus the highest rent an opponent's property charges now; the
// player's own properties do not count.
TEST_F(Strategy, ReserveGrowsWithTheRentsOnTheBoard) {
  const struct {
    const char* what;
    std::vector<Holding> holdings;
    Long reserve;  // of player 1
  } cases[] = {
      {"an empty board", {}, 50},
      {"an opponent's railroad", {{2, kTarrowRailroad}}, 75},
      {"two railroads of one opponent", {{2, kTarrowRailroad}, {2, kOstleyRailroad}}, 100},
      {"both utilities, at a roll of 7", {{3, kElectric}, {3, kWaterWorks}}, 120},
      {"a hotel", {{2, kQuorrel, 5}, {2, kCrownMere, 5}}, 2050},
      {"a mortgaged street still charges", {{2, kCrownMere, 0, true}}, 100},
      {"the player's own hotel", {{1, kQuorrel, 5}, {1, kCrownMere, 5}}, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Arrange(c.holdings);
    EXPECT_EQ(strategy::Reserve(game, 1), c.reserve);
  }
}

// A purchase keeps the reserve in hand; one that completes a group may spend down to $50.
TEST_F(Strategy, BuysWhileTheReserveStaysInHand) {
  const struct {
    const char* what;
    std::vector<Holding> holdings;
    Long cash;
    Integer prop;
    bool buys;
  } cases[] = {
      {"exactly the reserve left", {}, 50 + 100, kVintal, true},
      {"a dollar below the reserve", {}, 50 + 100 - 1, kVintal, false},
      {"a reserve raised by an opponent's railroad", {{2, kTarrowRailroad}}, 75 + 100, kVintal, true},
      {"one dollar short of it", {{2, kTarrowRailroad}}, 75 + 100 - 1, kVintal, false},
      {"completing a group: down to the base", {{1, kDovrel}, {2, kTarrowRailroad}}, 50 + 60, kQuenby, true},
      {"completing a group: not below it", {{1, kDovrel}, {2, kTarrowRailroad}}, 50 + 60 - 1, kQuenby, false},
      {"one of three is not completing", {{1, kVintal}, {2, kTarrowRailroad}}, 50 + 100, kEbrin, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Position(c.holdings, c.cash);
    EXPECT_EQ(strategy::Buys(game, 1, c.prop), c.buys);
  }
}

// The ceiling counts what the property does for the groups, and stays within the cash
// above the reserve.
TEST_F(Strategy, BidCeilingValuesGroups) {
  const struct {
    const char* what;
    std::vector<Holding> holdings;
    Long cash;
    Integer prop;
    Long ceiling;  // of player 1
  } cases[] = {
      {"a lone street: its price", {}, 1500, kPradel, 120},
      {"adds to a group", {{1, kVintal}}, 1500, kPradel, 156},
      {"completes a group", {{1, kVintal}, {1, kEbrin}}, 1500, kPradel, 210},
      {"keeps an opponent from completing one", {{2, kVintal}, {2, kEbrin}}, 1500, kPradel, 168},
      {"a second railroad", {{1, kTarrowRailroad}}, 1500, kOstleyRailroad, 250},
      {"capped by the cash above the reserve", {}, 150, kPradel, 100},
      {"completing: capped above the base only", {{1, kDovrel}, {2, kQuorrel, 2}, {2, kCrownMere, 2}}, 150, kQuenby, 100},
      {"no cash to spare: below zero", {{2, kTarrowRailroad}}, 60, kPradel, -15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Position(c.holdings, c.cash);
    EXPECT_EQ(strategy::BidCeiling(game, 1, c.prop), c.ceiling);
  }
}

// The cheaper tax: 10 % of the worth against the flat $200.
TEST_F(Strategy, TaxChoiceIsTheCheaper) {
  const struct {
    Long cash;
    std::vector<Holding> holdings;
    IncomeTaxChoice choice;
  } cases[] = {
      {1500, {}, IncomeTaxChoice::TenPercent},                          // $150
      {1990, {}, IncomeTaxChoice::TenPercent},                          // $199
      {2000, {}, IncomeTaxChoice::Flat},                                // equal: flat
      {1500, {{1, kCrownMere}, {1, kQuorrel}}, IncomeTaxChoice::Flat},  // worth 2250
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    Position(c.holdings, c.cash);
    EXPECT_EQ(strategy::TaxChoice(game, 1), c.choice);
  }
}

// The fee early in the game when the reserve allows it; doubles once the board is bought up.
TEST_F(Strategy, JailPaysEarlyAndTriesForDoublesLater) {
  const struct {
    const char* what;
    int propsSold;  // to player 2, the first ones of the table
    Long cash;
    JailChoice choice;
  } cases[] = {
      {"start of the game", 0, 1500, JailChoice::PayFee},
      {"start, but the fee would eat the reserve", 0, 99, JailChoice::TryDoubles},
      {"twelve still for sale", 28 - 12, 1500, JailChoice::PayFee},
      {"eleven still for sale", 28 - 11, 1500, JailChoice::TryDoubles},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (Integer prop = 1; prop <= c.propsSold; ++prop) Own(2, prop);
    SetCash(1, c.cash + strategy::Reserve(game, 1) - 50);
    EXPECT_EQ(strategy::JailAnswer(game, 1), c.choice);
  }
}

// Money is raised by mortgaging outside the complete groups first, then selling the most
// built streets evenly, then mortgaging the groups; the debt stops the steps once covered.
TEST_F(Strategy, RaisesMoneyInOrder) {
  const struct {
    const char* what;
    std::vector<Holding> holdings;  // player 1's, in the order of the list
    Long owed;
    std::vector<HoldingStep> steps;
  } cases[] = {
      {"covered already", {{1, kDovrel}}, 0, {}},
      {"the least rent first, outside the groups",
       {{1, kTarrowRailroad}, {1, kVintal}, {1, kElectric}},
       200,
       {{StepKind::Mortgage, {}, 2}, {StepKind::Mortgage, {}, 1}, {StepKind::Mortgage, {}, 3}}},
      {"lone streets before the houses, the houses evenly, the group last",
       {{1, kDovrel, 2}, {1, kQuorrel}, {1, kQuenby, 1}},
       175 + 25 + 25 + 25 + 1,
       {{StepKind::Mortgage, {}, 2},
        {StepKind::Building, BuildingAction::SellHouse, 1},
        {StepKind::Building, BuildingAction::SellHouse, 1},
        {StepKind::Building, BuildingAction::SellHouse, 3},
        {StepKind::Mortgage, {}, 1}}},
      {"a hotel comes down to four houses first",
       {{1, kDovrel, 5}, {1, kQuenby, 4}},
       25,
       {{StepKind::Building, BuildingAction::SellHotel, 1}}},
      {"the dearer houses stay on a tie",
       {{1, kVintal, 1}, {1, kEbrin, 1}, {1, kPradel, 1}, {1, kQuorrel, 1}, {1, kCrownMere, 1}},
       25,
       {{StepKind::Building, BuildingAction::SellHouse, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Position(c.holdings, 0);
    game.Charge(PendingDebt{DebtReason::IncomeTax, c.owed, 1, kToPot, 0});
    std::vector<HoldingStep> steps;
    while (const auto step = strategy::NextRaise(game, 1)) {
      steps.push_back(*step);
      const bool done = step->What == StepKind::Mortgage ? game.Mortgage(1, step->Entry)
                                                     : game.ChangeBuildings(step->Action, 1, step->Entry);
      ASSERT_TRUE(done);
      ASSERT_LE(steps.size(), 20U);
    }
    EXPECT_EQ(steps, c.steps);
  }
}

// With nothing left to sell or mortgage the debt cannot be covered: no step, so bankruptcy.
TEST_F(Strategy, NoStepWhenNothingCovers) {
  Arrange({{1, kDovrel, 0, true}});
  SetCash(1, 10);
  game.Charge(PendingDebt{DebtReason::IncomeTax, 500, 1, kToPot, 0});
  EXPECT_EQ(strategy::NextRaise(game, 1), std::nullopt);
  EXPECT_FALSE(FindMoneyFigures(game).CanPay);
}

// Building goes to complete groups, the most rent per dollar first, while the reserve stays.
TEST_F(Strategy, BuildsOnCompleteGroupsKeepingTheReserve) {
  const struct {
    const char* what;
    std::vector<Holding> holdings;
    Long cash;
    std::optional<HoldingStep> step;
  } cases[] = {
      {"an incomplete group", {{1, kDovrel}, {1, kVintal}, {1, kEbrin}}, 1500, std::nullopt},
      {"a complete group: the dearer rent", {{1, kDovrel}, {1, kQuenby}}, 1500,
       HoldingStep{StepKind::Building, BuildingAction::BuyHouse, 2}},
      {"the reserve left after the house", {{1, kDovrel}, {1, kQuenby}}, 100, HoldingStep{StepKind::Building, {}, 2}},
      {"a dollar short of it", {{1, kDovrel}, {1, kQuenby}}, 99, std::nullopt},
      {"evenly: the street behind", {{1, kDovrel}, {1, kQuenby, 1}}, 1500, HoldingStep{StepKind::Building, {}, 1}},
      {"the better rent for the cost", {{1, kDovrel}, {1, kQuenby}, {1, kQuorrel}, {1, kCrownMere}}, 1500,
       HoldingStep{StepKind::Building, {}, 4}},
      {"a hotel after four houses", {{1, kDovrel, 4}, {1, kQuenby, 5}}, 1500,
       HoldingStep{StepKind::Building, BuildingAction::BuyHotel, 1}},
      {"not beside a mortgage", {{1, kDovrel}, {1, kQuenby, 0, true}}, 1500, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Position(c.holdings, c.cash);
    EXPECT_EQ(strategy::NextBuild(game, 1), c.step);
  }
}

// Mortgages are lifted only with the reserve and a cushion left, complete groups first.
TEST_F(Strategy, RedeemsWhenRich) {
  const struct {
    const char* what;
    std::vector<Holding> holdings;
    Long cash;
    std::optional<HoldingStep> step;
  } cases[] = {
      {"nothing mortgaged", {{1, kDovrel}}, 5000, std::nullopt},
      {"rich enough", {{1, kVintal, 0, true}}, 50 + 300 + 55, HoldingStep{StepKind::Redeem, {}, 1}},
      {"a dollar short", {{1, kVintal, 0, true}}, 50 + 300 + 54, std::nullopt},
      {"the complete group first", {{1, kTarrowRailroad, 0, true}, {1, kDovrel, 0, true}, {1, kQuenby}}, 5000,
       HoldingStep{StepKind::Redeem, {}, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Position(c.holdings, c.cash);
    EXPECT_EQ(strategy::NextRedeem(game, 1), c.step);
  }
}

}  // namespace
}  // namespace deedhold::testing
