#include "ui/dialogs/frmIncomeTax.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "ui/common/Twips.h"
#include "ui/dialogs/DesignFont.h"
#include "ui/dialogs/TitleStrip.h"

namespace deedhold::ui {

frmIncomeTax::frmIncomeTax(QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName(QStringLiteral("frmIncomeTax"));
  setWindowTitle(QStringLiteral("Deedhold - Income Tax"));
  setModal(true);
  UseDesignFont(this);

  // Created first, so it comes first in the tab order and has the focus.
  auto* cmd10Per = new QPushButton(QStringLiteral("Pay 10%*"), this);
  cmd10Per->setObjectName(QStringLiteral("cmd10Per"));
  cmd10Per->setGeometry(TwipsRect(367, 300, 1215, 495));
  auto* cmd200 = new QPushButton(QStringLiteral("Pay $200"), this);
  cmd200->setObjectName(QStringLiteral("cmd200"));
  cmd200->setGeometry(TwipsRect(2362, 315, 1215, 495));
  // Neither is the default button: Enter chooses nothing.
  for (QPushButton* button : {cmd10Per, cmd200}) button->setAutoDefault(false);
  connect(cmd10Per, &QPushButton::clicked, this, [this] { Choose(IncomeTaxChoice::TenPercent); });
  connect(cmd200, &QPushButton::clicked, this, [this] { Choose(IncomeTaxChoice::Flat); });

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

  cmd10Per->setFocus();
}

void frmIncomeTax::closeEvent(QCloseEvent* event) { event->ignore(); }

void frmIncomeTax::reject() {}

void frmIncomeTax::Choose(IncomeTaxChoice choice) {
  choice_ = choice;
  accept();
}

}  // namespace deedhold::ui

#include "moc_frmIncomeTax.cpp"
