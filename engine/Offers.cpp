// Offering an unowned property for sale, and the auction that follows a refusal.
#include <string>

#include "engine/Game.h"

namespace deedhold {

void modDeedhold::OfferProperty(Integer prop, Integer player) {
  OfferPlayer = player;
  OfferProp = prop;
  // Building is open again while the offer waits, and the move may have paid the salary.
  table_.RefreshPlayerPanel();
  table_.ShowOffer();
}

void modDeedhold::BuyOffer() {
  if (TurnState != 5 || CurrentAuction) return;  // no offer is open
  const PropertyRec& prop = Props(OfferProp);
  // The offer stays open while the main window is usable, so the buyer may have spent
  // money meanwhile; a buyer now short pays through the raise-money window, never below zero.
  if (Players(OfferPlayer).Cash < prop.Price) {
    TurnState = 0;
    DoFindMoney("to pay for your purchase of " + prop.Name, prop.Price, OfferPlayer, "", kToBank, OfferProp);
    return;
  }
  Transfer(OfferPlayer, kToBank, prop.Price);
  GiveProperty(OfferPlayer, OfferProp);
  EndTurn(RolledDoubles);
}

void modDeedhold::DeclineOffer() {
  if (TurnState != 5 || CurrentAuction) return;  // no offer is open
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
    AddMarquee("Bids cannot go above $" + std::to_string(CurrentAuction->CurBid) + ".");
  }
  return outcome;
}

void modDeedhold::FinishAuction() {
  if (!CurrentAuction) return;
  const Auction auction = *CurrentAuction;
  CurrentAuction.reset();
  const PropertyRec& prop = Props(auction.Prop);
  if (auction.HighBidder == 0) {
    AddMarquee("No bid on " + prop.Name + "; it stays with the bank.");
    EndTurn(RolledDoubles);
    return;
  }
  const Integer winner = auction.HighBidder;
  const std::string post = Players(winner).Name + " pays $" + std::to_string(auction.CurBid) +
                           " in auction to buy " + prop.Name;
  if (Players(winner).Cash < auction.CurBid) {
    TurnState = 0;
    DoFindMoney("to pay for your auction purchase of " + prop.Name, auction.CurBid, winner, post, kToBank,
                auction.Prop);
    return;
  }
  Transfer(winner, kToBank, auction.CurBid);
  GiveProperty(winner, auction.Prop);
  AddMarquee(post);
  EndTurn(RolledDoubles);
}

}  // namespace deedhold
