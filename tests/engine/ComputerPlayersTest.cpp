// The computer's move on each kind of waiting decision, played through the engine.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ComputerPlayers.h"
#include "tests/engine/GameFixture.h"
#include "tests/support/ComputerGame.h"

namespace deedhold::testing {
namespace {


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

  Move MoveOf(MoveKind kind, PlayerIndex player = 1) { return Answer(kind, player, MoveSource::Computer); }

  ComputerPlayers computers{42};
};

// Each decision a computer is asked gets the strategy's answer; a person's gets none.
TEST_F(Computers, AnswerEachDecision) {
  const Move tenPercent = TaxMove(1, IncomeTaxChoice::TenPercent, MoveSource::Computer);
  const Move payFee = JailMove(1, JailChoice::PayFee, MoveSource::Computer);
  const Move build = BuildMove(BuildingAction::BuyHouse, 1, 2, MoveSource::Computer);
  const Move mortgage = HoldingMove(MoveKind::Mortgage, 1, 1, MoveSource::Computer);

  const struct {
    const char* what;
    bool computer;
    std::function<void()> arrange;
    Decision waiting;
    std::optional<Move> move;
  } cases[] = {
      {"the dice", true, [] {}, Decision::Roll, MoveOf(MoveKind::Roll)},
      {"a person's dice", false, [] {}, Decision::Roll, std::nullopt},
      {"an offer it can afford", true, [this] { RollOnly(2, 4); }, Decision::Offer, MoveOf(MoveKind::Buy)},
      {"an offer that would eat the reserve", true,
       [this] {
         SetCash(1, 140);
         RollOnly(2, 4);
       },
       Decision::Offer, MoveOf(MoveKind::Decline)},
      {"a person's offer", false, [this] { RollOnly(2, 4); }, Decision::Offer, std::nullopt},
      {"income tax", true, [this] { RollOnly(1, 3); }, Decision::IncomeTax, tenPercent},
      {"a notice", true, [this] { RollOnly(1, 1); }, Decision::Notice, MoveOf(MoveKind::CloseNotice)},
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
       Decision::RaiseMoney, MoveOf(MoveKind::PayDebt)},
      {"a debt nothing covers", true,
       [this] {
         SetCash(1, 10);
         Own(2, 28);  // the rent is owed for a property of its receiver
         game.Charge(PendingDebt{DebtReason::Rent, 40, 1, 2, 28});
       },
       Decision::RaiseMoney, MoveOf(MoveKind::Bankruptcy)},
      {"an auction it declined", true,
       [this] {
         game.OptAuction = true;
         SetCash(1, 140);
         RollOnly(2, 4);
         game.DeclineOffer();
       },
       Decision::Auction, MoveOf(MoveKind::AuctionPause)},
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
      EXPECT_EQ(game.Apply(*move), "");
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
  ASSERT_EQ(game.Apply(MoveOf(MoveKind::Decline)), "");
  for (int steps = 0; game.Waiting.Kind == Decision::Auction && steps < 200; ++steps) {
    if (const auto move = computers.Next(game)) {
      ASSERT_EQ(game.Apply(*move), "");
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
