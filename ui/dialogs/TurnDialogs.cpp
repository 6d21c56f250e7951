#include "ui/dialogs/TurnDialogs.h"

#include <memory>

#include "engine/Game.h"
#include "engine/Texts.h"
#include "ui/dialogs/frmAuction.h"
#include "ui/dialogs/frmBuyProp.h"
#include "ui/dialogs/frmFindMoney.h"
#include "ui/dialogs/frmIncomeTax.h"
#include "ui/dialogs/frmPayJail.h"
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

// Tells assistive technology whom `window` asks and what.
template <class Window>
Window* Asking(Window* window, const modDeedhold& game, Integer player, const std::string& question) {
  window->setAccessibleDescription(QString::fromStdString(texts::AskedOf(game.Players(player).Name, question)));
  return window;
}

}  // namespace

TurnDialogs::TurnDialogs(modDeedhold& game, QWidget* mainWindow)
    : QObject(mainWindow), game_(game), mainWindow_(mainWindow) {}

void TurnDialogs::ShowOffer() {
  auto* offer = Asking(new frmBuyProp(game_, mainWindow_), game_, game_.OfferPlayer,
                       texts::OfferQuestion(game_.Props(game_.OfferProp)));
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
  if (!game_.CurrentAuction) return;
  auto* auction = new frmAuction(game_, mainWindow_);
  auction->setAccessibleDescription(QString::fromStdString(texts::AuctionAskedDescription(game_, *game_.CurrentAuction)));
  RunModal(auction);
}

IncomeTaxChoice TurnDialogs::AskIncomeTax() {
  const auto window = RunModal(Asking(new frmIncomeTax(mainWindow_), game_, game_.CurPlayer, texts::IncomeTaxQuestion()));
  return window ? window->Choice() : IncomeTaxChoice::Flat;
}

JailChoice TurnDialogs::AskJailChoice() {
  const auto window = RunModal(Asking(new frmPayJail(mainWindow_), game_, game_.CurPlayer, texts::JailQuestion()));
  return window ? window->Choice() : JailChoice::TryDoubles;
}

void TurnDialogs::ShowFindMoney() {
  if (!findMoney_) findMoney_ = new frmFindMoney(game_, mainWindow_);
  findMoney_->ShowDebt();
}

}  // namespace deedhold::ui
