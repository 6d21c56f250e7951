#include "ui/main/InventoryPage.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

#include "engine/Game.h"
#include "host/GameHost.h"
#include "engine/Texts.h"
#include "ui/common/KeepFocus.h"
#include "ui/common/Pictures.h"
#include "ui/common/Twips.h"
#include "ui/dialogs/DesignFont.h"
#include "ui/dialogs/TitleDeedCard.h"
#include "ui/main/PagePlacer.h"
#include "ui/main/ShownText.h"

namespace deedhold::ui {

namespace {

// Cash in the user's currency format; a system that names no locale gets dollars.
QString MoneyText(Long cash) {
  QLocale locale;
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  return locale.toCurrencyString(static_cast<double>(cash), QString(), 2);
}

}  // namespace

InventoryPage::InventoryPage(GameHost& host, QTabWidget* tabs, QWidget* page)
    : QObject(page), host_(host), game_(host.Game()), tabs_(tabs), page_(page) {
  auto* placer = new PagePlacer(tabs, page);
  // The cash and the property name get room for their longest texts: the cash rightwards
  // from its place, the name centred over the card below it.
  lblMoney_ = placer->Label("lblMoney", TwipsRect(1050, 810, 1080, 240));
  lblProp_ = placer->Label("lblProp", TwipsRect(2160, 810, 2220, 195));
  lstProps_ = placer->List("lstProps", TwipsRect(195, 1170, 1935, 4935));
  imgProp_ = placer->Label("imgProp", TwipsRect(2453, 1170, 1635, 1680));
  txtPropVals_ = placer->TextBox("txtPropVals", TwipsRect(2295, 3150, 1950, 1905));
  cmdMortgage_ = placer->Button("cmdMortgage", TwipsRect(2565, 5580, 1725, 510));
  cmdUnMortgage_ = placer->Button("cmdUnMortgage", TwipsRect(2408, 5580, 1725, 510));
  defaultButton_ = cmdMortgage_;
  lblProp_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lstProps_->setAccessibleName(QString::fromLatin1(texts::kPropertyListName));
  txtPropVals_->setAccessibleName(QString::fromLatin1(texts::kDeedTextName));
  imgProp_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  MakeDefault(cmdMortgage_);

  connect(lstProps_, &QListWidget::currentRowChanged, this, &InventoryPage::ShowDeed);
  connect(cmdMortgage_, &QPushButton::clicked, this, [this] { ActOnSelectedRow(MoveKind::Mortgage); });
  connect(cmdUnMortgage_, &QPushButton::clicked, this, [this] { ActOnSelectedRow(MoveKind::Redeem); });
}

void InventoryPage::Refresh(int row) {
  const PlayerRec& player = game_.Players(PanelPlayer(game_));
  {
    // The deed is built once below, not once per row added.
    const QSignalBlocker blocker(lstProps_);
    lstProps_->clear();
    for (const OwnedRec& entry : player.Owned) {
      lstProps_->addItem(QString::fromStdString(texts::InventoryRow(entry)));
    }
    if (lstProps_->count() > 0) lstProps_->setCurrentRow(std::clamp(row, 0, lstProps_->count() - 1));
  }
  lstProps_->show();
  ShowDeed();
  const QString cash = MoneyText(player.Cash);
  lblMoney_->setText(cash);
  lblMoney_->setAccessibleName(QString::fromStdString(texts::CashName(cash.toStdString())));
  lblMoney_->show();
}

void InventoryPage::ShowDeed() {
  const PlayerRec& player = game_.Players(PanelPlayer(game_));
  const int row = lstProps_->currentRow();
  if (!player.Owned.contains(row + 1)) {
    for (QWidget* deed : std::initializer_list<QWidget*>{imgProp_, lblProp_, cmdMortgage_, cmdUnMortgage_, txtPropVals_}) {
      SetVisibleKeepingFocus(deed, false, lstProps_);
    }
    return;
  }
  const OwnedRec& entry = player.Owned(row + 1);
  const PropertyRec& prop = game_.Props(entry.PropNum);

  ShowCard(prop);
  lblProp_->setText(QString::fromStdString(entry.Name));
  lblProp_->show();
  cmdMortgage_->setText(QString::fromStdString(texts::MortgageCaption(prop)));
  cmdUnMortgage_->setText(QString::fromStdString(texts::UnmortgageCaption(prop)));
  // A computer's inventory shows, but only the computer acts on it: the moves are refused.
  const auto entryIndex = static_cast<Integer>(row + 1);
  const auto allowed = [this, entryIndex](MoveKind kind) {
    return Legality(game_, HoldingMove(kind, PanelPlayer(game_), entryIndex)).empty();
  };
  ShowButtons(entry.Mortgaged, allowed(MoveKind::Mortgage), allowed(MoveKind::Redeem));
  ShowWholeText(txtPropVals_, ShownText(texts::DeedText(game_, entry.PropNum)));
  txtPropVals_->show();
}

void InventoryPage::ShowButtons(bool mortgaged, bool canMortgage, bool canRedeem) {
  QPushButton* shown = mortgaged ? cmdUnMortgage_ : cmdMortgage_;
  QPushButton* other = mortgaged ? cmdMortgage_ : cmdUnMortgage_;
  const bool shownEnabled = mortgaged ? canRedeem : canMortgage;
  // The focus stays on the pressed button or passes to the one that takes its place; where
  // that cannot act, it goes to the list.
  SetEnabledKeepingFocus(shown, shownEnabled, lstProps_);
  shown->show();
  SetVisibleKeepingFocus(other, false, shownEnabled ? static_cast<QWidget*>(shown) : lstProps_);
  other->setEnabled(mortgaged ? canMortgage : canRedeem);
  // Enter presses whichever of the two shows.
  MakeDefault(shown);
}

void InventoryPage::ShowCard(const PropertyRec& prop) {
  const QString file = QLatin1String(kCardFolder) + QLatin1Char('/') + QString::fromStdString(CardFileName(prop));
  const LoadedPicture card = LoadProgramPicture(file);
  if (!card.ok() && !reportedCards_.contains(file)) {
    reportedCards_.insert(file);
    host_.Post(card.Error.toStdString());
  }
  // The card's head, not the whole card: at the box's size the card's own words would be
  // too small to read, and the deed beside it gives the figures.
  const qreal ratio = imgProp_->devicePixelRatioF();
  QPixmap head = CardHead(card.Pixmap, prop).scaled(imgProp_->size() * ratio, Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation);
  head.setDevicePixelRatio(ratio);
  imgProp_->setPixmap(head);
  imgProp_->setAccessibleName(QString::fromStdString(texts::CardPictureName(prop)));
  imgProp_->show();
}

void InventoryPage::ActOnSelectedRow(MoveKind kind) {
  // Enter reaches the buttons from anywhere in the window; only this page acts on it.
  if (tabs_->currentWidget() != page_) return;
  const int row = lstProps_->currentRow();
  if (row < 0) return;
  host_.Apply(HoldingMove(kind, PanelPlayer(game_), static_cast<Integer>(row + 1)));
  Refresh(row);
}

void InventoryPage::MakeDefault(QPushButton* button) {
  defaultButton_->setDefault(false);
  defaultButton_ = button;
  defaultButton_->setDefault(true);
}

void InventoryPage::PressDefaultButton() {
  if (tabs_->currentWidget() == page_ && defaultButton_->isVisible() && defaultButton_->isEnabled()) {
    defaultButton_->click();
  }
}

}  // namespace deedhold::ui
