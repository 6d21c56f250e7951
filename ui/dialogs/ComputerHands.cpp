/*
 * Plays the computer players' turns through the same windows and buttons a person would use, with
 * pauses so the moves can be followed. Roll, Answer, CloseSoon and BidIn each schedule a step
 * through After, which drops the step if its window has gone or the game's pending decision has
 * changed meanwhile. NextStep takes the next move from computers_: holding moves are played and
 * shown directly, the rest press a window's button or, with no window, are played on the board.
 * While a computer answers, ShutOut filters out persons' input, and LetIn removes that filter
 * before the program's own click.
 */
#include "ui/dialogs/ComputerHands.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <chrono>

#include "engine/Game.h"
#include "ui/common/ControlNames.h"

namespace deedhold::ui {

namespace {

using Kind = ComputerMove::Kind;

// Pauses with the animations on, and with both off.
constexpr int kThinkMs = 800, kQuickThinkMs = 120;
constexpr int kShowMs = 700, kQuickShowMs = 80;
constexpr int kNoticeMs = 1500, kQuickNoticeMs = 200;
// A computer bidder waits this long (at random within it) after each look at the auction.
constexpr int kBidWaitMs[2] = {300, 1300}, kQuickBidWaitMs[2] = {60, 300};

// The button of a window that plays `move`.
QString ButtonFor(const ComputerMove& move) {
  switch (move.What) {
    case Kind::Buy: return QStringLiteral("cmdBuy");
    case Kind::Decline: return QStringLiteral("cmdDontBuy");
    case Kind::IncomeTax:
      return move.Tax == IncomeTaxChoice::TenPercent ? QStringLiteral("cmd10Per") : QStringLiteral("cmd200");
    case Kind::Jail: return move.Jail == JailChoice::PayFee ? QStringLiteral("cmdPay") : QStringLiteral("cmdRoll");
    case Kind::PayDebt: return QStringLiteral("cmdPay");
    case Kind::Bankruptcy: return QStringLiteral("cmdLose");
    case Kind::BeginAuction: return QStringLiteral("cmdPause");
    // A bid button carries the bidder's index, such as "cmdBid_3" for player 3.
    case Kind::Bid: return Indexed("cmdBid", move.Player);
    case Kind::AcceptTrade: return QStringLiteral("cmdAccept");
    case Kind::DeclineTrade: return QStringLiteral("cmdDecline");
    case Kind::ProposeTrade:
    case Kind::Roll:
    case Kind::Holding:
    case Kind::CloseNotice: break;
  }
  return {};
}

// A person's click, key or close request; the program's own closing still goes through.
bool IsPersonsInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
      return true;
    case QEvent::Close:
      // A close from the window system is spontaneous; one from the program's own close() is not
      // and passes.
      return event->spontaneous();
    default:
      return false;
  }
}

}  // namespace

