#pragma once

#include <string>

#include "engine/GameState.h"

namespace deedhold {

// How a token reaches a space: one step of a walk, which the table shows at the pace of the
// move animation, or put there at once (to jail, at the start of a game).
enum class TokenMove { Step, Put };

// What the rules tell the screen. The engine never waits on it: each call records what just
// happened, in order, and the table shows it at its own pace once the move that caused it
// has been applied and the game is at rest again. Tests use a recording fake.
class TableInterface {
 public:
  virtual ~TableInterface() = default;

  // The dice came to rest on these faces (1..6 each).
  virtual void DiceRolled(int die1, int die2) = 0;
  // Show or hide both doubles stars.
  virtual void ShowDoublesStars(bool shown) = 0;
  // Shows or hides token `player`; a shown token takes its picture from the player's record.
  virtual void SetUpToken(PlayerIndex player, bool shown) = 0;
  // Token `player` reached `space` (0..40).
  virtual void MoveToken(PlayerIndex player, SpaceIndex space, TokenMove how) = 0;
  // The turn panel (caption, picture, position text, pot) and the player panel are due for a refresh.
  virtual void ShowTurnPanel() = 0;
  // A message for the message line.
  virtual void Message(const std::string& text) = 0;
  // The game has come to rest: state.Waiting names the decision and who is asked. Called
  // once per decision, after every other call of the move that led to it.
  virtual void DecisionWaiting(const GameState& state) = 0;
};

}  // namespace deedhold
