// Trades between players: what may change hands, the partner's answer, and the exchange.
#include <utility>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

void modDeedhold::Propose(const TradeOffer& offer) {
  Take(Waiting.Kind);
  ProposedTrade = offer;
  Await(Decision::TradeAnswer, offer.Partner);
}

void modDeedhold::AnswerTrade(bool accept) {
  Take(Decision::TradeAnswer);
  const TradeOffer offer = *std::exchange(ProposedTrade, std::nullopt);
  if (!accept) {
    AddMarquee(texts::TradeDeclined(*this, offer));
  } else if (const TradeCheck contents = CheckTradeContents(*this, offer); contents.Allowed()) {
    Trade(offer);
  } else {
    // A mortgage meanwhile may have left a side's cash too full to be paid.
    AddMarquee(texts::TradeLine(*this, offer, contents));
  }
  ResumeAfterTrade();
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
