#pragma once

#include <QObject>

#include "engine/Texts.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;


namespace deedhold {
class GameHost;
class modDeedhold;
}  // namespace deedhold

namespace deedhold::ui {

// The "Improvements" page: the streets of complete colour groups of the player the panel
// acts for, the buttons that build and sell houses and the hotel on the selected one, and
// its rent at every building level.
class ImprovementsPage : public QObject {
  Q_OBJECT
 public:
  // Puts the page's controls on `page`, one of the pages of `tabs`, all hidden until the
  // first refresh.
  ImprovementsPage(GameHost& host, QTabWidget* tabs, QWidget* page);

  // Rebuilds the list for the player the panel acts for and previews row `row` (the first,
  // or the last when fewer).
  void Refresh(int row = 0);

 private:
  void Preview();
  void ShowPreviewControls(bool shown);
  // The Owned entry of the selected row, or 0.
  Integer SelectedEntry() const;
  // Asks the host to do `action` on the selected street, then shows the result on the
  // same row.
  void Act(BuildingAction action);

  GameHost& host_;
  const modDeedhold& game_;
  QListWidget* lstImpProps_ = nullptr;
  QPushButton* cmdBuyHouse_ = nullptr;
  QPushButton* cmdSellHouse_ = nullptr;
  QPushButton* cmdChangeHotel_ = nullptr;
  QLabel* lblNoProp_ = nullptr;
  QLabel* lblNoDhld_ = nullptr;
  QLabel* lblEffects_ = nullptr;
  // The buttons as the last preview set them: what each click asks the engine for.
  texts::BuildingButtons shown_;
};

}  // namespace deedhold::ui
