// Offering an unowned property for sale, and the auction that follows a refusal.
#include <string>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

bool modDeedhold::BuyOffer() {
  if (!Take(Decision::Offer)) return false;
  const CheckOnExit check(*this);
  const PropIndex prop = OfferProp;
  const PlayerIndex buyer = OfferPlayer;
  OfferProp = 0;
  OfferPlayer = 0;
  // The offer stays open while the main window is usable, so the buyer may have spent
  // money meanwhile; a buyer now short owes the price, never going below zero.
  Charge(PendingDebt{DebtReason::Purchase, Props(prop).Price, buyer, kToBank, prop});
  return true;
}

bool modDeedhold::DeclineOffer() {
  if (!Take(Decision::Offer)) return false;
  const CheckOnExit check(*this);
  const PropIndex prop = OfferProp;
  OfferProp = 0;
  OfferPlayer = 0;
  if (!OptAuction) {
    EndTurn(RolledDoubles);
    return true;
  }
  CurrentAuction.emplace(prop, TurnOrder);
  Await(Decision::Auction, 0);
  return true;
}

bool modDeedhold::AuctionPause() {
  if (Waiting.Kind != Decision::Auction) return false;
  const CheckOnExit check(*this);
  CurrentAuction->PressPause();
  return true;
}

BidOutcome modDeedhold::AuctionBid(PlayerIndex player) {
  if (Waiting.Kind != Decision::Auction) return BidOutcome::NotOpen;
  const CheckOnExit check(*this);
  const BidOutcome outcome = CurrentAuction->Bid(player);
  if (outcome == BidOutcome::TooHigh) {
    AddMarquee(texts::BidTooHigh(*CurrentAuction));
  }
  return outcome;
}

bool modDeedhold::AuctionTick() {
  if (Waiting.Kind != Decision::Auction || !CurrentAuction->Tick()) return false;
  const CheckOnExit check(*this);
  SettleAuction();
  return true;
}

bool modDeedhold::CloseAuction() {
  if (Waiting.Kind != Decision::Auction || CurrentAuction->Phase == AuctionPhase::Running) return false;
  const CheckOnExit check(*this);
  CurrentAuction->EndNow();
  SettleAuction();
  return true;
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
