// The computer's moves on each waiting decision, and playing them through the engine.
#include "engine/ComputerPlayers.h"

#include <algorithm>

#include "engine/Texts.h"
#include "engine/TradeStrategy.h"

namespace deedhold {

namespace {

using Kind = ComputerMove::Kind;

ComputerMove Move(Kind kind, PlayerIndex player) { return ComputerMove{kind, player, {}, {}, {}, {}}; }

// Before a roll: lift a mortgage when rich, then build; one step a call.
ComputerMove BeforeRoll(const modDeedhold& game, PlayerIndex player) {
  auto step = strategy::NextRedeem(game, player);
  if (!step) step = strategy::NextBuild(game, player);
  if (!step) return Move(Kind::Roll, player);
  ComputerMove move = Move(Kind::Holding, player);
  move.Holding = *step;
  return move;
}

ComputerMove RaisingMoney(const modDeedhold& game, PlayerIndex debtor) {
  if (game.FindMoneyFigures().CanPay) return Move(Kind::PayDebt, debtor);
  const auto step = strategy::NextRaise(game, debtor);
  if (!step) return Move(Kind::Bankruptcy, debtor);
  ComputerMove move = Move(Kind::Holding, debtor);
  move.Holding = *step;
  return move;
}

bool PlayHolding(modDeedhold& game, PlayerIndex player, const strategy::HoldingStep& step) {
  const OwnedRec& entry = game.Players(player).Owned(step.Entry);
  const std::string street = entry.Name;
  const std::string& name = game.Players(player).Name;
  switch (step.What) {
    case strategy::HoldingStep::Kind::Building:
      return game.ChangeBuildings(step.Action, player, step.Entry);  // posts its own message
    case strategy::HoldingStep::Kind::Mortgage: {
      const Integer amount = MortgageValue(game.Props(entry.PropNum));
      if (!game.Mortgage(player, step.Entry)) return false;
      game.AddMarquee(texts::MortgageMessage(name, street, amount));
      return true;
    }
    case strategy::HoldingStep::Kind::Redeem: {
      const Integer amount = RedemptionPrice(game.Props(entry.PropNum));
      if (!game.Redeem(player, step.Entry)) return false;
      game.AddMarquee(texts::RedeemMessage(name, street, amount));
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<ComputerMove> ComputerPlayers::Next(const modDeedhold& game) {
  const Pending& waiting = game.Waiting;
  if (waiting.Kind != Decision::Auction) auctionShares_.reset();
  if (waiting.Kind == Decision::Auction) return NextInAuction(game);
  const PlayerIndex player = waiting.Player;
  if (player == 0 || !game.Players(player).Computer) return std::nullopt;

  ComputerMove move = Move(Kind::Roll, player);
  switch (waiting.Kind) {
    case Decision::Roll: {
      move = BeforeRoll(game, player);
      if (move.What != Kind::Roll) return move;
      if (auto trade = strategy::TradeToPropose(game, player, proposed_)) {
        proposed_.push_back(*trade);
        move.What = Kind::ProposeTrade;
        move.Trade = std::move(*trade);
      }
      return move;
    }
    case Decision::TradeAnswer:
      return Move(strategy::AcceptsTrade(game, *game.ProposedTrade) ? Kind::AcceptTrade : Kind::DeclineTrade, player);
    case Decision::Offer: return Move(strategy::Buys(game, player, game.OfferProp) ? Kind::Buy : Kind::Decline, player);
    case Decision::IncomeTax:
      move.What = Kind::IncomeTax;
      move.Tax = strategy::TaxChoice(game, player);
      return move;
    case Decision::JailChoice:
      move.What = Kind::Jail;
      move.Jail = strategy::JailAnswer(game, player);
      return move;
    case Decision::RaiseMoney: return RaisingMoney(game, player);
    case Decision::Notice: return Move(Kind::CloseNotice, player);
    case Decision::None:
    case Decision::NoGame:
    case Decision::Auction:
    case Decision::GameOver: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<ComputerMove> ComputerPlayers::NextInAuction(const modDeedhold& game) {
  const Auction& auction = *game.CurrentAuction;
  if (auction.Phase == AuctionPhase::Ready) {
    // A computer that declined starts the count itself; a person starts it in the window.
    if (!game.Players(game.CurPlayer).Computer) return std::nullopt;
    return Move(Kind::BeginAuction, game.CurPlayer);
  }
  if (auction.Phase != AuctionPhase::Running) return std::nullopt;
  if (!auctionShares_) {
    auctionShares_.emplace();
    std::uniform_int_distribution<int> share(90, 110);
    for (int& s : *auctionShares_) s = share(random_);
  }
  for (const PlayerIndex bidder : game.TurnOrder) {
    if (!game.Players(bidder).Computer || !auction.CanBid(bidder) || auction.HighBidder == bidder) continue;
    const Long worth = strategy::Worth(game, bidder, auction.Prop) * (*auctionShares_)[static_cast<std::size_t>(bidder)] / 100;
    if (auction.NextBid <= std::min(worth, strategy::SpareCash(game, bidder, auction.Prop))) {
      return Move(Kind::Bid, bidder);
    }
  }
  return std::nullopt;
}

void AnnounceMove(modDeedhold& game, const ComputerMove& move) {
  const std::string& name = game.Players(move.Player).Name;
  switch (move.What) {
    case Kind::Buy: game.AddMarquee(texts::ComputerBuys(name, game.Props(game.OfferProp))); break;
    case Kind::Decline: game.AddMarquee(texts::ComputerDeclines(name, game.Props(game.OfferProp), game.OptAuction)); break;
    case Kind::Jail:
      if (move.Jail == JailChoice::TryDoubles) game.AddMarquee(texts::ComputerTriesDoubles(name));
      break;
    default: break;  // the operation posts its own message, or the window shows the move
  }
}

bool PlayMove(modDeedhold& game, const ComputerMove& move) {
  AnnounceMove(game, move);
  switch (move.What) {
    case Kind::Roll: return game.ClickDice();
    case Kind::Buy: return game.BuyOffer();
    case Kind::Decline: return game.DeclineOffer();
    case Kind::BeginAuction: return game.AuctionPause();
    case Kind::Bid: return game.AuctionBid(move.Player) == BidOutcome::Made;
    case Kind::IncomeTax: return game.PayIncomeTax(move.Tax);
    case Kind::Jail: return game.AnswerJail(move.Jail);
    case Kind::Holding: return PlayHolding(game, move.Player, move.Holding);
    case Kind::PayDebt: return game.PayDebt();
    case Kind::Bankruptcy: return game.DeclareBankruptcy();
    case Kind::CloseNotice: return game.CloseNotice();
    case Kind::ProposeTrade: return game.ProposeTrade(move.Trade);
    case Kind::AcceptTrade: return game.AcceptTrade();
    case Kind::DeclineTrade: return game.DeclineTrade();
  }
  return false;
}

}  // namespace deedhold
