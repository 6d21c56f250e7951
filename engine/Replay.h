#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Move.h"
#include "engine/Random.h"

namespace deedhold {

// The game a list of moves makes from `start` with the dice in `dice`: every move applied in
// order through the one door, as it was when played. Empty when a move is refused, with
// `refusal` (if given) saying which and why.
std::optional<GameState> Replay(const GameState& start, const GameDice::State& dice, const std::vector<Move>& moves,
                                std::string* refusal = nullptr);

}  // namespace deedhold
