#pragma once

#include <QByteArray>
#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Move.h"
#include "engine/Random.h"
#include "engine/TableState.h"
#include "engine/Texts.h"

namespace deedhold::saves {

// The file format: JSON holding this name and version beside the game.
inline constexpr const char* kFormatName = "deedhold-game";
inline constexpr int kFormatVersion = 2;
inline constexpr const char* kFileSuffix = "deedhold";

// When a game began and when it was last played.
struct SaveStamps {
  QDateTime Started;
  QDateTime LastPlayed;
};

// Everything a saved game holds: the rules' value, the dice's state, the table's state, and
// the game as it began with the moves applied since, from which it can be played again.
struct SavedGame {
  GameState State;
  GameDice::State Dice{};
  TableState Table;
  // Absent in files written before the moves were kept: such a game cannot be replayed.
  std::optional<GameState> Start;
  GameDice::State StartDice{};
  std::vector<Move> Moves;
  bool operator==(const SavedGame&) const = default;
};

// The game as the file holds it. Readable, with the board's fixed data left out: the file
// names each property by its number.
QByteArray WriteSave(const SavedGame& game, const SaveStamps& stamps);

// A file's game, checked completely (every value's kind and range, then every rule that ties
// the values together) before anything of it is handed out; or why there is none.
struct LoadedSave {
  std::optional<SavedGame> Game;
  SaveStamps Stamps;
  texts::SaveProblem Problem = texts::SaveProblem::NotReadable;
  std::string Detail;
};
LoadedSave ReadSave(const QByteArray& bytes);

}  // namespace deedhold::saves
