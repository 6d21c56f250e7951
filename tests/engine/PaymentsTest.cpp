// Rent, taxes, the pot, offers, auctions, debts and bankruptcy.
#include <functional>

#include "engine/Texts.h"
#include "tests/engine/GameFixture.h"

namespace deedhold::testing {
namespace {

class Payments : public GameFixture {
 protected:
  void SetUp() override { Start(3); }
  // Lands the current player on `space` as the end of a move would.
  void LandOn(SpaceIndex space) {
    game.Players(game.CurPlayer).Pos = space;
    game.ResolveLanding();
  }
};

TEST_F(Payments, RentByKindOfProperty) {
  const struct {
    std::vector<Integer> ownedByB;
    Integer houses;  // on the landed street
    bool mortgaged;  // the landed property
    Integer space;
    Integer dice;
    Long rent;
  } cases[] = {
      {{8}, 0, false, 12, 7, 28},              // one utility: 4 x dice
      {{8, 21}, 0, false, 12, 7, 70},          // both: 10 x dice
      {{3, 11, 26}, 0, false, 15, 7, 100},     // three railroads
      {{3, 11, 18, 26}, 0, false, 35, 7, 200}, // all four railroads
      {{27, 28}, 5, false, 39, 7, 2000},       // hotel
      {{1}, 0, false, 1, 7, 2},                // a lone street, no doubling
      {{1, 2}, 0, true, 3, 7, 4},              // mortgaged, in a complete group: still charged, not doubled
  };
  for (const auto& c : cases) {
    Start(3);
    for (Integer prop : c.ownedByB) Own(2, prop);
    for (OwnedRec& entry : game.Players(2).Owned) entry.Houses = c.houses;
    game.Players(2).Owned(game.Players(2).NumOwned).Mortgaged = c.mortgaged;
    SetCash(1, 5000);
    game.DiceTotal = c.dice;
    LandOn(c.space);
    EXPECT_EQ(game.Players(1).Cash, 5000 - c.rent) << c.space;
    EXPECT_EQ(game.Players(2).Cash, 1500 + c.rent) << c.space;
    EXPECT_EQ(game.CurPlayer, 2) << c.space;
    EXPECT_EQ(MoneyInPlay(), 4500);
  }
}

TEST_F(Payments, ShortRentWaitsForTheRaiseMoneyWindow) {
  Own(2, 27);
  Own(2, 28);
  game.Players(2).Owned(1).Houses = 5;
  game.Players(2).Owned(2).Houses = 5;
  LandOn(39);
  EXPECT_EQ(game.Waiting.Kind, Decision::RaiseMoney);
  ASSERT_TRUE(game.Debt);
  EXPECT_EQ(texts::DebtReasonText(game, *game.Debt), "rent on CrownMere");
  EXPECT_EQ(texts::DebtPaidText(game, *game.Debt), "A pays $2000 rent to B on CrownMere");
  EXPECT_EQ(game.Players(1).Cash, 1500);
  const DebtFigures figures = FindMoneyFigures(game);
  EXPECT_EQ(figures.Left, 500);
  EXPECT_FALSE(figures.CanPay);
  EXPECT_FALSE(game.PayDebt());
  // Cash raised by mortgaging is seen at once, and "Pay" settles to the owner.
  Own(1, 25);
  game.Mortgage(1, 1);
  SetCash(1, game.Players(1).Cash + 340);
  EXPECT_TRUE(FindMoneyFigures(game).CanPay);
  EXPECT_EQ(FindMoneyFigures(game).Left, 0);
  EXPECT_TRUE(game.PayDebt());
  EXPECT_EQ(game.Players(1).Cash, 0);
  EXPECT_EQ(game.Players(2).Cash, 3500);
  EXPECT_EQ(table.MarqueeText, "A pays $2000 rent to B on CrownMere");
  EXPECT_EQ(game.CurPlayer, 2);
}

TEST_F(Payments, TaxesAndThePot) {
  const struct {
    const char* what;
    Integer space;
    Long cash;
    bool potOption;
    IncomeTaxChoice choice;
    Long cashAfter;
    Integer potAfter;
    bool debt;
  } cases[] = {
      {"luxury, exact cash", 38, 75, true, IncomeTaxChoice::Flat, 0, 75, false},
      {"luxury, short", 38, 74, true, IncomeTaxChoice::Flat, 74, 0, true},
      {"luxury, pot option off", 38, 500, false, IncomeTaxChoice::Flat, 425, 0, false},
      {"income flat, exact", 4, 200, true, IncomeTaxChoice::Flat, 0, 200, false},
      {"income flat, short", 4, 199, true, IncomeTaxChoice::Flat, 199, 0, true},
      {"income 10%", 4, 1500, true, IncomeTaxChoice::TenPercent, 1350, 150, false},
      {"income 10%, half to even", 4, 1525, false, IncomeTaxChoice::TenPercent, 1373, 0, false},
  };
  for (const auto& c : cases) {
    Start(3);
    game.OptFreeParkingMoney = c.potOption;
    SetCash(1, c.cash);
    LandOn(c.space);
    if (game.Waiting.Kind == Decision::IncomeTax) game.PayIncomeTax(c.choice);
    EXPECT_EQ(game.Players(1).Cash, c.cashAfter) << c.what;
    EXPECT_EQ(game.FreeParkingCash, c.potAfter) << c.what;
    EXPECT_EQ(game.Debt.has_value(), c.debt) << c.what;
    EXPECT_EQ(game.CurPlayer, c.debt ? 1 : 2) << c.what;
    EXPECT_EQ(MoneyInPlay(), 4500) << c.what;
  }
}

TEST_F(Payments, IncomeTaxCountsMortgagedPropertiesAndWideWorth) {
  Own(1, 8);
  game.Mortgage(1, 1);
  game.Players(1).Cash = 1000;
  EXPECT_EQ(IncomeTaxPercent(game, 1), 115);
  game.Players(1).Cash = 2147483000;  // worth far past 16 bits stays exact
  EXPECT_EQ(TotalWorth(game, 1), 2147483150);
  EXPECT_EQ(IncomeTaxPercent(game, 1), 214748315);
}

TEST_F(Payments, FreeParking) {
  ArrangePot(game, 300);
  LandOn(20);
  EXPECT_EQ(game.Players(1).Cash, 1800);
  EXPECT_EQ(game.FreeParkingCash, 0);
  LandOn(20);  // player 2, empty pot: still announced
  EXPECT_NE(table.MarqueeText.find("B gets free parking cash of $0."), std::string::npos);
  // With the option off the pot pays nothing and says nothing.
  game.OptFreeParkingMoney = false;
  ArrangePot(game, 300);
  table.MarqueeText.clear();
  LandOn(20);
  EXPECT_EQ(game.Players(3).Cash, 1500);
  EXPECT_EQ(game.FreeParkingCash, 300);
  EXPECT_EQ(table.MarqueeText, "");
  EXPECT_EQ(game.CurPlayer, 1);
}

TEST_F(Payments, OwnPropertyChargesNothing) {
  Own(1, 4);
  LandOn(6);
  EXPECT_EQ(game.Players(1).Cash, 1500);
  EXPECT_EQ(table.MarqueeText, "");
  EXPECT_EQ(table.OffersShown, 0);
  EXPECT_FALSE(game.Debt);
  EXPECT_EQ(game.CurPlayer, 2);
}

TEST_F(Payments, LuxuryTaxOwedGoesToTheBankEvenWithThePotOption) {
  game.OptFreeParkingMoney = true;
  SetCash(1, 74);
  LandOn(38);
  ASSERT_TRUE(game.Debt);
  SetCash(1, 80);
  EXPECT_TRUE(game.PayDebt());
  EXPECT_EQ(game.Players(1).Cash, 5);
  EXPECT_EQ(game.FreeParkingCash, 0);
  EXPECT_EQ(table.MarqueeText, "A pays $75 Luxury Tax.");
  EXPECT_EQ(game.CurPlayer, 2);
  EXPECT_EQ(MoneyInPlay(), 4500);
}

// A group is complete with two members for groups 1 and 8, three otherwise: so the two
// utilities never complete theirs, and any three railroads do.
TEST_F(Payments, OwnsGroupForEveryGroup) {
  const struct {
    Long group;
    bool complete, oneMissing;
  } cases[] = {{1, true, false}, {2, true, false}, {3, true, false},  {4, true, false}, {5, true, false},
               {6, true, false}, {7, true, false}, {8, true, false}, {9, false, false}, {10, true, true}};
  for (const auto& c : cases) {
    Start(3);
    const std::vector<PropIndex> members = GroupMembers(game.Props, c.group);
    for (std::size_t i = 1; i < members.size(); ++i) Own(2, members[i]);
    EXPECT_EQ(OwnsGroup(game, 2, c.group), c.oneMissing) << c.group;
    Own(2, members[0]);
    EXPECT_EQ(OwnsGroup(game, 2, c.group), c.complete) << c.group;
    EXPECT_FALSE(OwnsGroup(game, 1, c.group)) << c.group;
  }
}

// A player whose cash is at its limit cannot receive a payment: nothing moves, one message
// says why, and the turn ends once, whether the payment was direct or owed.
TEST_F(Payments, ReceiverAtTheCashLimitRefusesThePaymentInOneMessage) {
  for (const bool owed : {false, true}) {
    Start(3);
    Own(2, 1);
    SetCash(2, 2147483646);
    if (owed) SetCash(1, 1);
    table.MarqueeText.clear();
    LandOn(1);
    if (owed) {
      ASSERT_TRUE(game.Debt);
      SetCash(1, 2);
      EXPECT_TRUE(game.PayDebt());
    }
    EXPECT_EQ(table.MarqueeText, "B cannot hold more than $2147483647; A keeps the $2.") << owed;
    EXPECT_EQ(game.Players(1).Cash, owed ? 2 : 1500) << owed;
    EXPECT_EQ(game.Players(2).Cash, 2147483646) << owed;
    EXPECT_FALSE(game.Debt);
    EXPECT_EQ(game.CurPlayer, 2) << owed;
    EXPECT_EQ(MoneyInPlay(), 4500) << owed;
  }
}

TEST_F(Payments, OverflowsAreRefusedNotWrapped) {
  // A pot near its limit keeps its value; the tax goes to the bank instead.
  ArrangePot(game, 32700);
  LandOn(38);
  EXPECT_EQ(game.FreeParkingCash, 32700);
  EXPECT_EQ(game.Players(1).Cash, 1425);
  EXPECT_NE(table.MarqueeText.find("cannot hold more than $32767"), std::string::npos);
  // Cash at its limit does not take the Go salary.
  SetCash(2, 2147483600);
  game.Players(2).Pos = 39;
  Roll(1, 2);
  EXPECT_EQ(game.Players(2).Cash, 2147483600);
  EXPECT_EQ(game.Players(2).Pos, 2);
  EXPECT_EQ(MoneyInPlay(), 4500);
}

TEST_F(Payments, OffersOnlyWhenCashExceedsThePrice) {
  SetCash(1, 60);
  LandOn(1);
  EXPECT_EQ(table.OffersShown, 0);
  EXPECT_EQ(game.CurPlayer, 2);
  LandOn(3);
  EXPECT_EQ(table.OffersShown, 1);
  EXPECT_EQ(game.OfferProp, 2);
  EXPECT_EQ(game.OfferPlayer, 2);
}

TEST_F(Payments, BuyAppendsTheProperty) {
  Own(1, 1);
  LandOn(5);
  game.BuyOffer();
  EXPECT_EQ(game.Players(1).Cash, 1300);
  EXPECT_EQ(game.Players(1).Owned(2).PropNum, 3);
  EXPECT_EQ(game.Props(3).Owner, 1);
  EXPECT_EQ(game.CurPlayer, 2);
  game.BuyOffer();  // no offer open any more
  EXPECT_EQ(game.Players(2).NumOwned, 0);
}

TEST_F(Payments, BuyAfterSpendingGoesThroughTheRaiseMoneyWindow) {
  LandOn(39);
  SetCash(1, 200);  // spent while the offer was open
  game.BuyOffer();
  ASSERT_TRUE(game.Debt);
  EXPECT_EQ(game.Players(1).Cash, 200);
  EXPECT_EQ(game.Props(28).Owner, 0);
  SetCash(1, 500);
  EXPECT_TRUE(game.PayDebt());
  EXPECT_EQ(game.Players(1).Cash, 100);
  EXPECT_EQ(game.Props(28).Owner, 1);
}

// Cash exactly the price is enough: "Buy" pays at once, whether the buyer came to the offer
// with it or spent down to it while the offer waited.
TEST_F(Payments, BuyWithExactlyThePricePaysAtOnce) {
  const struct {
    const char* what;
    std::function<void()> downToThePrice;  // CrownMere's $400
  } cases[] = {
      {"arranged while the offer waited", [this] { SetCash(1, 400); }},
      {"a redemption while the offer waited", [this] { EXPECT_TRUE(game.Redeem(1, 1)); }},
  };
  for (const auto& c : cases) {
    table = FakeTable();
    Start(3);
    Own(1, 1);  // Dovrel Avenue, mortgaged: redeemed for $33
    ASSERT_TRUE(game.Mortgage(1, 1));
    SetCash(1, 433);
    LandOn(39);
    ASSERT_EQ(table.OffersShown, 1) << c.what;
    c.downToThePrice();
    ASSERT_EQ(game.Players(1).Cash, 400) << c.what;
    game.BuyOffer();
    EXPECT_FALSE(game.Debt) << c.what;
    EXPECT_EQ(table.FindMoneyShown, 0) << c.what;
    EXPECT_EQ(game.Props(28).Owner, 1) << c.what;
    EXPECT_EQ(game.Players(1).Cash, 0) << c.what;
    EXPECT_EQ(game.CurPlayer, 2) << c.what;
    EXPECT_EQ(MoneyInPlay(), 4500) << c.what;
  }
}

TEST_F(Payments, AuctionSoldToTheHighBidderOrKeptByTheBank) {
  game.OptAuction = true;
  LandOn(1);
  game.DeclineOffer();
  {
    const Auction& a = *game.CurrentAuction;
    EXPECT_EQ(game.AuctionBid(2), BidOutcome::NotOpen);  // not begun yet
    game.AuctionPause();
    EXPECT_EQ(game.AuctionBid(2), BidOutcome::Made);
    EXPECT_EQ(a.BarHeightOf(2), 75);
    EXPECT_EQ(game.AuctionBid(2), BidOutcome::Made);
    EXPECT_EQ(a.BarHeightOf(2), 135);
    EXPECT_EQ(game.AuctionBid(3), BidOutcome::Made);
    EXPECT_EQ(a.NextBid, 40);
  }
  while (!game.AuctionTick()) {
  }
  EXPECT_EQ(game.Props(1).Owner, 3);
  EXPECT_EQ(game.Players(3).Cash, 1470);
  EXPECT_NE(table.MarqueeText.find("C pays $30 in auction to buy Dovrel Avenue"), std::string::npos);
  EXPECT_EQ(game.CurPlayer, 2);

  LandOn(3);
  game.DeclineOffer();
  game.AuctionPause();
  while (!game.AuctionTick()) {
  }
  EXPECT_EQ(game.Props(2).Owner, 0);
  EXPECT_EQ(game.CurPlayer, 3);  // the turn ended once
  EXPECT_EQ(MoneyInPlay(), 4500);
}

TEST_F(Payments, AWinnerWithExactlyTheBidBuysAtOnce) {
  SetCash(2, 30);
  game.OptAuction = true;
  LandOn(1);
  game.DeclineOffer();
  WinAuction(2, 30);
  EXPECT_FALSE(game.Debt);
  EXPECT_EQ(table.FindMoneyShown, 0);
  EXPECT_EQ(game.Props(1).Owner, 2);
  EXPECT_EQ(game.Players(2).Cash, 0);
  EXPECT_EQ(game.CurPlayer, 2);
}

TEST_F(Payments, EveryAcceptedBidRestartsTheCountOfFive) {
  Auction auction(1, game.TurnOrder);
  auction.PressPause();
  for (Integer bidder : {1, 2, 1}) {
    for (int tick = 0; tick < 4; ++tick) EXPECT_FALSE(auction.Tick());
    EXPECT_EQ(auction.AuctionCount, 1);
    EXPECT_EQ(auction.Bid(bidder), BidOutcome::Made);
    EXPECT_EQ(auction.AuctionCount, 5);
  }
  for (int tick = 0; tick < 4; ++tick) EXPECT_FALSE(auction.Tick());
  EXPECT_TRUE(auction.Tick());
  EXPECT_EQ(auction.HighBidder, 1);
}

TEST_F(Payments, BidsStopAtTheSixteenBitLimit) {
  Auction auction(1, game.TurnOrder);
  auction.PressPause();
  auction.NextBid = 32750;
  EXPECT_EQ(auction.Bid(1), BidOutcome::Made);
  EXPECT_EQ(auction.NextBid, 32760);
  EXPECT_EQ(auction.Bid(2), BidOutcome::TooHigh);
  EXPECT_EQ(auction.CurBid, 32750);
  EXPECT_EQ(auction.HighBidder, 1);
}

TEST_F(Payments, BankruptcyReturnsPropertiesAndLeavesTheTurnOrder) {
  game.TurnOrder = {};
  for (Integer p : {2, 3, 1}) game.TurnOrder.push_back(p);
  game.ShowTurn(2);  // player 3 owes
  Own(3, 1);
  Own(3, 5);
  ArrangeDebt(game, 3, 5000, 1);
  game.DeclareBankruptcy();
  EXPECT_EQ(table.MarqueeText, "3 declares bankruptcy, all properties are returned to the bank.");
  EXPECT_EQ(game.Props(1).Owner, 0);
  EXPECT_EQ(game.Props(5).Owner, 0);
  EXPECT_EQ(game.Players(3).NumOwned, 0);
  EXPECT_EQ(game.TurnOrder.size(), 2u);
  EXPECT_EQ(game.TurnOrder(1), 2);
  EXPECT_EQ(game.TurnOrder(2), 1);
  EXPECT_EQ(game.CurPlayer, 1);  // the player who followed the bankrupt one
  EXPECT_EQ(game.Players(3).Cash, 1500);
}

TEST_F(Payments, BankruptLastSlotWrapsAndTheLastPlayerWins) {
  game.ShowTurn(3);
  SetCash(3, 0);
  ArrangeDebt(game, 3, 75, kToBank);
  game.DeclareBankruptcy();
  EXPECT_EQ(game.CurPlayer, 1);
  SetCash(1, 0);
  ArrangeDebt(game, 1, 75, kToBank);
  game.DeclareBankruptcy();
  EXPECT_EQ(game.Winner, 2);
  EXPECT_EQ(game.CurPlayer, 2);  // the panels show the winner, not the bankrupt player
  EXPECT_EQ(texts::DiceCaption(game), "Game Over");
  EXPECT_EQ(game.Waiting.Kind, Decision::GameOver);
  EXPECT_NE(table.MarqueeText.find("B wins the game!"), std::string::npos);
  EXPECT_EQ(table.Notices, std::vector<std::string>{"B wins the game!"});
  random.Roll(1, 2);
  game.ClickDice();  // inert for good
  EXPECT_EQ(game.Players(2).Pos, 0);
}

TEST_F(Payments, BankruptAuctionWinnerEndsTheCurrentTurnOnce) {
  game.OptAuction = true;
  LandOn(1);
  game.DeclineOffer();
  WinAuction(3, 3000);
  ASSERT_TRUE(game.Debt);
  EXPECT_EQ(texts::DebtReasonText(game, *game.Debt), "to pay for your auction purchase of Dovrel Avenue");
  EXPECT_EQ(game.Props(1).Owner, 0);
  const int shows = table.TurnPanelShows;
  game.DeclareBankruptcy();
  EXPECT_EQ(game.CurPlayer, 2);
  EXPECT_EQ(table.TurnPanelShows, shows + 1);
}

TEST_F(Payments, JailFeePaidOrOwedBeforeTheRoll) {
  game.Players(2).Pos = kJailCell;
  game.EndTurn(false);
  game.AnswerJail(JailChoice::PayFee);
  EXPECT_EQ(game.Players(2).Cash, 1450);
  EXPECT_EQ(game.Players(2).Pos, kJailCorner);
  EXPECT_EQ(game.FreeParkingCash, 50);
  EXPECT_EQ(game.Waiting.Kind, Decision::Roll);

  // Short of the fee: out of jail, but the dice stay inert until it is paid.
  game.Players(3).Pos = kJailCell;
  SetCash(3, 49);
  game.EndTurn(false);
  game.AnswerJail(JailChoice::PayFee);
  EXPECT_EQ(game.Players(3).Pos, kJailCorner);
  EXPECT_EQ(game.Waiting.Kind, Decision::RaiseMoney);
  random.Roll(1, 2);
  game.ClickDice();
  EXPECT_EQ(game.Players(3).Pos, kJailCorner);
  SetCash(3, 50);
  game.PayDebt();
  EXPECT_EQ(game.CurPlayer, 3);  // the same player now rolls; the turn did not end
  EXPECT_EQ(game.Waiting.Kind, Decision::Roll);
  EXPECT_EQ(game.FreeParkingCash, 50);  // the owed fee went to the bank
  game.ClickDice();
  EXPECT_EQ(game.Players(3).Pos, 13);
  EXPECT_EQ(MoneyInPlay(), 4500);
}

// Exactly $50 pays the jail fee: it goes to the pot at once and the player rolls, with no
// raise-money window between.
TEST_F(Payments, JailFeeWithExactlyFiftyGoesToThePotAtOnce) {
  game.Players(2).Pos = kJailCell;
  SetCash(2, 50);
  game.EndTurn(false);
  ASSERT_TRUE(game.AnswerJail(JailChoice::PayFee));
  EXPECT_FALSE(game.Debt);
  EXPECT_EQ(table.FindMoneyShown, 0);
  EXPECT_EQ(game.Players(2).Cash, 0);
  EXPECT_EQ(game.FreeParkingCash, 50);
  EXPECT_EQ(game.Players(2).Pos, kJailCorner);
  EXPECT_EQ(game.CurPlayer, 2);
  EXPECT_EQ(game.Waiting.Kind, Decision::Roll);
  EXPECT_EQ(MoneyInPlay(), 4500);
}

TEST_F(Payments, MortgageAndRedeem) {
  Own(1, 8);
  EXPECT_TRUE(game.Mortgage(1, 1));
  EXPECT_FALSE(game.Mortgage(1, 1));
  EXPECT_EQ(game.Players(1).Cash, 1575);
  SetCash(1, 81);
  EXPECT_FALSE(game.Redeem(1, 1));  // a dollar short
  SetCash(1, 82);
  EXPECT_TRUE(game.Redeem(1, 1));
  EXPECT_EQ(game.Players(1).Cash, 0);
  EXPECT_FALSE(game.Players(1).Owned(1).Mortgaged);
  EXPECT_EQ(MoneyInPlay(), 4500);
}

}  // namespace
}  // namespace deedhold::testing
