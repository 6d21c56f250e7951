// The one door into the rules: a move is checked, then carried out.
#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

// A refusal comes back unchanged and leaves the game as it was; only a legal move is carried out.
// The CheckOnExit object lives until Apply returns, so whatever it does at the end of its scope
// follows the whole move. A computer's move is announced before Carry, so the message reads the
// offer and the holding as they stood when the move was chosen.
std::string modDeedhold::Apply(const Move& move) {
  std::string refusal = Legality(*this, move);
  if (!refusal.empty()) return refusal;
  const CheckOnExit check(*this);
  if (move.Source == MoveSource::Computer) Announce(move);
  Carry(move);
  return {};
}

// Apply calls this only for moves whose source is Computer. Of the jail choices, only trying for
// doubles gets a line here.
void modDeedhold::Announce(const Move& move) {
  const std::string& name = Players(move.Actor).Name;
  switch (move.Kind) {
    case MoveKind::Buy: AddMarquee(texts::ComputerBuys(name, Props(OfferProp))); break;
    case MoveKind::Decline: AddMarquee(texts::ComputerDeclines(name, Props(OfferProp), OptAuction)); break;
    case MoveKind::Jail:
      if (move.Jail == JailChoice::TryDoubles) AddMarquee(texts::ComputerTriesDoubles(name));
      break;
    case MoveKind::Mortgage:
    case MoveKind::Redeem: {
      const OwnedRec& entry = Players(move.Actor).Owned(move.Entry);
      const PropertyRec& prop = Props(entry.PropNum);
      // Both sums come from the printed price: for a price of 150, the mortgage brings 75 and
      // redemption costs 82.
      AddMarquee(move.Kind == MoveKind::Mortgage ? texts::MortgageMessage(name, entry.Name, MortgageValue(prop))
                                                 : texts::RedeemMessage(name, entry.Name, RedemptionPrice(prop)));
      break;
    }
    default: break;  // the move's rules post their own message, or the window shows the move
  }
}

// Carry relies on Apply's legality check and checks nothing itself; the auction moves, for one,
// use CurrentAuction as given.
void modDeedhold::Carry(const Move& move) {
  switch (move.Kind) {
    case MoveKind::Roll: RollAndMove(); break;
    case MoveKind::Buy: Buy(); break;
    case MoveKind::Decline: Decline(); break;
    case MoveKind::AuctionPause: CurrentAuction->PressPause(); break;
    case MoveKind::Bid: Bid(move.Actor); break;
    case MoveKind::AuctionTick: Tick(); break;
    case MoveKind::CloseAuction: EndAuction(); break;
    case MoveKind::IncomeTax: ChooseIncomeTax(move.Tax); break;
    case MoveKind::Jail: ChooseJail(move.Jail); break;
    case MoveKind::PayDebt: SettleDebt(); break;
    case MoveKind::Bankruptcy: GoBankrupt(); break;
    case MoveKind::CloseNotice:
      // Closing a notice finishes the turn: the Notice decision is taken, then EndTurn receives
      // whether the last roll was doubles.
      Take(Decision::Notice);
      EndTurn(RolledDoubles);
      break;
    case MoveKind::ProposeTrade: Propose(move.Trade); break;
    case MoveKind::AcceptTrade: AnswerTrade(true); break;
    case MoveKind::DeclineTrade: AnswerTrade(false); break;
    case MoveKind::Mortgage: MortgageEntry(move.Actor, move.Entry); break;
    case MoveKind::Redeem: RedeemEntry(move.Actor, move.Entry); break;
    case MoveKind::Build: Build(move.Building, move.Actor, move.Entry); break;
    case MoveKind::ChangeOptions:
      OptFreeParkingMoney = move.Options.FreeParkingMoney;
      OptAuction = move.Options.Auction;
      break;
  }
}

// A player index not in the table, such as 0, counts as a person; the contains check keeps the
// lookup in range.
MoveSource modDeedhold::SeatOf(PlayerIndex player) const {
  return Players.contains(player) && Players(player).Computer ? MoveSource::Computer : MoveSource::Person;
}

