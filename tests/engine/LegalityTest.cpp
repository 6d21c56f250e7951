// Who may make which move, and when: every refusal names its reason and changes nothing.
#include <functional>

#include "tests/engine/GameFixture.h"

namespace deedhold::testing {
namespace {

// Fixture shared by both tests. The refusal loop calls SetUp again for each case, so every case
// begins from this same three-player position.
class Legal : public GameFixture {
 protected:
  // A, B and C, with A (to move) owning the whole first group and a railroad, B a street.
  void SetUp() override {
    Start(3);
    for (PropIndex prop : {1, 2, 3}) Own(1, prop);
    Own(2, 4);
  }
  // Sets the dice and clicks them, so the landing resolves and leaves waiting whatever decision
  // that square raises. For example, 1 and 3 moves A to space 4, where the income tax choice
  // waits.
  void RollOnly(int die1, int die2) {
    random.Roll(die1, die2);
    game.ClickDice();
  }
  // A's proposal of the railroad to B, whose answer then waits.
  void ProposeToB() { ASSERT_TRUE(game.ProposeTrade(TradeOffer{1, 2, {3}, {}, 0, 0})); }
};

TEST_F(Legal, IllegalMovesAreRefusedWithTheirReasonAndChangeNothing) {
  // The same two moves are reused across several cases, so only the arranged moment decides the
  // refusal. The second test shows them accepted at rest.
  const Move mortgage = HoldingMove(MoveKind::Mortgage, 1, 3);
  const Move build = BuildMove(BuildingAction::BuyHouse, 1, 1);
  const struct {
    const char* what;
    std::function<void()> arrange;
    Move move;
    std::string reason;
  } cases[] = {
      {"another player's dice", [] {}, Answer(MoveKind::Roll, 2), "not B's turn to answer"},
      {"a person's dice from the computers", [] {}, Answer(MoveKind::Roll, 1, MoveSource::Computer),
       "A's seat is played by a person"},
      {"a computer's dice from a window", [this] { game.Players(1).Computer = true; }, Answer(MoveKind::Roll, 1),
       "A's seat is played by the computer"},
      {"a purchase while the dice wait", [] {}, Answer(MoveKind::Buy, 1), "that decision does not wait"},
      {"a tick from a person", [] {}, Answer(MoveKind::AuctionTick, 0), "only the game's clock counts the auction down"},
      {"a roll while the rules run", [this] { game.Waiting = {Decision::None, 0}; }, Answer(MoveKind::Roll, 1),
       "the game is not at rest"},
      {"a mortgage while the rules run", [this] { game.Waiting = {Decision::None, 0}; }, mortgage,
       "the game is not at rest"},
      {"a mortgage by another player", [] {}, HoldingMove(MoveKind::Mortgage, 2, 1), "not B's turn to answer"},
      {"a mortgage while the income tax waits", [this] { RollOnly(1, 3); }, mortgage,
       "holdings change only at the dice, over an offer or to raise money"},
      {"a house while the jail question waits",
       [this] {
         // Putting A in the jail cell and showing A's turn again makes the jail question, not the
         // dice, the waiting decision.
         game.Players(1).Pos = kJailCell;
         game.ShowTurn(1);
       },
       build, "holdings change only at the dice, over an offer or to raise money"},
      {"a mortgage while a notice waits", [this] { RollOnly(1, 1); }, mortgage,
       "holdings change only at the dice, over an offer or to raise money"},
      {"a mortgage while the auction waits",
       [this] {
         // With auctions on, declining the unowned street A lands on leaves the auction waiting.
         game.OptAuction = true;
         RollOnly(3, 6);  // Pradel Avenue
         game.DeclineOffer();
       },
       mortgage, "holdings change only at the dice, over an offer or to raise money"},
      {"the proposer mortgages what it offered", [this] { ProposeToB(); }, mortgage,
       "holdings change only at the dice, over an offer or to raise money"},
      {"the proposer answers its own trade", [this] { ProposeToB(); }, Answer(MoveKind::AcceptTrade, 1),
       "not A's turn to answer"},
      {"a bid by a player outside the auction",
       [this] {
         game.OptAuction = true;
         RollOnly(3, 6);
         game.DeclineOffer();
       },
       Answer(MoveKind::Bid, 1), "A cannot bid now"},
      {"paying a debt the cash does not cover",
       [this] {
         // With only $10 against $40 of rent owed to B, the debt waits in the raise-money window
         // and cannot be paid from cash.
         SetCash(1, 10);
         game.Charge(PendingDebt{DebtReason::Rent, 40, 1, 2, 4});
       },
       Answer(MoveKind::PayDebt, 1), "the cash does not cover the debt"},
      {"a house after the game ended",
       [this] {
         // Builds a finished game by hand, as bankruptcies would leave it. B's street goes back to
         // the bank, B and C are marked bankrupt and leave the turn order, and A is the winner.
         game.Players(2).Owned.clear();
         game.Players(2).NumOwned = 0;
         game.Props(4).Owner = 0;
         for (PlayerIndex loser : {2, 3}) {
           game.Players(loser).Bankrupt = true;
           game.TurnOrder.erase(SlotOf(game, loser));
         }
         game.Winner = 1;
         game.Waiting = {Decision::GameOver, 1};
       },
       build, "the game is over"},
      {"a trade by a player not asked", [] {}, TradeMove(TradeOffer{2, 1, {4}, {}, 0, 0}), "not B's turn to answer"},
      {"a trade proposed by nobody", [] {}, TradeMove(TradeOffer{0, 1, {}, {}, 0, 10}), "no player of this game acts"},
  };
  // Apply returns the refusal text, or an empty string when a move is accepted.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Restarts the fixture so the previous case's arrangement does not carry over.
    SetUp();
    c.arrange();
    // Snapshots of the whole state and the marquee prove the refusal changed nothing and announced
    // nothing.
    const GameState before = game.State();
    const std::string marquee = table.MarqueeText;
    EXPECT_EQ(game.Apply(c.move), c.reason);
    EXPECT_EQ(game.State(), before);
    EXPECT_EQ(table.MarqueeText, marquee);
  }
}

// The same moves by the right actor at the right moment go through.
TEST_F(Legal, TheRightActorAtTheRightMomentIsHeard) {
  EXPECT_EQ(game.Apply(HoldingMove(MoveKind::Mortgage, 1, 3)), "");
  EXPECT_EQ(game.Apply(HoldingMove(MoveKind::Redeem, 1, 3)), "");
  EXPECT_EQ(game.Apply(BuildMove(BuildingAction::BuyHouse, 1, 1)), "");
  // Rolling 3 and 6 puts A on an unowned street, so the offer waits, and a mortgage is still
  // allowed over it.
  random.Roll(3, 6);  // Pradel Avenue: an offer, over which A may still raise the price
  EXPECT_EQ(game.Apply(Answer(MoveKind::Roll, 1)), "");
  ASSERT_EQ(game.Waiting.Kind, Decision::Offer);
  EXPECT_EQ(game.Apply(HoldingMove(MoveKind::Mortgage, 1, 3)), "");
  // After A's purchase the turn passes to B. Marking B as computer-played makes a roll sent from
  // the computers the accepted source.
  game.Players(2).Computer = true;
  EXPECT_EQ(game.Apply(Answer(MoveKind::Buy, 1)), "");
  EXPECT_EQ(game.Apply(Answer(MoveKind::Roll, 2, MoveSource::Computer)), "");
}

}  // namespace
}  // namespace deedhold::testing
