// Houses and hotels: even building and selling, what stops them, what they cost and bring.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/GameFixture.h"

namespace deedhold::testing {
namespace {

using Action = BuildingAction;

class Buildings : public GameFixture {
 protected:
  void SetUp() override { Start(3); }

  // Gives `player` the streets `props` with `houses` on them, in that order.
  void OwnBuilt(Integer player, const std::vector<Integer>& props, const std::vector<Integer>& houses) {
    for (std::size_t i = 0; i < props.size(); ++i) {
      Own(player, props[i]);
      game.Players(player).Owned(game.Players(player).NumOwned).Houses = houses[i];
    }
  }

  Integer Houses(Integer player, Integer entry) { return game.Players(player).Owned(entry).Houses; }
};

// Even building and selling across groups of two and three, the hotel with and without the
// group at four houses, and a mortgaged street anywhere in the group.
TEST_F(Buildings, EvenAcrossTheGroup) {
  const struct {
    const char* what;
    std::vector<Integer> props, houses;
    Integer mortgaged;  // entry, or 0
    Integer entry;
    Action action;
    bool allowed;
  } cases[] = {
      {"two: first house", {1, 2}, {0, 0}, 0, 1, Action::BuyHouse, true},
      {"two: a second house before the other's first", {1, 2}, {1, 0}, 0, 1, Action::BuyHouse, false},
      {"two: catching up", {1, 2}, {1, 0}, 0, 2, Action::BuyHouse, true},
      {"two: the fourth house", {1, 2}, {3, 3}, 0, 1, Action::BuyHouse, true},
      {"two: no fifth house", {1, 2}, {4, 4}, 0, 1, Action::BuyHouse, false},
      {"two: selling from the higher", {1, 2}, {2, 1}, 0, 1, Action::SellHouse, true},
      {"two: selling from the lower", {1, 2}, {2, 1}, 0, 2, Action::SellHouse, false},
      {"two: nothing to sell", {1, 2}, {1, 0}, 0, 2, Action::SellHouse, false},
      {"three: ahead of one", {4, 5, 6}, {1, 1, 0}, 0, 1, Action::BuyHouse, false},
      {"three: the one behind", {4, 5, 6}, {1, 1, 0}, 0, 3, Action::BuyHouse, true},
      {"three: level with the fewest", {4, 5, 6}, {2, 1, 1}, 0, 2, Action::BuyHouse, true},
      {"three: selling the one ahead", {4, 5, 6}, {2, 2, 1}, 0, 1, Action::SellHouse, true},
      {"three: selling the one behind", {4, 5, 6}, {2, 2, 1}, 0, 3, Action::SellHouse, false},
      {"hotel: group at four", {1, 2}, {4, 4}, 0, 1, Action::BuyHotel, true},
      {"hotel: the other at three", {1, 2}, {4, 3}, 0, 1, Action::BuyHotel, false},
      {"hotel: three houses here", {1, 2}, {3, 4}, 0, 1, Action::BuyHotel, false},
      {"hotel: three, one short", {4, 5, 6}, {4, 4, 3}, 0, 1, Action::BuyHotel, false},
      {"hotel: beside a hotel", {4, 5, 6}, {4, 5, 4}, 0, 1, Action::BuyHotel, true},
      {"hotel: a second one on the same street", {1, 2}, {5, 5}, 0, 1, Action::BuyHotel, false},
      {"hotel: sold back to four houses", {1, 2}, {5, 4}, 0, 1, Action::SellHotel, true},
      {"hotel: no house sold beside a hotel", {1, 2}, {5, 4}, 0, 2, Action::SellHouse, false},
      {"hotel: none to sell", {1, 2}, {4, 4}, 0, 1, Action::SellHotel, false},
      {"hotel: a house is not sold from it", {1, 2}, {5, 5}, 0, 1, Action::SellHouse, false},
      {"a count below zero takes no house", {1, 2}, {-1, 0}, 0, 1, Action::BuyHouse, false},
      {"mortgaged: the other street", {1, 2}, {0, 0}, 2, 1, Action::BuyHouse, false},
      {"mortgaged: this street", {4, 5, 6}, {0, 0, 0}, 1, 1, Action::BuyHouse, false},
      {"mortgaged: the third street", {4, 5, 6}, {0, 0, 0}, 3, 2, Action::BuyHouse, false},
  };
  for (const auto& c : cases) {
    Start(3);
    OwnBuilt(1, c.props, c.houses);
    if (c.mortgaged != 0) game.Players(1).Owned(c.mortgaged).Mortgaged = true;
    const Integer before = Houses(1, c.entry);
    EXPECT_EQ(CanChangeBuildings(game, c.action, 1, c.entry), c.allowed) << c.what;
    EXPECT_EQ(game.ChangeBuildings(c.action, 1, c.entry), c.allowed) << c.what;
    const bool buys = c.action == Action::BuyHouse || c.action == Action::BuyHotel;
    EXPECT_EQ(Houses(1, c.entry), before + (c.allowed ? (buys ? 1 : -1) : 0)) << c.what;
    EXPECT_EQ(MoneyInPlay(), 4500) << c.what;
  }
}

// A purchase pays the house cost to the bank, a sale brings half of it back, and each is
// announced with the player, the building and the street.
TEST_F(Buildings, MoneyAndMessages) {
  const struct {
    std::vector<Integer> props, houses;
    Action action;
    Long cashAfter;
    const char* message;
  } cases[] = {
      {{1, 2}, {0, 0}, Action::BuyHouse, 1450, "A buys a house on Dovrel Avenue for $50."},
      {{1, 2}, {1, 1}, Action::SellHouse, 1525, "A sells a house on Dovrel Avenue for $25."},
      {{28, 27}, {4, 4}, Action::BuyHotel, 1300, "A buys a hotel on CrownMere for $200."},
      {{28, 27}, {5, 4}, Action::SellHotel, 1600, "A sells the hotel on CrownMere for $100."},
      {{12, 13, 14}, {2, 2, 2}, Action::SellHouse, 1550, "A sells a house on St. Kelvar Place for $50."},
  };
  for (const auto& c : cases) {
    Start(3);
    OwnBuilt(1, c.props, c.houses);
    table.MarqueeText.clear();
    ASSERT_TRUE(game.ChangeBuildings(c.action, 1, 1)) << c.message;
    EXPECT_EQ(game.Players(1).Cash, c.cashAfter) << c.message;
    EXPECT_EQ(table.MarqueeText, c.message);
    EXPECT_EQ(MoneyInPlay(), 4500) << c.message;
  }
}

// The cash must cover the whole cost; the last dollar may be spent.
TEST_F(Buildings, CashOneDollarShort) {
  const struct {
    std::vector<Integer> props, houses;
    Action action;
    Long cost;
  } cases[] = {{{1, 2}, {0, 0}, Action::BuyHouse, 50}, {{28, 27}, {4, 4}, Action::BuyHotel, 200}};
  for (const auto& c : cases) {
    Start(3);
    OwnBuilt(1, c.props, c.houses);
    SetCash(1, c.cost - 1);
    EXPECT_FALSE(game.ChangeBuildings(c.action, 1, 1)) << c.cost;
    EXPECT_EQ(game.Players(1).Cash, c.cost - 1);
    SetCash(1, c.cost);
    EXPECT_TRUE(game.ChangeBuildings(c.action, 1, 1)) << c.cost;
    EXPECT_EQ(game.Players(1).Cash, 0);
    EXPECT_EQ(MoneyInPlay(), 4500);
  }
}

// A sale the cash cannot hold is refused whole: the building stays and no money moves.
TEST_F(Buildings, SaleTheCashCannotHoldIsRefused) {
  OwnBuilt(1, {1, 2}, {1, 1});
  SetCash(1, 2147483647 - 24);
  EXPECT_FALSE(game.ChangeBuildings(Action::SellHouse, 1, 1));
  EXPECT_EQ(Houses(1, 1), 1);
  EXPECT_EQ(game.Players(1).Cash, 2147483647 - 24);
  EXPECT_EQ(MoneyInPlay(), 4500);
}

// A query says yes exactly when its operation then succeeds, for every building action and
// for mortgaging and redeeming, from an empty purse to the 32-bit limit of the cash; a refused
// operation changes nothing, a successful one moves the money.
TEST_F(Buildings, QueriesAgreeWithTheirOperations) {
  const Long kLimit = 2147483647;
  // Each side of where the mortgage values ($200, $175) and the sale value ($100) just fit.
  const Long cashes[] = {0,           49,          50,          1500,       kLimit - 200, kLimit - 199,
                         kLimit - 175, kLimit - 174, kLimit - 100, kLimit - 99, kLimit - 1,   kLimit};
  const std::vector<Integer> levels[] = {{0, 0}, {1, 1}, {4, 4}, {5, 4}, {5, 5}};
  const auto changes = [](Action action) {
    return [action](modDeedhold& g, Integer entry) { return g.ChangeBuildings(action, 1, entry); };
  };
  const auto may = [](Action action) {
    return [action](const modDeedhold& g, Integer entry) { return CanChangeBuildings(g, action, 1, entry); };
  };
  const struct {
    const char* what;
    std::function<bool(const modDeedhold&, Integer)> query;
    std::function<bool(modDeedhold&, Integer)> operation;
  } pairs[] = {
      {"buy a house", may(Action::BuyHouse), changes(Action::BuyHouse)},
      {"buy a hotel", may(Action::BuyHotel), changes(Action::BuyHotel)},
      {"sell a house", may(Action::SellHouse), changes(Action::SellHouse)},
      {"sell a hotel", may(Action::SellHotel), changes(Action::SellHotel)},
      {"mortgage", [](const modDeedhold& g, Integer e) { return CanMortgage(g, 1, e); },
       [](modDeedhold& g, Integer e) { return g.Mortgage(1, e); }},
      {"redeem", [](const modDeedhold& g, Integer e) { return CanRedeem(g, 1, e); },
       [](modDeedhold& g, Integer e) { return g.Redeem(1, e); }},
  };
  for (const auto& pair : pairs) {
    for (const auto& houses : levels) {
      for (const Long cash : cashes) {
        // CrownMere and Quorrel Place with `houses`, and Tarrow Railroad mortgaged for $100.
        Start(3);
        OwnBuilt(1, {28, 27}, houses);
        Own(1, 3);
        game.Players(1).Owned(3).Mortgaged = true;
        SetCash(1, cash);
        for (Integer entry = 1; entry <= 3; ++entry) {
          const std::string where = std::string(pair.what) + " on entry " + std::to_string(entry) + " with " +
                                    std::to_string(houses[0]) + " buildings and $" + std::to_string(cash);
          const PlayerRec before = game.Players(1);
          const bool allowed = pair.query(game, entry);
          EXPECT_EQ(pair.operation(game, entry), allowed) << where;
          // Each of them moves money when it succeeds.
          EXPECT_EQ(game.Players(1).Cash != before.Cash, allowed) << where;
          if (!allowed) {
            EXPECT_EQ(game.Players(1).Owned(entry).Houses, before.Owned(entry).Houses) << where;
            EXPECT_EQ(game.Players(1).Owned(entry).Mortgaged, before.Owned(entry).Mortgaged) << where;
          }
          EXPECT_EQ(MoneyInPlay(), 4500) << where;
        }
      }
    }
  }
}

// Only the player the panel acts for builds, on a street of a complete colour group, never
// while the dice roll or a token moves, and not after the game is over.
TEST_F(Buildings, WhoAndWhen) {
  const struct {
    const char* what;
    Integer player;
    Integer entry;  // A: Dovrel Avenue, Quenby Avenue, Tarrow Railroad, Vintal Avenue; B: Quorrel Place
    Decision waiting;
    Integer winner;
    bool allowed;
  } cases[] = {
      {"the current player, waiting for the dice", 1, 1, Decision::Roll, 0, true},
      {"while an offer waits", 1, 1, Decision::Offer, 0, true},
      {"while the dice roll or the token moves", 1, 1, Decision::None, 0, false},
      {"after the game is over", 1, 1, Decision::GameOver, 1, false},
      {"another player", 2, 1, Decision::Roll, 0, false},
      {"a railroad", 1, 3, Decision::Roll, 0, false},
      {"a street of an incomplete group", 1, 4, Decision::Roll, 0, false},
  };
  for (const auto& c : cases) {
    Start(3);
    for (Integer prop : {1, 2, 3, 4}) Own(1, prop);
    for (Integer prop : {27, 28}) Own(2, prop);
    game.Waiting = {c.waiting, c.waiting == Decision::None ? PlayerIndex{0} : PlayerIndex{1}};
    if (c.waiting == Decision::Offer) {
      game.OfferProp = 5;
      game.OfferPlayer = 1;
    }
    game.Winner = c.winner;
    EXPECT_EQ(Legality(game, BuildMove(Action::BuyHouse, c.player, c.entry)).empty(), c.allowed) << c.what;
    EXPECT_EQ(game.ChangeBuildings(Action::BuyHouse, c.player, c.entry), c.allowed) << c.what;
  }
}

// While a debt waits the debtor may sell, not buy, and the sale counts toward the debt;
// the current player cannot act meanwhile for someone else's debt.
TEST_F(Buildings, SellingDuringAWaitingDebt) {
  for (const Integer debtor : {1, 2}) {
    Start(3);
    OwnBuilt(debtor, {1, 2}, {1, 2});
    SetCash(debtor, 100);  // enough for a house, not for the debt
    ArrangeDebt(game, debtor, 150, 3);
    EXPECT_FALSE(game.ChangeBuildings(Action::BuyHouse, debtor, 1)) << debtor;
    EXPECT_FALSE(game.ChangeBuildings(Action::SellHouse, debtor, 1)) << debtor;  // uneven
    EXPECT_TRUE(game.ChangeBuildings(Action::SellHouse, debtor, 2)) << debtor;
    EXPECT_FALSE(FindMoneyFigures(game).CanPay);
    EXPECT_TRUE(game.ChangeBuildings(Action::SellHouse, debtor, 1)) << debtor;
    EXPECT_TRUE(FindMoneyFigures(game).CanPay) << debtor;
    if (debtor != 1) {
      EXPECT_FALSE(CanChangeBuildings(game, Action::SellHouse, 1, 1));
    }
    EXPECT_TRUE(game.PayDebt());
    EXPECT_EQ(game.Players(3).Cash, 1650);
    EXPECT_EQ(MoneyInPlay(), 4500);
  }
}

// A street is not mortgaged while its group carries buildings; once they are sold it is.
TEST_F(Buildings, NoMortgageInAGroupWithBuildings) {
  OwnBuilt(1, {4, 5, 6, 1}, {1, 0, 0, 0});
  for (Integer entry : {1, 2, 3}) {
    EXPECT_FALSE(CanMortgage(game, 1, entry)) << entry;
    EXPECT_FALSE(game.Mortgage(1, entry)) << entry;
  }
  EXPECT_EQ(game.Players(1).Cash, 1500);
  EXPECT_TRUE(CanMortgage(game, 1, 4));  // another group
  ASSERT_TRUE(game.ChangeBuildings(Action::SellHouse, 1, 1));
  EXPECT_TRUE(game.Mortgage(1, 2));
  EXPECT_EQ(game.Players(1).Cash, 1500 + 25 + 50);
}

// Rent is the entry of the rent table for the number of buildings, hotel included.
TEST_F(Buildings, RentAtEveryLevel) {
  const Long rents[] = {50, 200, 600, 1400, 1700, 2000};
  for (Integer houses = 0; houses <= kHotel; ++houses) {
    Start(3);
    OwnBuilt(2, {28, 27}, {houses, std::min(houses, kMaxHouses)});  // built evenly
    SetCash(1, 5000);
    game.Players(1).Pos = 39;
    game.ResolveLanding();
    EXPECT_EQ(game.Players(1).Cash, 5000 - rents[houses]) << houses;
    EXPECT_EQ(game.Players(2).Cash, 1500 + rents[houses]) << houses;
  }
}

// Income tax counts each building at its cost: a hotel as five houses.
TEST_F(Buildings, WorthCountsBuildingsAtCost) {
  OwnBuilt(1, {1, 2}, {5, 2});
  SetCash(1, 1000);
  EXPECT_EQ(TotalWorth(game, 1), 1000 + 60 + 60 + 7 * 50);
  EXPECT_EQ(IncomeTaxPercent(game, 1), 147);
}

// The buildings of a bankrupt player go back to the bank with the streets, unpaid for.
TEST_F(Buildings, BankruptcyReturnsBuildingsUnpaid) {
  OwnBuilt(2, {1, 2, 28, 27}, {2, 2, 5, 5});
  const std::int64_t ledger = game.BankLedger;
  ArrangeDebt(game, 2, 5000, 1);
  game.DeclareBankruptcy();
  EXPECT_TRUE(game.Players(2).Owned.empty());
  for (Integer prop : {1, 2, 27, 28}) EXPECT_EQ(game.Props(prop).Owner, 0) << prop;
  EXPECT_EQ(game.BankLedger, ledger);
  EXPECT_EQ(game.Players(1).Cash, 1500);
  EXPECT_EQ(game.Players(2).Cash, 1500);
}

}  // namespace
}  // namespace deedhold::testing
