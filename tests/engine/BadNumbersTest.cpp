// Numbers out of range, as a damaged file or a careless caller would pass them: every public
// operation refuses them and changes nothing, and every query answers no.
#include <functional>

#include "tests/engine/GameFixture.h"
#include "tests/support/Digest.h"

namespace deedhold::testing {
namespace {

using Action = BuildingAction;

class BadNumbers : public GameFixture {
 protected:
  // A's Dovrel and Quenby Avenue with a house each, and Tarrow Railroad mortgaged.
  void SetUp() override {
    Start(3);
    for (Integer prop : {1, 2, 3}) Own(1, prop);
    game.Players(1).Owned(1).Houses = 1;
    game.Players(1).Owned(2).Houses = 1;
    game.Players(1).Owned(3).Mortgaged = true;
  }

  std::uint64_t Digest() const {
    StateDigest digest;
    digest.Add(game, table.Notices);
    digest.Add(game.TurnState);
    digest.Add(game.BankLedger);
    digest.Add(table.TurnPanelShows);
    return digest.Value();
  }

  // Each call, given one bad number, answers 0 (false, nothing, no rent).
  void ExpectRefused(const char* kind, const std::vector<Integer>& bad,
                     const std::vector<std::pair<const char*, std::function<long long(Integer)>>>& calls) {
    for (const auto& [what, call] : calls) {
      for (Integer number : bad) {
        const std::uint64_t before = Digest();
        EXPECT_EQ(call(number), 0) << what << " with " << kind << " " << number;
        EXPECT_EQ(Digest(), before) << what << " with " << kind << " " << number;
      }
    }
  }

  const std::vector<Integer> kBadPlayers{0, -1, 4, 9, 32767, -32768};
  const std::vector<Integer> kBadEntries{0, -1, 4, 32767, -32768};
  const std::vector<Integer> kBadProps{0, -1, 29, 32767, -32768};
};

TEST_F(BadNumbers, PlayersOutOfRange) {
  ExpectRefused("player", kBadPlayers,
                {{"Mortgage", [this](Integer p) { return game.Mortgage(p, 1); }},
                 {"Redeem", [this](Integer p) { return game.Redeem(p, 3); }},
                 {"CanMortgage", [this](Integer p) { return game.CanMortgage(p, 1); }},
                 {"CanRedeem", [this](Integer p) { return game.CanRedeem(p, 3); }},
                 {"ChangeBuildings", [this](Integer p) { return game.ChangeBuildings(Action::SellHouse, p, 1); }},
                 {"CanChangeBuildings", [this](Integer p) { return game.CanChangeBuildings(Action::BuyHouse, p, 1); }},
                 {"GroupHasBuildings", [this](Integer p) { return game.GroupHasBuildings(p, 1); }},
                 {"OwnsGroup", [this](Integer p) { return game.OwnsGroup(p, 1); }},
                 {"CountOwnedInGroup", [this](Integer p) { return game.CountOwnedInGroup(p, 1); }},
                 {"TotalWorth", [this](Integer p) { return game.TotalWorth(p); }},
                 {"IncomeTaxPercent", [this](Integer p) { return game.IncomeTaxPercent(p); }}});
}

TEST_F(BadNumbers, EntriesOutOfRange) {
  ExpectRefused("entry", kBadEntries,
                {{"Mortgage", [this](Integer e) { return game.Mortgage(1, e); }},
                 {"Redeem", [this](Integer e) { return game.Redeem(1, e); }},
                 {"CanMortgage", [this](Integer e) { return game.CanMortgage(1, e); }},
                 {"CanRedeem", [this](Integer e) { return game.CanRedeem(1, e); }},
                 {"ChangeBuildings", [this](Integer e) { return game.ChangeBuildings(Action::SellHouse, 1, e); }},
                 {"CanChangeBuildings", [this](Integer e) { return game.CanChangeBuildings(Action::BuyHouse, 1, e); }}});
}

TEST_F(BadNumbers, PropertiesOutOfRange) {
  ExpectRefused("property", kBadProps,
                {{"RentFor", [this](Integer prop) { return game.RentFor(prop); }},
                 {"BuildingsOn", [this](Integer prop) { return game.BuildingsOn(prop); }}});
}

TEST_F(BadNumbers, TurnSlotsOutOfRange) {
  ExpectRefused("slot", {0, -1, 4, 32767, -32768}, {{"ShowTurn", [this](Integer slot) {
                                                       game.ShowTurn(slot);
                                                       return 0;
                                                     }}});
}

// A building count no rule could have made: no rent is read past the table, and nothing
// is built or sold on the street or beside it.
TEST_F(BadNumbers, BuildingCountsOutOfRange) {
  const auto onDovrel = [this](const std::function<long long()>& call) {
    return [this, call](Integer houses) {
      game.Players(1).Owned(1).Houses = houses;
      const long long answer = call();
      game.Players(1).Owned(1).Houses = 1;
      return answer;
    };
  };
  std::vector<std::pair<const char*, std::function<long long(Integer)>>> calls{
      {"RentFor", onDovrel([this] { return game.RentFor(1); })}};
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
