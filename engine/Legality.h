#pragma once

#include <string>

#include "engine/GameState.h"
#include "engine/Move.h"

namespace deedhold {

// Whether `move` may be applied to `game` now: empty when it may, otherwise why not, in a
// player's words ("not Ann's turn to answer", "the game is not at rest"). Who acts is part
// of the rule: the player the decision waits for (any bidder still in an auction; the
// panel's player for a change to holdings), from the computers exactly when the seat is a
// computer's, and the auction's count from the clock alone.
std::string Legality(const GameState& game, const Move& move);

}  // namespace deedhold
