#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace deedhold::testing {

// Answers the next modal window of type Window once it shows: `answer` runs from a timer
// while the test waits inside that window's exec().
template <class Window>
void AnswerModal(std::function<void(Window*)> answer) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (window == nullptr || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answer(window);
  });
  poll->start(10);
}

}  // namespace deedhold::testing
