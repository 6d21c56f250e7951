#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "saves/SaveFormat.h"
#include "saves/SaveWriter.h"

namespace deedhold::saves {

class GameKeeper;

// Keeps the game in play saved: its host hands it the game at every rest, once for each move
// it applies. The game is put into its file's form at once; the file reaches the disk on a
// thread of its own, so the game never waits for the disk. A game that is not at rest (or
// not begun) is never saved: no file of it could be resumed.
class AutoSave final : public QObject {
  Q_OBJECT
 public:
  // `report` shows a save's failure on the message line, each failure once.
  AutoSave(GameKeeper& keeper, std::function<void(const std::string&)> report);

  void Save(const SavedGame& game);

 private:
  void Report(std::string problem);

  GameKeeper& keeper_;
  std::function<void(const std::string&)> report_;
  std::string lastProblem_;
  SaveWriter writer_;  // last: its thread reports to this object while it lives
};

}  // namespace deedhold::saves
