#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace deedhold {
class modDeedhold;
}

namespace deedhold::ui {

// The partner's answer to a proposed trade: names the partner, lists both sides, and hands
// "Accept" or "Decline" to the engine. Modal over the whole program, since the seat changes
// hands; it opens and returns at once, and its buttons finish the answer. Made anew for
// each offer and destroyed after it.
class frmTradeOffer : public QDialog {
  Q_OBJECT
 public:
  frmTradeOffer(modDeedhold& game, QWidget* mainWindow);

  // Fills the window for the game's ProposedTrade and shows it.
  void Open();

 protected:
  // Esc and the title bar's close control decline.
  void reject() override;

 private:
  // Closes the window for good, then lets the engine act on the answer.
  void Answer(bool (modDeedhold::*engineCall)());

  modDeedhold& game_;
  QLabel* lblTradeOffer_;
  QPushButton* cmdAccept_;
  QPushButton* cmdDecline_;
  bool answered_ = false;
};

}  // namespace deedhold::ui
