#pragma once

#include <string>

#include "engine/GameState.h"

namespace deedhold {

struct TokenOffset {
  Integer dx = 0;
  Integer dy = 0;
};

// Everything the rules need of the screen. The main window implements it; tests use a
// recording fake. No call waits for a person: when the rules need an answer they record
// the decision in the state and announce it with DecisionWaiting; the answer comes later
// as a call of one of the game's answering operations.
class TableInterface {
 public:
  virtual ~TableInterface() = default;

  // Dice: show `face` (1..6) on die 1 or 2; show or hide both doubles stars.
  virtual void ShowDieFace(int die, int face) = 0;
  virtual void ShowDoublesStars(bool shown) = 0;

  // Tokens. The offset of a player's token from the top-left of a space marker, in twips,
  // measured from the token's starting place on the window.
  virtual TokenOffset MeasureTokenOffset(PlayerIndex player) = 0;
  // Shows or hides token `player`; a shown token takes its picture and tool tip from the
  // player's record.
  virtual void SetUpToken(PlayerIndex player, bool shown) = 0;
  // Puts the token on the marker of `space` (0..40) plus the offset.
  virtual void MoveToken(PlayerIndex player, SpaceIndex space, Integer dx, Integer dy) = 0;

  // Waits `milliseconds` (0: none) while window events keep flowing. False means the
  // program is closing: the engine then abandons the roll at once.
  virtual bool Pause(int milliseconds) = 0;

  // Refreshes the turn panel (caption, picture, position text, pot) and the player panel.
  virtual void ShowTurnPanel() = 0;
  // Refreshes the player panel alone: within a turn, what its buttons may do has changed
  // (the dice began to roll, or the token stopped where a window waits).
  virtual void RefreshPlayerPanel() = 0;

  // A message joined the message line's queue: a still line starts moving at once.
  virtual void MarqueeWaiting() = 0;

  // The game has come to rest: state.Waiting names the decision and who is asked. Called
  // once per decision, after every other call of the operation that led to it. A window
  // that asks for the answer opens from a queued call, never from inside this one.
  virtual void DecisionWaiting(const GameState& state) = 0;
};

}  // namespace deedhold
