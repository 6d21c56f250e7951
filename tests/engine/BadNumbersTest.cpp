// Numbers out of range, as a damaged file or a careless caller would pass them: every public
// operation refuses them and changes nothing, and every query answers no.
#include <functional>

#include "tests/engine/GameFixture.h"

namespace deedhold::testing {
namespace {

using Action = BuildingAction;

// Each test feeds out-of-range numbers to calls on this fixture's game and, through ExpectRefused,
// checks that each answers 0 while neither the game's state nor the table's turn-panel count
// moves.
class BadNumbers : public GameFixture {
 protected:
  // A's Dovrel and Quenby Avenue with a house each, and Tarrow Railroad mortgaged.
  void SetUp() override {
    Start(3);
    for (Integer prop : {1, 2, 3}) Own(1, prop);
    // Fields are set directly, skipping the rules, so houses and a mortgage exist without any
    // purchase or payment.
    game.Players(1).Owned(1).Houses = 1;
    game.Players(1).Owned(2).Houses = 1;
    game.Players(1).Owned(3).Mortgaged = true;
  }


  // Each call, given one bad number, answers 0 (false, nothing, no rent).
  void ExpectRefused(const char* kind, const std::vector<Integer>& bad,
                     const std::vector<std::pair<const char*, std::function<long long(Integer)>>>& calls) {
    for (const auto& [what, call] : calls) {
      for (Integer number : bad) {
        // Snapshots are taken afresh for every call, so a call that wrongly changed something is
        // caught there and not blamed on a later one.
        const GameState before = game.State();
        const int panelShows = table.TurnPanelShows;
        // Calls return long long, so a bool, a count or an amount of money can all be compared
        // with 0.
        EXPECT_EQ(call(number), 0) << what << " with " << kind << " " << number;
        EXPECT_TRUE(game.State() == before) << what << " with " << kind << " " << number;
        // A call that leaves the state alone but still shows the turn panel is caught here.
        EXPECT_EQ(table.TurnPanelShows, panelShows) << what << " with " << kind << " " << number;
      }
    }
  }

