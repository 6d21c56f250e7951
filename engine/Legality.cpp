// Who may make which move, and when.
#include "engine/Legality.h"

#include "engine/Queries.h"
#include "engine/Texts.h"

namespace deedhold {

namespace {

// The decision each answer belongs to; holdings and trades belong to none.
std::optional<Decision> DecisionAnswered(MoveKind kind) {
  switch (kind) {
    case MoveKind::Roll: return Decision::Roll;
    case MoveKind::Buy:
    case MoveKind::Decline: return Decision::Offer;
    case MoveKind::AuctionPause:
    case MoveKind::Bid:
    case MoveKind::AuctionTick:
    case MoveKind::CloseAuction: return Decision::Auction;
    case MoveKind::IncomeTax: return Decision::IncomeTax;
    case MoveKind::Jail: return Decision::JailChoice;
    case MoveKind::PayDebt:
    case MoveKind::Bankruptcy: return Decision::RaiseMoney;
    case MoveKind::CloseNotice: return Decision::Notice;
    case MoveKind::AcceptTrade:
    case MoveKind::DeclineTrade: return Decision::TradeAnswer;
    case MoveKind::ProposeTrade:
    case MoveKind::ChangeOptions:
    case MoveKind::Mortgage:
    case MoveKind::Redeem:
    case MoveKind::Build: return std::nullopt;
  }
  return std::nullopt;
}

// The actor and the source agree: a seat is played by its own kind of player, the count by the clock.
std::string CheckSender(const GameState& game, const Move& move) {
  const bool byClock = move.Source == MoveSource::Clock;
  if (byClock != (move.Kind == MoveKind::AuctionTick) || (byClock && move.Actor != 0)) return texts::kClockOnly;
  if (move.Actor == 0) return {};
  if (!game.Players.contains(move.Actor)) return texts::kNoSuchPlayer;
  const PlayerRec& actor = game.Players(move.Actor);
  if (actor.Computer != (move.Source == MoveSource::Computer)) return texts::SeatPlayedBy(actor.Name, actor.Computer);
  return {};
}

std::string CheckAuctionMove(const GameState& game, const Move& move) {
  const Auction& auction = *game.CurrentAuction;
  switch (move.Kind) {
    case MoveKind::AuctionPause:
      // The pause button is the table's, for anyone at it; a computer presses it for itself.
      if (move.Actor != 0 && move.Actor != game.CurPlayer && !auction.TakesPart(move.Actor)) {
        return texts::NotYourAnswer(game.Players(move.Actor).Name);
      }
      return {};
    case MoveKind::Bid:
      if (move.Actor == 0 || !auction.CanBid(move.Actor)) {
        return move.Actor == 0 ? texts::kNoSuchPlayer : texts::CannotBid(game.Players(move.Actor).Name);
      }
      return {};
    case MoveKind::AuctionTick: return auction.Phase == AuctionPhase::Running ? std::string() : texts::kCountStill;
    case MoveKind::CloseAuction:
      if (move.Actor != 0) return texts::NotYourAnswer(game.Players(move.Actor).Name);
      return auction.Phase == AuctionPhase::Running ? texts::kAuctionRunning : std::string();
    default: return texts::kDecisionNotWaiting;
  }
}

// Holdings change only where the panel's player may act at rest: at the dice, over an offer
// (the player may raise the price meanwhile), and in the raise-money window.
std::string CheckHoldingMove(const GameState& game, const Move& move) {
  const Decision kind = game.Waiting.Kind;
  if (kind != Decision::Roll && kind != Decision::Offer && kind != Decision::RaiseMoney) return texts::kHoldingsWait;
  if (move.Actor == 0 || move.Actor != PanelPlayer(game) || move.Actor != game.Waiting.Player) {
    return move.Actor == 0 ? texts::kNoSuchPlayer : texts::NotYourAnswer(game.Players(move.Actor).Name);
  }
  switch (move.Kind) {
    case MoveKind::Mortgage:
      return CanMortgage(game, move.Actor, move.Entry) ? std::string() : texts::kCannotMortgage;
    case MoveKind::Redeem: return CanRedeem(game, move.Actor, move.Entry) ? std::string() : texts::kCannotRedeem;
    case MoveKind::Build:
      return CanChangeBuildings(game, move.Building, move.Actor, move.Entry) ? std::string() : texts::kCannotBuild;
    default: return texts::kDecisionNotWaiting;
  }
}

}  // namespace

std::string Legality(const GameState& game, const Move& move) {
  if (std::string why = CheckSender(game, move); !why.empty()) return why;
  if (move.Kind == MoveKind::ChangeOptions) {
    // The options are the table's, set by nobody in particular, at any rest.
    if (move.Actor != 0) return texts::NotYourAnswer(game.Players(move.Actor).Name);
    return AtRest(game.Waiting) ? std::string() : texts::kNotAtRest;
  }
  switch (game.Waiting.Kind) {
    case Decision::NoGame: return texts::kNoGameInPlay;
    case Decision::None: return texts::kNotAtRest;
    case Decision::GameOver: return texts::kGameIsOver;
    default: break;
  }
  if (move.Kind == MoveKind::ProposeTrade) {
    if (move.Actor == 0 || move.Actor != move.Trade.Proposer) return texts::kNoSuchPlayer;
    if (move.Actor != game.Waiting.Player) return texts::NotYourAnswer(game.Players(move.Actor).Name);
    return CanTrade(game, move.Trade).Allowed() ? std::string() : texts::kTradeNotAllowed;
  }
  const std::optional<Decision> answers = DecisionAnswered(move.Kind);
  if (!answers) return CheckHoldingMove(game, move);
  if (*answers != game.Waiting.Kind) return texts::kDecisionNotWaiting;
  if (*answers == Decision::Auction) return CheckAuctionMove(game, move);
  if (move.Actor != game.Waiting.Player) {
    return move.Actor == 0 ? texts::kNoSuchPlayer : texts::NotYourAnswer(game.Players(move.Actor).Name);
  }
  if (move.Kind == MoveKind::PayDebt && !FindMoneyFigures(game).CanPay) return texts::kDebtNotCovered;
  return {};
}

}  // namespace deedhold
