#pragma once

#include <optional>

#include "engine/Game.h"

// How the computer trades: swaps that complete a group on each side, cash for the last
// street of a group when the partner is a person, and the answer to a trade put to it.
namespace deedhold::strategy {

// The trade `player` proposes now, or nothing: first a swap in which each side gets the last
// street of one of its groups (the difference in price paid in cash), else, to a person,
// half as much again as the price for the last street of one of the player's groups.
// Only trades CanTrade allows; none that `declined` holds (proposals already turned down).
std::optional<TradeOffer> TradeToPropose(const modDeedhold& game, PlayerIndex player,
                                         const std::vector<TradeOffer>& declined);

// Whether the partner of `offer` accepts it: never when it completes a group of the
// proposer's without completing one of the partner's own; otherwise when what the partner
// gets is worth at least what it gives, and the cash it pays leaves its reserve.
bool AcceptsTrade(const modDeedhold& game, const TradeOffer& offer);

}  // namespace deedhold::strategy
