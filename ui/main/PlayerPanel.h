#pragma once

#include <QObject>

class QTabWidget;

namespace deedhold {
class GameHost;
class modDeedhold;
}

namespace deedhold::ui {

class ImprovementsPage;
class InventoryPage;
class TradePage;

// The "Inventory", "Improvements" and "Trade" pages of the main window's tabTurnOptions: the
// cash, properties, title deeds, mortgages, buildings and trades of the panel's player (the
// payer while a debt waits, so that the payer can raise the money; otherwise the current player).
// Owned by `tabs`.
class PlayerPanel : public QObject {
  Q_OBJECT
 public:
  // Builds the controls on pages 0 to 2 of `tabs` (which already has its four pages).
  PlayerPanel(GameHost& host, QTabWidget* tabs);

  // Refreshes the page that is showing for the panel's player; does nothing before a game exists.
  void UpdateTabs();

 private:
  GameHost& host_;
  const modDeedhold& game_;
  QTabWidget* tabs_;
  InventoryPage* inventory_;
  ImprovementsPage* improvements_;
  TradePage* trade_;
};

}  // namespace deedhold::ui
