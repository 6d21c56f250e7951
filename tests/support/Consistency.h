#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/Game.h"

namespace deedhold::testing {

// Buildings stand only where the rules let them: 0 to 5 on a street of a group owned whole,
// the streets of a group within one building of each other, none beside a mortgaged street.
inline std::string BuildingInconsistency(const modDeedhold& game) {
  constexpr std::size_t kGroups = 11;  // group numbers 1..10
  for (Integer player = 1; player <= game.NumPlayers; ++player) {
    std::array<Integer, kGroups> fewest{}, most{};
    std::array<bool, kGroups> mortgaged{}, seen{};
    for (const OwnedRec& e : game.Players(player).Owned) {
      const PropertyRec& prop = game.Props(e.PropNum);
      const auto group = static_cast<std::size_t>(prop.Group);
      if (e.Houses < 0 || e.Houses > kHotel) return e.Name + " has " + std::to_string(e.Houses) + " buildings";
      if (e.Houses > 0 && (!IsStreet(prop) || !game.OwnsGroup(player, prop.Group))) {
        return e.Name + " has buildings outside a complete colour group";
      }
      fewest[group] = seen[group] ? std::min(fewest[group], e.Houses) : e.Houses;
      most[group] = std::max(most[group], e.Houses);
      mortgaged[group] = mortgaged[group] || e.Mortgaged;
      seen[group] = true;
    }
    for (std::size_t group = 1; group < kGroups; ++group) {
      if (most[group] - fewest[group] > 1) return "uneven buildings in group " + std::to_string(group);
      if (most[group] > 0 && mortgaged[group]) return "buildings in group " + std::to_string(group) + " beside a mortgage";
    }
  }
  return {};
}

// Everything that must hold between any two steps of a game; an empty result means it does.
inline std::string Inconsistency(const modDeedhold& game, const std::set<Integer>& bankrupt) {
  std::int64_t money = game.FreeParkingCash + game.BankLedger;
  for (const PlayerRec& p : game.Players) {
    money += p.Cash;
    if (p.Cash < 0) return p.Name + " has negative cash";
    if (p.NumOwned != static_cast<Integer>(p.Owned.size())) return p.Name + ": NumOwned differs from the list";
  }
  if (money != kStartingCash * game.NumPlayers) return "money created or lost: " + std::to_string(money);
  if (game.FreeParkingCash < 0) return "negative pot";

  std::array<int, kNumProps + 1> listings{};
  for (Integer player = 1; player <= game.NumPlayers; ++player) {
    for (const OwnedRec& e : game.Players(player).Owned) {
      if (!game.Props.contains(e.PropNum) || game.Props(e.PropNum).Owner != player) {
        return game.Players(player).Name + " lists a property owned by someone else";
      }
      ++listings[static_cast<std::size_t>(e.PropNum)];
    }
  }
  for (int prop = 1; prop <= kNumProps; ++prop) {
    const Integer owner = game.Props(prop).Owner;
    if (owner < 0 || owner > game.NumPlayers) return "property " + std::to_string(prop) + " has a stray owner";
    if (listings[static_cast<std::size_t>(prop)] != (owner != 0 ? 1 : 0)) {
      return "property " + std::to_string(prop) + " is listed " + std::to_string(listings[static_cast<std::size_t>(prop)]) + " times";
    }
  }

  std::set<Integer> seen;
  for (Integer player : game.TurnOrder) {
    if (player < 1 || player > game.NumPlayers) return "turn order names no player";
    if (!seen.insert(player).second) return "a player holds two turn slots";
    if (bankrupt.count(player)) return "a bankrupt player still holds a turn slot";
  }
  if (game.Winner == 0 && !seen.count(game.CurPlayer)) return "the current player holds no turn slot";
  return BuildingInconsistency(game);
}

}  // namespace deedhold::testing
