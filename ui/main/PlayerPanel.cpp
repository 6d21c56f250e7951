#include "ui/main/PlayerPanel.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

#include "engine/Game.h"
#include "host/GameHost.h"
#include "ui/main/ImprovementsPage.h"
#include "ui/main/InventoryPage.h"
#include "ui/main/TradePage.h"

namespace deedhold::ui {

namespace {
constexpr int kInventoryTab = 0;
constexpr int kImprovementsTab = 1;
constexpr int kTradeTab = 2;
}  // namespace

PlayerPanel::PlayerPanel(GameHost& host, QTabWidget* tabs)
    : QObject(tabs),
      host_(host), game_(host.Game()),
      tabs_(tabs),
      inventory_(new InventoryPage(host, tabs, tabs->widget(kInventoryTab))),
      improvements_(new ImprovementsPage(host, tabs, tabs->widget(kImprovementsTab))),
      trade_(new TradePage(host, tabs, tabs->widget(kTradeTab))) {
  connect(tabs_, &QTabWidget::currentChanged, this, &PlayerPanel::UpdateTabs);

  // The main window has no default button of its own, so Enter anywhere in it (and in no
  // other window) presses the inventory's.
  auto* enter = new QShortcut(tabs_);
  enter->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  enter->setContext(Qt::WindowShortcut);
  connect(enter, &QShortcut::activated, inventory_, &InventoryPage::PressDefaultButton);
}

void PlayerPanel::UpdateTabs() {
  // No player records exist before the first game.
  if (game_.NumPlayers == 0 || PanelPlayer(game_) == 0) return;
  switch (tabs_->currentIndex()) {
    case kInventoryTab:
      inventory_->Refresh();
      break;
    case kImprovementsTab:
      improvements_->Refresh();
      break;
    case kTradeTab:
      trade_->Refresh();
      break;
    default:
      break;  // "Game Options" belongs to the main window.
  }
}

}  // namespace deedhold::ui

#include "moc_PlayerPanel.cpp"
