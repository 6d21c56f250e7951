#include "saves/GameLock.h"

namespace deedhold::saves {

GameLock::GameLock(const QString& gamePath) : lock_(gamePath + QStringLiteral(".lock")) {
  // A game may stay open for days: only a lock whose program has gone counts as stale.
  lock_.setStaleLockTime(0);
}

bool GameLock::TryLock() { return lock_.tryLock(0); }

}  // namespace deedhold::saves
