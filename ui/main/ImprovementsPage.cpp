/*
 * Lists the streets that the panel's player can improve, previews the selected one and sends
 * building moves to the host. Refresh rebuilds the rows with signals blocked, then calls Preview
 * once. Preview asks the engine for the three buttons' states, stores them in shown_ and fills the
 * rent table. Each click reads shown_ at that moment, so it carries out the action the last
 * preview showed. Act then refreshes on the same row.
 */
#include "ui/main/ImprovementsPage.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "engine/Game.h"
#include "host/GameHost.h"
#include "engine/Texts.h"
#include "ui/common/KeepFocus.h"
#include "ui/common/Twips.h"
#include "ui/main/PagePlacer.h"
#include "ui/main/ShownText.h"

namespace deedhold::ui {

namespace {

// A computer's streets show, but only the computer builds on them. A button that can no
// longer act hands the focus to `list`: the next Space must not undo what the last one did.
void SetButton(QPushButton* button, const texts::BuildingButton& state, bool person, QWidget* list) {
  button->setText(QString::fromStdString(state.Caption));
  SetEnabledKeepingFocus(button, person && state.Enabled, list);
}

}  // namespace

ImprovementsPage::ImprovementsPage(GameHost& host, QTabWidget* tabs, QWidget* page)
    : QObject(page), host_(host), game_(host.Game()) {
  // The placer belongs to the page and re-places the controls whenever the pages' container moves,
  // so these rectangles are measured in the tab control, not the page.
  auto* placer = new PagePlacer(tabs, page);
  lstImpProps_ = placer->List("lstImpProps", TwipsRect(195, 780, 2070, 5520));
  cmdBuyHouse_ = placer->Button("cmdBuyHouse", TwipsRect(2355, 900, 2025, 285));
  cmdSellHouse_ = placer->Button("cmdSellHouse", TwipsRect(2355, 1230, 2025, 285));
  cmdChangeHotel_ = placer->Button("cmdChangeHotel", TwipsRect(2355, 1800, 2025, 270));
  lblNoProp_ = placer->Label("lblNoProp", TwipsRect(2370, 2400, 2040, 405));
  lblNoDhld_ = placer->Label("lblNoDhld", TwipsRect(2355, 2820, 2040, 825));
  lblEffects_ = placer->Label("lblEffects", TwipsRect(2385, 4140, 1950, 2055));
  lstImpProps_->setAccessibleName(QString::fromLatin1(texts::kImprovableListName));
  lblNoProp_->setText(QStringLiteral("You have no properties to improve on"));
  lblNoDhld_->setText(QStringLiteral(
      "You must have a deedhold of a colored group, in order to improve on the properties in that group"));
  for (QLabel* label : {lblNoProp_, lblNoDhld_, lblEffects_}) label->setWordWrap(true);
  lblEffects_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  connect(lstImpProps_, &QListWidget::currentRowChanged, this, &ImprovementsPage::Preview);
  connect(cmdBuyHouse_, &QPushButton::clicked, this, [this] { Act(shown_.BuyHouse.Action); });
  connect(cmdSellHouse_, &QPushButton::clicked, this, [this] { Act(shown_.SellHouse.Action); });
  connect(cmdChangeHotel_, &QPushButton::clicked, this, [this] { Act(shown_.ChangeHotel.Action); });
}

void ImprovementsPage::Refresh(int row) {
  const Integer owner = PanelPlayer(game_);
  const PlayerRec& player = game_.Players(owner);
  {
    // The preview runs once below, not once per row added.
    const QSignalBlocker blocker(lstImpProps_);
    lstImpProps_->clear();
    for (Integer entry : texts::ImprovableEntries(game_, owner)) {
      lstImpProps_->addItem(QString::fromStdString(texts::ImprovementRow(player.Owned(entry))));
    }
    // Out-of-range rows are pulled in: asking for row 5 of 3 selects row 2, the last. An empty
    // list keeps no current row.
    if (lstImpProps_->count() > 0) lstImpProps_->setCurrentRow(std::clamp(row, 0, lstImpProps_->count() - 1));
  }
  lstImpProps_->show();

  const bool ownsNothing = player.Owned.empty();
  const bool canImprove = lstImpProps_->count() > 0;
  lblNoProp_->setVisible(ownsNothing);
  // A player who owns nothing sees both notices, since the list is then empty too.
  lblNoDhld_->setVisible(!canImprove);
  ShowPreviewControls(canImprove);
  // This call is needed because the blocker hid the row change. With an empty list it returns at
  // once, and the hidden controls keep their old state.
  Preview();
}

void ImprovementsPage::ShowPreviewControls(bool shown) {
  for (QWidget* control : std::initializer_list<QWidget*>{cmdBuyHouse_, cmdSellHouse_, cmdChangeHotel_, lblEffects_}) {
    SetVisibleKeepingFocus(control, shown, lstImpProps_);
  }
}

Integer ImprovementsPage::SelectedEntry() const {
  const QListWidgetItem* row = lstImpProps_->currentItem();
  // After an empty rebuild there is no item, and 0 tells Preview and Act there is nothing to act
  // on.
  if (row == nullptr) return 0;
  // The row's text is the only key, so it must read back to the same entry that ImprovementRow
  // wrote it from.
  return texts::EntryOfImprovementRow(game_.Players(PanelPlayer(game_)), row->text().toStdString());
}

void ImprovementsPage::Preview() {
  const Integer entryIndex = SelectedEntry();
  if (entryIndex == 0) return;
  const Integer owner = PanelPlayer(game_);
  const OwnedRec& entry = game_.Players(owner).Owned(entryIndex);

  shown_ = texts::BuildingButtonsFor(game_, owner, entryIndex);
  const bool person = !game_.Players(owner).Computer;
  SetButton(cmdBuyHouse_, shown_.BuyHouse, person, lstImpProps_);
  SetButton(cmdSellHouse_, shown_.SellHouse, person, lstImpProps_);
  SetButton(cmdChangeHotel_, shown_.ChangeHotel, person, lstImpProps_);
  lblEffects_->setText(ShownText(texts::RentTable(entry, game_.Props(entry.PropNum))));
}

void ImprovementsPage::Act(BuildingAction action) {
  const Integer entry = SelectedEntry();
  if (entry == 0) return;
  // Taken before the move, because Refresh clears and refills the list.
  const int row = lstImpProps_->currentRow();
  host_.Apply(BuildMove(action, PanelPlayer(game_), entry));
  // The row texts change with the buildings; the same street stays selected.
  Refresh(row);
}

}  // namespace deedhold::ui

#include "moc_ImprovementsPage.cpp"
