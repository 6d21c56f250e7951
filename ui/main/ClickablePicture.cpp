#include "ui/main/ClickablePicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/common/AccessibleRoles.h"

namespace deedhold::ui {

namespace {

bool IsPressKey(const QKeyEvent* event) {
  const int key = event->key();
  return event->modifiers() == Qt::NoModifier &&
         (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

}  // namespace

ClickablePicture::ClickablePicture(QWidget* parent) : QLabel(parent) {
  InstallAccessibleRoles();  // a button to assistive technology, not an image
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

bool ClickablePicture::event(QEvent* event) {
  // Enter on a focused picture is its own, not the window's shortcut.
  if (event->type() == QEvent::ShortcutOverride && IsPressKey(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QLabel::event(event);
}

void ClickablePicture::keyPressEvent(QKeyEvent* event) {
  if (IsPressKey(event) && !event->isAutoRepeat()) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
  // Taking the press makes the release come here too.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickablePicture::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

}  // namespace deedhold::ui

#include "moc_ClickablePicture.cpp"
