#pragma once

#include <QDialog>

#include "engine/Move.h"

class QPushButton;

namespace deedhold {
class GameHost;
}

namespace deedhold::ui {

// Asks a jailed player, before the roll, to pay the fee or to try for doubles, and hands the
// choice to the host as the player's move. Modal. Closing it means trying for doubles.
class frmPayJail : public QDialog {
  Q_OBJECT
 public:
  frmPayJail(GameHost& host, QWidget* mainWindow);

  // A computer's choice, shown before it acts.
  void ShowChoice(const Move& move);

 protected:
  void reject() override;

 private:
  void Choose(JailChoice choice);

  GameHost& host_;
  PlayerIndex player_;  // the player asked
  QPushButton* cmdPay_;
  QPushButton* cmdRoll_;
};

}  // namespace deedhold::ui
