/*
 * Shows a modal message box whose title comes from texts::WindowCaption and whose text is never
 * read as markup, and returns the button pressed.
 */
#include "ui/common/PlainMessage.h"

#include "engine/Texts.h"

namespace deedhold::ui {

QMessageBox::StandardButton ShowPlainMessage(QWidget* parent, QMessageBox::Icon icon, const char* subject,
                                             const QString& text, QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, QString::fromStdString(texts::WindowCaption(subject)), text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  // With NoButton, Qt chooses the default button itself.
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace deedhold::ui
