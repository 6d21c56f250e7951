// Offering an unowned property for sale, and the auction that follows a refusal.
#include <string>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

void modDeedhold::Buy() {
  Take(Decision::Offer);
  const PropIndex prop = OfferProp;
  const PlayerIndex buyer = OfferPlayer;
  OfferProp = 0;
  OfferPlayer = 0;
  // The offer stays open while the main window is usable, so the buyer may have spent
  // money meanwhile; a buyer now short owes the price, never going below zero.
  Charge(PendingDebt{DebtReason::Purchase, Props(prop).Price, buyer, kToBank, prop});
}

void modDeedhold::Decline() {
  Take(Decision::Offer);
  const PropIndex prop = OfferProp;
  OfferProp = 0;
  OfferPlayer = 0;
  if (!OptAuction) {
    EndTurn(RolledDoubles);
    return;
  }
  CurrentAuction.emplace(prop, TurnOrder);
  Await(Decision::Auction, 0);
}

void modDeedhold::Bid(PlayerIndex player) {
  if (CurrentAuction->Bid(player) == BidOutcome::TooHigh) AddMarquee(texts::BidTooHigh(*CurrentAuction));
}

void modDeedhold::Tick() {
  if (CurrentAuction->Tick()) SettleAuction();
}

void modDeedhold::EndAuction() {
  CurrentAuction->EndNow();
  SettleAuction();
}

void modDeedhold::SettleAuction() {
  Take(Decision::Auction);
  const Auction auction = *CurrentAuction;
  CurrentAuction.reset();
  if (auction.HighBidder == 0) {
    AddMarquee(texts::NoBid(Props(auction.Prop)));
    EndTurn(RolledDoubles);
    return;
  }
  Charge(PendingDebt{DebtReason::AuctionPurchase, auction.CurBid, auction.HighBidder, kToBank, auction.Prop});
}

}  // namespace deedhold
