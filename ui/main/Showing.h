#pragma once

#include <QObject>
#include <deque>
#include <random>
#include <vector>

#include "host/Happening.h"

class QTimer;

namespace deedhold::ui {

// Shows what happened in the game at the pace of the animations, after the rules have
// already settled it: the dice tumbling before they land, the token walking space by space,
// the messages and panels as they came, and last the decision that now waits. Nothing in
// the game waits for it; a click or a key may hurry it, and a new game cuts it short.
class Showing : public QObject {
  Q_OBJECT
 public:
  explicit Showing(QObject* parent);

  void SetAnimations(bool dice, bool move);
  // Queues `events` and shows them in order, starting at once when idle.
  void Add(const std::vector<Happening>& events);
  // Shows everything still queued at once.
  void Hurry();
  // Drops everything still queued: the game it belonged to is gone.
  void Cut();
  bool Busy() const { return !queue_.empty() || waiting_; }

 signals:
  // One frame of the dice tumbling.
  void Tumble(int face1, int face2);
  // One event, as it is reached.
  void Show(const deedhold::Happening& event);
  // Everything queued has been shown.
  void Done();

 private:
  // Shows events until one asks for a pause, or none is left.
  void Run();
  void PauseFor(int milliseconds);

  std::deque<Happening> queue_;
  QTimer* timer_;
  std::mt19937 tumbling_;  // the tumbling faces: the game's dice never feed the show
  int frame_ = 0;          // of the dice now tumbling
  bool dice_ = true;
  bool move_ = true;
  bool waiting_ = false;  // a pause runs
  bool running_ = false;
  bool hurried_ = false;
};

}  // namespace deedhold::ui
