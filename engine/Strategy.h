#pragma once

#include <optional>

#include "engine/Game.h"

// How the computer plays a seat. Every function reads only what any player sees on the
// table (the const game: holdings, cash, buildings, the auction's bids), never the dice
// to come, and answers one question; none changes the game.
namespace deedhold::strategy {

// The least cash a computer keeps in hand outside a debt.
inline constexpr Long kBaseReserve = 50;
// A utility's rent is figured at the most likely dice total.
inline constexpr Long kTypicalDiceTotal = 7;

// Cash `player` keeps in hand: kBaseReserve plus the highest rent any opponent's property
// charges now, so the reserve grows as the board is built on.
Long Reserve(const modDeedhold& game, PlayerIndex player);

// Whether `player` buys `prop` at its price: when the reserve stays in hand, or down to
// kBaseReserve when the purchase completes one of the player's groups.
bool Buys(const modDeedhold& game, PlayerIndex player, PropIndex prop);

// Buying `prop` would give `player` the whole of its colour group.
bool CompletesGroup(const modDeedhold& game, PlayerIndex player, PropIndex prop);

// What `prop` is worth to `player`: its price, raised when it completes or adds to one of
// the player's groups, or keeps an opponent from completing one.
Long Worth(const modDeedhold& game, PlayerIndex player, PropIndex prop);
// The cash `player` may spend on `prop`: all above the reserve, or above kBaseReserve when
// the property completes one of the player's groups. Below 0 when there is none.
Long SpareCash(const modDeedhold& game, PlayerIndex player, PropIndex prop);
// The highest bid `player` makes for `prop`: its worth, within the spare cash.
Long BidCeiling(const modDeedhold& game, PlayerIndex player, PropIndex prop);

// The cheaper of the two taxes; the flat one when they are equal.
IncomeTaxChoice TaxChoice(const modDeedhold& game, PlayerIndex player);

// Pays the jail fee while much of the board is still for sale (getting round matters) and
// the fee leaves the reserve; later, tries for doubles (the cell keeps it from rents).
inline constexpr int kEarlyGameUnowned = 12;
JailChoice JailAnswer(const modDeedhold& game, PlayerIndex player);

// One change to a player's holdings, as the player panel makes it.
struct HoldingStep {
  enum class Kind { Building, Mortgage, Redeem };
  Kind What = Kind::Building;
  BuildingAction Action = BuildingAction::BuyHouse;  // for Kind::Building
  EntryIndex Entry = 0;                               // in the player's Owned list
  bool operator==(const HoldingStep&) const = default;
};

// The next step to raise money for the waiting debt of `debtor`: first a mortgage outside
// the complete groups (rent is charged on a mortgaged property all the same), then a
// building sold (the most built street first, so the groups come down evenly), then a
// mortgage in a complete group; among mortgages, the least rent first. Nothing when the
// debt is covered, or when nothing is left to sell or mortgage.
std::optional<HoldingStep> NextRaise(const modDeedhold& game, PlayerIndex debtor);

// The next house or hotel `player` builds while the reserve stays in hand: the one that
// adds the most rent for its cost. Nothing when none fits.
std::optional<HoldingStep> NextBuild(const modDeedhold& game, PlayerIndex player);

// Cash beyond the reserve that counts as rich enough to lift a mortgage.
inline constexpr Long kRedeemCushion = 300;
// The next mortgage `player` lifts when rich: streets of complete groups first, then the
// rest by the rent they bring. Nothing when none fits.
std::optional<HoldingStep> NextRedeem(const modDeedhold& game, PlayerIndex player);

}  // namespace deedhold::strategy
