// Trades between players: what may change hands, the partner's answer, and the exchange.
#include <algorithm>
#include <tuple>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

TradeCheck modDeedhold::CanTrade(const TradeOffer& offer) const {
  // Trading answers nothing the game asks, so it waits for a rest between decisions: the dice,
  // or a debt its debtor raises money for.
  const bool proposerWaited = Debt ? offer.Proposer == Debt->intPayer
                                   : TurnState == kWaitingForDice && offer.Proposer == CurPlayer;
  if (Winner != 0 || ProposedTrade || CurrentAuction || !proposerWaited) return {TradeRefusal::NotNow};
  return CheckTradeContents(offer);
}

TradeCheck modDeedhold::CheckTradeContents(const TradeOffer& offer) const {
  const auto inGame = [this](Integer player) { return player != 0 && SlotOf(player) != 0; };
  if (!inGame(offer.Proposer)) return {TradeRefusal::NotNow};
  if (!inGame(offer.Partner) || offer.Partner == offer.Proposer) return {TradeRefusal::NoPartner};

  struct Side {
    Integer player;
    const std::vector<Integer>& props;
    Long cash;
  };
  const Side sides[] = {{offer.Proposer, offer.GiveProps, offer.GiveCash},
                        {offer.Partner, offer.GetProps, offer.GetCash}};
  for (const Side& side : sides) {
    for (auto at = side.props.begin(); at != side.props.end(); ++at) {
      const Integer prop = *at;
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
  ProposedTrade = offer;
  table_.RefreshPlayerPanel();  // nothing else may be done until the partner answers
  table_.ShowTradeOffer();
  return true;
}

bool modDeedhold::AcceptTrade() {
  if (!ProposedTrade) return false;
  const TradeOffer offer = *ProposedTrade;
  ProposedTrade.reset();
  Trade(offer);
  table_.RefreshPlayerPanel();
  return true;
}

bool modDeedhold::DeclineTrade() {
  if (!ProposedTrade) return false;
  const TradeOffer offer = *ProposedTrade;
  ProposedTrade.reset();
  AddMarquee(texts::TradeDeclined(*this, offer));
  table_.RefreshPlayerPanel();
  return true;
}

TradeCheck modDeedhold::Trade(const TradeOffer& offer) {
  const TradeCheck check = CanTrade(offer);
  if (!check.Allowed()) return check;
  DebitPlayer(offer.Proposer, offer.GiveCash);
  DebitPlayer(offer.Partner, offer.GetCash);
  // The checks above leave room for both credits, so neither can be refused.
  CreditPlayer(offer.Partner, offer.GiveCash);
  CreditPlayer(offer.Proposer, offer.GetCash);
  for (const auto& [from, to, props] : {std::tuple{offer.Proposer, offer.Partner, &offer.GiveProps},
                                        std::tuple{offer.Partner, offer.Proposer, &offer.GetProps}}) {
    for (Integer prop : *props) {
      const OneBased<OwnedRec>& owned = Players(from).Owned;
      const auto entry = std::find_if(owned.begin(), owned.end(), [prop](const OwnedRec& e) { return e.PropNum == prop; });
      HandOver(from, static_cast<Integer>(entry - owned.begin() + 1), to);
    }
  }
  AddMarquee(texts::TradeDone(*this, offer));
  return check;
}

void modDeedhold::HandOver(Integer from, Integer ownedIndex, Integer to) {
  PlayerRec& giver = Players(from);
  PlayerRec& receiver = Players(to);
  receiver.Owned.push_back(giver.Owned(ownedIndex));
  receiver.NumOwned = static_cast<Integer>(receiver.Owned.size());
  Props(receiver.Owned(receiver.NumOwned).PropNum).Owner = to;
  giver.Owned.erase(ownedIndex);
  giver.NumOwned = static_cast<Integer>(giver.Owned.size());
}

}  // namespace deedhold
