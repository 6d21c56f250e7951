#pragma once

#include <QDialog>

#include "engine/Move.h"
#include "ui/dialogs/TitleDeedCard.h"

class QLabel;
class QPushButton;

namespace deedhold {
class GameHost;
class modDeedhold;
}

namespace deedhold::ui {

// The offer to buy the property a player has landed on. It does not block the main window
// (the player may mortgage meanwhile); its buttons hand the player's answer to the host,
// whose game ends the turn or starts the auction. Made anew for each offer and destroyed after it.
class frmBuyProp : public QDialog {
  Q_OBJECT
 public:
  frmBuyProp(GameHost& host, QWidget* mainWindow);

  // Fills the window for the game's OfferProp and shows it; returns at once.
  void Open();
  void ReCenter();
  // A computer's choice, shown before it acts.
  void ShowChoice(const Move& move);

 signals:
  // The offer closes, answered, where the player left it.
  void Closed(QPoint place);

 protected:
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Esc and the title bar's close control decline, as the second button does.
  void reject() override;

 private:
  // Hands the answer to the host; once taken, the offer closes for good.
  void Answer(MoveKind kind);

  GameHost& host_;
  const modDeedhold& game_;
  PlayerIndex player_;  // the player offered the property
  TitleDeedCard card_;
  QLabel* lblDisplay_;
  QPushButton* cmdBuy_;
  QPushButton* cmdDontBuy_;
};

}  // namespace deedhold::ui
