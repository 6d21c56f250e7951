#pragma once

#include <QDialog>

#include "engine/TableInterface.h"

namespace deedhold::ui {

// Asks the player on Income Tax to pay 10 % of their worth or a flat $200. Modal; it
// only returns the choice, the engine charges the tax. Its two buttons are the only way out.
class frmIncomeTax : public QDialog {
  Q_OBJECT
 public:
  explicit frmIncomeTax(QWidget* mainWindow);

  IncomeTaxChoice Choice() const { return choice_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Choose(IncomeTaxChoice choice);

  // Only read after a button has set it: the window cannot be left another way.
  IncomeTaxChoice choice_ = IncomeTaxChoice::Flat;
};

}  // namespace deedhold::ui
