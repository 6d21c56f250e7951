#include "ui/dialogs/frmIncomeTax.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "host/GameHost.h"
#include "ui/common/Twips.h"
#include "ui/dialogs/DesignFont.h"
#include "ui/dialogs/ShownChoice.h"
#include "ui/dialogs/TitleStrip.h"

namespace deedhold::ui {

frmIncomeTax::frmIncomeTax(GameHost& host, QWidget* mainWindow)
    : QDialog(mainWindow), host_(host), player_(host.Game().Waiting.Player) {
  setObjectName(QStringLiteral("frmIncomeTax"));
  setWindowTitle(QStringLiteral("Deedhold - Income Tax"));
  setModal(true);
  UseDesignFont(this);

  // Created first, so it comes first in the tab order and has the focus.
  cmd10Per_ = new QPushButton(QStringLiteral("Pay 10%*"), this);
  cmd10Per_->setObjectName(QStringLiteral("cmd10Per"));
  cmd10Per_->setGeometry(TwipsRect(367, 300, 1215, 495));
  cmd200_ = new QPushButton(QStringLiteral("Pay $200"), this);
  cmd200_->setObjectName(QStringLiteral("cmd200"));
  cmd200_->setGeometry(TwipsRect(2362, 315, 1215, 495));
  // Neither is the default button: Enter chooses nothing.
  for (QPushButton* button : {cmd10Per_, cmd200_}) button->setAutoDefault(false);
  connect(cmd10Per_, &QPushButton::clicked, this, [this] { Choose(IncomeTaxChoice::TenPercent); });
  connect(cmd200_, &QPushButton::clicked, this, [this] { Choose(IncomeTaxChoice::Flat); });

  auto* footnote =
      new QLabel(QStringLiteral("* - 10% of your total worth, which is all your cash on hand, printed prices "
                                "of mortgaged and unmortgaged properties and cost price of all buildings "
                                "you own."),
                 this);
  footnote->setObjectName(QStringLiteral("Label1"));
  footnote->setTextFormat(Qt::PlainText);
  footnote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  footnote->setGeometry(TwipsRect(60, 1035, 3855, 615));
  // The window grows only if a wide font needs more lines than the design's.
  const QRect design = TwipsRect(0, 0, 3945, 1710);
  setFixedSize(design.width(), std::max(design.height(), FitWrappingLabel(footnote) + 1 + Px(60)));
  // No close control: the tax must be paid one way or the other.
  UseOwnTitleStrip(this);

  cmd10Per_->setFocus();
}

void frmIncomeTax::ShowChoice(const Move& move) {
  ShowPressed(move.Tax == IncomeTaxChoice::TenPercent ? cmd10Per_ : cmd200_);
}

void frmIncomeTax::closeEvent(QCloseEvent* event) { event->ignore(); }

void frmIncomeTax::reject() {}

void frmIncomeTax::Choose(IncomeTaxChoice choice) {
  // Refused for a computer's seat: the computer answers for itself.
  if (host_.Apply(TaxMove(player_, choice)).empty()) accept();
}

}  // namespace deedhold::ui

#include "moc_frmIncomeTax.cpp"
