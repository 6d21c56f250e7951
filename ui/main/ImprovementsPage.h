#pragma once

#include <QObject>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

namespace deedhold {
class modDeedhold;
}

namespace deedhold::ui {

// The "Improvements" page: the streets of complete colour groups of the player the panel
// acts for, what a house or the hotel would cost on the selected one, and its rent at every
// building level.
// A preview only: the building buttons have no action.
class ImprovementsPage : public QObject {
 public:
  // Puts the page's controls on `page`, one of the pages of `tabs`, all hidden until the
  // first refresh.
  ImprovementsPage(modDeedhold& game, QTabWidget* tabs, QWidget* page);

  // Rebuilds the list for the panel's player and previews its first row.
  void Refresh();

 private:
  void Preview();
  void ShowPreviewControls(bool shown);

  modDeedhold& game_;
  QListWidget* lstImpProps_ = nullptr;
  QPushButton* cmdBuyHouse_ = nullptr;
  QPushButton* cmdSellHouse_ = nullptr;
  QPushButton* cmdChangeHotel_ = nullptr;
  QLabel* lblNoProp_ = nullptr;
  QLabel* lblNoDhld_ = nullptr;
  QLabel* lblEffects_ = nullptr;
};

}  // namespace deedhold::ui
