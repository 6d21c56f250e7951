#include <functional>

#include "tests/engine/GameFixture.h"

namespace deedhold::testing {
namespace {

using Turn = GameFixture;

TEST_F(Turn, DoublesFromSpace36PassGoAndRollAgain) {
  Start();
  game.Players(1).Pos = 36;
  Roll(3, 3);
  EXPECT_EQ(game.Players(1).Pos, 2);
  EXPECT_EQ(game.Players(1).Cash, 1700);
  EXPECT_EQ(game.CurPlayer, 1);  // the chest notice ended the turn, the double keeps it
  EXPECT_EQ(table.Notices, std::vector<std::string>{"Chest for #1"});
  EXPECT_NE(table.MarqueeText.find("A passed go, A collects $200"), std::string::npos);
  // Every space on the way was visited, the salary on the step onto Go.
  const std::vector<FakeTable::Pair> expected{{1, 37}, {1, 38}, {1, 39}, {1, 0}, {1, 1}, {1, 2}};
  EXPECT_EQ(std::vector<FakeTable::Pair>(table.TokenMoves.end() - 6, table.TokenMoves.end()), expected);
}

// A throw that is not a double passes the turn after one or two doubles, and the next
// player starts with no doubles counted.
TEST_F(Turn, PlainThrowAfterDoublesPassesTheTurn) {
  for (int doubles = 1; doubles <= 2; ++doubles) {
    table = FakeTable();
    Start();
    Own(1, 3);  // Tarrow Railroad on space 5: the plain throw lands on the player's own railroad
    // Double ones bring the player to the chest on space 2 last.
    game.Players(1).Pos = static_cast<Integer>((2 - 2 * doubles + kNumSpaces) % kNumSpaces);
    for (int d = 0; d < doubles; ++d) Roll(1, 1);
    ASSERT_EQ(game.CurPlayer, 1) << doubles;
    ASSERT_EQ(game.DoublesCount, doubles);
    Roll(1, 2);
    EXPECT_EQ(game.Players(1).Pos, 5) << doubles;
    EXPECT_EQ(game.CurPlayer, 2) << doubles;
    EXPECT_FALSE(game.RolledDoubles) << doubles;
    EXPECT_EQ(game.DoublesCount, 0) << doubles;
    EXPECT_FALSE(table.StarsShown) << doubles;
    EXPECT_EQ(game.Waiting.Kind, Decision::Roll) << doubles;
  }
}

TEST_F(Turn, ThirdDoubleSendsToJailAndPassesTheTurn) {
  Start();
  Roll(1, 1);  // space 2, chest
  Roll(2, 2);  // space 6, offered
  game.DeclineOffer();
  Roll(3, 3);
  EXPECT_EQ(game.Players(1).Pos, kJailCell);
  EXPECT_EQ(game.Players(1).JailTurns, 0);
  EXPECT_FALSE(game.RolledDoubles);
  EXPECT_EQ(game.CurPlayer, 2);
}

TEST_F(Turn, JailRollsByOutcome) {
  const struct {
    int die1, die2, failedBefore;
    Integer pos;
    Integer nextPlayer;
    Integer doublesCount;
  } cases[] = {
      {2, 2, 0, 14, 1, 1},          // doubles: out, moves 4 from the corner, rolls again as a first double
      {1, 2, 0, kJailCell, 2, 0},   // first failure: stays, turn passes
      {1, 2, 2, kJailCorner, 2, 0}, // third failure: out onto the corner, turn passes at once
  };
  for (const auto& c : cases) {
    FakeTable freshTable;
    table = freshTable;
    Start();
    game.Players(1).Pos = kJailCell;
    game.Players(1).JailTurns = static_cast<Integer>(c.failedBefore);
    Roll(c.die1, c.die2);
    if (game.Waiting.Kind == Decision::Offer) game.DeclineOffer();
    EXPECT_EQ(game.Players(1).Pos, c.pos) << c.die1 << c.die2;
    EXPECT_EQ(game.CurPlayer, c.nextPlayer) << c.die1 << c.die2;
    EXPECT_EQ(game.DoublesCount, c.doublesCount) << c.die1 << c.die2;
  }
}

TEST_F(Turn, DoublesCarryOverAJailHoldToTheNextPlayer) {
  Start();
  game.Players(1).Pos = 28;  // two from Go to Jail
  Own(1, 21);
  Roll(1, 1);  // Go to Jail after a double: keeps the turn
  EXPECT_EQ(game.Players(1).Pos, kJailCell);
  EXPECT_EQ(game.CurPlayer, 1);
  Roll(1, 2);  // fails from jail: the next player takes over with the double still counted
  EXPECT_EQ(game.CurPlayer, 2);
  EXPECT_TRUE(game.RolledDoubles);
  Roll(2, 2);
  EXPECT_EQ(game.DoublesCount, 2);
}

// A double keeps the turn however the landing is settled: a lost re-roll on any of these
// paths hands the turn on too early.
TEST_F(Turn, DoublesKeepTheTurnHoweverTheLandingIsSettled) {
  const struct {
    const char* what;
    Integer from;
    int die;  // both dice
    std::function<void()> arrange, settle;
  } cases[] = {
      {"rent paid at once", 0, 3, [this] { Own(2, 4); }, [] {}},
      {"luxury tax paid at once", 34, 2, [] {}, [] {}},
      {"income tax paid at once", 0, 2, [] {}, [] {}},
      {"a purchase", 0, 3, [] {}, [this] { game.BuyOffer(); }},
      {"rent paid through the raise-money window",
       0, 3,
       [this] {
         Own(2, 4);
         Own(1, 28);
         SetCash(1, 5);
       },
       [this] {
         EXPECT_TRUE(game.Debt);
         game.Mortgage(1, 1);
         EXPECT_TRUE(game.PayDebt());
       }},
      {"an auction whose winner goes bankrupt",
       0, 3,
       [this] { game.OptAuction = true; },
       [this] {
         game.DeclineOffer();
         WinAuction(2, 3000);
         EXPECT_EQ(game.Debt->intPayer, 2);
         game.DeclareBankruptcy();
       }},
  };
  for (const auto& c : cases) {
    table = FakeTable();
    Start(3);
    c.arrange();
    game.Players(1).Pos = c.from;
    Roll(c.die, c.die);
    c.settle();
    EXPECT_EQ(game.CurPlayer, 1) << c.what;
    EXPECT_EQ(game.Waiting.Kind, Decision::Roll) << c.what;
    EXPECT_TRUE(game.RolledDoubles) << c.what;
    EXPECT_EQ(game.DoublesCount, 1) << c.what;
    EXPECT_FALSE(game.Debt) << c.what;
    EXPECT_EQ(MoneyInPlay(), 4500) << c.what;
  }
}

// Going to jail starts the count of failed rolls afresh, whatever it was before: a
// first-time prisoner (-1) and a former one (3) both leave after their third failure.
TEST_F(Turn, JailHoldsForExactlyThreeFailedRolls) {
  const struct {
    const char* how;
    Integer jailTurnsBefore;
  } cases[] = {{"Go to Jail space", -1}, {"Go to Jail space", 3}, {"three doubles", -1}, {"three doubles", 3}};
  for (const auto& c : cases) {
    Start(3);
    game.Players(1).JailTurns = c.jailTurnsBefore;
    if (std::string(c.how) == "three doubles") {
      game.RolledDoubles = true;
      game.DoublesCount = 2;
      Roll(1, 1);
    } else {
      game.Players(1).Pos = 27;
      Roll(1, 2);
    }
    ASSERT_EQ(game.Players(1).Pos, kJailCell) << c.how;
    for (int failure = 1; failure <= 3; ++failure) {
      EXPECT_EQ(game.Players(1).Pos, kJailCell) << c.how << " before failure " << failure;
      game.ShowTurn(1);
      Roll(1, 2);
    }
    EXPECT_EQ(game.Players(1).Pos, kJailCorner) << c.how << ", " << c.jailTurnsBefore;
  }
}

// Every fixed message of the turn, compared whole.
TEST_F(Turn, TurnMessagesWordForWord) {
  const struct {
    std::function<void()> arrange;
    int die1, die2;
    const char* message;
    std::vector<std::string> notices;
  } cases[] = {
      {[] {}, 1, 1, "A rolls doubles.", {"Chest for #1"}},
      {[this] {
         game.RolledDoubles = true;
         game.DoublesCount = 1;
       },
       1, 1, "A rolls 2 doubles in a row.", {"Chest for #1"}},
      {[this] {
         game.RolledDoubles = true;
         game.DoublesCount = 2;
       },
       1, 1, "A gets sent to jail for 3 doubles in a row.", {}},
      {[this] {
         Own(1, 8);
         game.Players(1).Pos = kJailCell;
         game.Players(1).JailTurns = 0;
       },
       1, 1, "A gets out of jail by rolling doubles.", {}},
      {[this] {
         game.Players(1).Pos = kJailCell;
         game.Players(1).JailTurns = 2;
       },
       1, 2, "A gets out of jail after 3 turns.", {}},
      {[this] { game.EndTurn(false); }, 3, 4, "", {"Chance for #2"}},
      {[this] { game.Players(1).Pos = 34; }, 1, 3, "A pays $75 Luxury Tax.", {}},
      {[this] {
         Own(1, 1);
         game.Players(1).Pos = 38;
       },
       1, 2, "A passed go, A collects $200", {}},
  };
  for (const auto& c : cases) {
    table = FakeTable();
    Start(3);
    c.arrange();
    table.MarqueeText.clear();
    Roll(c.die1, c.die2);
    EXPECT_EQ(table.MarqueeText, c.message);
    EXPECT_EQ(table.Notices, c.notices) << c.message;
  }
}

// A bankrupt player's doubles are not handed on: the next player's first double is a firs
TEST_F(Turn, BankruptcyClearsTheDoubles) {
  Start(3);
  for (Integer street : {4, 5, 6}) Own(2, street);
  for (OwnedRec& entry : game.Players(2).Owned) entry.Houses = 5;  // $550 on Vintal Avenue
  SetCash(1, 100);
  Roll(1, 1);  // a chest; rolls again
  Roll(2, 2);  // Vintal Avenue, short of the rent
  ASSERT_TRUE(game.Debt);
  EXPECT_EQ(game.DoublesCount, 2);
  game.DeclareBankruptcy();
  EXPECT_EQ(game.CurPlayer, 2);
  EXPECT_FALSE(game.RolledDoubles);
  EXPECT_EQ(game.DoublesCount, 0);
  EXPECT_FALSE(table.StarsShown);
  table.MarqueeText.clear();
  Roll(1, 1);
  EXPECT_EQ(table.MarqueeText, "B rolls doubles.");
  EXPECT_EQ(game.Players(2).Pos, 2);
}

TEST_F(Turn, EndTurnWrapsAndStays) {
  Start(3);
  for (Integer slot = 1; slot <= 3; ++slot) {
    game.ShowTurn(slot);
    game.EndTurn(true);
    EXPECT_EQ(game.CurPlayer, game.TurnOrder(slot));
    game.EndTurn(false);
    EXPECT_EQ(game.CurPlayer, game.TurnOrder(slot % 3 + 1));
  }
}

TEST_F(Turn, DiceReactOnlyWhileWaitingForThem) {
  Start();
  // An offer waits instead.
  game.OfferProp = 1;
  game.OfferPlayer = 1;
  game.Waiting = {Decision::Offer, 1};
  random.Roll(1, 2);
  EXPECT_FALSE(game.ClickDice());
  EXPECT_EQ(game.Players(1).Pos, 0);
  EXPECT_EQ(random.Values.size(), 2u);
}

// A roll is decided at once: the dice, every step of the walk and the landing are
// recorded for the table to show afterwards, and the game is already at rest.
TEST_F(Turn, ARollIsDecidedAtOnceAndRecordedStepByStep) {
  Start();
  random.Roll(1, 2);
  ASSERT_TRUE(game.ClickDice());
  EXPECT_EQ(table.DieFaces, (std::vector<FakeTable::Pair>{{1, 1}, {2, 2}}));
  EXPECT_EQ(table.Steps, 3);
  EXPECT_EQ(game.Players(1).Pos, 3);
  EXPECT_EQ(game.Waiting.Kind, Decision::Offer);
  EXPECT_EQ(table.OffersShown, 1);
}

TEST_F(Turn, GameStartHidesUnusedTokens) {
  Start(2);
  EXPECT_EQ(table.TokensShown.size(), 8u);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(table.TokensShown[i - 1], (FakeTable::Pair{i, i <= 2})) << i;
}

TEST_F(Turn, NewGameRefusesBadSetups) {
  game.InitBoard();
  const std::vector<PlayerSetup> two{{"A", 1, ""}, {"B", 2, ""}};
  EXPECT_FALSE(game.NewGame({{"A", 1, ""}}, {1}));
  EXPECT_FALSE(game.NewGame(two, {1, 1}));
  EXPECT_FALSE(game.NewGame(two, {1, 3}));
  EXPECT_FALSE(game.NewGame(two, {1}));
  EXPECT_EQ(game.NumPlayers, 0);
  EXPECT_TRUE(game.NewGame(two, {2, 1}));
  EXPECT_EQ(game.CurPlayer, 2);
}

TEST(TurnOrder, FixedPlacesFillEverySlot) {
  const struct {
    std::vector<Integer> places;
    Integer n;
    std::vector<Integer> order;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8}, 4, {1, 2, 3, 4}},
      {{1, 4, 3, 2, 5, 6, 7, 8}, 4, {1, 4, 3, 2}},
      {{8, 2, 3, 4, 5, 6, 7, 1}, 4, {1, 2, 3, 4}},  // player 1's place 8 is gone: it fills slot 1
      {{7, 8, 3, 4, 5, 6, 1, 2}, 3, {1, 2, 3}},
      {{6, 5, 4, 3, 2, 1, 7, 8}, 2, {2, 1}},  // both placed past 2: by their places
  };
  for (const auto& c : cases) EXPECT_EQ(FixedTurnOrder(c.places, c.n), c.order);
}

TEST_F(Turn, RandomTurnOrderIsAPermutation) {
  game.InitBoard();
  GameDice dice(GameDice::FreshSeed());
  modDeedhold live(table, dice);
  for (Integer n = 2; n <= 8; ++n) {
    auto order = live.RandomTurnOrder(n);
    std::sort(order.begin(), order.end());
    std::vector<Integer> expected(static_cast<std::size_t>(n));
    std::iota(expected.begin(), expected.end(), Integer{1});
    EXPECT_EQ(order, expected);
  }
}

}  // namespace
}  // namespace deedhold::testing
