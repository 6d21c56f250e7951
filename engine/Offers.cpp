// Offering an unowned property for sale, and the auction that follows a refusal.
#include <string>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

void modDeedhold::OfferProperty(Integer prop, Integer player) {
  OfferPlayer = player;
  OfferProp = prop;
  // Building is open again while the offer waits, and the move may have paid the salary.
  table_.RefreshPlayerPanel();
  table_.ShowOffer();
}

void modDeedhold::BuyOffer() {
  if (TurnState != kOnProperty || CurrentAuction) return;  // no offer is open
  const PropertyRec& prop = Props(OfferProp);
  // The offer stays open while the main window is usable, so the buyer may have spent
  // money meanwhile; a buyer now short pays through the raise-money window, never below zero.
  if (Players(OfferPlayer).Cash < prop.Price) {
    TurnState = kNoTurnWaiting;
    DoFindMoney(texts::PurchaseReason(prop), prop.Price, OfferPlayer, "", kToBank, OfferProp);
    return;
  }
  Transfer(OfferPlayer, kToBank, prop.Price);
  GiveProperty(OfferPlayer, OfferProp);
  EndTurn(RolledDoubles);
}

void modDeedhold::DeclineOffer() {
  if (TurnState != kOnProperty || CurrentAuction) return;  // no offer is open
  if (!OptAuction) {
    EndTurn(RolledDoubles);
    return;
  }
  CurrentAuction.emplace(OfferProp, TurnOrder);
  table_.RunAuction();
  FinishAuction();
}

BidOutcome modDeedhold::AuctionBid(Integer player) {
  if (!CurrentAuction) return BidOutcome::NotOpen;
  const BidOutcome outcome = CurrentAuction->Bid(player);
  if (outcome == BidOutcome::TooHigh) {
    AddMarquee(texts::BidTooHigh(*CurrentAuction));
  }
  return outcome;
}

void modDeedhold::FinishAuction() {
  if (!CurrentAuction) return;
  const Auction auction = *CurrentAuction;
  CurrentAuction.reset();
  const PropertyRec& prop = Props(auction.Prop);
  if (auction.HighBidder == 0) {
    AddMarquee(texts::NoBid(prop));
    EndTurn(RolledDoubles);
    return;
  }
  const Integer winner = auction.HighBidder;
  const std::string post = texts::AuctionPaid(Players(winner).Name, prop, auction.CurBid);
  if (Players(winner).Cash < auction.CurBid) {
    TurnState = kNoTurnWaiting;
    DoFindMoney(texts::AuctionPurchaseReason(prop), auction.CurBid, winner, post, kToBank, auction.Prop);
    return;
  }
  Transfer(winner, kToBank, auction.CurBid);
  GiveProperty(winner, auction.Prop);
  AddMarquee(post);
  EndTurn(RolledDoubles);
}

}  // namespace deedhold