// Each wrapper below builds the move for the named or waiting player, seated by SeatOf, and
// returns true exactly when Apply found it legal.
bool modDeedhold::ClickDice() { return Apply(Answer(MoveKind::Roll, Waiting.Player, SeatOf(Waiting.Player))).empty(); }

bool modDeedhold::BuyOffer() { return Apply(Answer(MoveKind::Buy, Waiting.Player, SeatOf(Waiting.Player))).empty(); }

bool modDeedhold::DeclineOffer() {
  return Apply(Answer(MoveKind::Decline, Waiting.Player, SeatOf(Waiting.Player))).empty();
}

// Pausing and closing the auction carry actor 0, which belongs to no player.
bool modDeedhold::AuctionPause() { return Apply(Answer(MoveKind::AuctionPause, 0)).empty(); }

// Legality is asked first so that a refusal reads NotOpen. A legal bid that leaves CurBid
// unchanged reads TooHigh; one that raises CurBid from 120 to 130 reads Made.
BidOutcome modDeedhold::AuctionBid(PlayerIndex player) {
  if (!Legality(*this, Answer(MoveKind::Bid, player, SeatOf(player))).empty()) return BidOutcome::NotOpen;
  const Integer before = CurrentAuction->CurBid;
  Apply(Answer(MoveKind::Bid, player, SeatOf(player)));
  return CurrentAuction->CurBid != before ? BidOutcome::Made : BidOutcome::TooHigh;
}

// True only when the tick was accepted and ended the auction, so that the waiting decision is no
// longer Auction.
bool modDeedhold::AuctionTick() { return Apply(ClockTick()).empty() && Waiting.Kind != Decision::Auction; }

bool modDeedhold::CloseAuction() { return Apply(Answer(MoveKind::CloseAuction, 0)).empty(); }

bool modDeedhold::PayIncomeTax(IncomeTaxChoice choice) {
  return Apply(TaxMove(Waiting.Player, choice, SeatOf(Waiting.Player))).empty();
}

bool modDeedhold::AnswerJail(JailChoice choice) {
  return Apply(JailMove(Waiting.Player, choice, SeatOf(Waiting.Player))).empty();
}

bool modDeedhold::PayDebt() { return Apply(Answer(MoveKind::PayDebt, Waiting.Player, SeatOf(Waiting.Player))).empty(); }

bool modDeedhold::DeclareBankruptcy() {
  return Apply(Answer(MoveKind::Bankruptcy, Waiting.Player, SeatOf(Waiting.Player))).empty();
}

bool modDeedhold::CloseNotice() {
  return Apply(Answer(MoveKind::CloseNotice, Waiting.Player, SeatOf(Waiting.Player))).empty();
}

// The seat comes from the offer's proposer, not from the waiting player.
bool modDeedhold::ProposeTrade(const TradeOffer& offer) { return Apply(TradeMove(offer, SeatOf(offer.Proposer))).empty(); }

bool modDeedhold::AcceptTrade() {
  return Apply(Answer(MoveKind::AcceptTrade, Waiting.Player, SeatOf(Waiting.Player))).empty();
}

bool modDeedhold::DeclineTrade() {
  return Apply(Answer(MoveKind::DeclineTrade, Waiting.Player, SeatOf(Waiting.Player))).empty();
}

bool modDeedhold::Mortgage(PlayerIndex player, EntryIndex entry) {
  return Apply(HoldingMove(MoveKind::Mortgage, player, entry, SeatOf(player))).empty();
}

bool modDeedhold::Redeem(PlayerIndex player, EntryIndex entry) {
  return Apply(HoldingMove(MoveKind::Redeem, player, entry, SeatOf(player))).empty();
}

bool modDeedhold::ChangeBuildings(BuildingAction action, PlayerIndex player, EntryIndex entry) {
  return Apply(BuildMove(action, player, entry, SeatOf(player))).empty();
}

}  // namespace deedhold
