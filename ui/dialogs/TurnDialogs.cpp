#include "ui/dialogs/TurnDialogs.h"

#include <memory>

#include "engine/Game.h"
#include "ui/dialogs/frmAuction.h"
#include "ui/dialogs/frmBuyProp.h"
#include "ui/dialogs/frmFindMoney.h"
#include "ui/dialogs/frmIncomeTax.h"
#include "ui/dialogs/frmPayJail.h"
#include "ui/dialogs/frmTradeOffer.h"
#include "ui/dialogs/OverBoard.h"

namespace deedhold::ui {

namespace {

// Runs `window` modally and hands it back once closed, or null when its parent went away
// during exec() and took the window with it.
template <class Window>
std::unique_ptr<Window> RunModal(Window* window) {
  QPointer<Window> guarded(window);
  guarded->exec();
  return std::unique_ptr<Window>(guarded.data());
}

}  // namespace

TurnDialogs::TurnDialogs(modDeedhold& game, QWidget* mainWindow)
    : QObject(mainWindow), game_(game), mainWindow_(mainWindow) {}

void TurnDialogs::ShowOffer() {
  auto* offer = new frmBuyProp(game_, mainWindow_);
  // The first offer opens over the board, leaving the player panel free for mortgaging.
  if (offerPlace_) {
    offer->move(*offerPlace_);
  } else {
    PlaceOverBoard(offer);
  }
  connect(offer, &frmBuyProp::Closed, this, [this](QPoint place) { offerPlace_ = place; });
  offer->Open();
}

void TurnDialogs::RunAuction() {
  if (game_.CurrentAuction) RunModal(new frmAuction(game_, mainWindow_));
}

IncomeTaxChoice TurnDialogs::AskIncomeTax() {
  const auto window = RunModal(new frmIncomeTax(mainWindow_));
  return window ? window->Choice() : IncomeTaxChoice::Flat;
}

JailChoice TurnDialogs::AskJailChoice() {
  const auto window = RunModal(new frmPayJail(mainWindow_));
  return window ? window->Choice() : JailChoice::TryDoubles;
}

void TurnDialogs::ShowFindMoney() {
  if (!findMoney_) findMoney_ = new frmFindMoney(game_, mainWindow_);
  findMoney_->ShowDebt();
}

void TurnDialogs::ShowTradeOffer() {
  (new frmTradeOffer(game_, mainWindow_))->Open();
}

}  // namespace deedhold::ui
