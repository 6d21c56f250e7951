#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "host/GameHost.h"

namespace deedhold::testing {

// Runs the event loop, without pausing between events, until `done` holds as the game in
// `host` changes; false when `guard` ran out first. The computers play at once, so a game
// goes on as fast as the machine allows, and a slow machine only takes longer. The guard is
// shorter than a test function's own limit, so that a game that stalls fails the check.
inline bool RunUntil(GameHost& host, const std::function<bool()>& done,
                     std::chrono::milliseconds guard = std::chrono::minutes(3)) {
  if (done()) return true;
  QEventLoop loop;
  QObject::connect(&host, &GameHost::Changed, &loop, [&loop, &done] {
    if (done()) loop.exit(0);
  });
  QTimer::singleShot(guard, &loop, [&loop] { loop.exit(1); });
  return loop.exec() == 0;
}

}  // namespace deedhold::testing
