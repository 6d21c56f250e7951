#pragma once

#include <QSignalSpy>
#include <QTest>

#include "engine/Game.h"
#include "tests/support/Arrange.h"
#include "tests/support/FakeTable.h"
#include "tests/support/HostedWindow.h"
#include "tests/ui/DecisionWindows.h"

namespace deedhold::testing {

// A started game of Ann and Bob in the real main window, shown, Ann owning a street, a
// railroad and a utility; the dice roll as `random` scripts them.
struct ShownGame {
  ShownGame() {
    window.Host().SetTableOptions(false, false, true);
    window.Host().NewGame({PlayerSetup{"Ann", 1, ""}, PlayerSetup{"Bob", 2, ""}}, std::vector<Integer>{1, 2});
    for (Integer prop : {1, 3, 8}) Own(1, prop);
    window.show();
    Step([this] { window.Game().ShowTurn(1); });
  }

  void Own(Integer player, Integer prop) { ArrangeOwner(window.Game(), player, prop); }

  // The current player stops on `space` and the space acts; the window it leads to opens.
  void LandOn(Integer space) {
    Step([this, space] {
      auto& game = window.Game();
      game.Players(game.CurPlayer).Pos = space;
      game.ResolveLanding();
    });
  }

  // Takes `step` of a turn in the rules directly, then waits until the host has settled it
  // (from a queued call, as it settles such a step), the window has shown it, and the window
  // of the decision now waiting has opened.
  template <class TurnStep>
  void Step(TurnStep step) {
    QSignalSpy settled(&window.Host(), &GameHost::Changed);
    step();
    QVERIFY(settled.wait());
    QVERIFY2(QTest::qWaitFor([this] { return DecisionWindowShown(window.Game()); }),
             "the waiting decision's window never opened");
  }

  ScriptedRandom random;
  HostedWindow window{&random};
};

}  // namespace deedhold::testing
