#pragma once

#include <QMessageBox>
#include <QString>

namespace deedhold::ui {

// A message box titled "Deedhold - `subject`" whose text shows as typed, as a text holding
// a name or a path must. Returns the button pressed.
QMessageBox::StandardButton ShowPlainMessage(QWidget* parent, QMessageBox::Icon icon, const char* subject,
                                             const QString& text,
                                             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

}  // namespace deedhold::ui
