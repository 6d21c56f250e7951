#include "ui/dialogs/TurnDialogs.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QTimer>

#include "engine/Texts.h"
#include "host/GameHost.h"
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

// Tells assistive technology whom `window` asks and what.
template <class Window>
Window* Asking(Window* window, const modDeedhold& game, Integer player, const std::string& question) {
  window->setAccessibleDescription(QString::fromStdString(texts::AskedOf(game.Players(player).Name, question)));
  return window;
}

// The window of type Window among `window`, or null.
template <class Window>
Window* As(QDialog* window) {
  return qobject_cast<Window*>(window);
}

}  // namespace

TurnDialogs::TurnDialogs(GameHost& host, QWidget* mainWindow)
    : QObject(mainWindow), host_(host), game_(host.Game()), mainWindow_(mainWindow) {
  connect(&host_, &GameHost::Changed, this, &TurnDialogs::CloseStaleWindows);
  connect(&host_, &GameHost::ComputerChoosing, this, &TurnDialogs::ShowChoice);
}

void TurnDialogs::DecisionWaiting(const Pending& waiting) {
  const unsigned announcement = ++announcements_;
  QTimer::singleShot(0, this, [this, announcement, waiting] {
    // Answered meanwhile, announced again, or the program is closing: nothing to open.
    if (announcement != announcements_ || game_.Waiting != waiting) return;
    // A minimised game opens its windows once it is restored.
    if (!mainWindow_ || !mainWindow_->isVisible() || mainWindow_->isMinimized()) return;
    Open();
  });
}

void TurnDialogs::Reset() {
  ++announcements_;  // an opening still queued belonged to the old game
  if (findMoney_) findMoney_->hide();
  if (current_) {
    current_->hide();
    current_->deleteLater();
  }
}

void TurnDialogs::Open() {
  CloseStaleWindows();
  if (current_ && currentFor_ == game_.Waiting) return;  // already open
  switch (game_.Waiting.Kind) {
    case Decision::Offer: ShowOffer(); break;
    case Decision::Auction: RunAuction(); break;
    case Decision::IncomeTax: AskIncomeTax(); break;
    case Decision::JailChoice: AskJailChoice(); break;
    case Decision::RaiseMoney: ShowFindMoney(); break;
    case Decision::TradeAnswer: ShowTradeOffer(); break;
    case Decision::Notice:
    case Decision::GameOver: ShowNotice(texts::NoticeText(game_)); break;
    case Decision::Roll:
    case Decision::None:
    case Decision::NoGame: break;
  }
}

void TurnDialogs::CloseStaleWindows() {
  if (game_.Waiting.Kind != Decision::RaiseMoney && findMoney_ && findMoney_->isVisible()) findMoney_->hide();
  if (current_ && game_.Waiting != currentFor_) {
    current_->hide();
    current_->deleteLater();
    current_ = nullptr;
  }
}

void TurnDialogs::OpenOverBoard(QDialog* window) {
  current_ = window;
  currentFor_ = game_.Waiting;
  // Placed before it shows, the window asks the window manager for that place at once, so
  // the position it reports (to a screen magnifier, say) is never a guess.
  PlaceOverBoard(window);
  window->open();
}

void TurnDialogs::ShowOffer() {
  auto* offer = Asking(new frmBuyProp(host_, mainWindow_), game_, game_.OfferPlayer,
                       texts::OfferQuestion(game_.Props(game_.OfferProp)));
  current_ = offer;
  currentFor_ = game_.Waiting;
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
  auto* auction = new frmAuction(host_, mainWindow_);
  auction->setAccessibleDescription(QString::fromStdString(texts::AuctionAskedDescription(game_, *game_.CurrentAuction)));
  OpenOverBoard(auction);
}

void TurnDialogs::AskIncomeTax() {
  OpenOverBoard(Asking(new frmIncomeTax(host_, mainWindow_), game_, game_.CurPlayer, texts::IncomeTaxQuestion()));
}

void TurnDialogs::AskJailChoice() {
  OpenOverBoard(Asking(new frmPayJail(host_, mainWindow_), game_, game_.CurPlayer, texts::JailQuestion()));
}

void TurnDialogs::ShowFindMoney() {
  if (!findMoney_) findMoney_ = new frmFindMoney(host_, mainWindow_);
  findMoney_->ShowDebt();
}

void TurnDialogs::ShowTradeOffer() {
  auto* offer = new frmTradeOffer(host_, mainWindow_);
  current_ = offer;
  currentFor_ = game_.Waiting;
  offer->Open();
}

void TurnDialogs::ShowNotice(const std::string& text) {
  const QString title = QString::fromLatin1(texts::kGameTitle);
  auto* notice = new QMessageBox(QMessageBox::NoIcon, title, QString::fromStdString(text), QMessageBox::Ok, mainWindow_);
  notice->setTextFormat(Qt::PlainText);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  const bool chestOrChance = game_.Waiting.Kind == Decision::Notice;
  if (chestOrChance) notice->setAccessibleDescription(QString::fromStdString(texts::NoticeMeaning(game_)));
  // A short notice would make a box so narrow that the window manager shortens its title.
  auto* grid = qobject_cast<QGridLayout*>(notice->layout());
  if (grid != nullptr) {
    const int titleRoom = notice->fontMetrics().horizontalAdvance(title) + kTitleBarButtonsRoom;
    grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  if (chestOrChance) {
    const Pending waiting = game_.Waiting;
    // Closing the box closes the notice; a computer's seat closes its own.
    connect(notice, &QDialog::finished, this, [this, waiting] {
      if (game_.Waiting == waiting) host_.Apply(Answer(MoveKind::CloseNotice, waiting.Player));
    });
  }
  current_ = notice;
  currentFor_ = game_.Waiting;
  notice->open();
}

void TurnDialogs::ShowChoice(const Move& move) {
  if (move.Kind == MoveKind::PayDebt || move.Kind == MoveKind::Bankruptcy) {
    if (findMoney_) findMoney_->ShowChoice(move);
    return;
  }
  if (!current_) return;
  if (auto* offer = As<frmBuyProp>(current_)) offer->ShowChoice(move);
  if (auto* tax = As<frmIncomeTax>(current_)) tax->ShowChoice(move);
  if (auto* jail = As<frmPayJail>(current_)) jail->ShowChoice(move);
  if (auto* trade = As<frmTradeOffer>(current_)) trade->ShowChoice(move);
}

}  // namespace deedhold::ui

#include "moc_TurnDialogs.cpp"
