#include "ui/dialogs/frmPayJail.h"

#include <QLabel>
#include <QPushButton>

#include "ui/common/Twips.h"
#include "ui/dialogs/DesignFont.h"

namespace deedhold::ui {

frmPayJail::frmPayJail(QWidget* mainWindow) : QDialog(mainWindow) {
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

  auto* cmdPay = new QPushButton(QStringLiteral("Pay $50"), this);
  cmdPay->setObjectName(QStringLiteral("cmdPay"));
  cmdPay->setGeometry(TwipsRect(225, 870, 1440, 495));
  auto* cmdRoll = new QPushButton(QStringLiteral("Try to roll doubles"), this);
  cmdRoll->setObjectName(QStringLiteral("cmdRoll"));
  cmdRoll->setGeometry(TwipsRect(1995, 870, 1440, 495));
  // Neither is the default button: Enter chooses nothing.
  for (QPushButton* button : {cmdPay, cmdRoll}) button->setAutoDefault(false);
  connect(cmdPay, &QPushButton::clicked, this, [this] {
    choice_ = JailChoice::PayFee;
    accept();
  });
  // Closing the window the other ways (title bar, Esc) leaves the choice at trying for doubles.
  connect(cmdRoll, &QPushButton::clicked, this, &QDialog::reject);

  cmdPay->setFocus();
}

}  // namespace deedhold::ui

#include "moc_frmPayJail.cpp"
