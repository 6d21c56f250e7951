// Trades between players: who may propose when, what may change hands, the partner's answer,
// and what a trade moves.
#include <limits>

#include "engine/Texts.h"
#include "tests/engine/GameFixture.h"

namespace deedhold::testing {
namespace {

using R = TradeRefusal;

class Trades : public GameFixture {
 protected:
  void SetUp() override { Start(3); }

  // A owns Dovrel Avenue (1) and Tarrow Railroad (3); B owns Quenby Avenue (2) and Vintal Avenue (4).
  void OwnTwoEach() {
    for (PropIndex prop : {1, 3}) Own(1, prop);
    for (PropIndex prop : {2, 4}) Own(2, prop);
  }

  std::vector<PropIndex> OwnedProps(PlayerIndex player) const {
    std::vector<PropIndex> props;
    for (const OwnedRec& entry : game.Players(player).Owned) props.push_back(entry.PropNum);
    return props;
  }
};

// What may change hands: each refusal at its edge, next to the nearest trade that is allowed.
TEST_F(Trades, WhatMayChangeHands) {
  constexpr Long kMax = std::numeric_limits<Long>::max();
  const struct {
    const char* what;
    TradeOffer offer;
    TradeCheck expected;
    Long cashOfB = 1500;
    Integer housesOn4 = 0;  // B's Vintal Avenue, in a group B then owns whole
  } cases[] = {
      {"a street for a street", {1, 2, {1}, {2}, 0, 0}, {}},
      {"a gift of cash", {1, 2, {}, {}, 1, 0}, {}},
      {"cash for a railroad", {1, 2, {}, {3}, 0, 0}, {R::NotOwned, 2, 3}},
      {"a mortgaged railroad for cash", {1, 2, {3}, {}, 0, 1500}, {}},
      {"nothing at all", {1, 2, {}, {}, 0, 0}, {R::NothingChanges}},
      {"no partner", {1, 0, {1}, {}, 0, 0}, {R::NoPartner}},
      {"with oneself", {1, 1, {1}, {}, 0, 0}, {R::NoPartner}},
      {"a partner past the players", {1, 4, {1}, {}, 0, 0}, {R::NoPartner}},
      {"the partner's street given", {1, 2, {2}, {}, 0, 0}, {R::NotOwned, 1, 2}},
      {"a bank street asked for", {1, 2, {}, {7}, 0, 0}, {R::NotOwned, 2, 7}},
      {"property number 0", {1, 2, {0}, {}, 0, 0}, {R::NotOwned, 1, 0}},
      {"property number 29", {1, 2, {}, {29}, 0, 0}, {R::NotOwned, 2, 29}},
      {"a street listed twice", {1, 2, {1, 3, 1}, {}, 0, 0}, {R::NotOwned, 1, 1}},
      {"all the cash", {1, 2, {}, {2}, 1500, 0}, {}},
      {"a dollar more than held", {1, 2, {}, {2}, 1501, 0}, {R::CashShort, 1}},
      {"the partner's cash over", {1, 2, {1}, {}, 0, 1501}, {R::CashShort, 2}},
      {"negative cash", {1, 2, {1}, {}, -1, 0}, {R::CashShort, 1}},
      {"the partner at its limit", {1, 2, {}, {}, 100, 0}, {}, kMax - 100},
      {"a dollar past the partner's limit", {1, 2, {}, {}, 101, 0}, {R::CashLimit, 2}, kMax - 100},
      {"past the limit, less what it pays", {1, 2, {}, {}, 101, 1}, {}, kMax - 100},
      {"a street of a built group", {1, 2, {}, {4}, 0, 0}, {R::Buildings, 2, 4}, 1500, 1},
      {"a street beside a built one", {1, 2, {}, {5}, 0, 0}, {R::Buildings, 2, 5}, 1500, 1},
      {"a utility while a group is built", {1, 2, {}, {8}, 0, 0}, {}, 1500, 1},
  };
  for (const auto& c : cases) {
    Start(3);
    OwnTwoEach();
    for (PropIndex prop : {5, 6, 8}) Own(2, prop);  // B owns Vintal's group whole, and a utility
    game.Players(2).Owned(2).Houses = c.housesOn4;
    SetCash(2, c.cashOfB);
    EXPECT_EQ(CanTrade(game, c.offer), c.expected) << c.what;
  }
}

// The proposer is the player the game waits for: at the dice, or in the raise-money window.
// Nothing else the game waits for, and no rules running, leaves room for a trade.
TEST_F(Trades, WhoMayProposeWhen) {
  const struct {
    const char* what;
    Pending waiting;
    PlayerIndex proposer;
    bool allowed;
  } cases[] = {
      {"the current player's dice", {Decision::Roll, 1}, 1, true},
      {"another player while the dice wait", {Decision::Roll, 1}, 2, false},
      {"the rules running", {Decision::None, 0}, 1, false},
      {"the purchase offer", {Decision::Offer, 1}, 1, false},
      {"the auction", {Decision::Auction, 0}, 1, false},
      {"the income tax", {Decision::IncomeTax, 1}, 1, false},
      {"the jail choice", {Decision::JailChoice, 1}, 1, false},
      {"a notice", {Decision::Notice, 1}, 1, false},
      {"another trade's answer", {Decision::TradeAnswer, 2}, 1, false},
      {"the game over", {Decision::GameOver, 1}, 1, false},
      {"another player's debt", {Decision::RaiseMoney, 2}, 1, false},
  };
  for (const auto& c : cases) {
    Start(3);
    OwnTwoEach();
    game.Waiting = c.waiting;
    const TradeOffer offer{c.proposer, 3, {}, {}, 10, 0};
    EXPECT_EQ(CanTrade(game, offer).Allowed(), c.allowed) << c.what;
    EXPECT_EQ(game.ProposeTrade(offer), c.allowed) << c.what;
  }
  // A debtor out of turn, and a player out of the game.
  Start(3);
  game.Charge({DebtReason::IncomeTax, 2000, 2, kToPot, 0});
  EXPECT_TRUE(CanTrade(game, {2, 3, {}, {}, 10, 0}).Allowed());
  EXPECT_FALSE(CanTrade(game, {1, 3, {}, {}, 10, 0}).Allowed());
  ASSERT_TRUE(game.DeclareBankruptcy());
  EXPECT_EQ(CanTrade(game, {game.CurPlayer, 2, {}, {}, 10, 0}), TradeCheck{R::NoPartner});
}

// Accepting moves properties (mortgages and all) to the end of the receivers' lists in the
// offer's order and the cash through the bank's ledger; declining changes nothing.
TEST_F(Trades, TheAnswer) {
  for (bool accept : {true, false}) {
    Start(3);
    OwnTwoEach();
    Own(1, 7);
    ASSERT_TRUE(game.Mortgage(1, 2));  // Tarrow Railroad, mortgaged for $100
    table.MarqueeText.clear();
    const TradeOffer offer{1, 2, {7, 3}, {4}, 300, 50};
    const int shown = table.TradeOffersShown;
    ASSERT_TRUE(game.ProposeTrade(offer));
    EXPECT_EQ(table.TradeOffersShown, shown + 1);
    EXPECT_EQ(game.ProposedTrade, offer);
    EXPECT_EQ(game.Waiting, (Pending{Decision::TradeAnswer, 2}));
    EXPECT_FALSE(game.ProposeTrade(offer)) << "one offer waits at a time";
    EXPECT_FALSE(game.ClickDice()) << "the dice wait for the answer";

    EXPECT_TRUE(accept ? game.AcceptTrade() : game.DeclineTrade());
    EXPECT_FALSE(game.ProposedTrade);
    EXPECT_FALSE(game.AcceptTrade());
    EXPECT_FALSE(game.DeclineTrade());
    EXPECT_EQ(game.Waiting, (Pending{Decision::Roll, 1}));
    EXPECT_EQ(MoneyInPlay(), 4500);
    if (!accept) {
      EXPECT_EQ(OwnedProps(1), (std::vector<PropIndex>{1, 3, 7}));
      EXPECT_EQ(OwnedProps(2), (std::vector<PropIndex>{2, 4}));
      EXPECT_EQ(game.Players(1).Cash, 1600);
      EXPECT_EQ(table.MarqueeText, "B declines A's trade.");
      continue;
    }
    EXPECT_EQ(OwnedProps(1), (std::vector<PropIndex>{1, 4}));
    EXPECT_EQ(OwnedProps(2), (std::vector<PropIndex>{2, 7, 3}));
    EXPECT_EQ(game.Players(1).NumOwned, 2);
    EXPECT_EQ(game.Players(2).NumOwned, 3);
    for (PropIndex prop : {7, 3}) EXPECT_EQ(game.Props(prop).Owner, 2);
    EXPECT_EQ(game.Props(4).Owner, 1);
    EXPECT_FALSE(game.Players(2).Owned(2).Mortgaged);
    EXPECT_TRUE(game.Players(2).Owned(3).Mortgaged) << "a mortgage changes hands with its property";
    EXPECT_EQ(game.Players(1).Cash, 1600 - 300 + 50);
    EXPECT_EQ(game.Players(2).Cash, 1500 + 300 - 50);
    EXPECT_EQ(table.MarqueeText, "A trades St. Berrin Place, Tarrow Railroad (mortgaged) and $300 to B for Vintal Avenue and $50.");
    // The new owner redeems on its own turn at the usual price; the transfer itself charged nothing.
    game.EndTurn(false);
    EXPECT_TRUE(game.Redeem(2, 3));
    EXPECT_EQ(game.Players(2).Cash, 1750 - 110);
  }
}

// Trading raises money like mortgaging: once the debtor's cash covers the debt, "Pay" works,
// and the turn ends once, after the payment.
TEST_F(Trades, DuringADebt) {
  Own(2, 27);
  Own(2, 28);
  for (OwnedRec& entry : game.Players(2).Owned) entry.Houses = kHotel;
  Own(1, 24);
  Own(1, 26);
  game.Players(1).Pos = 39 - 7;
  Roll(3, 4);
  ASSERT_EQ(game.Waiting, (Pending{Decision::RaiseMoney, 1}));
  EXPECT_FALSE(FindMoneyFigures(game).CanPay);
  const int turnsShown = table.TurnPanelShows;

  ASSERT_TRUE(game.ProposeTrade({1, 3, {24, 26}, {}, 0, 500}));
  EXPECT_FALSE(game.PayDebt()) << "the debt waits for the answer";
  EXPECT_FALSE(game.DeclareBankruptcy());
  ASSERT_TRUE(game.AcceptTrade());
  EXPECT_EQ(game.Waiting, (Pending{Decision::RaiseMoney, 1})) << "the debt waits on for Pay";
  EXPECT_TRUE(FindMoneyFigures(game).CanPay);
  EXPECT_EQ(table.TurnPanelShows, turnsShown);
  EXPECT_TRUE(game.PayDebt());
  EXPECT_EQ(game.Players(1).Cash, 0);
  EXPECT_EQ(game.CurPlayer, 2);
  EXPECT_EQ(table.TurnPanelShows, turnsShown + 1);
  EXPECT_EQ(MoneyInPlay(), 4500);
}

// A trade that completes a group lets its new owner build at once.
TEST_F(Trades, CompletingAGroupThenBuilding) {
  Own(1, 1);
  Own(2, 2);
  EXPECT_FALSE(CanChangeBuildings(game, BuildingAction::BuyHouse, 1, 1));
  ASSERT_TRUE(game.ProposeTrade({1, 2, {}, {2}, 200, 0}));
  ASSERT_TRUE(game.AcceptTrade());
  EXPECT_TRUE(game.ChangeBuildings(BuildingAction::BuyHouse, 1, 1));
  EXPECT_TRUE(game.ChangeBuildings(BuildingAction::BuyHouse, 1, 2));
  EXPECT_EQ(game.Players(1).Cash, 1500 - 200 - 100);
  EXPECT_EQ(MoneyInPlay(), 4500);
}

// The tab's line, the partner's question and the lists of a side, a mortgaged property
// named as such (it changes hands mortgaged).
TEST_F(Trades, Texts) {
  OwnTwoEach();
  SetCash(2, 20);
  ASSERT_TRUE(game.Mortgage(1, 2));  // Tarrow Railroad
  const struct {
    TradeOffer offer;
    const char* line;
    const char* question;
  } cases[] = {
      {{1, 2, {1}, {2}, 0, 0}, "A offers B Dovrel Avenue for Quenby Avenue.",
       "B, A offers you Dovrel Avenue for Quenby Avenue."},
      {{1, 2, {1, 3}, {}, 5, 0}, "A offers B Dovrel Avenue, Tarrow Railroad (mortgaged) and $5 for nothing.",
       "B, A offers you Dovrel Avenue, Tarrow Railroad (mortgaged) and $5 for nothing."},
      {{1, 2, {}, {2, 4}, 0, 20}, "A offers B nothing for Quenby Avenue, Vintal Avenue and $20.",
       "B, A offers you nothing for Quenby Avenue, Vintal Avenue and $20."},
      {{1, 2, {}, {}, 0, 0}, "Check a property or enter cash to trade.", nullptr},
      {{1, 0, {1}, {}, 0, 0}, "Choose a player to trade with.", nullptr},
      {{1, 2, {}, {3}, 0, 0}, "B does not own Tarrow Railroad.", nullptr},
      {{1, 2, {}, {}, 0, 21}, "B has only $20.", nullptr},
      {{2, 1, {}, {}, 1, 0}, "Trades wait until the dice are still and no window is open.", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(texts::TradeLine(game, c.offer, CanTrade(game, c.offer)), c.line);
    if (c.question != nullptr) {
      EXPECT_EQ(texts::TradeQuestion(game, c.offer), c.question);
    }
  }
  EXPECT_EQ(texts::TradeLine(game, {}, {R::Buildings, 2, 4}), "Sell the buildings of the group of Vintal Avenue.");
  EXPECT_EQ(texts::TradeLine(game, {}, {R::CashLimit, 2}), "B cannot hold more than $2147483647.");
  ASSERT_TRUE(game.ProposeTrade({1, 2, {1}, {}, 0, 0}));
  EXPECT_EQ(texts::TradeLine(game, {}, {R::NotNow}), "Waiting for B's answer.");
  ASSERT_TRUE(game.DeclineTrade());
  game.Winner = 1;
  EXPECT_EQ(texts::TradeLine(game, {}, {R::NotNow}), "The game is over.");
  EXPECT_EQ(texts::TradeOfferCaption(), "Deedhold - Trade Offer");
}

}  // namespace
}  // namespace deedhold::testing
