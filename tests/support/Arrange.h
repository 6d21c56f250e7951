#pragma once

#include "engine/Game.h"

// Setting up a position directly, for tests that start from it rather than play to it.
namespace deedhold::testing {

// Gives `prop` to `player` as a purchase would, without moving money.
inline void ArrangeOwner(modDeedhold& game, Integer player, Integer prop) {
  PlayerRec& owner = game.Players(player);
  owner.Owned.push_back(OwnedRec{game.Props(prop).Name, 0, prop, false});
  owner.NumOwned = static_cast<Integer>(owner.Owned.size());
  game.Props(prop).Owner = player;
}

// Sets a player's cash; the bank gives or takes the difference, so the money still adds up.
inline void ArrangeCash(modDeedhold& game, Integer player, Long cash) {
  game.BankLedger += game.Players(player).Cash - cash;
  game.Players(player).Cash = cash;
}

// Sets the free parking pot; the bank gives or takes the difference.
inline void ArrangePot(modDeedhold& game, Integer pot) {
  game.BankLedger += game.FreeParkingCash - pot;
  game.FreeParkingCash = pot;
}

}  // namespace deedhold::testing
