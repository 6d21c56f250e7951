/*
 * Checks the words the texts functions build, compared whole: the space a player stands on, the
 * scrolling marquee, title deeds, rent and improvement rows, building buttons, purchase and
 * auction wording, computer messages and money-limit refusals. Most tests start a game through the
 * fixture, set player, property or auction fields directly, then read the text. Spacing, trailing
 * spaces and "\r\n" breaks are part of every expectation.
 */
#include <gtest/gtest.h>

#include "engine/Texts.h"
#include "tests/engine/GameFixture.h"

namespace deedhold::testing {
namespace {

using Texts = GameFixture;

TEST_F(Texts, PositionTexts) {
  Start(2);
  const struct {
    Integer pos;
    const char* text;
  } cases[] = {{0, "on Go"},          {17, "on Tessary Chest"}, {4, "on Income Tax"},   {36, "on Chance"},
               {10, "Just waiting"},  {20, "on Free Parking "}, {30, "on Go to Jail"},  {38, "on Luxury Tax"},
               {40, "in Jail "},      {1, "on Dovrel Avenue"},  {39, "on CrownMere"}};
  // Only player 1's position changes between cases. Free Parking and Jail both expect a trailing
  // space, and space 10 and space 40 read differently ("Just waiting" and "in Jail ").
  for (const auto& c : cases) {
    game.Players(1).Pos = c.pos;
    EXPECT_EQ(texts::PositionText(game, 1), c.text);
  }
  // After Start(2) the current player is A, so the caption carries A's name.
  EXPECT_EQ(texts::TurnCaption(game), "A's Turn...");
}

TEST(Marquee, MovesOneCharacterPerStepAndKeepsLettersWhole) {
  // The queue is consumed from the front, so it must be empty after the third step.
  std::string queue = "AB\xC3\xA9";  // "ABé": the last letter takes two bytes
  std::string line(texts::kMarqueeWidth, ' ');
  // Each step drops the line's first character and appends the next whole character from the
  // queue: 80 spaces plus "A" after the first step.
  line = texts::MarqueeStep(line, queue);
  EXPECT_EQ(line, std::string(80, ' ') + "A");
  line = texts::MarqueeStep(line, queue);
  // The third step moves both bytes of the last letter together, so the line still counts one
  // character per step.
  line = texts::MarqueeStep(line, queue);
  EXPECT_EQ(line, std::string(78, ' ') + "AB\xC3\xA9");
  EXPECT_TRUE(queue.empty());
  // With the queue empty a space is appended instead, pushing "ABé" one place left.
  line = texts::MarqueeStep(line, queue);
  EXPECT_EQ(line, std::string(77, ' ') + "AB\xC3\xA9 ");
}

TEST_F(Texts, TitleDeeds) {
  Start(2);
  EXPECT_EQ(texts::DeedText(game, 1),
            "Rent: $2\r\nWith 1 House: $10\r\nWith 2 Houses: $30\r\nWith 3 Houses: $90\r\nWith 4 Houses: $160\r\n"
            "With HOTEL: $250\r\nHouses Cost $50\r\nHotels, $50. plus 4 houses");
  // Owning two railroads moves the asterisk to the two-railroad rent line of the deed for 11.
  Own(1, 11);
  Own(1, 26);
  EXPECT_EQ(texts::DeedText(game, 11),
            "Rent: $25\r\n*If 2 RR are owned: $50\r\nIf 3 RR are owned: $100\r\nIf 4 RR are owned: $200");
  // With one utility owned the asterisk marks the four-times line.
  Own(1, 21);
  EXPECT_EQ(texts::DeedText(game, 21),
            "*If one \"Utility\" is owned rent is 4 times amount shown on dice.\r\n"
            "If two \"Utilities\" are owned rent is 10 times amount shown on dice.");
  EXPECT_EQ(texts::MortgageCaption(game.Props(21)), "Mortgage for $75");
  // The $82 fits the $75 mortgage plus a tenth with the half dollar dropped.
  EXPECT_EQ(texts::UnmortgageCaption(game.Props(21)), "Unmortgage for $82");
}

TEST_F(Texts, ImprovementsListCompleteColourGroupsOnly) {
  Start(2);
  Own(1, 2);
  Own(1, 3);
  Own(1, 1);
  Own(1, 8);
  Own(1, 21);
  // Entries are positions in the player's Owned list in order of ownership: entry 1 is property 2
  // and entry 3 is property 1. The railroad and the utilities at entries 2, 4 and 5 are left out.
  EXPECT_EQ(texts::ImprovableEntries(game, 1), (std::vector<EntryIndex>{1, 3}));
  OwnedRec& dovrel = game.Players(1).Owned(3);
  // The group is complete, so the base rent of 2 is shown doubled as 4.
  EXPECT_EQ(texts::RentTable(dovrel, game.Props(1)),
            "Rents on Dovrel Ave.\r\n>Rent: 4 (2x)\r\n1h: 10\r\n2h: 30\r\n3h: 90\r\n4h: 160\r\nHotel: 250");
  const struct {
    Integer houses;
    const char* row;
  } rows[] = {{0, "*Dovrel Avenue"}, {3, "*Dovrel Avenue - ***"}, {5, "*Dovrel Avenue - \u00A4"}};
  // A mortgaged entry's row starts with "*". Three houses show as "***" and five as the hotel
  // sign.
  dovrel.Mortgaged = true;
  for (const auto& r : rows) {
    dovrel.Houses = r.houses;
    EXPECT_EQ(texts::ImprovementRow(dovrel), r.row);
    // Each row, whatever its suffix, parses back to entry 3.
    EXPECT_EQ(texts::EntryOfImprovementRow(game.Players(1), r.row), 3);
  }
}

// Each caption shows what its click moves (a sale brings back half the cost) and each
// button is enabled exactly when the engine would act.
TEST_F(Texts, BuildingButtonsByHouses) {
  const struct {
    Integer dovrel, quenby;  // buildings; the buttons are those of Dovrel Avenue
    const char *buy, *sell, *hotel;
    bool buyOn, sellOn, hotelOn;
  } cases[] = {{0, 0, "+1 House: -$50", "-1 House: N/A", "Buy Hotel: -$50", true, false, false},
               {1, 0, "+1 House: -$50", "-1 House: +$25", "Buy Hotel: -$50", false, true, false},
               {2, 2, "+1 House: -$50", "-1 House: +$25", "Buy Hotel: -$50", true, true, false},
               {4, 4, "+1 House: N/A", "-1 House: +$25", "Buy Hotel: -$50", false, true, true},
               {4, 5, "+1 House: N/A", "-1 House: +$25", "Buy Hotel: -$50", false, false, true},
               {5, 5, "+1 House: N/A", "-1 House: N/A", "Sell Hotel: +$25", false, false, true}};
  // Even building: buying needs Dovrel no higher than Quenby and below 4; selling needs it no
  // lower and above 0. At 4 against Quenby's hotel, neither is on.
  for (const auto& c : cases) {
    Start(2);
    Own(1, 1);
    Own(1, 2);
    game.Players(1).Owned(1).Houses = c.dovrel;
    game.Players(1).Owned(2).Houses = c.quenby;
    const texts::BuildingButtons b = texts::BuildingButtonsFor(game, 1, 1);
    EXPECT_EQ(b.BuyHouse.Caption, c.buy);
    EXPECT_EQ(b.SellHouse.Caption, c.sell);
    EXPECT_EQ(b.ChangeHotel.Caption, c.hotel);
    EXPECT_EQ(b.BuyHouse.Enabled, c.buyOn) << c.dovrel << c.quenby;
    EXPECT_EQ(b.SellHouse.Enabled, c.sellOn) << c.dovrel << c.quenby;
    EXPECT_EQ(b.ChangeHotel.Enabled, c.hotelOn) << c.dovrel << c.quenby;
  }
}

TEST_F(Texts, OfferAndAuctionTexts) {
  Start(2);
  const PropertyRec& dovrel = game.Props(1);
  const texts::CardLabels labels = texts::CardLabelsFor(dovrel);
  EXPECT_EQ(labels.RENT, "RENT $2.");
  EXPECT_EQ(labels.Rents, "$ 10.\r\n30.\r\n90.\r\n160.\r\n");
  EXPECT_EQ(labels.Hotels, "With HOTEL $250.");
  EXPECT_EQ(labels.Building, "Mortgage Value $30.\r\nHouses cost $50. each\r\nHotels, $50. plus 4 houses");
  EXPECT_EQ(texts::OfferCaption(dovrel), "Deedhold - Buy Property: Dovrel Avenue");
  EXPECT_EQ(texts::OfferQuestion(dovrel), "Would you like to purchase Dovrel Avenue for $60?");
  Auction auction(1, game.TurnOrder);
  EXPECT_EQ(texts::AuctionStatus(game, auction), "No bid on Dovrel Avenue going in...");
  // The status moves from "No bid" once player 2 opens at $10, and the next bid is quoted $10
  // higher.
  auction.PressPause();
  auction.Bid(2);
  EXPECT_EQ(texts::AuctionStatus(game, auction), "$10 bid on Dovrel Avenue by B going in...");
  EXPECT_EQ(texts::NextBidText(auction), "Next bid at $20");
  EXPECT_EQ(texts::BidderTooltip(game.Players(1)), "A has $1500 cash.");
  EXPECT_EQ(texts::BidTooHigh(auction), "Bids cannot go above $10.");
  EXPECT_EQ(texts::PurchaseReason(dovrel), "to pay for your purchase of Dovrel Avenue");
  EXPECT_EQ(texts::RailroadListBlock(game),
            "TARROW RAILROAD\r\n\r\nOSTLEY RAILROAD\r\n\r\nK. & V. RAILROAD\r\n\r\nCINDER LINE\r\n\r\n");
}

// A computer's choices read on the message line as a person's would be told.
TEST_F(Texts, ComputerChoicesWordForWord) {
  Start(2);
  const PropertyRec& dovrel = game.Props(1);
  const struct {
    std::string built;
    const char* text;
  } cases[] = {
      {texts::ComputerBuys("Ann", dovrel), "Ann buys Dovrel Avenue for $60."},
      {texts::ComputerDeclines("Ann", dovrel, false), "Ann does not buy Dovrel Avenue."},
      {texts::ComputerDeclines("Ann", dovrel, true), "Ann puts Dovrel Avenue up for auction."},
      {texts::ComputerTriesDoubles("Ann"), "Ann tries for doubles."},
      {texts::MortgageMessage("Ann", "Dovrel Avenue", 30), "Ann mortgages Dovrel Avenue for $30."},
      {texts::RedeemMessage("Ann", "Dovrel Avenue", 33), "Ann redeems Dovrel Avenue for $33."},
  };
  // Redeeming at $33 fits the $30 mortgage value plus a tenth.
  for (const auto& c : cases) EXPECT_EQ(c.built, c.text);
}

// The limits come from the number types; the words must still read as the players know them.
TEST(TextsLimits, MoneyRefusedAtTheLimitsWordForWord) {
  // 2147483647 and 32767 are the largest 32-bit and 16-bit signed integers, and they are printed
  // in full.
  const struct {
    std::string built;
    const char* text;
  } cases[] = {
      {texts::CreditRefused("A", 200), "A cannot hold more than $2147483647; $200 stays with the bank."},
      {texts::PotKept("A"), "A cannot hold more than $2147483647; the free parking cash stays in the pot."},
      {texts::PotRefused(75), "The free parking pot cannot hold more than $32767; $75 goes to the bank."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, c.text);
}

}  // namespace
}  // namespace deedhold::testing
