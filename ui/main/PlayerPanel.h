#pragma once

#include <QObject>

class QTabWidget;

namespace deedhold {
class modDeedhold;
}

namespace deedhold::ui {

class ImprovementsPage;
class InventoryPage;

// The "Inventory" and "Improvements" pages of the main window's tabTurnOptions: always
// the current player's cash, properties, title deeds, mortgages and building preview.
// Owned by `tabs`.
class PlayerPanel : public QObject {
  Q_OBJECT
 public:
  // Builds the controls on pages 0 and 1 of `tabs` (which already has its four pages).
  PlayerPanel(modDeedhold& game, QTabWidget* tabs);

  // Refreshes the page that is showing for CurPlayer; does nothing before a game exists.
  void UpdateTabs();

 private:
  modDeedhold& game_;
  QTabWidget* tabs_;
  InventoryPage* inventory_;
  ImprovementsPage* improvements_;
};

}  // namespace deedhold::ui
