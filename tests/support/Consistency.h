#pragma once

#include <bitset>
#include <string>

#include "engine/Game.h"

namespace deedhold::testing {

// Players by number, 1..8: a fixed set, cheap enough to check after every step of a game.
using PlayerSet = std::bitset<kMaxPlayers + 1>;

// Everything that must hold between any two steps of a game; an empty result means it does.
// It runs after every step of thousands of games, so it walks each table once, in place,
// counting in plain arrays (no calls per element even in a debug build).
inline std::string Inconsistency(const modDeedhold& game, const PlayerSet& bankrupt) {
  if (game.Props.size() != static_cast<std::size_t>(kNumProps)) return "the property table changed its size";
  Integer owners[kNumProps + 1] = {};
  std::size_t prop = 0;
  for (const PropertyRec& record : game.Props) {
    if (record.Owner < 0 || record.Owner > game.NumPlayers) return "property " + std::to_string(prop + 1) + " has a stray owner";
    owners[++prop] = record.Owner;
  }

  std::int64_t money = game.FreeParkingCash + game.BankLedger;
  int listings[kNumProps + 1] = {};
  Integer player = 0;
  for (const PlayerRec& p : game.Players) {
    ++player;
    money += p.Cash;
    if (p.Cash < 0) return p.Name + " has negative cash";
    if (p.NumOwned != static_cast<Integer>(p.Owned.size())) return p.Name + ": NumOwned differs from the list";
    for (const OwnedRec& e : p.Owned) {
      if (e.PropNum < 1 || e.PropNum > kNumProps || owners[static_cast<std::size_t>(e.PropNum)] != player) {
        return p.Name + " lists a property owned by someone else";
      }
      ++listings[static_cast<std::size_t>(e.PropNum)];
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
