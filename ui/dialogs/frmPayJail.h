#pragma once

#include <QDialog>

#include "engine/TableInterface.h"

namespace deedhold::ui {

// Asks a jailed player, before the roll, to pay the fee or to try for doubles. Modal; it
// only returns the choice, the engine acts on it. Closing it means trying for doubles.
class frmPayJail : public QDialog {
  Q_OBJECT
 public:
  explicit frmPayJail(QWidget* mainWindow);

  JailChoice Choice() const { return choice_; }

 private:
  JailChoice choice_ = JailChoice::TryDoubles;
};

}  // namespace deedhold::ui
