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

// Holds a payment the payer cannot meet yet. It does not block the main window, so the
// player can mortgage there; "Pay" comes alive as soon as the cash covers the debt, which
// the window sees when the host says the game changed. Its two buttons are the only way
// out. One instance serves every debt of the game.
class frmFindMoney : public QDialog {
  Q_OBJECT
 public:
  frmFindMoney(GameHost& host, QWidget* mainWindow);

  // Shows the game's open debt over the main window; returns at once.
  void ShowDebt();
  // A computer's choice, shown before it acts.
  void ShowChoice(const Move& move);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Refresh();
  void ShowFigure(QLabel* amount, const char* caption, Long dollars);
  void Answer(MoveKind kind);

  GameHost& host_;
  const modDeedhold& game_;
  QLabel* lblCaption_;
  QLabel* lblPayment_;
  QLabel* lblNeeded_;
  QLabel* lblCash_;
  QLabel* lblLeft_;
  QPushButton* cmdPay_;
  QPushButton* cmdLose_;
  bool placed_ = false;
};

}  // namespace deedhold::ui
