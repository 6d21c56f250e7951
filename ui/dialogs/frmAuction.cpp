/*
 * Builds the auction window in twips: the title-deed card, a cash bar and bid button per seat, the
 * starting-price and high-bid lines, status labels and a pause button. Each bid, pause and close
 * goes to the host as a move. The host's Changed signal drives Refresh, which redraws everything
 * from the current auction, or accepts the window once the auction no longer waits. An event
 * filter on the window and its children turns digit keys into bids wherever focus lies.
 */
#include "ui/dialogs/frmAuction.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include "engine/Texts.h"
#include "host/GameHost.h"
#include "ui/common/Announcer.h"
#include "ui/common/ControlNames.h"
#include "ui/common/PlainText.h"
#include "ui/common/Twips.h"
#include "ui/dialogs/DesignFont.h"
#include "ui/dialogs/PenLine.h"

namespace deedhold::ui {

namespace {

constexpr int kAuctionWidth = 8655;
constexpr int kAuctionHeight = 8805;
constexpr int kBarWidth = 480;
// The bid buttons stand in a row just under the bars' baseline, each bar centred over its button.
constexpr int kBidLeft = 120;
constexpr int kBidPitch = 1065;
constexpr int kBidWidth = 960;
constexpr int kBidTop = 7350;
constexpr int kBidHeight = 405;
constexpr int kCountGap = 50;

const std::array<QColor, kMaxPlayers> kBarColours = {QColor(Qt::red),     QColor(Qt::blue),    QColor(Qt::yellow),
                                                     QColor(Qt::green),   QColor(255, 128, 0), QColor(Qt::cyan),
                                                     QColor(Qt::magenta), QColor(Qt::black)};

int BidLeft(int player) { return kBidLeft + (player - 1) * kBidPitch; }
// Seat 3: BidLeft = 120 + 2 × 1065 = 2250 twips; its bar starts (960 − 480) / 2 = 240 twips
// further in, at 2490, centred over the button.
int BarLeft(int player) { return BidLeft(player) + (kBidWidth - kBarWidth) / 2; }

// The player a digit key 1 to 8 stands for, on the main keyboard or the keypad; 0 for any other key.
int PlayerOfKey(int key) { return key >= Qt::Key_1 && key <= Qt::Key_8 ? key - Qt::Key_0 : 0; }

// The font sets only size or bold; setFont merges it with the window's, so the label keeps the
// design font's family and stretch.
QLabel* MakeLabel(QWidget* window, const char* name, int pointSize, bool bold) {
  auto* label = new QLabel(window);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  QFont font;
  if (pointSize > 0) font.setPointSize(pointSize);
  if (bold) font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

frmAuction::frmAuction(GameHost& host, QWidget* mainWindow)
    : QDialog(mainWindow), host_(host), game_(host.Game()), card_(this) {
  setObjectName(QStringLiteral("frmAuction"));
  UseDesignFont(this);
  setModal(true);
  setFixedSize(TwipsRect(0, 0, kAuctionWidth, kAuctionHeight).size());
  // auction() dereferences CurrentAuction, so an auction must already be set when the window is
  // built.
  const PropertyRec& prop = game_.Props(auction().Prop);
  setWindowTitle(QString::fromStdString(texts::AuctionCaption(prop)));
  const QString pictureError = card_.Show(prop);
  // A picture that could not be read is reported through the host; the window still opens, with
  // the placeholder.
  if (!pictureError.isEmpty()) host_.Post(pictureError.toStdString());

  CreateBidders();
  linInit_ = new PenLine(Qt::red, Qt::DotLine, this);
  linInit_->setObjectName(QStringLiteral("linInit"));
  linInit_->setAccessibleName(QString::fromLatin1(texts::kStartingPriceName));
  // The dotted line stays at the property's price; only the high-bid line moves, in Refresh.
  linInit_->PlaceAt(Auction::BarTop(prop.Price));
  linHigh_ = new PenLine(Qt::black, Qt::DashLine, this);
  linHigh_->setObjectName(QStringLiteral("linHigh"));
  linHigh_->setAccessibleName(QString::fromLatin1(texts::kHighBidName));

  lblNextBid_ = MakeLabel(this, "lblNextBid", 0, false);
  lblNextBid_->move(Px(1455), Px(7890));
  lblAuctionDisp_ = MakeLabel(this, "lblAuctionDisp", 0, true);
  lblAuctionDisp_->move(Px(1455), Px(8355));
  lblCount_ = MakeLabel(this, "lblCount", 18, false);
  news_ = Announcer::Of(mainWindow);

  cmdPause_ = new QPushButton(this);
  cmdPause_->setObjectName(QStringLiteral("cmdPause"));
  cmdPause_->setGeometry(TwipsRect(120, 8220, 1215, 465));
  // No button becomes the default, so Enter presses neither pause nor a bid.
  cmdPause_->setAutoDefault(false);
  connect(cmdPause_, &QPushButton::clicked, this, &frmAuction::PressPause);

  connect(&host_, &GameHost::Changed, this, &frmAuction::Refresh);

  installEventFilter(this);
  // Filtering every child made above lets a digit key bid whichever control has focus.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  Refresh();
}

void frmAuction::CreateBidders() {
  for (int player = 1; player <= kMaxPlayers; ++player) {
    auto* bar = new QWidget(this);
    bar->setObjectName(Indexed("shpCash", player));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, kBarColours[player - 1]);
    bar->setPalette(palette);
    shpCash_[player - 1] = bar;

    auto* button = new QPushButton(QString::fromStdString(texts::BidCaption(player)), this);
    button->setObjectName(Indexed("cmdBid", player));
    button->setGeometry(TwipsRect(BidLeft(player), kBidTop, kBidWidth, kBidHeight));
    button->setAutoDefault(false);
    // Only seats taking part get a tooltip and accessible names; Refresh hides the rest.
    if (auction().TakesPart(static_cast<Integer>(player))) {
      const PlayerRec& bidder = game_.Players(player);
      SetPlainToolTip(button, QString::fromStdString(texts::BidderTooltip(bidder)));
      bar->setAccessibleName(QString::fromStdString(texts::CashBarName(bidder)));
      bar->setAccessibleDescription(QString::fromStdString(texts::BidderTooltip(bidder)));
    }
    connect(button, &QPushButton::clicked, this, [this, player] { BidFor(player); });
    cmdBid_[player - 1] = button;
  }
}

const Auction& frmAuction::auction() const { return *game_.CurrentAuction; }

void frmAuction::SetTextTold(QLabel* label, const QString& text) {
  // What the window opens with is in its description; from then on each change is news.
  if (!label->text().isEmpty() && label->text() != text) news_->Say(text);
  label->setText(text);
}

void frmAuction::ReCenter() { card_.ReCenter(); }

bool frmAuction::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ReCenter();
  return QDialog::event(event);
}

bool frmAuction::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses while the auction waits are handled; everything else takes the dialog's usual
  // path.
  if (event->type() != QEvent::KeyPress || game_.Waiting.Kind != Decision::Auction) {
    return QDialog::eventFilter(watched, event);
  }
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Escape) {
    // Escape acts as the pause button and is consumed, so QDialog never rejects the window on it.
    cmdPause_->click();
    return true;
  }
  const int player = PlayerOfKey(key);
  if (player == 0) return false;
  // A key bids as its button does; a computer's seat refuses a person's key.
  if (auction().TakesPart(static_cast<Integer>(player))) BidFor(player);
  // A digit is consumed even when its seat may not bid, so it never reaches the focused control.
  return true;
}

