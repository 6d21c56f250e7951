// Debts waiting in the raise-money window, and bankruptcy.
#include <algorithm>
#include <string>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

void modDeedhold::DoFindMoney(const std::string& PayCap, Long AmountNeeded, Integer intPayer,
                              const std::string& strPost, Integer intTo, Integer intPropToGet) {
  OpenDebt(PendingDebt{PayCap, AmountNeeded, intPayer, strPost, intTo, intPropToGet, false});
}

void modDeedhold::PayOrOwe(Integer payer, Long amount, Integer paidTo, Integer debtTo, const std::string& payCap,
                           const std::string& post) {
  if (Players(payer).Cash < amount) {
    TurnState = kNoTurnWaiting;
    DoFindMoney(payCap, amount, payer, post, debtTo, -1);
    return;
  }
  Settle(payer, paidTo, amount, post);
  EndTurn(RolledDoubles);
}

void modDeedhold::Settle(Integer payer, Integer to, Long amount, const std::string& post) {
  // A receiver whose cash cannot hold the amount stops the whole payment, so nothing is
  // taken from the payer that nobody receives.
  if (to != kToPot && to != kToBank && !CheckedAdd<Long>(Players(to).Cash, amount)) {
    AddMarquee(texts::PaymentRefused(Players(to).Name, Players(payer).Name, amount));
    return;
  }
  Transfer(payer, to, amount);
  AddMarquee(post);
}

void modDeedhold::OpenDebt(PendingDebt debt) {
  Debt = std::move(debt);
  // The panel now acts for the debtor, who may sell but not buy.
  table_.RefreshPlayerPanel();
  table_.ShowFindMoney();
}

DebtFigures modDeedhold::FindMoneyFigures() const {
  if (!Debt) return {};
  const Long cash = Players(Debt->intPayer).Cash;
  const std::int64_t shortfall = static_cast<std::int64_t>(Debt->AmountNeeded) - cash;
  return {Debt->AmountNeeded, cash, static_cast<Long>(std::max<std::int64_t>(shortfall, 0)), shortfall <= 0};
}

Integer modDeedhold::PanelPlayer() const { return Debt ? Debt->intPayer : CurPlayer; }

bool modDeedhold::PayDebt() {
  // A debtor who proposed a trade waits for its answer first.
  if (ProposedTrade || !FindMoneyFigures().CanPay) return false;
  const PendingDebt debt = *Debt;
  Debt.reset();
  Settle(debt.intPayer, debt.intTo, debt.AmountNeeded, debt.strPost);
  if (debt.intPropToGet != -1) GiveProperty(debt.intPayer, debt.intPropToGet);
  if (debt.ResumesTurn) {
    ShowTurn(static_cast<Integer>(SlotOf(CurPlayer)));
  } else {
    EndTurn(RolledDoubles);
  }
  return true;
}

void modDeedhold::DeclareBankruptcy() {
  if (!Debt || ProposedTrade) return;
  const Integer payer = Debt->intPayer;
  Debt.reset();
  AddMarquee(texts::Bankruptcy(payer));

  PlayerRec& bankrupt = Players(payer);
  for (const OwnedRec& entry : bankrupt.Owned) Props(entry.PropNum).Owner = 0;
  bankrupt.Owned.clear();
  bankrupt.NumOwned = 0;

  const int slot = SlotOf(payer);
  if (slot == 0) return;
  TurnOrder.erase(slot);

  // Doubles thrown before the bankruptcy are the bankrupt player's; the next player starts afresh.
  if (payer == CurPlayer) {
    RolledDoubles = false;
    DoublesCount = 0;
    table_.ShowDoublesStars(false);
  }
  if (TurnOrder.size() == 1) {
    Winner = TurnOrder(1);
    // The game is over: the panels show the winner from now on.
    CurPlayer = Winner;
    TurnState = kNoTurnWaiting;
    const std::string announcement = texts::TurnCaption(*this);
    AddMarquee(announcement);
    table_.ShowTurnPanel();
    // Also in a box: the message line may be hidden, and a game's end must not pass unseen.
    table_.ShowNotice(announcement);
  } else if (payer == CurPlayer) {
    // Play passes to the player who followed the bankrupt one.
    ShowTurn(static_cast<Integer>(slot > static_cast<int>(TurnOrder.size()) ? 1 : slot));
  } else {
    // A bankrupt auction winner: the current player's turn ends as after any auction.
    EndTurn(RolledDoubles);
  }
}

}  // namespace deedhold
