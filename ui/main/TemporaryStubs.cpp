// Stand-ins for the player panel and the turn dialogs, which are written on their own
// branches; this file goes once they are merged.
#include <QTabWidget>

#include "ui/dialogs/TurnDialogs.h"
#include "ui/main/PlayerPanel.h"

namespace deedhold::ui {

PlayerPanel::PlayerPanel(modDeedhold&, QTabWidget* tabs) : QObject(tabs) {}
void PlayerPanel::UpdateTabs() {}

TurnDialogs::TurnDialogs(modDeedhold&, QWidget* mainWindow) : QObject(mainWindow) {}
void TurnDialogs::ShowOffer() {}
void TurnDialogs::RunAuction() {}
IncomeTaxChoice TurnDialogs::AskIncomeTax() { return IncomeTaxChoice::Flat; }
JailChoice TurnDialogs::AskJailChoice() { return JailChoice::TryDoubles; }
void TurnDialogs::ShowFindMoney() {}

}  // namespace deedhold::ui
