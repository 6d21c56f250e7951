#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "engine/Game.h"
#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/HostedWindow.h"
#include "tests/ui/DecisionWindows.h"
#include "ui/dialogs/TurnDialogs.h"

namespace deedhold::testing {

// A started game of the named players in turn order 1..n, animations off, with a shown
// stand-in for the main window that the dialogs open over; the host's decisions open them.
class DialogsGame {
 public:
  // How many of each decision the game came to rest on, and how often the turn panel was due.
  struct Shown {
    int AuctionsRun = 0, IncomeTaxAsked = 0, JailAsked = 0, TurnPanelShows = 0;
  };

  explicit DialogsGame(const std::vector<std::string>& names = {"Ann", "Ben", "Cleo"}) {
    Host.SetPacing(TestPacing());
    Host.SetTableOptions(false, false, true);
    QObject::connect(&Host, &GameHost::Happened, &MainWindow, [this](const std::vector<Happening>& events) {
      for (const Happening& event : events) Count(event);
    });
    std::vector<PlayerSetup> setups;
    std::vector<Integer> order;
    for (std::size_t i = 0; i < names.size(); ++i) {
      setups.push_back({names[i], static_cast<Long>(i + 1), ""});
      order.push_back(static_cast<Integer>(i + 1));
    }
    MainWindow.setObjectName(QStringLiteral("frmDeedhold"));
    MainWindow.resize(400, 300);
    MainWindow.show();
    Started = Host.NewGame(setups, order);
  }

  // The current player's token stops on `space` and the space acts, as after a move; the
  // window it leads to opens.
  void LandOn(SpaceIndex space) {
    Game.Players(Game.CurPlayer).Pos = space;
    Game.ResolveLanding();
    OpenWindows();
  }

  // Waits until the host has settled the game (a step a test takes in the rules directly
  // settles from a queued call) and the window of the decision now waiting has opened
  // (windows open from a queued call too).
  void OpenWindows() {
    QVERIFY2(QTest::qWaitFor([this] { return shownDecision_ == Game.Waiting && DecisionWindowShown(Game); }),
             "the waiting decision's window never opened");
  }

  // The auction option, switched as the "Game Options" tab does.
  void AuctionOption(bool on) { QCOMPARE(Host.Apply(OptionsMove({Game.OptFreeParkingMoney, on})), std::string()); }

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

  // The shown dialog of the main window with that objectName, or null. A window that has
  // been answered is hidden at once, and destroyed a moment later.
  QDialog* Window(const char* name) {
    for (QDialog* dialog : MainWindow.findChildren<QDialog*>(QString::fromLatin1(name))) {
      if (dialog->isVisible()) return dialog;
    }
    return nullptr;
  }

  ScriptedRandom Random;
  GameHost Host{saves::GamesFolder(), &Random};
  modDeedhold& Game = Host.GameToArrange();
  Shown Table;
  bool Started = false;
  QWidget MainWindow;
  ui::TurnDialogs Dialogs{Host, &MainWindow};

 private:
  void Count(const Happening& event) {
    if (std::holds_alternative<shown::TurnPanel>(event)) ++Table.TurnPanelShows;
    const auto* decision = std::get_if<shown::Decision>(&event);
    if (decision == nullptr) return;
    switch (decision->Waiting.Kind) {
      case Decision::Auction: ++Table.AuctionsRun; break;
      case Decision::IncomeTax: ++Table.IncomeTaxAsked; break;
      case Decision::JailChoice: ++Table.JailAsked; break;
      default: break;
    }
    shownDecision_ = decision->Waiting;
    Dialogs.DecisionWaiting(decision->Waiting);
  }

  Pending shownDecision_;  // the decision the host last told the windows of
};

// Destroys windows whose deletion was deferred, then expects no window to be left.
inline void ExpectNoWindowsLeft() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QWidgetList left = QApplication::topLevelWidgets();
  QVERIFY2(left.isEmpty(), qPrintable(left.isEmpty() ? QString() : left.first()->objectName()));
}

}  // namespace deedhold::testing
