#pragma once

#include <QDialog>

#include "engine/Move.h"

class QLabel;
class QPushButton;

namespace deedhold {
class GameHost;
class modDeedhold;
}

namespace deedhold::ui {

// The partner's answer to a proposed trade: names the partner, lists both sides, and hands
// "Accept" or "Decline" to the host as the partner's move. Modal over the whole program, since the seat changes
// hands; it opens and returns at once, and its buttons finish the answer. Made anew for
// each offer and destroyed after it.
class frmTradeOffer : public QDialog {
  Q_OBJECT
 public:
  frmTradeOffer(GameHost& host, QWidget* mainWindow);

  // Fills the window for the game's ProposedTrade and shows it.
  void Open();
  // A computer's choice, shown before it acts.
  void ShowChoice(const Move& move);

 protected:
  // Esc and the title bar's close control decline.
  void reject() override;

 private:
  // Hands the answer to the host; once taken, the window closes for good.
  void Answer(MoveKind kind);

  GameHost& host_;
  const modDeedhold& game_;
  PlayerIndex partner_;  // the player asked
  QLabel* lblTradeOffer_;
  QPushButton* cmdAccept_;
  QPushButton* cmdDecline_;
};

}  // namespace deedhold::ui
