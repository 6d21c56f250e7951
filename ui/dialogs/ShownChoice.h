#pragma once

#include <QAbstractButton>

namespace deedhold::ui {

// A computer's choice shows on its window before it acts: the button it chose, pressed.
inline void ShowPressed(QAbstractButton* button) {
  button->setFocus();
  button->setDown(true);
}

}  // namespace deedhold::ui
