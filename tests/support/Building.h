#pragma once

#include "engine/Game.h"
#include "tests/support/Arrange.h"
#include "tests/support/PlayedMoves.h"

namespace deedhold::testing {

// Round after round, one building on every street of `player` that may take one, so the
// groups rise evenly until `reserve` would be touched. Each building is a move handed to
// `apply`, which says whether the rules took it. Returns how many were bought.
template <class ApplyMove>
int BuildWhileAffordable(const GameState& game, PlayerIndex player, Long reserve, ApplyMove apply) {
  const PlayerRec& p = game.Players(player);
  int bought = 0;
  for (bool built = true; built;) {
    built = false;
    for (EntryIndex entry = 1; entry <= p.NumOwned; ++entry) {
      if (p.Cash - game.Props(p.Owned(entry).PropNum).HouseCost < reserve) continue;
      if (apply(BuildMove(BuildingAction::BuyHouse, player, entry, SeatOf(game, player))) ||
          apply(BuildMove(BuildingAction::BuyHotel, player, entry, SeatOf(game, player)))) {
        built = true;
        ++bought;
      }
    }
  }
  return bought;
}

// The same, each move applied to `game` at once.
inline int BuildWhileAffordable(modDeedhold& game, PlayerIndex player, Long reserve) {
  return BuildWhileAffordable(game.State(), player, reserve, [&game](const Move& move) { return game.Apply(move).empty(); });
}

// Deals every colour group whole to players 1..`players` in turn, as if each had bought
// them, without moving money.
inline void DealColourGroups(modDeedhold& game, Integer players) {
  for (Long group = 1; group <= 8; ++group) {
    for (PropIndex prop : GroupMembers(game.Props, group)) {
      ArrangeOwner(game, static_cast<Integer>(1 + (group - 1) % players), prop);
    }
  }
}

}  // namespace deedhold::testing
