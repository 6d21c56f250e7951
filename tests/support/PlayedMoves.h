#pragma once

#include <string>
#include <vector>

#include "engine/Game.h"

namespace deedhold::testing {

// Where a seat's moves come from: the computers for a computer's seat, else a window.
inline MoveSource SeatOf(const GameState& game, PlayerIndex player) {
  return game.Players.contains(player) && game.Players(player).Computer ? MoveSource::Computer : MoveSource::Person;
}

// A game's history as a test plays it: the game as it began, the dice's state then, and every
// move the rules took since, so that the game can be saved with its moves and replayed.
class PlayedMoves {
 public:
  // The game begins here; whatever was played before is forgotten.
  void Begin(const GameState& start, const GameDice::State& dice) {
    start_ = start;
    startDice_ = dice;
    moves_.clear();
  }

  // Applies `move` to `game`: empty when the rules took it, and then it joins the moves
  // played; otherwise why not, and nothing changed.
  std::string Apply(modDeedhold& game, const Move& move) {
    std::string refusal = game.Apply(move);
    if (refusal.empty()) moves_.push_back(move);
    return refusal;
  }

  const GameState& Start() const { return start_; }
  const GameDice::State& StartDice() const { return startDice_; }
  const std::vector<Move>& Moves() const { return moves_; }

 private:
  GameState start_;
  GameDice::State startDice_{};
  std::vector<Move> moves_;
};

}  // namespace deedhold::testing
