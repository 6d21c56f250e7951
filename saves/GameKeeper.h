#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "saves/SaveFormat.h"

namespace deedhold::saves {

class GameLock;

// The folder where this user's games are kept: "games" in the program's data folder.
QString GamesFolder();

// The message saying that the game could not be written to `path`, and the system's reason.
std::string WriteFailure(const QString& path, const QString& failure);

// A game file as the lists show it.
struct GameListing {
  QString Path;
  QDateTime LastPlayed;  // the file's own time when it is damaged
  std::vector<std::string> Players;
  std::string Waiting;  // whose turn it is, or who won
  bool Finished = false;
  // Empty for a sound file; otherwise the message saying what is wrong with it.
  std::string Damage;
};

// A save to be written: the bytes and their file, or the message saying why there is none.
struct SaveJob {
  QString Path;
  QByteArray Bytes;
  std::string Problem;
};

// A game read back for resuming, or the message saying why it cannot be.
struct Resumable {
  std::optional<SavedGame> Game;
  std::string Problem;
};

// Keeps the game in play on disk: one file per game in the games folder, written whole at
// every rest, locked while this program plays it. Also lists, resumes and deletes the
// folder's games.
class GameKeeper {
 public:
  explicit GameKeeper(QString folder);
  ~GameKeeper();
  GameKeeper(const GameKeeper&) = delete;
  GameKeeper& operator=(const GameKeeper&) = delete;

  const QString& Folder() const { return folder_; }
  // The file of the game in play; empty before a game has begun or been resumed.
  const QString& CurrentPath() const { return path_; }

  // Every game file of the folder, sound or damaged, the most recently played first.
  std::vector<GameListing> List() const;

  // A new game begins. It gets its own file at its first save; the previous game's file
  // stays as it was, free for another program.
  void BeginNew();
  // Reads, checks and locks the game at `path` and makes it the game in play. A file from
  // outside the folder becomes a new game of the folder, and the file itself is left alone.
  // On any problem the game in play stays as it was.
  Resumable Resume(const QString& path);
  // The save of the game in play, ready to be written to its file (locked, its folder made);
  // nothing to write before a game has begun or been resumed. A game whose moves would make
  // the file larger than a game file may be is saved without its start and its moves.
  SaveJob Prepare(const SavedGame& game);
  // Writes the game in play at once. Empty when written, otherwise the message naming the file.
  std::string Save(const SavedGame& game);
  // Deletes a game file that no program has open. Empty when deleted, otherwise the message.
  std::string Remove(const QString& path);

 private:
  QString NewPath() const;

  QString folder_;
  QString path_;
  std::unique_ptr<GameLock> lock_;
  QDateTime started_;
};

}  // namespace deedhold::saves
