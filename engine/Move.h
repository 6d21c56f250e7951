#pragma once

#include <cstdint>

#include "engine/GameState.h"

namespace deedhold {

// Where a move comes from. A computer's seat is played only by the computers, a person's
// only from the windows; the auction's count is the game's clock.
enum class MoveSource : std::uint8_t { Person, Computer, Clock };

// Everything a player can do: each answer of a waiting decision, and the changes to their
// holdings that the player panel makes at rest.
enum class MoveKind : std::uint8_t {
  Roll,
  Buy,
  Decline,       // "Don't Buy", or "Auction" when the auction option is on
  AuctionPause,  // begins, pauses or resumes the auction
  Bid,
  AuctionTick,   // one second of the auction's count, from the clock
  CloseAuction,  // the auction's window closed while the count stands still
  IncomeTax,
  Jail,
  PayDebt,
  Bankruptcy,
  CloseNotice,
  ProposeTrade,
  AcceptTrade,
  DeclineTrade,
  Mortgage,
  Redeem,
  Build,  // a house or hotel bought or sold
  ChangeOptions,  // the free-parking pot and the auction, from the "Game Options" tab
};

// The options that change the rules, as the "Game Options" tab sets them.
struct RulesOptions {
  bool FreeParkingMoney = true;
  bool Auction = false;
  bool operator==(const RulesOptions&) const = default;
};

// One move, with its actor and what it needs: the only way into the rules.
struct Move {
  MoveKind Kind = MoveKind::Roll;
  PlayerIndex Actor = 0;  // the player who acts; 0 for the clock and the table's own controls
  MoveSource Source = MoveSource::Person;
  IncomeTaxChoice Tax = IncomeTaxChoice::Flat;       // IncomeTax
  JailChoice Jail = JailChoice::TryDoubles;          // Jail
  EntryIndex Entry = 0;                              // Mortgage, Redeem, Build: in the actor's list
  BuildingAction Building = BuildingAction::BuyHouse;  // Build
  TradeOffer Trade;                                  // ProposeTrade
  RulesOptions Options;                              // ChangeOptions

  bool operator==(const Move&) const = default;
};

// Shorthands for the moves, as a window or a computer makes them.
inline Move Answer(MoveKind kind, PlayerIndex actor, MoveSource source = MoveSource::Person) {
  Move move;
  move.Kind = kind;
  move.Actor = actor;
  move.Source = source;
  return move;
}
inline Move TaxMove(PlayerIndex actor, IncomeTaxChoice choice, MoveSource source = MoveSource::Person) {
  Move move = Answer(MoveKind::IncomeTax, actor, source);
  move.Tax = choice;
  return move;
}
inline Move JailMove(PlayerIndex actor, JailChoice choice, MoveSource source = MoveSource::Person) {
  Move move = Answer(MoveKind::Jail, actor, source);
  move.Jail = choice;
  return move;
}
inline Move HoldingMove(MoveKind kind, PlayerIndex actor, EntryIndex entry, MoveSource source = MoveSource::Person) {
  Move move = Answer(kind, actor, source);
  move.Entry = entry;
  return move;
}
inline Move BuildMove(BuildingAction action, PlayerIndex actor, EntryIndex entry,
                      MoveSource source = MoveSource::Person) {
  Move move = HoldingMove(MoveKind::Build, actor, entry, source);
  move.Building = action;
  return move;
}
inline Move TradeMove(const TradeOffer& offer, MoveSource source = MoveSource::Person) {
  Move move = Answer(MoveKind::ProposeTrade, offer.Proposer, source);
  move.Trade = offer;
  return move;
}
inline Move OptionsMove(const RulesOptions& options) {
  Move move = Answer(MoveKind::ChangeOptions, 0);
  move.Options = options;
  return move;
}
inline Move ClockTick() { return Answer(MoveKind::AuctionTick, 0, MoveSource::Clock); }

}  // namespace deedhold
