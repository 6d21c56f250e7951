// The computer's moves on each waiting decision.
#include "engine/ComputerPlayers.h"

#include <algorithm>

#include "engine/TradeStrategy.h"

namespace deedhold {

namespace {

// Every move built in this file is marked as the computer's, so Apply announces the ones that
// carry a message.
constexpr MoveSource kComputer = MoveSource::Computer;

Move Of(MoveKind kind, PlayerIndex player) { return Answer(kind, player, kComputer); }

// The return after the switch is reached only for a step kind outside the three handled, and it
// yields a roll.
Move HoldingOf(const strategy::HoldingStep& step, PlayerIndex player) {
  switch (step.What) {
    case strategy::HoldingStep::Kind::Building: return BuildMove(step.Action, player, step.Entry, kComputer);
    case strategy::HoldingStep::Kind::Mortgage: return HoldingMove(MoveKind::Mortgage, player, step.Entry, kComputer);
    case strategy::HoldingStep::Kind::Redeem: return HoldingMove(MoveKind::Redeem, player, step.Entry, kComputer);
  }
  return Of(MoveKind::Roll, player);
}

// Before a roll: lift a mortgage when rich, then build; one step a call.
std::optional<Move> BeforeRoll(const modDeedhold& game, PlayerIndex player) {
  // Redeeming comes before building, and at most one step is returned, so Next returns the roll
  // only on a call where neither is left.
  auto step = strategy::NextRedeem(game, player);
  if (!step) step = strategy::NextBuild(game, player);
  if (!step) return std::nullopt;
  return HoldingOf(*step, player);
}

Move RaisingMoney(const modDeedhold& game, PlayerIndex debtor) {
  // Paying comes first once the figures say the debt can be met; otherwise there is one raising
  // step per call, and bankruptcy when the strategy finds none.
  if (FindMoneyFigures(game).CanPay) return Of(MoveKind::PayDebt, debtor);
  const auto step = strategy::NextRaise(game, debtor);
  if (!step) return Of(MoveKind::Bankruptcy, debtor);
  return HoldingOf(*step, debtor);
}

}  // namespace

std::optional<Move> ComputerPlayers::Next(const modDeedhold& game) {
  const Pending& waiting = game.Waiting;
  // Bid shares last for one auction: any other decision drops them, so the next auction draws new
  // ones.
  if (waiting.Kind != Decision::Auction) auctionShares_.reset();
  if (waiting.Kind == Decision::Auction) return NextInAuction(game);
  const PlayerIndex player = waiting.Player;
  // No move is returned when no player is named or the seat belongs to a person.
  if (player == 0 || !game.Players(player).Computer) return std::nullopt;

  switch (waiting.Kind) {
    case Decision::Roll: {
      if (auto holding = BeforeRoll(game, player)) return holding;
      if (auto trade = strategy::TradeToPropose(game, player, proposed_)) {
        // Each proposed trade is kept in proposed_, which TradeToPropose receives on later calls.
        proposed_.push_back(*trade);
        return TradeMove(*trade, kComputer);
      }
      return Of(MoveKind::Roll, player);
    }
    case Decision::TradeAnswer:
      return Of(strategy::AcceptsTrade(game, *game.ProposedTrade) ? MoveKind::AcceptTrade : MoveKind::DeclineTrade,
                player);
    case Decision::Offer:
      return Of(strategy::Buys(game, player, game.OfferProp) ? MoveKind::Buy : MoveKind::Decline, player);
    case Decision::IncomeTax: return TaxMove(player, strategy::TaxChoice(game, player), kComputer);
    case Decision::JailChoice: return JailMove(player, strategy::JailAnswer(game, player), kComputer);
    case Decision::RaiseMoney: return RaisingMoney(game, player);
    case Decision::Notice: return Of(MoveKind::CloseNotice, player);
    case Decision::None:
    case Decision::NoGame:
    case Decision::Auction:
    case Decision::GameOver: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Move> ComputerPlayers::NextInAuction(const modDeedhold& game) {
  const Auction& auction = *game.CurrentAuction;
  if (auction.Phase == AuctionPhase::Ready) {
    // A computer that declined starts the count itself; a person starts it in the window.
    if (!game.Players(game.CurPlayer).Computer) return std::nullopt;
    return Of(MoveKind::AuctionPause, game.CurPlayer);
  }
  // A paused or ended auction gets no computer move.
  if (auction.Phase != AuctionPhase::Running) return std::nullopt;
  if (!auctionShares_) {
    auctionShares_.emplace();
    // Each seat gets a share from 90 to 110 percent of the worth it puts on the property, drawn
    // once per auction.
    std::uniform_int_distribution<int> share(90, 110);
    for (int& s : *auctionShares_) s = share(random_);
  }
  for (const PlayerIndex bidder : game.TurnOrder) {
    if (!game.Players(bidder).Computer || !auction.CanBid(bidder) || auction.HighBidder == bidder) continue;
    const Long worth = strategy::Worth(game, bidder, auction.Prop) * (*auctionShares_)[static_cast<std::size_t>(bidder)] / 100;
    // A computer that is not already the high bidder bids when the next bid fits both its scaled
    // worth and its spare cash. For example, worth 200 at share 95 is 190, and with 150 spare it
    // bids while NextBid is 150 or less. The first such bidder in turn order is chosen.
    if (auction.NextBid <= std::min(worth, strategy::SpareCash(game, bidder, auction.Prop))) {
      return Of(MoveKind::Bid, bidder);
    }
  }
  return std::nullopt;
}

}  // namespace deedhold
