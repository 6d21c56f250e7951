#pragma once

#include <QDialog>

#include "ui/dialogs/TitleDeedCard.h"

class QLabel;
class QPushButton;

namespace deedhold {
class modDeedhold;
}

namespace deedhold::ui {

// The offer to buy the property a player has landed on. It does not block the main window
// (the player may mortgage meanwhile); its buttons hand the answer to the engine, which
// ends the turn or starts the auction. Made anew for each offer and destroyed after it.
class frmBuyProp : public QDialog {
  Q_OBJECT
 public:
  frmBuyProp(modDeedhold& game, QWidget* mainWindow);

  // Fills the window for the game's OfferProp and shows it; returns at once.
  void Open();
  void ReCenter();

 signals:
  // The offer closes, answered, where the player left it.
  void Closed(QPoint place);

 protected:
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Esc and the title bar's close control decline, as the second button does.
  void reject() override;

 private:
  // Closes the offer for good, then lets the engine act on the answer.
  void Answer(bool (modDeedhold::*engineCall)());

  modDeedhold& game_;
  TitleDeedCard card_;
  QLabel* lblDisplay_;
  QPushButton* cmdBuy_;
  QPushButton* cmdDontBuy_;
};

}  // namespace deedhold::ui
