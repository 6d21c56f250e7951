// Trades between players: what may change hands, the partner's answer, and the exchange.
#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

TradeCheck modDeedhold::CanTrade(const TradeOffer& offer) const {
  // A trade answers nothing the game asks, so it fits only where the game waits for the
  // proposer's own move: the dice, or the proposer's debt.
  const bool proposersMove =
      (Waiting.Kind == Decision::Roll || Waiting.Kind == Decision::RaiseMoney) && Waiting.Player == offer.Proposer;
  if (!proposersMove) return {TradeRefusal::NotNow};
  return CheckTradeContents(offer);
}

TradeCheck modDeedhold::CheckTradeContents(const TradeOffer& offer) const {
  const auto inGame = [this](PlayerIndex player) { return player != 0 && SlotOf(player) != 0; };
  if (!inGame(offer.Proposer)) return {TradeRefusal::NotNow};
  if (!inGame(offer.Partner) || offer.Partner == offer.Proposer) return {TradeRefusal::NoPartner};

  struct Side {
    PlayerIndex player;
    const std::vector<PropIndex>& props;
    Long cash;
  };
  const Side sides[] = {{offer.Proposer, offer.GiveProps, offer.GiveCash},
                        {offer.Partner, offer.GetProps, offer.GetCash}};
  for (const Side& side : sides) {
    for (auto at = side.props.begin(); at != side.props.end(); ++at) {
      const PropIndex prop = *at;
      const bool owned = Props.contains(prop) && Props(prop).Owner == side.player;
      if (!owned || std::find(side.props.begin(), at, prop) != at) return {TradeRefusal::NotOwned, side.player, prop};
      if (GroupHasBuildings(side.player, Props(prop).Group)) return {TradeRefusal::Buildings, side.player, prop};
    }
    if (side.cash < 0 || side.cash > Players(side.player).Cash) return {TradeRefusal::CashShort, side.player};
  }
  if (offer.GiveProps.empty() && offer.GetProps.empty() && offer.GiveCash == 0 && offer.GetCash == 0) {
    return {TradeRefusal::NothingChanges};
  }
  // Each side pays before it is paid, so its cash peaks at what it holds afterwards.
  for (const auto& [player, pays, receives] : {std::tuple{offer.Proposer, offer.GiveCash, offer.GetCash},
                                               std::tuple{offer.Partner, offer.GetCash, offer.GiveCash}}) {
    if (!CheckedAdd<Long>(Players(player).Cash - pays, receives)) return {TradeRefusal::CashLimit, player};
  }
  return {};
}

bool modDeedhold::ProposeTrade(const TradeOffer& offer) {
  if (!CanTrade(offer).Allowed()) return false;
  const CheckOnExit check(*this);
  Take(Waiting.Kind);
  ProposedTrade = offer;
  Await(Decision::TradeAnswer, offer.Partner);
  return true;
}

bool modDeedhold::AcceptTrade() {
  if (!Take(Decision::TradeAnswer)) return false;
  const CheckOnExit check(*this);
  const TradeOffer offer = *std::exchange(ProposedTrade, std::nullopt);
  // Checked again: a mortgage meanwhile may have left a side's cash too full to be paid.
  const TradeCheck contents = CheckTradeContents(offer);
  if (contents.Allowed()) {
    Trade(offer);
  } else {
    AddMarquee(texts::TradeLine(*this, offer, contents));
  }
  ResumeAfterTrade();
  return true;
}

bool modDeedhold::DeclineTrade() {
  if (!Take(Decision::TradeAnswer)) return false;
  const CheckOnExit check(*this);
  const TradeOffer offer = *std::exchange(ProposedTrade, std::nullopt);
  AddMarquee(texts::TradeDeclined(*this, offer));
  ResumeAfterTrade();
  return true;
}

void modDeedhold::ResumeAfterTrade() {
  if (Debt) {
    Await(Decision::RaiseMoney, Debt->intPayer);
  } else {
    Await(Decision::Roll, CurPlayer);
  }
}

void modDeedhold::Trade(const TradeOffer& offer) {
  DebitPlayer(offer.Proposer, offer.GiveCash);
  DebitPlayer(offer.Partner, offer.GetCash);
  // The checks leave room for both credits, so neither can be refused.
  CreditPlayer(offer.Partner, offer.GiveCash);
  CreditPlayer(offer.Proposer, offer.GetCash);
  for (PropIndex prop : offer.GiveProps) HandOver(offer.Proposer, prop, offer.Partner);
  for (PropIndex prop : offer.GetProps) HandOver(offer.Partner, prop, offer.Proposer);
  AddMarquee(texts::TradeDone(*this, offer));
}

void modDeedhold::HandOver(PlayerIndex from, PropIndex prop, PlayerIndex to) {
  PlayerRec& giver = Players(from);
  PlayerRec& receiver = Players(to);
  for (EntryIndex entry = 1; entry <= giver.NumOwned; ++entry) {
    if (giver.Owned(entry).PropNum != prop) continue;
    receiver.Owned.push_back(giver.Owned(entry));
    receiver.NumOwned = static_cast<Integer>(receiver.Owned.size());
    Props(prop).Owner = to;
    giver.Owned.erase(entry);
    giver.NumOwned = static_cast<Integer>(giver.Owned.size());
    return;
  }
}

}  // namespace deedhold