// computers_ and timing_ each get a value from the steady clock, so choices and bid timing vary
// from run to run.
ComputerHands::ComputerHands(modDeedhold& game, std::function<void()> refresh, QObject* parent)
    : QObject(parent),
      game_(game),
      refresh_(std::move(refresh)),
      computers_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
      timing_(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

bool ComputerHands::ComputerAsked() const {
  const Pending& waiting = game_.Waiting;
  // An auction is played by the computer when the player whose turn it is is a computer.
  if (waiting.Kind == Decision::Auction) return game_.Players(game_.CurPlayer).Computer;
  // Player 0 and a finished game never ask a computer.
  if (waiting.Player == 0 || waiting.Kind == Decision::GameOver) return false;
  return game_.Players(waiting.Player).Computer;
}

// The pauses are long while either animation is on and short only with both off.
int ComputerHands::ThinkPause() const { return game_.OptDiceAnim || game_.OptMoveAnim ? kThinkMs : kQuickThinkMs; }

int ComputerHands::ShowPause() const { return game_.OptDiceAnim || game_.OptMoveAnim ? kShowMs : kQuickShowMs; }

void ComputerHands::After(int ms, QWidget* window, std::function<void()> step) {
  // The decision is copied now, so the step runs only if the game still waits on that same
  // decision when the timer fires.
  const Pending waiting = game_.Waiting;
  const bool needsWindow = window != nullptr;
  const QPointer<QWidget> guard(window);
  // With this as the timer's context, a step still waiting is dropped if ComputerHands is
  // destroyed.
  QTimer::singleShot(ms, this, [this, waiting, needsWindow, guard, step = std::move(step)] {
    if (needsWindow && !guard) return;  // the window went away
    if (game_.Waiting != waiting) {
      // Answered meanwhile: a window kept for later decisions is a person's again.
      if (guard) LetIn(guard);
      return;
    }
    step();
  });
}

void ComputerHands::Roll() {
  After(ThinkPause(), nullptr, [this] { NextStep(nullptr); });
}

void ComputerHands::Answer(QDialog* window) {
  // The window is shut out before the pause, so a person cannot answer for the computer meanwhile.
  ShutOut(window);
  After(ThinkPause(), window, [this, window] { NextStep(window); });
}

void ComputerHands::NextStep(QDialog* window) {
  const auto move = computers_.Next(game_);
  // No move means the chain of steps ends here.
  if (!move) return;
  if (move->What == Kind::Holding) {
    PlayHoldingStep(*move);
    // Holding steps go on one by one, each after a show pause, until a move of another kind comes.
    After(ShowPause(), window, [this, window] { NextStep(window); });
  } else if (window != nullptr) {
    Press(window, *move);
  } else {
    PlayMove(game_, *move);  // the dice, clicked for the computer
  }
}

void ComputerHands::PlayHoldingStep(const ComputerMove& move) {
  PlayMove(game_, move);
  refresh_();
}

void ComputerHands::Press(QDialog* window, const ComputerMove& move) {
  auto* button = window->findChild<QAbstractButton*>(ButtonFor(move));
  if (button == nullptr) return;
  AnnounceMove(game_, move);
  // The choice shows on the window before it acts, so the players see what was chosen.
  button->setFocus();
  button->setDown(true);
  // If the decision changes during the pause, the button is never clicked and the window is let
  // back in.
  After(ShowPause(), window, [this, window, button] {
    button->setDown(false);
    LetIn(window);
    // The filter is removed before the click, so whatever the click leads to, the window is a
    // person's again.
    button->click();
  });
}

void ComputerHands::CloseSoon(QDialog* notice) {
  ShutOut(notice);
  const int ms = game_.OptDiceAnim || game_.OptMoveAnim ? kNoticeMs : kQuickNoticeMs;
  After(ms, notice, [this, notice] {
    LetIn(notice);
    notice->accept();
  });
}

void ComputerHands::BidIn(QDialog* auction) {
  // Only computer bidders' buttons are shut out; the persons' bid buttons keep working.
  for (const PlayerIndex bidder : game_.TurnOrder) {
    if (!game_.Players(bidder).Computer) continue;
    if (auto* button = auction->findChild<QAbstractButton*>(Indexed("cmdBid", bidder))) {
      // Never the focus either, so the persons' bid keys keep reaching the window.
      button->setFocusPolicy(Qt::NoFocus);
      ShutOut(button);
    }
  }
  BidStep(auction);
}

void ComputerHands::BidStep(QPointer<QDialog> auction) {
  // The chain stops once the auction window has gone or the game no longer waits on an auction.
  if (!auction || game_.Waiting.Kind != Decision::Auction) return;
  if (const auto move = computers_.Next(game_)) {
    // The computer may have no bid to make; the next look comes after a wait either way.
    if (auto* button = auction->findChild<QAbstractButton*>(ButtonFor(*move))) button->click();
  }
  const bool quick = !(game_.OptDiceAnim || game_.OptMoveAnim);
  const int* wait = quick ? kQuickBidWaitMs : kBidWaitMs;
  // With both animations off, the wait is drawn from 60 to 300 ms.
  const int ms = std::uniform_int_distribution<int>(wait[0], wait[1])(timing_);
  QTimer::singleShot(ms, auction, [this, auction] { BidStep(auction); });
}

void ComputerHands::ShutOut(QWidget* widget) {
  widget->installEventFilter(this);
  // Children are filtered too, because clicks and keys reach the child widget first; children made
  // later are not covered.
  for (QWidget* inside : widget->findChildren<QWidget*>()) inside->installEventFilter(this);
}

void ComputerHands::LetIn(QWidget* widget) {
  widget->removeEventFilter(this);
  for (QWidget* inside : widget->findChildren<QWidget*>()) inside->removeEventFilter(this);
}

bool ComputerHands::eventFilter(QObject* watched, QEvent* event) {
  // Only the windows and buttons answering for a computer are watched.
  if (IsPersonsInput(event)) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace deedhold::ui

#include "moc_ComputerHands.cpp"
