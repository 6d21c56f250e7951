#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace deedhold::testing {

// The player panel's tabs, by index.
inline constexpr int kInventoryTab = 0;
inline constexpr int kImprovementsTab = 1;
inline constexpr int kTradeTab = 2;

// The control of `parent` with objectName `name`; a missing one stops the test run, since
// every later check on it would be meaningless.
template <class T = QWidget>
T* Child(const QObject& parent, const QString& name) {
  T* child = parent.findChild<T*>(name);
  if (child == nullptr) qFatal("no control named %s", qPrintable(name));
  return child;
}

// The shown top-level window of type Window, or null.
template <class Window>
Window* Shown() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<Window*>(widget);
    if (window != nullptr && window->isVisible()) return window;
  }
  return nullptr;
}

// Sends a key to the control that has the focus in `window`, as a keyboard would: once the
// window is the application's active window. A window manager activates a window a moment
// after it shows; until then keys belong to the window active before, and its shortcuts
// (the main window's Enter) take them.
inline void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QVERIFY2(QTest::qWaitFor([&window] { return QApplication::activeWindow() == window.window(); }),
           qPrintable(window.objectName() + QStringLiteral(" never became the active window")));
  QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
  QTest::keyClick(target, key, modifiers);
}

// Fires a timer's timeout once, as if its interval had passed.
inline void FireTimer(QObject& window, const char* timerName) {
  QTimer* timer = window.findChild<QTimer*>(QString::fromLatin1(timerName));
  QVERIFY2(timer, timerName);
  QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

}  // namespace deedhold::testing
