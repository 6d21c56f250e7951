#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

#include "engine/Move.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace deedhold {
class GameHost;
class modDeedhold;
struct PropertyRec;
}  // namespace deedhold

namespace deedhold::ui {

// The "Inventory" page: the cash and properties of the player the panel acts for, the
// title deed of the selected property, and the buttons that mortgage or redeem it.
class InventoryPage : public QObject {
 public:
  // Puts the page's controls on `page`, one of the pages of `tabs`, all hidden until the
  // first refresh.
  InventoryPage(GameHost& host, QTabWidget* tabs, QWidget* page);

  // Rebuilds the list, the deed of row `row` (the first, or the last when fewer) and the
  // cash for the panel's player.
  void Refresh(int row = 0);
  // Enter in the main window: presses the default button if it is showing and enabled.
  void PressDefaultButton();

 private:
  void ShowDeed();
  void ShowCard(const PropertyRec& prop);
  // Shows the mortgage or the redeem button, each enabled as the rules allow.
  void ShowButtons(bool mortgaged, bool canMortgage, bool canRedeem);
  // Mortgages or redeems the selected entry through `action` and keeps that row selected.
  // Mortgages or redeems the selected property, as the panel's player.
  void ActOnSelectedRow(MoveKind kind);
  void MakeDefault(QPushButton* button);

  GameHost& host_;
  const modDeedhold& game_;
  QTabWidget* tabs_;
  QWidget* page_;
  QLabel* lblMoney_ = nullptr;
  QLabel* lblProp_ = nullptr;
  QListWidget* lstProps_ = nullptr;
  QLabel* imgProp_ = nullptr;
  QPlainTextEdit* txtPropVals_ = nullptr;
  QPushButton* cmdMortgage_ = nullptr;
  QPushButton* cmdUnMortgage_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
  // Card pictures already reported missing, so the message line names each only once.
  QSet<QString> reportedCards_;
};

}  // namespace deedhold::ui
