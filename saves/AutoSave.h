#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "engine/GameState.h"
#include "saves/SaveWriter.h"

namespace deedhold::saves {

class GameKeeper;

// Keeps the game in play saved: at once whenever a decision waits, and whenever the game
// changed while it waited (a mortgage, a building, a bid, an option) as soon as the program
// has handled the events at hand. The game is put into its file's form at once; the file
// reaches the disk on a thread of its own, so the game never waits for the disk. A game that is not at rest (the dice roll, a token moves)
// is never saved, so a game closed meanwhile resumes before that roll. The message line's
// queue, which empties as the line scrolls, is saved with every other change but does not
// itself call for a save.
class AutoSave final : public QObject {
  Q_OBJECT
 public:
  // `report` shows a save's failure on the message line, each failure once.
  AutoSave(GameKeeper& keeper, const GameState& game, std::function<void(const std::string&)> report);

  // Saves the game now, if it is at rest: a decision waits, or the program closes.
  void SaveNow();

 private:
  void Idle();

  GameKeeper& keeper_;
  const GameState& game_;
  std::function<void(const std::string&)> report_;
  void Report(std::string problem);

  std::optional<GameState> saved_;
  std::string lastProblem_;
  SaveWriter writer_;  // last: its thread reports to this object while it lives
};

}  // namespace deedhold::saves
