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
  // All zero in a file written before the dice were kept: the host seeds them afresh.
  GameDice::State Dice{};
  TableState Table;
  // Absent in a file written before the moves were kept, which has no moves either: such a
  // game cannot be replayed.
  std::optional<GameState> Start;
  GameDice::State StartDice{};
  std::vector<Move> Moves;
  bool operator==(const SavedGame&) const = default;
};

// The game as the file holds it: readable JSON, with the board's fixed data left out (the
// file names each property by its number). Beside the format's name, its version and the
// two stamps, the top level holds the rules' value field by field ("players", "owners",
// "waiting", ...), "dice" (the four words of the dice's state as 16 hexadecimal digits
// each, since a JSON number cannot hold 64 bits exactly), "table" (the animations, the
// message line and its queue), and, when the game has its history, "start" (the game as it
// began, in the same fields, with its own "dice") and "moves" (one short text per move, as
// MoveRecord writes it).
QByteArray WriteSave(const SavedGame& game, const SaveStamps& stamps);

// A file's game, checked completely (every value's kind and range, then every rule that ties
// the values together, in the game and in its start) before anything of it is handed out; or
// why there is none. A file of version 1 still loads: its animation and message-line options
// and its message queue go to the table's state, and its tokens' offsets are checked and
// dropped. An auction that was running comes back paused, as its pause button leaves it,
// since nobody was at the keyboard when the program closed; a game with its moves records
// that pause as one more move of the table's, so that the moves still replay to the game.
struct LoadedSave {
  std::optional<SavedGame> Game;
  SaveStamps Stamps;
  texts::SaveProblem Problem = texts::SaveProblem::NotReadable;
  std::string Detail;
};
LoadedSave ReadSave(const QByteArray& bytes);

}  // namespace deedhold::saves
