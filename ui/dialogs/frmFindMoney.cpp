#include "ui/dialogs/frmFindMoney.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "engine/Texts.h"
#include "host/GameHost.h"
#include "ui/common/KeepFocus.h"
#include "ui/common/Twips.h"
#include "ui/dialogs/DesignFont.h"
#include "ui/dialogs/OverBoard.h"
#include "ui/dialogs/ShownChoice.h"
#include "ui/dialogs/TitleStrip.h"

namespace deedhold::ui {

namespace {

constexpr int kFindMoneyMargin = 120;
constexpr int kFindMoneyWidth = 9390;
constexpr int kFindMoneyHeight = 2400;
// The figures: captions right-aligned in one column, their amounts just right of them.
constexpr int kCaptionLeft = 1200;
constexpr int kCaptionWidth = 2400;
constexpr int kAmountLeft = 3720;
constexpr int kAmountWidth = 1500;
constexpr int kRowHeight = 255;
constexpr int kHeadingGap = 60;
constexpr const char* kNeededCaption = "Payment due...";
constexpr const char* kCashCaption = "You have...";
constexpr const char* kLeftCaption = "More money needed...";

QLabel* MakeLabel(QWidget* window, const char* name, const QString& text, bool bold) {
  auto* label = new QLabel(text, window);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  if (bold) {
    QFont font;
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// One row of the figures: its caption and the label that shows the amount.
QLabel* MakeFigureRow(QWidget* window, const char* captionName, const QString& caption, const char* amountName,
                      int top) {
  QLabel* captionLabel = MakeLabel(window, captionName, caption, false);
  captionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  captionLabel->setGeometry(TwipsRect(kCaptionLeft, top, kCaptionWidth, kRowHeight));
  QLabel* amount = MakeLabel(window, amountName, QString(), true);
  amount->setGeometry(TwipsRect(kAmountLeft, top, kAmountWidth, kRowHeight));
  return amount;
}

QString Amount(long long dollars) { return QString::fromStdString(texts::Dollars(dollars)); }

}  // namespace

frmFindMoney::frmFindMoney(GameHost& host, QWidget* mainWindow)
    : QDialog(mainWindow),
      host_(host),
      game_(host.Game()),
      lblCaption_(MakeLabel(this, "lblCaption", QStringLiteral("You don't have enough cash to pay..."), false)),
      lblPayment_(MakeLabel(this, "lblPayment", QString(), true)),
      lblNeeded_(MakeFigureRow(this, "Label1", QString::fromLatin1(kNeededCaption), "lblNeeded", 540)),
      lblCash_(MakeFigureRow(this, "Label2", QString::fromLatin1(kCashCaption), "lblCash", 825)),
      lblLeft_(MakeFigureRow(this, "Label3", QString::fromLatin1(kLeftCaption), "lblLeft", 1200)),
      cmdPay_(new QPushButton(QStringLiteral("Pay"), this)),
      cmdLose_(new QPushButton(QStringLiteral("Declare Bankruptcy"), this)) {
  setObjectName(QStringLiteral("frmFindMoney"));
  UseDesignFont(this);
  setWindowTitle(QStringLiteral("Deedhold - Find Money"));
  setFixedSize(TwipsRect(0, 0, kFindMoneyWidth, kFindMoneyHeight).size());

  lblCaption_->move(Px(kFindMoneyMargin), Px(135));
  lblCaption_->adjustSize();

  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::HLine);
  line->setGeometry(TwipsRect(kCaptionLeft, 1110, kAmountLeft + kAmountWidth - kCaptionLeft, 30));

  QLabel* instructions = MakeLabel(this, "Label5",
                                   QStringLiteral("When you have enough cash to pay, click \"Pay\", if you can't pay, "
                                                  "click \"Declare Bankruptcy\" to give up."),
                                   true);
  instructions->setGeometry(TwipsRect(kFindMoneyMargin, 1500, kFindMoneyWidth - 2 * kFindMoneyMargin, 420));
  FitWrappingLabel(instructions);

  cmdPay_->setObjectName(QStringLiteral("cmdPay"));
  cmdPay_->setGeometry(TwipsRect(kFindMoneyMargin, 1965, 1500, 375));
  cmdPay_->setEnabled(false);
  cmdLose_->setObjectName(QStringLiteral("cmdLose"));
  cmdLose_->setGeometry(TwipsRect(kFindMoneyWidth - kFindMoneyMargin - 2100, 1965, 2100, 375));
  // Enter must not give up a game by accident: only "Pay", once it can pay, answers it.
  for (QPushButton* button : {cmdPay_, cmdLose_}) button->setAutoDefault(false);
  // The window itself holds the focus while "Pay" cannot: the first Space must not give up.
  setFocusPolicy(Qt::StrongFocus);
  connect(cmdPay_, &QPushButton::clicked, this, [this] { Answer(MoveKind::PayDebt); });
  connect(cmdLose_, &QPushButton::clicked, this, [this] { Answer(MoveKind::Bankruptcy); });
  // The figures follow the game: a mortgage on the main window shows here at once.
  connect(&host_, &GameHost::Changed, this, [this] {
    if (isVisible()) Refresh();
  });
  // No close control: the debt must be paid or given up.
  UseOwnTitleStrip(this);
}

void frmFindMoney::ShowDebt() {
  if (!game_.Debt) return;
  lblPayment_->setText(QString::fromStdString(texts::DebtReasonText(game_, *game_.Debt)));
  lblPayment_->adjustSize();
  lblPayment_->move(lblCaption_->geometry().right() + 1 + Px(kHeadingGap), lblCaption_->y());
  setAccessibleDescription(QString::fromStdString(
      texts::AskedOf(game_.Players(game_.Debt->intPayer).Name, texts::DebtQuestion(game_, *game_.Debt))));
  Refresh();
  if (!cmdPay_->isEnabled()) setFocus();
  // Over the board, so the property list where the money is raised stays in view. Once
  // placed, the window stays where the player puts it.
  if (!placed_) placed_ = PlaceOverBoard(this);
  show();
  raise();
  activateWindow();
}

void frmFindMoney::closeEvent(QCloseEvent* event) {
  if (game_.Debt) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void frmFindMoney::reject() {
  if (!game_.Debt) QDialog::reject();
}

void frmFindMoney::Refresh() {
  if (!game_.Debt) return;
  const DebtFigures figures = FindMoneyFigures(game_);
  ShowFigure(lblNeeded_, kNeededCaption, figures.Needed);
  ShowFigure(lblCash_, kCashCaption, figures.Cash);
  ShowFigure(lblLeft_, kLeftCaption, figures.Left);
  if (figures.CanPay == cmdPay_->isEnabled()) return;
  SetEnabledKeepingFocus(cmdPay_, figures.CanPay, this);
  // Lit up, "Pay" takes the focus and Enter; the focus never rests on "Declare Bankruptcy"
  // by the window's doing.
  cmdPay_->setDefault(figures.CanPay);
  if (figures.CanPay) cmdPay_->setFocus();
}

void frmFindMoney::ShowFigure(QLabel* amount, const char* caption, Long dollars) {
  // Each change is an event for a screen reader: a figure that stands is not set again.
  const QString text = Amount(dollars);
  if (amount->text() == text) return;
  amount->setText(text);
  // Read with its caption, which stands apart on its left.
  amount->setAccessibleName(QString::fromStdString(texts::FigureName(caption, dollars)));
}

void frmFindMoney::ShowChoice(const Move& move) {
  ShowPressed(move.Kind == MoveKind::PayDebt ? cmdPay_ : cmdLose_);
}

void frmFindMoney::Answer(MoveKind kind) {
  if (!game_.Debt) return;
  // Refused when the cash fell short again, or for a computer's seat: the debt stays open,
  // and the window shows the figures that refused it.
  if (!host_.Apply(deedhold::Answer(kind, game_.Debt->intPayer)).empty()) {
    Refresh();
    return;
  }
  // The next player's debt brings the window back.
  hide();
}

}  // namespace deedhold::ui

#include "moc_frmFindMoney.cpp"
