/*
 * Replays a move list on a fresh engine whose dice come from a saved state and whose table ignores
 * every call. The result is the game state alone, or a refusal that names the first move the rules
 * reject.
 */
#include "engine/Replay.h"

#include "engine/Game.h"

namespace deedhold {

namespace {

// A replay shows nothing.
class NoTable final : public TableInterface {
 public:
  void DiceRolled(int, int) override {}
  void ShowDoublesStars(bool) override {}
  void SetUpToken(PlayerIndex, bool) override {}
  void MoveToken(PlayerIndex, SpaceIndex, TokenMove) override {}
  void ShowTurnPanel() override {}
  void Message(const std::string&) override {}
  void DecisionWaiting(const GameState&) override {}
};

}  // namespace

std::optional<GameState> Replay(const GameState& start, const GameDice::State& dice, const std::vector<Move>& moves,
                                std::string* refusal) {
  NoTable table;
  GameDice replayed;
  modDeedhold game(table, replayed);
  // Both the dice state and the start must be accepted. A refused dice state stops here before the
  // start is tried.
  if (!replayed.Restore(dice) || !game.Restore(start)) {
    if (refusal != nullptr) *refusal = "the game's start is not sound";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (std::string why = game.Apply(moves[i]); !why.empty()) {
      // Moves are counted from 1, so a refusal of the third move reads "move 3: " followed by the
      // engine's reason.
      if (refusal != nullptr) *refusal = "move " + std::to_string(i + 1) + ": " + why;
      return std::nullopt;
    }
  }
  return game.State();
}

}  // namespace deedhold
