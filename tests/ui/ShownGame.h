#pragma once

#include <QCoreApplication>

#include "engine/Game.h"
#include "tests/support/Arrange.h"
#include "tests/support/FakeTable.h"
#include "ui/main/frmDeedhold.h"

namespace deedhold::testing {

// A started game of Ann and Bob in the real main window, shown, Ann owning a street, a
// railroad and a utility; the dice roll as `random` scripts them.
struct ShownGame {
  ShownGame() {
    window.Game().OptDiceAnim = false;
    window.Game().OptMoveAnim = false;
    window.Game().NewGame({PlayerSetup{"Ann", 1, ""}, PlayerSetup{"Bob", 2, ""}}, {1, 2});
    for (Integer prop : {1, 3, 8}) Own(1, prop);
    window.show();
    window.Game().ShowTurn(1);
  }

  void Own(Integer player, Integer prop) { ArrangeOwner(window.Game(), player, prop); }

  // The current player stops on `space` and the space acts; the window it leads to opens.
  void LandOn(Integer space) {
    auto& game = window.Game();
    game.Players(game.CurPlayer).Pos = space;
    game.ResolveLanding();
    QCoreApplication::processEvents();
  }

  ScriptedRandom random;
  ui::frmDeedhold window{&random};
};

}  // namespace deedhold::testing
