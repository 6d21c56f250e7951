#include "ui/dialogs/frmBuyProp.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "engine/Texts.h"
#include "host/GameHost.h"
#include "ui/common/Twips.h"
#include "ui/dialogs/DesignFont.h"
#include "ui/dialogs/ShownChoice.h"

namespace deedhold::ui {

frmBuyProp::frmBuyProp(GameHost& host, QWidget* mainWindow)
    : QDialog(mainWindow),
      host_(host),
      game_(host.Game()),
      player_(host.Game().Waiting.Player),
      card_(this),
      lblDisplay_(new QLabel(this)),
      cmdBuy_(new QPushButton(QStringLiteral("Buy"), this)),
      cmdDontBuy_(new QPushButton(this)) {
  setObjectName(QStringLiteral("frmBuyProp"));
  UseDesignFont(this);
  setFixedSize(TwipsRect(0, 0, 6375, 8250).size());

  lblDisplay_->setObjectName(QStringLiteral("lblDisplay"));
  lblDisplay_->setTextFormat(Qt::PlainText);
  lblDisplay_->setAlignment(Qt::AlignCenter);
  QFont bold;
  bold.setBold(true);
  lblDisplay_->setFont(bold);
  lblDisplay_->move(0, Px(7095));

  cmdBuy_->setObjectName(QStringLiteral("cmdBuy"));
  cmdBuy_->setGeometry(TwipsRect(885, 7425, 1230, 510));
  cmdBuy_->setDefault(true);
  cmdDontBuy_->setObjectName(QStringLiteral("cmdDontBuy"));
  cmdDontBuy_->setGeometry(TwipsRect(4065, 7440, 1230, 510));

  connect(cmdBuy_, &QPushButton::clicked, this, [this] { Answer(MoveKind::Buy); });
  connect(cmdDontBuy_, &QPushButton::clicked, this, [this] { Answer(MoveKind::Decline); });
}

void frmBuyProp::Open() {
  const PropertyRec& prop = game_.Props(game_.OfferProp);
  setWindowTitle(QString::fromStdString(texts::OfferCaption(prop)));
  lblDisplay_->setText(QString::fromStdString(texts::OfferQuestion(prop)));
  // Centred, so that a question in a wide font still fits the window.
  lblDisplay_->adjustSize();
  lblDisplay_->move((width() - lblDisplay_->width()) / 2, lblDisplay_->y());
  // Fixed at opening: switching the option meanwhile changes what the click does, not the caption.
  cmdDontBuy_->setText(QString::fromStdString(texts::DeclineCaption(game_.OptAuction)));
  const QString pictureError = card_.Show(prop);
  if (!pictureError.isEmpty()) host_.Post(pictureError.toStdString());
  cmdBuy_->setFocus();
  show();
  raise();
  activateWindow();
}

void frmBuyProp::ReCenter() { card_.ReCenter(); }

void frmBuyProp::ShowChoice(const Move& move) { ShowPressed(move.Kind == MoveKind::Buy ? cmdBuy_ : cmdDontBuy_); }

bool frmBuyProp::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ReCenter();
  return QDialog::event(event);
}

void frmBuyProp::hideEvent(QHideEvent* event) {
  emit Closed(pos());
  QDialog::hideEvent(event);
}

void frmBuyProp::reject() { cmdDontBuy_->click(); }

void frmBuyProp::Answer(MoveKind kind) {
  // Refused for a computer's seat, and for a second click or key before the window is gone.
  if (!host_.Apply(deedhold::Answer(kind, player_)).empty()) return;
  // Hidden at once, so whatever opens next (the auction, the next player's jail question)
  // is not covered by this window.
  hide();
  deleteLater();
}

}  // namespace deedhold::ui

#include "moc_frmBuyProp.cpp"
