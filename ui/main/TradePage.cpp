/*
 * Builds the trade page's controls and keeps a draft offer in them across refreshes. Any change of
 * partner, checked property or cash calls ShowVerdict, which reads the offer back from the
 * controls through Offer, asks the engine for its verdict and legality, and updates the line and
 * the "Propose" button. Refresh rebuilds every control, keeping the earlier choices only while
 * shownFor_ still names the same proposer. Propose passes the offer to the host and then zeroes
 * shownFor_, so that the next refresh starts from an empty draft.
 */
#include "ui/main/TradePage.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include "engine/Game.h"
#include "host/GameHost.h"
#include "engine/Texts.h"
#include "ui/common/Twips.h"
#include "ui/main/PagePlacer.h"

namespace deedhold::ui {

namespace {

// Each list row carries its property number under this role; CheckedProps reads it back.
constexpr int kPropRole = Qt::UserRole;

// The property numbers of the checked rows, in row order; an empty list gives an empty vector.
std::vector<PropIndex> CheckedProps(const QListWidget* list) {
  std::vector<PropIndex> props;
  for (int row = 0; row < list->count(); ++row) {
    const QListWidgetItem* item = list->item(row);
    if (item->checkState() == Qt::Checked) props.push_back(static_cast<Integer>(item->data(kPropRole).toInt()));
  }
  return props;
}

// A caption that names the control after it, whose access key moves the focus there.
QLabel* Caption(PagePlacer* placer, const char* name, QRect place, const char* text, QWidget* control) {
  QLabel* label = placer->Label(name, place);
  label->setText(QString::fromLatin1(text));
  label->setBuddy(control);
  return label;
}

}  // namespace

TradePage::TradePage(GameHost& host, QTabWidget* tabs, QWidget* page) : QObject(page), host_(host), game_(host.Game()) {
  auto* placer = new PagePlacer(tabs, page);
  // Made in reading order, which is also the order the keyboard meets them in.
  cboTradePartner_ = placer->ComboBox("cboTradePartner", TwipsRect(1440, 765, 3015, 315));
  lstTradeGive_ = placer->List("lstTradeGive", TwipsRect(195, 1470, 2070, 2760));
  spnTradeGiveCash_ = placer->SpinBox("spnTradeGiveCash", TwipsRect(795, 4320, 1470, 315));
  lstTradeGet_ = placer->List("lstTradeGet", TwipsRect(2385, 1470, 2070, 2760));
  spnTradeGetCash_ = placer->SpinBox("spnTradeGetCash", TwipsRect(2985, 4320, 1470, 315));
  lblTradeLine_ = placer->Label("lblTradeLine", TwipsRect(195, 4740, 4260, 780));
  cmdPropose_ = placer->Button("cmdPropose", TwipsRect(2730, 5580, 1725, 510));
  // Every control, captions included, so that Refresh can show them all.
  controls_ = {cboTradePartner_, lstTradeGive_, spnTradeGiveCash_, lstTradeGet_, spnTradeGetCash_, lblTradeLine_, cmdPropose_};
  controls_ << Caption(placer, "lblTradePartner", TwipsRect(195, 810, 1200, 240), texts::kTradePartnerCaption,
                       cboTradePartner_)
            << Caption(placer, "lblTradeGive", TwipsRect(195, 1230, 2070, 240), texts::kTradeGiveCaption, lstTradeGive_)
            << Caption(placer, "lblTradeGet", TwipsRect(2385, 1230, 2070, 240), texts::kTradeGetCaption, lstTradeGet_)
            << Caption(placer, "lblTradeGiveCash", TwipsRect(195, 4350, 600, 240), texts::kTradeGiveCashCaption,
                       spnTradeGiveCash_)
            << Caption(placer, "lblTradeGetCash", TwipsRect(2385, 4350, 600, 240), texts::kTradeGetCashCaption,
                       spnTradeGetCash_);

  lstTradeGive_->setAccessibleName(QString::fromLatin1(texts::kTradeGiveListName));
  lstTradeGet_->setAccessibleName(QString::fromLatin1(texts::kTradeGetListName));
  spnTradeGiveCash_->setAccessibleName(QString::fromLatin1(texts::kTradeGiveCashName));
  spnTradeGetCash_->setAccessibleName(QString::fromLatin1(texts::kTradeGetCashName));
  lblTradeLine_->setAccessibleName(QString::fromLatin1(texts::kTradeLineName));
  lblTradeLine_->setWordWrap(true);
  lblTradeLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cmdPropose_->setText(QString::fromLatin1(texts::kProposeCaption));

  // A new partner keeps none of the old partner's checks, and the get cash is capped at the
  // partner's cash, or at 0 with no partner.
  connect(cboTradePartner_, &QComboBox::currentIndexChanged, this, [this] {
    FillList(lstTradeGet_, Partner(), {});
    spnTradeGetCash_->setMaximum(Partner() != 0 ? game_.Players(Partner()).Cash : 0);
    ShowVerdict();
  });
  for (QListWidget* list : {lstTradeGive_, lstTradeGet_}) {
    connect(list, &QListWidget::itemChanged, this, &TradePage::ShowVerdict);
  }
  for (QSpinBox* cash : {spnTradeGiveCash_, spnTradeGetCash_}) {
    connect(cash, &QSpinBox::valueChanged, this, &TradePage::ShowVerdict);
  }
  connect(cmdPropose_, &QPushButton::clicked, this, &TradePage::Propose);
}

// With shownFor_ 2 and panel player 2, partner, checks and cash are read before the controls are
// cleared and put back; with panel player 3 they all start at 0.
void TradePage::Refresh() {
  const PlayerIndex proposer = PanelPlayer(game_);
  const bool sameProposer = proposer == shownFor_;
  shownFor_ = proposer;
  const PlayerIndex partner = sameProposer ? Partner() : PlayerIndex(0);
  const std::vector<PropIndex> give = sameProposer ? CheckedProps(lstTradeGive_) : std::vector<PropIndex>{};
  const std::vector<PropIndex> get = sameProposer ? CheckedProps(lstTradeGet_) : std::vector<PropIndex>{};
  const int giveCash = sameProposer ? spnTradeGiveCash_->value() : 0;
  const int getCash = sameProposer ? spnTradeGetCash_->value() : 0;

  {
    // The page is rebuilt whole here; the verdict follows once, below.
    const QSignalBlocker blockPartner(cboTradePartner_);
    cboTradePartner_->clear();
    // The partners are every player in turn order except the proposer, each row holding the
    // player's index as data.
    for (PlayerIndex player : game_.TurnOrder) {
      if (player == proposer) continue;
      // Combo box rows show plain text, so a name shows as typed.
      cboTradePartner_->addItem(QString::fromStdString(game_.Players(player).Name), static_cast<int>(player));
    }
    // The old partner's row if still listed, otherwise the first row.
    const int kept = cboTradePartner_->findData(static_cast<int>(partner));
    cboTradePartner_->setCurrentIndex(kept >= 0 ? kept : 0);
  }
  FillList(lstTradeGive_, proposer, give);
  // The get checks survive only when the same partner is still chosen.
  FillList(lstTradeGet_, Partner(), Partner() == partner ? get : std::vector<PropIndex>{});
  {
    // Blocked so that ShowVerdict runs once, at the end. Each maximum is set before its value
    // because a spin box clamps to its range: a kept 300 with only 200 cash left becomes 200.
    const QSignalBlocker blockGive(spnTradeGiveCash_);
    const QSignalBlocker blockGet(spnTradeGetCash_);
    spnTradeGiveCash_->setMaximum(game_.Players(proposer).Cash);
    spnTradeGiveCash_->setValue(giveCash);
    spnTradeGetCash_->setMaximum(Partner() != 0 ? game_.Players(Partner()).Cash : 0);
    spnTradeGetCash_->setValue(Partner() == partner ? getCash : 0);
  }
  for (QWidget* control : controls_) control->show();
  ShowVerdict();
}

void TradePage::FillList(QListWidget* list, PlayerIndex player, const std::vector<PropIndex>& checked) {
  const QSignalBlocker blocker(list);
  list->clear();
  // No partner leaves the list empty.
  if (player == 0) return;
  for (const OwnedRec& entry : game_.Players(player).Owned) {
    // Buildings are sold before a street of their group can change hands.
    if (GroupHasBuildings(game_, player, game_.Props(entry.PropNum).Group)) continue;
    auto* item = new QListWidgetItem(QString::fromStdString(texts::InventoryRow(entry)), list);
    item->setData(kPropRole, static_cast<int>(entry.PropNum));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    const bool wasChecked = std::find(checked.begin(), checked.end(), entry.PropNum) != checked.end();
    item->setCheckState(wasChecked ? Qt::Checked : Qt::Unchecked);
  }
  // A current row gives the keyboard a place to start in the list.
  if (list->count() > 0) list->setCurrentRow(0);
}

// The current row's player index; with no current row the data is invalid and reads as 0, which
// FillList takes as no player.
PlayerIndex TradePage::Partner() const { return static_cast<Integer>(cboTradePartner_->currentData().toInt()); }

// The proposer is the player the page was filled for, not read afresh from the panel.
TradeOffer TradePage::Offer() const {
  return {shownFor_, Partner(), CheckedProps(lstTradeGive_), CheckedProps(lstTradeGet_),
          spnTradeGiveCash_->value(), spnTradeGetCash_->value()};
}

void TradePage::ShowVerdict() {
  const TradeOffer offer = Offer();
  // The verdict explains the trade or why it fails, while only an empty legality list enables
  // "Propose".
  const TradeCheck check = CanTrade(game_, offer);
  lblTradeLine_->setText(QString::fromStdString(texts::TradeLine(game_, offer, check)));
  // A computer's panel shows, but only the computer proposes for it: the move is refused.
  cmdPropose_->setEnabled(Legality(game_, TradeMove(offer)).empty());
}

void TradePage::Propose() {
  const TradeOffer offer = Offer();
  // The draft is spent: whatever the answer, the page starts afresh for the next trade.
  shownFor_ = 0;
  // With shownFor_ at 0 the refresh finds a changed proposer and clears every choice, whatever the
  // host decided.
  host_.Apply(TradeMove(offer));
  Refresh();
}

}  // namespace deedhold::ui
