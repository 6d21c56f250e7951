#pragma once

#include <QDialog>

#include "engine/Move.h"

class QPushButton;

namespace deedhold {
class GameHost;
}

namespace deedhold::ui {

// Asks the player on Income Tax to pay 10 % of their worth or a flat $200, and hands the
// choice to the host as the player's move. Modal; its two buttons are the only way out.
class frmIncomeTax : public QDialog {
  Q_OBJECT
 public:
  frmIncomeTax(GameHost& host, QWidget* mainWindow);

  // A computer's choice, shown before it acts.
  void ShowChoice(const Move& move);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Choose(IncomeTaxChoice choice);

  GameHost& host_;
  PlayerIndex player_;  // the player asked
  QPushButton* cmd10Per_;
  QPushButton* cmd200_;
};

}  // namespace deedhold::ui
