#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/Game.h"

namespace deedhold::testing {

// Answers the next modal window of type Window once it shows: `answer` runs from a timer
// while the test waits inside that window's exec(). A window the answer left open (a
// failed check) is closed regardless, so the test fails instead of hanging.
template <class Window>
void AnswerModal(std::function<void(Window*)> answer) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    QPointer<Window> window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (window == nullptr || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answer(window);
    // Some windows (the file dialog) close a moment after their answer.
    if (!QTest::qWaitFor([&window] { return !window || !window->isVisible(); }, 1000)) {
      QTest::qFail("the modal window was left open", __FILE__, __LINE__);
      static_cast<QDialog*>(window.data())->done(QDialog::Rejected);
    }
  });
  poll->start(10);
}

// The decisions whose windows are modal.
inline bool AsksModally(Decision kind) {
  return kind == Decision::Auction || kind == Decision::IncomeTax || kind == Decision::JailChoice ||
         kind == Decision::Notice;
}

// Lets the windows the game announced open (they open from a queued call), waits until the
// modal ones have been answered, and lets the window of the decision that follows open.
inline void OpenAnnouncedWindows(const modDeedhold& game) {
  QVERIFY(QTest::qWaitFor(
      [&game] {
        QCoreApplication::processEvents();
        return !AsksModally(game.Waiting.Kind);
      },
      5000));
  QCoreApplication::processEvents();
}

}  // namespace deedhold::testing
