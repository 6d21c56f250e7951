#pragma once

#include <cstdint>

#include "engine/GameState.h"

// What the rules say about a game, read from its value alone: the windows, the computers
// and the rules themselves ask these. None changes the game. A player, property or entry
// out of range answers no, 0 or nothing owed.
namespace deedhold {

struct DebtFigures {
  Long Needed = 0;
  Long Cash = 0;
  Long Left = 0;  // never below 0
  bool CanPay = false;
};

// ---- Players and groups ----
// The turn slot `player` holds, or 0 for a player out of the turn order.
SlotIndex SlotOf(const GameState& game, PlayerIndex player);
bool OwnsGroup(const GameState& game, PlayerIndex player, Long group);
// How many members of `group` `player` owns (the title-deed marks and rents).
int CountOwnedInGroup(const GameState& game, PlayerIndex player, Long group);
// Entry `entry` of `player`'s list, or null when either number is out of range.
const OwnedRec* FindEntry(const GameState& game, PlayerIndex player, EntryIndex entry);
// The player's cash can take `amount` more.
bool CashCanTake(const GameState& game, PlayerIndex player, Long amount);

// ---- Money ----
// The rent `prop` charges now, with the last dice total for utilities.
Long RentFor(const GameState& game, PropIndex prop);
// Cash plus printed prices and buildings, in wide arithmetic so it cannot overflow.
std::int64_t TotalWorth(const GameState& game, PlayerIndex player);
// 10 % of the worth, halves to the even neighbour.
std::int64_t IncomeTaxPercent(const GameState& game, PlayerIndex player);
DebtFigures FindMoneyFigures(const GameState& game);
// The player the player panel shows and acts for: the payer while a debt waits in the
// raise-money window, otherwise the current player.
PlayerIndex PanelPlayer(const GameState& game);

// ---- Mortgages and buildings ----
// The entry is mortgaged and the cash covers its redemption price.
bool CanRedeem(const GameState& game, PlayerIndex player, EntryIndex entry);
// The entry is unmortgaged, no street of its group carries buildings, and the cash can take the loan.
bool CanMortgage(const GameState& game, PlayerIndex player, EntryIndex entry);
// Whether `action` fits entry `entry` of `player`'s list: a street of a group the player
// owns whole, built and sold evenly across the group, never beside a mortgaged street, and
// only selling while a debt waits. The bank's stock has no limit. When a player may act at
// all is the move's legality.
bool CanChangeBuildings(const GameState& game, BuildingAction action, PlayerIndex player, EntryIndex entry);
// Some street of `group` that `player` owns carries buildings.
bool GroupHasBuildings(const GameState& game, PlayerIndex player, Long group);
// The buildings on property `prop` (0..kMaxHouses, or kHotel); 0 while the bank holds it.
Integer BuildingsOn(const GameState& game, PropIndex prop);

// ---- Trades ----
// Whether `offer` may be proposed now, or the first reason it may not: the proposer is the
// player the dice or the raise-money window wait for; the partner is another player still
// in the game; each side gives only its own properties of groups without buildings, and
// cash from 0 to what it holds; something changes hands; and neither side's cash
// overflows with what it receives.
TradeCheck CanTrade(const GameState& game, const TradeOffer& offer);
// CanTrade's checks of what changes hands, leaving out whether the game waits for the proposer.
TradeCheck CheckTradeContents(const GameState& game, const TradeOffer& offer);

}  // namespace deedhold
