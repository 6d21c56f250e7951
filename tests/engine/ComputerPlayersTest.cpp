// The computer's move on each kind of waiting decision, played through the engine.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ComputerPlayers.h"
#include "tests/engine/GameFixture.h"
#include "tests/support/ComputerGame.h"

namespace deedhold::testing {
namespace {

using Kind = ComputerMove::Kind;
using strategy::HoldingStep;

class Computers : public GameFixture {
 protected:
  // A started game of three in which player 1 (first in turn) is a computer when `computer`.
  void StartWith(bool computer) {
    Start(3);
    game.Players(1).Computer = computer;
  }

  // Rolls the scripted faces and leaves whatever the landing asks waiting.
  void RollOnly(int die1, int die2) {
    random.Roll(die1, die2);
    game.ClickDice();
  }

  ComputerMove MoveOf(Kind kind, PlayerIndex player = 1) { return ComputerMove{kind, player, {}, {}, {}, {}}; }

  ComputerPlayers computers{42};
};

// Each decision a computer is asked gets the strategy's answer; a person's gets none.
TEST_F(Computers, AnswerEachDecision) {
  ComputerMove tenPercent = MoveOf(Kind::IncomeTax);
  tenPercent.Tax = IncomeTaxChoice::TenPercent;
  ComputerMove payFee = MoveOf(Kind::Jail);
  payFee.Jail = JailChoice::PayFee;
  ComputerMove build = MoveOf(Kind::Holding);
  build.Holding = HoldingStep{HoldingStep::Kind::Building, BuildingAction::BuyHouse, 2};
  ComputerMove mortgage = MoveOf(Kind::Holding);
  mortgage.Holding = HoldingStep{HoldingStep::Kind::Mortgage, {}, 1};

  const struct {
    const char* what;
    bool computer;
    std::function<void()> arrange;
    Decision waiting;
    std::optional<ComputerMove> move;
  } cases[] = {
      {"the dice", true, [] {}, Decision::Roll, MoveOf(Kind::Roll)},
      {"a person's dice", false, [] {}, Decision::Roll, std::nullopt},
      {"an offer it can afford", true, [this] { RollOnly(2, 4); }, Decision::Offer, MoveOf(Kind::Buy)},
      {"an offer that would eat the reserve", true,
       [this] {
         SetCash(1, 140);
         RollOnly(2, 4);
       },
       Decision::Offer, MoveOf(Kind::Decline)},
      {"a person's offer", false, [this] { RollOnly(2, 4); }, Decision::Offer, std::nullopt},
      {"income tax", true, [this] { RollOnly(1, 3); }, Decision::IncomeTax, tenPercent},
      {"a notice", true, [this] { RollOnly(1, 1); }, Decision::Notice, MoveOf(Kind::CloseNotice)},
      {"jail early in the game", true,
       [this] {
         game.Players(1).Pos = kJailCell;
         game.Players(1).JailTurns = 0;
         game.ShowTurn(1);
       },
       Decision::JailChoice, payFee},
      {"a complete group before the roll", true,
       [this] {
         Own(1, 1);
         Own(1, 2);
       },
       Decision::Roll, build},
      {"a debt to raise", true,
       [this] {
         Own(1, 4);
         SetCash(1, 10);
         Own(2, 28);  // the rent is owed for a property of its receiver
         game.Charge(PendingDebt{DebtReason::Rent, 40, 1, 2, 28});
       },
       Decision::RaiseMoney, mortgage},
      {"a debt covered", true,
       [this] {
         SetCash(1, 10);
         Own(2, 28);  // the rent is owed for a property of its receiver
         game.Charge(PendingDebt{DebtReason::Rent, 40, 1, 2, 28});
         SetCash(1, 40);
       },
       Decision::RaiseMoney, MoveOf(Kind::PayDebt)},
      {"a debt nothing covers", true,
       [this] {
         SetCash(1, 10);
         Own(2, 28);  // the rent is owed for a property of its receiver
         game.Charge(PendingDebt{DebtReason::Rent, 40, 1, 2, 28});
       },
       Decision::RaiseMoney, MoveOf(Kind::Bankruptcy)},
      {"an auction it declined", true,
       [this] {
         game.OptAuction = true;
         SetCash(1, 140);
         RollOnly(2, 4);
         game.DeclineOffer();
       },
       Decision::Auction, MoveOf(Kind::BeginAuction)},
      {"an auction a person declined", false,
       [this] {
         game.OptAuction = true;
         RollOnly(2, 4);
         game.DeclineOffer();
       },
       Decision::Auction, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartWith(c.computer);
    c.arrange();
    ASSERT_EQ(game.Waiting.Kind, c.waiting);
    const auto move = computers.Next(game);
    EXPECT_EQ(move, c.move);
    if (move) {
      EXPECT_TRUE(PlayMove(game, *move));
    }
  }
}

// Computer bidders raise each other up to what the property is worth to them, within
// their spare cash, and the count then ends the auction in the highest bidder's favour.
TEST_F(Computers, BidUpToTheirCeilings) {
  StartWith(true);
  game.Players(2).Computer = true;
  game.OptAuction = true;
  Own(2, 4);
  Own(2, 5);  // player 2 completes the group with Pradel (6), $120: worth $210 to it
  SetCash(1, 1000);
  SetCash(2, 1000);
  RollOnly(3, 6);  // player 1 lands on Pradel
  ASSERT_EQ(game.Waiting.Kind, Decision::Offer);
  ASSERT_TRUE(PlayMove(game, MoveOf(Kind::Decline)));
  for (int steps = 0; game.Waiting.Kind == Decision::Auction && steps < 200; ++steps) {
    if (const auto move = computers.Next(game)) {
      ASSERT_TRUE(PlayMove(game, *move));
    } else {
      game.AuctionTick();
    }
  }
  EXPECT_EQ(game.Props(6).Owner, PlayerIndex{2});
  const Long paid = 1000 - game.Players(2).Cash;
  EXPECT_GT(paid, 168 * 9 / 10);  // above what blocking is worth to player 1
  EXPECT_LE(paid, 210 * 11 / 10);
}

// Whole games of computers and random players stay consistent after every step, and the
// engine takes every move a computer makes, whoever shares the table with it.
TEST(ComputerGames, PlayWholeGamesConsistently) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    for (const std::vector<bool>& seats : {std::vector<bool>{true, true, true, true},
                                           std::vector<bool>{true, false, seed % 2 == 0, true}}) {
      ComputerGame game(seed, seats);
      const ComputerOutcome outcome = game.Play(800);
      EXPECT_EQ(outcome.failure, "");
      EXPECT_GT(outcome.decisions, 0);
    }
  }
}

}  // namespace
}  // namespace deedhold::testing
