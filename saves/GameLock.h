#pragma once

#include <QLockFile>
#include <QString>

namespace deedhold::saves {

// Marks a game as open in this program, so that a second running program refuses it.
// The mark is a lock file beside the game and goes when this object does.
class GameLock {
 public:
  explicit GameLock(const QString& gamePath);
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;

  // True when this program now holds the game. The lock of a program that is no longer
  // running is taken over; a live one, however old, is respected.
  bool TryLock();

 private:
  QLockFile lock_;
};

}  // namespace deedhold::saves
