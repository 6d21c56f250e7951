#include "ui/common/PasteGuard.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace deedhold::ui {

namespace {

bool HoldsText(QClipboard::Mode mode) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
  return data != nullptr && data->hasText() && !data->text().isEmpty();
}

// Where a paste key reads from, as Qt's text boxes decide it: Ctrl+Shift+Insert takes the
// mouse selection on systems that have one, every other paste key the clipboard.
QClipboard::Mode SourceOf(const QKeyEvent& key) {
  const bool selectionKey =
      key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
  return selectionKey && QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection
                                                                          : QClipboard::Clipboard;
}

class PasteGuard final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.matches(QKeySequence::Paste) && !HoldsText(SourceOf(key))) return true;
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        // A middle click pastes the mouse selection.
        if (static_cast<const QMouseEvent&>(*event).button() == Qt::MiddleButton && !HoldsText(QClipboard::Selection)) {
          return true;
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void GuardPaste(QWidget* box) {
  auto* guard = new PasteGuard(box);
  box->installEventFilter(guard);
  // A multi-line box takes its mouse clicks on the area inside its frame.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) area->viewport()->installEventFilter(guard);
}

}  // namespace deedhold::ui
