#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/ModalAnswer.h"
#include "ui/dialogs/ComputerHands.h"
#include "ui/dialogs/TurnDialogs.h"

namespace deedhold::testing {

// A table that opens the real turn dialogs, counting them, and records everything else.
class DialogTable : public FakeTable {
 public:
  ui::TurnDialogs* Dialogs = nullptr;

  void DecisionWaiting(const GameState& state) override {
    FakeTable::DecisionWaiting(state);
    Dialogs->DecisionWaiting(state.Waiting);
  }
};

// A started game of the named players in turn order 1..n, animations off, with a shown
// stand-in for the main window that the dialogs open over.
class DialogsGame {
 public:
  explicit DialogsGame(const std::vector<std::string>& names = {"Ann", "Ben", "Cleo"}) {
    Table.Dialogs = &Dialogs;
    Game.InitBoard();
    Game.OptDiceAnim = false;
    Game.OptMoveAnim = false;
    std::vector<PlayerSetup> setups;
    std::vector<Integer> order;
    for (std::size_t i = 0; i < names.size(); ++i) {
      setups.push_back({names[i], static_cast<Long>(i + 1), ""});
      order.push_back(static_cast<Integer>(i + 1));
    }
    Started = Game.NewGame(setups, order);
    MainWindow.setObjectName(QStringLiteral("frmDeedhold"));
    MainWindow.resize(400, 300);
    MainWindow.show();
  }

  // The current player's token stops on `space` and the space acts, as after a move; the
  // window it leads to opens (and a modal one is answered).
  void LandOn(SpaceIndex space) {
    Game.Players(Game.CurPlayer).Pos = space;
    Game.ResolveLanding();
    OpenWindows();
  }

  // Lets the window of the waiting decision open (windows open from a queued call) and
  // waits until the modal ones have been answered.
  void OpenWindows() { OpenAnnouncedWindows(Game); }

  // Gives `prop` to `player` as a purchase would, without moving money.
  void Own(PlayerIndex player, PropIndex prop) { ArrangeOwner(Game, player, prop); }

  SpaceIndex SpaceOf(const std::string& propertyName) const {
    for (const PropertyRec& prop : Game.Props) {
      if (prop.Name == propertyName) return prop.Pos;
    }
    return -1;
  }

  PropIndex PropNumber(const std::string& propertyName) const {
    return FindPropertyAt(Game.Props, SpaceOf(propertyName));
  }

  // A dialog of the main window by its objectName, or null.
  QDialog* Window(const char* name) { return MainWindow.findChild<QDialog*>(QString::fromLatin1(name)); }

  DialogTable Table;
  ScriptedRandom Random;
  modDeedhold Game{Table, Random};
  bool Started = false;
  QWidget MainWindow;
  ui::ComputerHands Hands{Game, [] {}, nullptr};  // answers nothing: every seat here is a person's
  ui::TurnDialogs Dialogs{Game, Hands, &MainWindow};
};

// Runs `script` on the next modal window once it is up.
inline void WhenModalOpens(std::function<void(QDialog&)> script) {
  AnswerModal<QDialog>([script](QDialog* dialog) { script(*dialog); });
}

// Destroys windows whose deletion was deferred, then expects no window to be left.
inline void ExpectNoWindowsLeft() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QWidgetList left = QApplication::topLevelWidgets();
  QVERIFY2(left.isEmpty(), qPrintable(left.isEmpty() ? QString() : left.first()->objectName()));
}

}  // namespace deedhold::testing
