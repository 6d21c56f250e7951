#pragma once

#include <QObject>
#include <functional>
#include <random>

#include "engine/ComputerPlayers.h"
#include "host/Pacing.h"

class QTimer;

namespace deedhold {

// Plays the computer seats at a pace people can follow: a pause to think, then the choice,
// shown on its window for a moment before it is applied; holding steps one at a time; a
// notice closed after a moment; bids at moments within the auction's count. It acts only
// while the game waits for a computer and the table has finished showing the last move.
class ComputerSeats : public QObject {
  Q_OBJECT
 public:
  struct Hands {
    std::function<void(const Move&)> Apply;   // applies a computer's move
    std::function<void(const Move&)> Choose;  // shows the choice on its window first
  };
  ComputerSeats(const modDeedhold& game, Hands hands, std::uint64_t seed, QObject* parent);

  void SetPacing(const Pacing& pacing) { pacing_ = pacing; }
  void SetAnimated(bool animated) { animated_ = animated; }
  // The game came to rest (or the table finished showing it): the computers look again.
  void Look();
  // A new game, or the program closes: nothing planned for the old one happens.
  void Forget();

 private:
  const Pace& Now() const { return animated_ ? pacing_.Animated : pacing_.Quick; }
  // Runs `step` after `ms` if the game is still where it was when planned.
  void After(int ms, std::function<void()> step);
  void Decide();
  void LookAtAuction();

  const modDeedhold& game_;
  Hands hands_;
  ComputerPlayers computers_;
  std::mt19937 timing_;  // when bidders look, apart from the strategy's own source
  Pacing pacing_;
  bool animated_ = true;
  bool planned_ = false;  // a step waits on its timer
  unsigned plan_ = 0;     // counts plans, so that a forgotten one does nothing
};

}  // namespace deedhold
