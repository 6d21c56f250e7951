#include "ui/dialogs/TurnDialogs.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "engine/Game.h"
#include "engine/Texts.h"
#include "ui/dialogs/ComputerHands.h"
#include "ui/dialogs/OverBoard.h"
#include "ui/dialogs/frmAuction.h"
#include "ui/dialogs/frmBuyProp.h"
#include "ui/dialogs/frmFindMoney.h"
#include "ui/dialogs/frmIncomeTax.h"
#include "ui/dialogs/frmPayJail.h"
#include "ui/dialogs/frmTradeOffer.h"

namespace deedhold::ui {

namespace {

// What a window manager's title bar takes beside the title: its icon and its buttons.
constexpr int kTitleBarButtonsRoom = 160;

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

// Runs a turn window modally over the board. Placed before it shows, the window asks the
// window manager for that place at once, so the position it reports (to a screen
// magnifier, say) is never a guess.
template <class Window>
std::unique_ptr<Window> RunOverBoard(Window* window) {
  PlaceOverBoard(window);
  return RunModal(window);
}

}  // namespace

TurnDialogs::TurnDialogs(modDeedhold& game, ComputerHands& hands, QWidget* mainWindow)
    : QObject(mainWindow), game_(game), hands_(hands), mainWindow_(mainWindow) {}

void TurnDialogs::DecisionWaiting(const Pending& waiting) {
  const unsigned announcement = ++announcements_;
  QTimer::singleShot(0, this, [this, announcement, waiting] {
    // Answered meanwhile, announced again, or the program is closing: nothing to open.
    if (announcement != announcements_ || game_.Waiting != waiting) return;
    if (!mainWindow_ || !mainWindow_->isVisible()) return;
    Open();
  });
}

void TurnDialogs::Open() {
  CloseStaleWindows();
  switch (game_.Waiting.Kind) {
    case Decision::Offer: ShowOffer(); break;
    case Decision::Auction: RunAuction(); break;
    case Decision::IncomeTax: AskIncomeTax(); break;
    case Decision::JailChoice: AskJailChoice(); break;
    case Decision::RaiseMoney: ShowFindMoney(); break;
    case Decision::TradeAnswer: ShowTradeOffer(); break;
    case Decision::Notice:
      if (ShowNotice(texts::NoticeText(game_), hands_.ComputerAsked())) game_.CloseNotice();
      break;
    case Decision::GameOver: ShowNotice(texts::NoticeText(game_), false); break;
    case Decision::Roll:
      if (hands_.ComputerAsked()) hands_.Roll();
      break;
    case Decision::None:
    case Decision::NoGame: break;
  }
}

void TurnDialogs::CloseStaleWindows() {
  if (game_.Waiting.Kind != Decision::RaiseMoney && findMoney_) findMoney_->hide();
  if (game_.Waiting.Kind == Decision::Offer) return;
  for (frmBuyProp* offer : mainWindow_->findChildren<frmBuyProp*>()) {
    offer->hide();
    offer->deleteLater();
  }
}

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
  if (hands_.ComputerAsked()) hands_.Answer(offer);
}

void TurnDialogs::RunAuction() {
  auto* auction = new frmAuction(game_, mainWindow_);
  auction->setAccessibleDescription(QString::fromStdString(texts::AuctionAskedDescription(game_, *game_.CurrentAuction)));
  hands_.BidIn(auction);
  RunOverBoard(auction);
}

void TurnDialogs::AskIncomeTax() {
  auto* question = Asking(new frmIncomeTax(mainWindow_), game_, game_.CurPlayer, texts::IncomeTaxQuestion());
  if (hands_.ComputerAsked()) hands_.Answer(question);
  const auto window = RunOverBoard(question);
  if (window) game_.PayIncomeTax(window->Choice());
}

void TurnDialogs::AskJailChoice() {
  auto* question = Asking(new frmPayJail(mainWindow_), game_, game_.CurPlayer, texts::JailQuestion());
  if (hands_.ComputerAsked()) hands_.Answer(question);
  const auto window = RunOverBoard(question);
  if (window) game_.AnswerJail(window->Choice());
}

void TurnDialogs::ShowFindMoney() {
  if (!findMoney_) findMoney_ = new frmFindMoney(game_, mainWindow_);
  findMoney_->ShowDebt();
  if (hands_.ComputerAsked()) hands_.Answer(findMoney_);
}

void TurnDialogs::ShowTradeOffer() {
  auto* offer = new frmTradeOffer(game_, mainWindow_);
  offer->Open();
  if (hands_.ComputerAsked()) hands_.Answer(offer);
}

bool TurnDialogs::ShowNotice(const std::string& text, bool forComputer) {
  const QString title = QString::fromLatin1(texts::kGameTitle);
  auto* notice = new QMessageBox(QMessageBox::NoIcon, title, QString::fromStdString(text), QMessageBox::Ok, mainWindow_);
  notice->setTextFormat(Qt::PlainText);
  if (game_.Waiting.Kind == Decision::Notice) {
    notice->setAccessibleDescription(QString::fromStdString(texts::NoticeMeaning(game_)));
  }
  // A short notice would make a box so narrow that the window manager shortens its title.
  auto* grid = qobject_cast<QGridLayout*>(notice->layout());
  if (grid != nullptr) {
    const int titleRoom = notice->fontMetrics().horizontalAdvance(title) + kTitleBarButtonsRoom;
    grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  if (forComputer) hands_.CloseSoon(notice);
  return RunModal(notice) != nullptr;
}

}  // namespace deedhold::ui

#include "moc_TurnDialogs.cpp"
