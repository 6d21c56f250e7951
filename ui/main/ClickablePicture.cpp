#include "ui/main/ClickablePicture.h"

#include <QMouseEvent>

namespace deedhold::ui {

ClickablePicture::ClickablePicture(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
  // Taking the press makes the release come here too.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace deedhold::ui
