// Every movement of money and property goes through here, so the bank ledger, the pot
// and the players' cash always add up.
#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

bool modDeedhold::CreditPlayer(PlayerIndex player, Long amount) {
  PlayerRec& p = Players(player);
  const auto cash = CheckedAdd<Long>(p.Cash, amount);
  if (!cash) {
    // The cash field cannot hold more: the money stays with the bank instead of wrapping.
    AddMarquee(texts::CreditRefused(p.Name, amount));
    return false;
  }
  p.Cash = *cash;
  BankLedger -= amount;
  return true;
}

void modDeedhold::DebitPlayer(PlayerIndex player, Long amount) {
  PlayerRec& p = Players(player);
  // Callers check the cash first; a debit never takes cash below zero.
  p.Cash -= amount;
  BankLedger += amount;
}

void modDeedhold::PayToPot(Long amount) {
  if (!OptFreeParkingMoney) return;  // the money stays with the bank
  const auto pot = CheckedAdd<Integer>(FreeParkingCash, amount);
  if (!pot) {
    AddMarquee(texts::PotRefused(amount));
    return;
  }
  FreeParkingCash = *pot;
  BankLedger -= amount;
}

void modDeedhold::Transfer(PlayerIndex payer, PlayerIndex to, Long amount) {
  DebitPlayer(payer, amount);
  if (to == kToPot) {
    PayToPot(amount);
  } else if (to != kToBank) {
    CreditPlayer(to, amount);
  }
}

void modDeedhold::GiveProperty(PlayerIndex player, PropIndex prop) {
  PlayerRec& p = Players(player);
  p.Owned.push_back(OwnedRec{Props(prop).Name, 0, prop, false});
  p.NumOwned = static_cast<Integer>(p.Owned.size());
  Props(prop).Owner = player;
}

void modDeedhold::MortgageEntry(PlayerIndex player, EntryIndex index) {
  OwnedRec& entry = Players(player).Owned(index);
  CreditPlayer(player, MortgageValue(Props(entry.PropNum)));
  entry.Mortgaged = true;
}

void modDeedhold::RedeemEntry(PlayerIndex player, EntryIndex index) {
  OwnedRec& entry = Players(player).Owned(index);
  DebitPlayer(player, RedemptionPrice(Props(entry.PropNum)));
  entry.Mortgaged = false;
}

}  // namespace deedhold
