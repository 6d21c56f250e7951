/*
 * Centres a window on its parent's visible child named imgBoard, or leaves it in place.
 */
#include "ui/dialogs/OverBoard.h"

#include <QWidget>

namespace deedhold::ui {

bool PlaceOverBoard(QWidget* window) {
  const QWidget* mainWindow = window->parentWidget();
  const QWidget* board = mainWindow ? mainWindow->findChild<QWidget*>(QStringLiteral("imgBoard")) : nullptr;
  if (board == nullptr || !board->isVisible()) return false;
  // The board's rectangle in screen coordinates, since moving a top-level window takes screen
  // positions.
  const QRect area(board->mapToGlobal(QPoint(0, 0)), board->size());
  window->move(area.center() - window->rect().center());
  return true;
}

}  // namespace deedhold::ui
