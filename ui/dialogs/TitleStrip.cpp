/*
 * Replaces a dialog's window-manager frame with a bold, highlight-coloured title label across its
 * top and a thin box border. UseOwnTitleStrip shifts each direct child down by the strip's height,
 * grows the fixed size to match, and only then adds the strip and the border, so neither of them
 * is shifted. The strip moves the window on a left-button drag.
 */
#include "ui/dialogs/TitleStrip.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace deedhold::ui {

namespace {

constexpr int kStripHeight = 22;

// The title; pressing it hands the move to the window manager where it can take it, and
// otherwise follows the pointer itself.
class TitleStrip final : public QLabel {
 public:
  explicit TitleStrip(QDialog* window) : QLabel(window->windowTitle(), window) {
    setObjectName(QStringLiteral("lblTitleStrip"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::HighlightedText);
    setBackgroundRole(QPalette::Highlight);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setGeometry(0, 0, window->width(), kStripHeight);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    QWindow* handle = window()->windowHandle();
    // startSystemMove returns false where the platform cannot move the window itself; then the
    // strip follows the pointer, keeping the offset recorded below.
    dragging_ = handle == nullptr || !handle->startSystemMove();
    grabbedAt_ = event->globalPosition().toPoint() - window()->pos();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (dragging_) window()->move(event->globalPosition().toPoint() - grabbedAt_);
  }

  void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

 private:
  bool dragging_ = false;
  QPoint grabbedAt_;
};

}  // namespace

void UseOwnTitleStrip(QDialog* window) {
  window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    control->move(control->x(), control->y() + kStripHeight);
  }
  window->setFixedSize(window->width(), window->height() + kStripHeight);
  new TitleStrip(window);

  auto* border = new QFrame(window);
  border->setObjectName(QStringLiteral("fraBorder"));
  border->setFrameShape(QFrame::Box);
  border->setGeometry(window->rect());
  border->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Lowered beneath the controls and transparent to the mouse, the border neither hides them nor
  // catches their clicks.
  border->lower();
}

}  // namespace deedhold::ui
