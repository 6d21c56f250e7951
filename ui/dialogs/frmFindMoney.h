#pragma once

#include <QDialog>

#include "engine/Numbers.h"

class QLabel;
class QPushButton;
class QTimer;

namespace deedhold {
class modDeedhold;
}

namespace deedhold::ui {

// Holds a payment the payer cannot meet yet. It does not block the main window, so the
// player can mortgage there; "Pay" comes alive as soon as the cash covers the debt. Its
// two buttons are the only way out. One instance serves every debt of the game.
class frmFindMoney : public QDialog {
  Q_OBJECT
 public:
  frmFindMoney(modDeedhold& game, QWidget* mainWindow);

  // Shows the game's open debt over the main window; returns at once.
  void ShowDebt();

 protected:
  // The figures are watched only while the window is up: no timer runs while it is hidden.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Refresh();
  void ShowFigure(QLabel* amount, const char* caption, Long dollars);
  void Pay();
  void DeclareBankruptcy();

  modDeedhold& game_;
  QLabel* lblCaption_;
  QLabel* lblPayment_;
  QLabel* lblNeeded_;
  QLabel* lblCash_;
  QLabel* lblLeft_;
  QPushButton* cmdPay_;
  QPushButton* cmdLose_;
  QTimer* tmrCheckPay_;
  bool placed_ = false;
};

}  // namespace deedhold::ui
