/*
 * Builds the modal jail question and turns each way of answering into one move. Both buttons and
 * every other close (title bar, Esc) go through Choose, which hands the host a JailMove for the
 * player who was waiting when the window was made. The dialog accepts, and so closes, only when
 * the host takes the move. ShowChoice only presses a button on screen, for a computer's pick.
 */
#include "ui/dialogs/frmPayJail.h"

#include <QLabel>
#include <QPushButton>

#include "host/GameHost.h"
#include "ui/common/Twips.h"
#include "ui/dialogs/DesignFont.h"
#include "ui/dialogs/ShownChoice.h"

namespace deedhold::ui {

frmPayJail::frmPayJail(GameHost& host, QWidget* mainWindow)
    : QDialog(mainWindow), host_(host), player_(host.Game().Waiting.Player) {
  setObjectName(QStringLiteral("frmPayJail"));
  setWindowTitle(QStringLiteral("Deedhold - In Jail"));
  setModal(true);
  UseDesignFont(this);
  setFixedSize(TwipsRect(0, 0, 3660, 1635).size());

  auto* caption = new QLabel(QStringLiteral("You're stuck in jail, you can pay $50 to get out now, or you can try to "
                                            "roll doubles to get out."),
                             this);
  caption->setObjectName(QStringLiteral("lblCaption"));
  caption->setTextFormat(Qt::PlainText);
  caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  caption->setGeometry(TwipsRect(195, 150, 3300, 390));
  FitWrappingLabel(caption);

  cmdPay_ = new QPushButton(QStringLiteral("Pay $50"), this);
  cmdPay_->setObjectName(QStringLiteral("cmdPay"));
  cmdPay_->setGeometry(TwipsRect(225, 870, 1440, 495));
  cmdRoll_ = new QPushButton(QStringLiteral("Try to roll doubles"), this);
  cmdRoll_->setObjectName(QStringLiteral("cmdRoll"));
  cmdRoll_->setGeometry(TwipsRect(1995, 870, 1440, 495));
  // Neither is the default button: Enter chooses nothing.
  for (QPushButton* button : {cmdPay_, cmdRoll_}) button->setAutoDefault(false);
  connect(cmdPay_, &QPushButton::clicked, this, [this] { Choose(JailChoice::PayFee); });
  connect(cmdRoll_, &QPushButton::clicked, this, [this] { Choose(JailChoice::TryDoubles); });

  cmdPay_->setFocus();
}

// Any choice other than PayFee shows as the roll button.
void frmPayJail::ShowChoice(const Move& move) { ShowPressed(move.Jail == JailChoice::PayFee ? cmdPay_ : cmdRoll_); }

// Closing the window the other ways (title bar, Esc) means trying for doubles.
void frmPayJail::reject() { Choose(JailChoice::TryDoubles); }

// When the host refuses, nothing closes: an Esc then leaves the question open.
void frmPayJail::Choose(JailChoice choice) {
  // Refused for a computer's seat: the computer answers for itself.
  if (host_.Apply(JailMove(player_, choice)).empty()) accept();
}

}  // namespace deedhold::ui

#include "moc_frmPayJail.cpp"
