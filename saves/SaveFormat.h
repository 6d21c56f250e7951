#pragma once

#include <QByteArray>
#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Texts.h"

namespace deedhold::saves {

// The file format: JSON holding this name and version beside the game.
inline constexpr const char* kFormatName = "deedhold-game";
inline constexpr int kFormatVersion = 1;
inline constexpr const char* kFileSuffix = "deedhold";

// When a game began and when it was last played.
struct SaveStamps {
  QDateTime Started;
  QDateTime LastPlayed;
};

// The game as the file holds it. Readable, with the board's fixed data left out: the file
// names each property by its number.
QByteArray WriteSave(const GameState& state, const SaveStamps& stamps);

// A file's game, checked completely (every value's kind and range, then every rule that ties
// the values together) before anything of it is handed out; or why there is none.
struct LoadedSave {
  std::optional<GameState> State;
  SaveStamps Stamps;
  texts::SaveProblem Problem = texts::SaveProblem::NotReadable;
  std::string Detail;
};
LoadedSave ReadSave(const QByteArray& bytes);

}  // namespace deedhold::saves
