// The invariants of a game, checked after every operation in checked builds.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Game.h"

namespace deedhold {

namespace {

std::string CheckWaiting(const GameState& game) {
  const Pending& waiting = game.Waiting;
  const bool offer = waiting.Kind == Decision::Offer;
  if (offer != (game.OfferProp != 0) || offer != (game.OfferPlayer != 0)) return "an offer and the waiting decision disagree";
  if ((waiting.Kind == Decision::Auction) != game.CurrentAuction.has_value()) {
    return "an auction and the waiting decision disagree";
  }
  if ((waiting.Kind == Decision::RaiseMoney) != game.Debt.has_value()) return "a debt and the waiting decision disagree";
  if ((waiting.Kind == Decision::GameOver) != (game.Winner != 0)) return "the winner and the waiting decision disagree";
  if ((waiting.Kind == Decision::NoGame) != game.Players.empty()) return "the players and the waiting decision disagree";
  PlayerIndex asked = game.CurPlayer;
  switch (waiting.Kind) {
    case Decision::None:
    case Decision::NoGame:
    case Decision::Auction: asked = 0; break;
    case Decision::Offer: asked = game.OfferPlayer; break;
    case Decision::RaiseMoney: asked = game.Debt->intPayer; break;
    case Decision::GameOver: asked = game.Winner; break;
    case Decision::JailChoice:
      if (game.Players(game.CurPlayer).Pos != kJailCell) return "the jail question waits for a player outside the cell";
      break;
    case Decision::Roll:
    case Decision::IncomeTax:
    case Decision::Notice: break;
  }
  if (waiting.Player != asked) return "the waiting decision asks the wrong player";
  return {};
}

}  // namespace

// It runs after every operation of thousands of games in the test builds, so it walks each
// table once, in place, counting in plain arrays.
std::string CheckConsistency(const GameState& game) {
  if (std::string why = CheckWaiting(game); !why.empty()) return why;
  if (game.NumPlayers != static_cast<Integer>(game.Players.size())) return "NumPlayers differs from the players";
  if (game.Props.size() != static_cast<std::size_t>(kNumProps) && !game.Players.empty()) {
    return "the property table changed its size";
  }
  constexpr std::size_t kGroups = 10;
  PlayerIndex owners[kNumProps + 1] = {};
  std::size_t groupOf[kNumProps + 1] = {};
  std::size_t prop = 0;
  for (const PropertyRec& record : game.Props) {
    if (record.Owner < 0 || record.Owner > game.NumPlayers) return "property " + std::to_string(prop + 1) + " has a stray owner";
    if (record.Group < 1 || record.Group > static_cast<Long>(kGroups)) return record.Name + " has no group";
    owners[++prop] = record.Owner;
    groupOf[prop] = static_cast<std::size_t>(record.Group);
  }

  std::int64_t money = game.FreeParkingCash + game.BankLedger;
  int listings[kNumProps + 1] = {};
  Integer player = 0;
  for (const PlayerRec& p : game.Players) {
    ++player;
    money += p.Cash;
    if (p.Cash < 0) return p.Name + " has negative cash";
    if (p.NumOwned != static_cast<Integer>(p.Owned.size())) return p.Name + ": NumOwned differs from the list";
    if (p.Bankrupt && p.NumOwned != 0) return p.Name + " is bankrupt but owns property";
    int members[kGroups + 1] = {};
    Integer fewest[kGroups + 1] = {}, most[kGroups + 1] = {};
    bool mortgaged[kGroups + 1] = {};
    for (const OwnedRec& e : p.Owned) {
      if (e.PropNum < 1 || e.PropNum > static_cast<Integer>(prop) || owners[static_cast<std::size_t>(e.PropNum)] != player) {
        return p.Name + " lists a property owned by someone else";
      }
      ++listings[static_cast<std::size_t>(e.PropNum)];
      if (e.Houses < 0 || e.Houses > kHotel) return e.Name + " has " + std::to_string(e.Houses) + " buildings";
      const std::size_t group = groupOf[static_cast<std::size_t>(e.PropNum)];
      fewest[group] = members[group] == 0 || e.Houses < fewest[group] ? e.Houses : fewest[group];
      most[group] = e.Houses > most[group] ? e.Houses : most[group];
      mortgaged[group] = mortgaged[group] || e.Mortgaged;
      ++members[group];
    }
    for (std::size_t group = 1; group <= kGroups; ++group) {
      if (most[group] == 0) continue;
      const std::string where = p.Name + "'s group " + std::to_string(group);
      if (group == static_cast<std::size_t>(kUtilities) || group == static_cast<std::size_t>(kRailroads) ||
          members[group] < GroupSizeForDeedhold(static_cast<Long>(group))) {
        return where + " has buildings but is no complete colour group";
      }
      if (most[group] - fewest[group] > 1) return where + " is built unevenly";
      if (mortgaged[group]) return where + " has buildings beside a mortgage";
    }
  }
  if (money != kStartingCash * game.NumPlayers) return "money created or lost: " + std::to_string(money);
  if (game.FreeParkingCash < 0) return "negative pot";
  for (std::size_t i = 1; i <= prop; ++i) {
    if (listings[i] != (owners[i] != 0 ? 1 : 0)) {
      return "property " + std::to_string(i) + " is listed " + std::to_string(listings[i]) + " times";
    }
  }

  bool seen[kMaxPlayers + 1] = {};
  for (PlayerIndex slotHolder : game.TurnOrder) {
    if (slotHolder < 1 || slotHolder > game.NumPlayers) return "turn order names no player";
    const auto index = static_cast<std::size_t>(slotHolder);
    if (seen[index]) return "a player holds two turn slots";
    if (game.Players(slotHolder).Bankrupt) return "a bankrupt player still holds a turn slot";
    seen[index] = true;
  }
  for (Integer p = 1; p <= game.NumPlayers; ++p) {
    if (!game.Players(p).Bankrupt && !seen[static_cast<std::size_t>(p)]) return game.Players(p).Name + " lost the turn slot";
  }
  const bool currentPlays =
      game.CurPlayer >= 1 && game.CurPlayer <= kMaxPlayers && seen[static_cast<std::size_t>(game.CurPlayer)];
  if (!game.Players.empty() && game.Winner == 0 && !currentPlays) return "the current player holds no turn slot";
  return {};
}

void AssertConsistent(const GameState& game) {
  const std::string why = CheckConsistency(game);
  if (why.empty()) return;
  std::fprintf(stderr, "deedhold: inconsistent game: %s\n", why.c_str());
  std::abort();
}

}  // namespace deedhold
