/*
 * Queues happenings and emits each through Show in order, pacing them with one single-shot timer.
 * Run shows events until one asks for a pause; the timer's timeout clears waiting_ and calls Run
 * again. A dice event at the front first yields up to five Tumble frames with random faces, each
 * followed by a pause, and a stepping token pauses after it is shown. Hurry turns every pause off
 * until the queue empties, and Done follows once nothing is queued or pausing.
 */
#include "ui/main/Showing.h"

#include <QTimer>
#include <array>
#include <chrono>

namespace deedhold::ui {

namespace {

// The dice tumble through five frames, each shown for these pauses, before they land.
constexpr std::array<int, 5> kTumblePauses{20, 60, 100, 140, 180};
// Each step of a walking token.
constexpr int kStepPause = 200;

}  // namespace

Showing::Showing(QObject* parent)
    : QObject(parent),
      timer_(new QTimer(this)),
      tumbling_(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  timer_->setObjectName(QStringLiteral("tmrShowing"));
  timer_->setSingleShot(true);
  // The pause is over, so showing resumes with the event that asked for it still at the front.
  connect(timer_, &QTimer::timeout, this, [this] {
    waiting_ = false;
    Run();
  });
}

void Showing::SetAnimations(bool dice, bool move) {
  dice_ = dice;
  move_ = move;
}

void Showing::Add(const std::vector<Happening>& events) {
  queue_.insert(queue_.end(), events.begin(), events.end());
  if (!waiting_) Run();
}

void Showing::Hurry() {
  if (!Busy()) return;
  hurried_ = true;
  timer_->stop();
  waiting_ = false;
  Run();
}

void Showing::Cut() {
  queue_.clear();
  timer_->stop();
  waiting_ = false;
  frame_ = 0;
  hurried_ = false;
}

void Showing::PauseFor(int milliseconds) {
  waiting_ = true;
  timer_->start(milliseconds);
}

void Showing::Run() {
  // A handler may add events while one is shown; they join this run.
  if (running_) return;
  running_ = true;
  while (!queue_.empty() && !waiting_) {
    const Happening& next = queue_.front();
    // The dice event stays queued while frame_ counts 0 to 4, so it is shown only after
    // 20+60+100+140+180 = 500 ms of tumbling.
    if (std::holds_alternative<shown::Dice>(next) && dice_ && !hurried_ &&
        frame_ < static_cast<int>(kTumblePauses.size())) {
      std::uniform_int_distribution<int> face(1, 6);
      const int face1 = face(tumbling_);
      emit Tumble(face1, face(tumbling_));
      PauseFor(kTumblePauses[static_cast<std::size_t>(frame_++)]);
      continue;
    }
    // Reset so that the next dice event tumbles through all five frames again.
    frame_ = 0;
    // Copied before pop_front, which would leave the reference `next` dangling, and before Show's
    // handlers may add to the queue.
    const Happening event = next;
    queue_.pop_front();
    emit Show(event);
    const auto* token = std::get_if<shown::Token>(&event);
    if (token != nullptr && token->How == TokenMove::Step && move_ && !hurried_) PauseFor(kStepPause);
  }
  running_ = false;
  // Reached with a pause running when one was asked for; Done and the end of hurrying wait until
  // the queue is empty and no pause runs.
  if (!Busy()) {
    hurried_ = false;
    emit Done();
  }
}

}  // namespace deedhold::ui

#include "moc_Showing.cpp"