  // Three players are in play, numbered from 1, so 0 and 4 sit just outside; 32767 and -32768 are
  // the extremes of a signed 16-bit value.
  const std::vector<Integer> kBadPlayers{0, -1, 4, 9, 32767, -32768};
  // Player 1 holds three entries, so 4 is one past the last.
  const std::vector<Integer> kBadEntries{0, -1, 4, 32767, -32768};
  const std::vector<Integer> kBadProps{0, -1, 29, 32767, -32768};
};

TEST_F(BadNumbers, PlayersOutOfRange) {
  ExpectRefused("player", kBadPlayers,
                {{"Mortgage", [this](Integer p) { return game.Mortgage(p, 1); }},
                 {"Redeem", [this](Integer p) { return game.Redeem(p, 3); }},
                 {"CanMortgage", [this](Integer p) { return CanMortgage(game, p, 1); }},
                 {"CanRedeem", [this](Integer p) { return CanRedeem(game, p, 3); }},
                 {"ChangeBuildings", [this](Integer p) { return game.ChangeBuildings(Action::SellHouse, p, 1); }},
                 {"CanChangeBuildings", [this](Integer p) { return CanChangeBuildings(game, Action::BuyHouse, p, 1); }},
                 {"GroupHasBuildings", [this](Integer p) { return GroupHasBuildings(game, p, 1); }},
                 {"OwnsGroup", [this](Integer p) { return OwnsGroup(game, p, 1); }},
                 {"CountOwnedInGroup", [this](Integer p) { return CountOwnedInGroup(game, p, 1); }},
                 {"TotalWorth", [this](Integer p) { return TotalWorth(game, p); }},
                 {"IncomeTaxPercent", [this](Integer p) { return IncomeTaxPercent(game, p); }}});
}

TEST_F(BadNumbers, EntriesOutOfRange) {
  ExpectRefused("entry", kBadEntries,
                {{"Mortgage", [this](Integer e) { return game.Mortgage(1, e); }},
                 {"Redeem", [this](Integer e) { return game.Redeem(1, e); }},
                 {"CanMortgage", [this](Integer e) { return CanMortgage(game, 1, e); }},
                 {"CanRedeem", [this](Integer e) { return CanRedeem(game, 1, e); }},
                 {"ChangeBuildings", [this](Integer e) { return game.ChangeBuildings(Action::SellHouse, 1, e); }},
                 {"CanChangeBuildings", [this](Integer e) { return CanChangeBuildings(game, Action::BuyHouse, 1, e); }}});
}

TEST_F(BadNumbers, PropertiesOutOfRange) {
  ExpectRefused("property", kBadProps,
                {{"RentFor", [this](Integer prop) { return RentFor(game, prop); }},
                 {"BuildingsOn", [this](Integer prop) { return BuildingsOn(game, prop); }}});
}

TEST_F(BadNumbers, TurnSlotsOutOfRange) {
  // ShowTurn returns nothing, so the lambda answers 0 and the test rests on the state and the
  // turn-panel count staying as they were.
  ExpectRefused("slot", {0, -1, 4, 32767, -32768}, {{"ShowTurn", [this](Integer slot) {
                                                       game.ShowTurn(slot);
                                                       return 0;
                                                     }}});
}

// A bill naming no player, a stray receiver or property, or a negative amount.
TEST_F(BadNumbers, BillsOutOfRange) {
  // The bad value lives in the bill itself, so the number ExpectRefused passes is ignored and the
  // list {0} just runs each bill once.
  const auto charging = [this](PlayerIndex payer, PlayerIndex to, PropIndex prop, Long amount) {
    return [=, this](Integer) { return game.Charge(PendingDebt{DebtReason::Rent, amount, payer, to, prop}); };
  };
  // Each bill differs from the base bill (payer 1, receiver 2, property 0, amount 10) in one field
  // only.
  ExpectRefused("bill", {0}, {{"payer", charging(0, 2, 0, 10)},
                              {"payer past the players", charging(4, 2, 0, 10)},
                              {"receiver", charging(1, 9, 0, 10)},
                              {"receiver below the pot", charging(1, -2, 0, 10)},
                              {"property", charging(1, 2, 29, 10)},
                              {"amount", charging(1, 2, 0, -10)}});
}

// A state as a damaged file could give it: refused whole, the game stays as it was.
TEST_F(BadNumbers, StatesOutOfRange) {
  const std::vector<std::pair<const char*, std::function<void(GameState&)>>> damage{
      {"a position off the board", [](GameState& s) { s.Players(1).Pos = 77; }},
      {"a building count", [](GameState& s) { s.Players(1).Owned(1).Houses = 9; }},
      {"an owned property off the board", [](GameState& s) { s.Players(1).Owned(3).PropNum = 40; }},
      {"a current player of none", [](GameState& s) { s.CurPlayer = 12; }},
      {"an asked player of none", [](GameState& s) { s.Waiting.Player = -3; }},
      {"an offer of no property", [](GameState& s) { s.OfferProp = 31; }},
      {"a winner of none", [](GameState& s) { s.Winner = 9; }},
      {"a debt to no player",
       [](GameState& s) {
         // The debt comes with player 1 asked to raise money, as a pending debt would be, leaving
         // receiver 7 as the damage under test.
         s.Debt = PendingDebt{DebtReason::Rent, 10, 1, 7, 0};
         s.Waiting = Pending{Decision::RaiseMoney, 1};
       }},
      {"a jail question for no player",
       [](GameState& s) {
         s.CurPlayer = 6;
         s.Waiting = Pending{Decision::JailChoice, 6};
       }},
  };
  for (const auto& [what, spoil] : damage) {
    // Only a copy is spoiled; the live game changes only if Restore accepts the copy.
    GameState damaged = game.State();
    spoil(damaged);
    const GameState before = game.State();
    EXPECT_FALSE(game.Restore(damaged)) << what;
    EXPECT_TRUE(game.State() == before) << what;
  }
  // The undamaged state restores, showing that the refusals above came from the damage and not
  // from Restore refusing everything.
  EXPECT_TRUE(game.Restore(game.State()));
}

// A building count no rule could have made: no rent is read past the table, and nothing
// is built or sold on the street or beside it.
TEST_F(BadNumbers, BuildingCountsOutOfRange) {
  // Sets the bad count, calls, then puts Houses back to 1; ExpectRefused took its snapshot before
  // the count was set, so its equality check also proves the count was restored and nothing else
  // moved.
  const auto onDovrel = [this](const std::function<long long()>& call) {
    return [this, call](Integer houses) {
      game.Players(1).Owned(1).Houses = houses;
      const long long answer = call();
      game.Players(1).Owned(1).Houses = 1;
      return answer;
    };
  };
  std::vector<std::pair<const char*, std::function<long long(Integer)>>> calls{
      {"RentFor", onDovrel([this] { return RentFor(game, 1); })}};
  // Four actions on entries 1 and 2 give eight ChangeBuildings calls; entry 2 checks that a bad
  // count on Dovrel does not let building or selling go ahead beside it.
  for (const Action action : {Action::BuyHouse, Action::BuyHotel, Action::SellHouse, Action::SellHotel}) {
    for (Integer entry : {1, 2}) {
      calls.emplace_back("ChangeBuildings", onDovrel([this, action, entry] {
                           return game.ChangeBuildings(action, 1, entry);
                         }));
    }
  }
  ExpectRefused("buildings", {-1, 6, 32767, -32768}, calls);
}

}  // namespace
}  // namespace deedhold::testing