void frmAuction::closeEvent(QCloseEvent* event) {
  // Once settled the window simply goes; refused while the auction runs; otherwise the sale
  // is settled as it stands.
  if (game_.Waiting.Kind == Decision::Auction && !host_.Apply(Answer(MoveKind::CloseAuction, 0)).empty()) {
    // The host refused the close move, so the window stays open.
    event->ignore();
    return;
  }
  event->accept();
}

void frmAuction::PressPause() { host_.Apply(Answer(MoveKind::AuctionPause, 0)); }

// A bid button and a digit key both come here; the host decides whether the bid stands.
void frmAuction::BidFor(int player) {
  const auto bidder = static_cast<Integer>(player);
  host_.Apply(Answer(MoveKind::Bid, bidder));
}

void frmAuction::Refresh() {
  if (game_.Waiting.Kind != Decision::Auction) {
    if (isVisible()) accept();  // settled: the sale's outcome is on the message line
    return;
  }
  const Auction& state = auction();
  lblNextBid_->setText(QString::fromStdString(texts::NextBidText(state)));
  lblNextBid_->adjustSize();
  SetTextTold(lblAuctionDisp_, QString::fromStdString(texts::AuctionStatus(game_, state)));
  lblAuctionDisp_->adjustSize();
  SetTextTold(lblCount_, QString::number(state.AuctionCount));
  lblCount_->adjustSize();
  // The count sits a gap right of the status and centred on its middle, so both adjustSize calls
  // must come first: a status ending at x = 200 and centred at y = 300, with a count 30 pixels
  // high, puts the count at x = 201 + Px(50), y = 285.
  lblCount_->move(lblAuctionDisp_->geometry().right() + 1 + Px(kCountGap),
                  lblAuctionDisp_->geometry().center().y() - lblCount_->height() / 2);
  cmdPause_->setText(QString::fromStdString(texts::PauseCaption(state)));

  for (int player = 1; player <= kMaxPlayers; ++player) {
    const Integer index = static_cast<Integer>(player);
    const bool takesPart = state.TakesPart(index);
    QWidget* bar = shpCash_[player - 1];
    // Bar tops and heights come from the auction in twips; a seat not taking part is placed but
    // hidden.
    bar->setGeometry(TwipsRect(BarLeft(player), state.BarTopOf(index), kBarWidth, state.BarHeightOf(index)));
    bar->setVisible(takesPart);
    cmdBid_[player - 1]->setVisible(takesPart);
    cmdBid_[player - 1]->setEnabled(state.CanBid(index));
  }
  // The high-bid line follows the current bid on the same scale as the bars' tops.
  linHigh_->PlaceAt(Auction::BarTop(state.CurBid));
}

}  // namespace deedhold::ui

#include "moc_frmAuction.cpp"
