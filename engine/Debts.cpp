// Payments made at once or owed through the raise-money window, and bankruptcy.
#include <string>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

namespace {

// The luxury tax and the jail fee go to the pot when paid at once; owed, the bank takes them.
PlayerIndex PaidNowTo(const PendingDebt& bill) {
  return bill.Reason == DebtReason::LuxuryTax || bill.Reason == DebtReason::JailFee ? kToPot : bill.intTo;
}

bool PassesProperty(const PendingDebt& bill) {
  return bill.Reason == DebtReason::Purchase || bill.Reason == DebtReason::AuctionPurchase;
}

}  // namespace

bool modDeedhold::Charge(const PendingDebt& bill) {
  const bool toSomeone = bill.intTo == kToPot || bill.intTo == kToBank || Players.contains(bill.intTo);
  if (!Players.contains(bill.intPayer) || !toSomeone || bill.AmountNeeded < 0 ||
      (bill.Prop != 0 && !Props.contains(bill.Prop))) {
    return false;
  }
  const CheckOnExit check(*this);
  const bool owed = Players(bill.intPayer).Cash < bill.AmountNeeded;
  if (owed) {
    Debt = bill;
    // The panel now acts for the debtor, who may sell but not buy; the dice stay inert.
    Await(Decision::RaiseMoney, bill.intPayer);
    return true;
  }
  Pay(bill, PaidNowTo(bill));
  return true;
}

void modDeedhold::Pay(const PendingDebt& bill, PlayerIndex to) {
  Settle(bill.intPayer, to, bill.AmountNeeded, texts::DebtPaidText(*this, bill));
  if (PassesProperty(bill)) GiveProperty(bill.intPayer, bill.Prop);
  if (bill.Reason == DebtReason::JailFee) {
    ResumeTurn();  // the fee paid, the player rolls
  } else {
    EndTurn(RolledDoubles);
  }
}

void modDeedhold::Settle(PlayerIndex payer, PlayerIndex to, Long amount, const std::string& post) {
  // A receiver whose cash cannot hold the amount stops the whole payment, so nothing is
  // taken from the payer that nobody receives.
  if (to != kToPot && to != kToBank && !CheckedAdd<Long>(Players(to).Cash, amount)) {
    AddMarquee(texts::PaymentRefused(Players(to).Name, Players(payer).Name, amount));
    return;
  }
  Transfer(payer, to, amount);
  AddMarquee(post);
}

void modDeedhold::SettleDebt() {
  Take(Decision::RaiseMoney);
  const PendingDebt debt = *Debt;
  Debt.reset();
  Pay(debt, debt.intTo);
}

void modDeedhold::GoBankrupt() {
  Take(Decision::RaiseMoney);
  const PlayerIndex payer = Debt->intPayer;
  Debt.reset();
  AddMarquee(texts::Bankruptcy(payer));

  PlayerRec& bankrupt = Players(payer);
  for (const OwnedRec& entry : bankrupt.Owned) Props(entry.PropNum).Owner = 0;
  bankrupt.Owned.clear();
  bankrupt.NumOwned = 0;
  bankrupt.Bankrupt = true;

  const SlotIndex slot = SlotOf(*this, payer);
  TurnOrder.erase(slot);

  // Doubles thrown before the bankruptcy are the bankrupt player's; the next player starts afresh.
  if (payer == CurPlayer) {
    RolledDoubles = false;
    DoublesCount = 0;
    table_.ShowDoublesStars(false);
  }
  if (TurnOrder.size() == 1) {
    Winner = TurnOrder(1);
    // The game is over: the panels show the winner from now on, and a box says so too,
    // since the message line may be hidden and a game's end must not pass unseen.
    CurPlayer = Winner;
    AddMarquee(texts::TurnCaption(*this));
    table_.ShowTurnPanel();
    Await(Decision::GameOver, Winner);
  } else if (payer == CurPlayer) {
    // Play passes to the player who followed the bankrupt one.
    ShowTurn(slot > static_cast<Integer>(TurnOrder.size()) ? SlotIndex{1} : slot);
  } else {
    // A bankrupt auction winner: the current player's turn ends as after any auction.
    EndTurn(RolledDoubles);
  }
}

}  // namespace deedhold
