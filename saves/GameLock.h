#pragma once

#include <QByteArray>
#include <QString>

namespace deedhold::saves {

// Marks a game as open in this program, so that a second running program refuses it.
// The mark is a lock file beside the game, naming this program's process and machine, and
// goes when this object does.
class GameLock {
 public:
  explicit GameLock(const QString& gamePath);
  ~GameLock();
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;

  enum class Outcome {
    Held,     // this program now holds the game
    InUse,    // a running program holds it
    NotMade,  // no lock can be made there (a read-only folder, a full disk); nobody holds it
  };
  // Takes the game for this program. A lock is respected only while it names a live
  // process of this program on this machine, however old; any other (a program that has
  // gone, an empty or garbled file from a power cut, a folder of that name) is taken over.
  Outcome TryLock();

 private:
  QByteArray path_;
  bool held_ = false;
};

}  // namespace deedhold::saves
