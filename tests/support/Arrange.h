#pragma once

#include <cstdlib>

#include "engine/Game.h"

// Setting up a position directly, for tests that start from it rather than play to it.
namespace deedhold::testing {

// Gives `prop` to `player` as a purchase would, without moving money.
inline void ArrangeOwner(GameState& game, PlayerIndex player, PropIndex prop) {
  PlayerRec& owner = game.Players(player);
  owner.Owned.push_back(OwnedRec{game.Props(prop).Name, 0, prop, false});
  owner.NumOwned = static_cast<Integer>(owner.Owned.size());
  game.Props(prop).Owner = player;
}

// Sets a player's cash; the bank gives or takes the difference, so the money still adds up.
inline void ArrangeCash(GameState& game, PlayerIndex player, Long cash) {
  game.BankLedger += game.Players(player).Cash - cash;
  game.Players(player).Cash = cash;
}

// Mortgages `player`'s entry `entry` as the rules do, the bank paying its mortgage value,
// whoever's turn it is.
inline void ArrangeMortgage(GameState& game, PlayerIndex player, EntryIndex entry) {
  OwnedRec& owned = game.Players(player).Owned(entry);
  owned.Mortgaged = true;
  ArrangeCash(game, player, game.Players(player).Cash + MortgageValue(game.Props(owned.PropNum)));
}

// Sets the free parking pot; the bank gives or takes the difference.
inline void ArrangePot(GameState& game, Integer pot) {
  game.BankLedger += game.FreeParkingCash - pot;
  game.FreeParkingCash = pot;
}

// A payment of `amount` from `payer` to `to` (a player, kToBank or kToPot) that the payer
// cannot cover: it waits in the raise-money window.
inline void ArrangeDebt(modDeedhold& game, PlayerIndex payer, Long amount, PlayerIndex to) {
  if (game.Players(payer).Cash >= amount) std::abort();  // the arrangement would pay at once
  game.Charge(PendingDebt{DebtReason::IncomeTax, amount, payer, to, 0});
}

}  // namespace deedhold::testing
