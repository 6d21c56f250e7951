#include "ui/dialogs/frmTradeOffer.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "engine/Texts.h"
#include "host/GameHost.h"
#include "ui/common/Twips.h"
#include "ui/dialogs/DesignFont.h"
#include "ui/dialogs/OverBoard.h"
#include "ui/dialogs/ShownChoice.h"

namespace deedhold::ui {

namespace {
constexpr int kWidth = 5400;  // twips
constexpr int kTradeOfferMargin = 180;
constexpr int kButtonWidth = 1230;
constexpr int kButtonHeight = 435;
}  // namespace

frmTradeOffer::frmTradeOffer(GameHost& host, QWidget* mainWindow)
    : QDialog(mainWindow),
      host_(host),
      game_(host.Game()),
      partner_(host.Game().Waiting.Player),
      lblTradeOffer_(new QLabel(this)),
      cmdAccept_(new QPushButton(QString::fromLatin1(texts::kAcceptCaption), this)),
      cmdDecline_(new QPushButton(QString::fromLatin1(texts::kDeclineCaption), this)) {
  setObjectName(QStringLiteral("frmTradeOffer"));
  setWindowTitle(QString::fromStdString(texts::TradeOfferCaption()));
  // The whole program waits for the partner, the raise-money window included.
  setWindowModality(Qt::ApplicationModal);
  UseDesignFont(this);

  lblTradeOffer_->setObjectName(QStringLiteral("lblTradeOffer"));
  lblTradeOffer_->setTextFormat(Qt::PlainText);
  lblTradeOffer_->setWordWrap(true);
  lblTradeOffer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cmdAccept_->setObjectName(QStringLiteral("cmdAccept"));
  cmdDecline_->setObjectName(QStringLiteral("cmdDecline"));

  connect(cmdAccept_, &QPushButton::clicked, this, [this] { Answer(MoveKind::AcceptTrade); });
  connect(cmdDecline_, &QPushButton::clicked, this, [this] { Answer(MoveKind::DeclineTrade); });
}

void frmTradeOffer::Open() {
  if (!game_.ProposedTrade) return;
  const QString question = QString::fromStdString(texts::TradeQuestion(game_, *game_.ProposedTrade));
  lblTradeOffer_->setText(question);
  lblTradeOffer_->setAccessibleName(question);
  lblTradeOffer_->setGeometry(TwipsRect(kTradeOfferMargin, kTradeOfferMargin, kWidth - 2 * kTradeOfferMargin, 0));
  // The question grows downwards as long as its lists need; the buttons stay below it.
  const int textBottom = std::max(lblTradeOffer_->y() + lblTradeOffer_->heightForWidth(lblTradeOffer_->width()),
                                  Px(kButtonHeight + kTradeOfferMargin));
  lblTradeOffer_->resize(lblTradeOffer_->width(), textBottom - lblTradeOffer_->y());
  const int buttonsTop = textBottom + Px(kTradeOfferMargin);
  cmdAccept_->setGeometry(Px(kWidth / 2 - kTradeOfferMargin) - Px(kButtonWidth), buttonsTop, Px(kButtonWidth), Px(kButtonHeight));
  cmdDecline_->setGeometry(Px(kWidth / 2 + kTradeOfferMargin), buttonsTop, Px(kButtonWidth), Px(kButtonHeight));
  setFixedSize(Px(kWidth), buttonsTop + Px(kButtonHeight + kTradeOfferMargin));
  // A stray Enter from the proposer's side must not accept for the partner.
  cmdDecline_->setFocus();
  PlaceOverBoard(this);
  show();
  raise();
  activateWindow();
}

void frmTradeOffer::reject() { cmdDecline_->click(); }

void frmTradeOffer::ShowChoice(const Move& move) {
  ShowPressed(move.Kind == MoveKind::AcceptTrade ? cmdAccept_ : cmdDecline_);
}

void frmTradeOffer::Answer(MoveKind kind) {
  // One answer per offer: a second click or key before the window is gone finds the trade
  // answered, and a computer's seat answers for itself.
  if (!host_.Apply(deedhold::Answer(kind, partner_)).empty()) return;
  hide();
  deleteLater();
}

}  // namespace deedhold::ui

#include "moc_frmTradeOffer.cpp"
