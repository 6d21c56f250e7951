#include "host/ComputerSeats.h"

#include <QTimer>

namespace deedhold {

namespace {

bool IsHolding(const Move& move) {
  return move.Kind == MoveKind::Mortgage || move.Kind == MoveKind::Redeem || move.Kind == MoveKind::Build;
}

// The computer's own seat is asked (for an auction: a computer declined, or computers bid).
bool ComputerAsked(const modDeedhold& game) {
  const Pending& waiting = game.Waiting;
  if (waiting.Kind == Decision::Auction) {
    if (game.Players(game.CurPlayer).Computer) return true;
    for (PlayerIndex bidder : game.TurnOrder) {
      if (game.Players(bidder).Computer && game.CurrentAuction->TakesPart(bidder)) return true;
    }
    return false;
  }
  if (waiting.Player == 0 || waiting.Kind == Decision::GameOver || !game.Players.contains(waiting.Player)) return false;
  return game.Players(waiting.Player).Computer;
}

}  // namespace

ComputerSeats::ComputerSeats(const modDeedhold& game, Hands hands, std::uint64_t seed, QObject* parent)
    : QObject(parent), game_(game), hands_(std::move(hands)), computers_(seed), timing_(static_cast<std::uint32_t>(seed)) {}

void ComputerSeats::Forget() {
  ++plan_;
  planned_ = false;
}

void ComputerSeats::After(int ms, std::function<void()> step) {
  planned_ = true;
  const unsigned plan = ++plan_;
  const Pending waiting = game_.Waiting;
  QTimer::singleShot(ms, this, [this, plan, waiting, step = std::move(step)] {
    if (plan != plan_) return;
    planned_ = false;
    if (game_.Waiting != waiting) {
      Look();  // answered meanwhile: look at what waits now
      return;
    }
    step();
  });
}

void ComputerSeats::Look() {
  if (planned_ || !ComputerAsked(game_)) return;
  switch (game_.Waiting.Kind) {
    case Decision::Auction: {
      // A bidder looks at moments within the count, as a person at the keyboard would.
      const int wait = std::uniform_int_distribution<int>(Now().BidWaitMin, Now().BidWaitMax)(timing_);
      After(wait, [this] { LookAtAuction(); });
      break;
    }
    case Decision::Notice:
      After(Now().Notice, [this] { hands_.Apply(Answer(MoveKind::CloseNotice, game_.Waiting.Player, MoveSource::Computer)); });
      break;
    default: After(Now().Think, [this] { Decide(); }); break;
  }
}

void ComputerSeats::Decide() {
  const auto move = computers_.Next(game_);
  if (!move) return;
  const bool atTheDice = game_.Waiting.Kind == Decision::Roll;
  if (atTheDice || IsHolding(*move)) {
    // The dice, a trade offered and the steps of the panel act at once; the next step
    // follows after a moment, so each can be seen.
    hands_.Apply(*move);
    if (IsHolding(*move)) After(Now().Show, [this] { Decide(); });
    return;
  }
  hands_.Choose(*move);
  After(Now().Show, [this, move = *move] { hands_.Apply(move); });
}

void ComputerSeats::LookAtAuction() {
  // A bid or the count's next second changes the game, and the bidders look again then.
  if (const auto move = computers_.Next(game_)) hands_.Apply(*move);
}

}  // namespace deedhold

#include "moc_ComputerSeats.cpp"
