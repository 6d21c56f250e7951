#pragma once

#include "host/GameHost.h"
#include "saves/GameKeeper.h"
#include "ui/main/frmDeedhold.h"

namespace deedhold::testing {

// The computers act at once, and the auction's count moves only when a test ticks it, so
// that the tests wait on events, never on the clock.
inline Pacing TestPacing() {
  Pacing pacing = Pacing::Instant();
  pacing.AuctionSecond = -1;
  return pacing;
}

// The host of a test's game, made before the window that shows it.
struct OwnHost {
  explicit OwnHost(RandomSource* random) : Host(saves::GamesFolder(), random) { Host.SetPacing(TestPacing()); }
  GameHost Host;
};

// The main window over a host of its own, as the program pairs them. The dice are `random`
// when given (tests script them), else the host's own.
class HostedWindow : private OwnHost, public ui::frmDeedhold {
 public:
  explicit HostedWindow(RandomSource* random = nullptr, Opening opening = Opening::OnStart)
      : OwnHost(random), ui::frmDeedhold(OwnHost::Host, opening) {}

  // The window's own accessor, not the base's member of the same name.
  using ui::frmDeedhold::Host;
};

}  // namespace deedhold::testing
