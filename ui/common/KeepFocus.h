#pragma once

#include <QWidget>

// Hiding or disabling the control that holds a window's focus makes the toolkit pass the
// focus to the next control in the tab order, which may do something else entirely on the
// next Space (a die rolls, a house just bought is sold). These hand it to a chosen heir.
namespace deedhold::ui {

inline bool HoldsFocus(const QWidget* control) { return control->window()->focusWidget() == control; }

// Enables or disables `control`; disabled while holding the focus, it hands the focus to `heir`.
inline void SetEnabledKeepingFocus(QWidget* control, bool enabled, QWidget* heir) {
  if (!enabled && HoldsFocus(control)) heir->setFocus();
  control->setEnabled(enabled);
}

// Shows or hides `control`; hidden while holding the focus, it hands the focus to `heir`.
inline void SetVisibleKeepingFocus(QWidget* control, bool visible, QWidget* heir) {
  if (!visible && HoldsFocus(control)) heir->setFocus();
  control->setVisible(visible);
}

}  // namespace deedhold::ui
