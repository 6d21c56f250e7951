#pragma once

#include <bitset>
#include <string>

#include "engine/Game.h"

namespace deedhold::testing {

// Players by number, 1..8: a fixed set, cheap enough to check after every step of a game.
using PlayerSet = std::bitset<kMaxPlayers + 1>;

// Everything that must hold between any two steps of a game; an empty result means it does.
// It runs after every step of thousands of games, so it walks each table once, in place,
// counting in plain arrays (no calls per element even in a debug build). Buildings stand
// only where the rules let them: 0 to 5 on each street of a colour group owned whole, the
// streets of a group within one building of each other, none beside a mortgaged street.
inline std::string Inconsistency(const modDeedhold& game, const PlayerSet& bankrupt) {
  if (game.Props.size() != static_cast<std::size_t>(kNumProps)) return "the property table changed its size";
  constexpr std::size_t kGroups = 10;
  Integer owners[kNumProps + 1] = {};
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
    int members[kGroups + 1] = {};
    Integer fewest[kGroups + 1] = {}, most[kGroups + 1] = {};
    bool mortgaged[kGroups + 1] = {};
    for (const OwnedRec& e : p.Owned) {
      if (e.PropNum < 1 || e.PropNum > kNumProps || owners[static_cast<std::size_t>(e.PropNum)] != player) {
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
  for (std::size_t i = 1; i <= static_cast<std::size_t>(kNumProps); ++i) {
    if (listings[i] != (owners[i] != 0 ? 1 : 0)) {
      return "property " + std::to_string(i) + " is listed " + std::to_string(listings[i]) + " times";
    }
  }

  bool seen[kMaxPlayers + 1] = {};
  for (Integer slotHolder : game.TurnOrder) {
    if (slotHolder < 1 || slotHolder > game.NumPlayers) return "turn order names no player";
    const auto index = static_cast<std::size_t>(slotHolder);
    if (seen[index]) return "a player holds two turn slots";
    if (bankrupt[index]) return "a bankrupt player still holds a turn slot";
    seen[index] = true;
  }
  const bool currentPlays =
      game.CurPlayer >= 1 && game.CurPlayer <= kMaxPlayers && seen[static_cast<std::size_t>(game.CurPlayer)];
  if (game.Winner == 0 && !currentPlays) return "the current player holds no turn slot";
  return {};
}

}  // namespace deedhold::testing
