// Each move as one short line of the file, and every value of it checked when read.
#include <gtest/gtest.h>

#include "saves/MoveRecords.h"

namespace deedhold::testing {
namespace {

constexpr Integer kPlayers = 4;

// Guards the format of the moves, which files keep for good: each kind, with each of its
// choices, is written as its line and read back as the same move.
TEST(MoveRecords, EachMoveIsItsLineAndComesBack) {
  const struct {
    Move move;
    const char* line;
  } cases[] = {
      {Answer(MoveKind::Roll, 2), "roll 2 p"},
      {Answer(MoveKind::Buy, 1, MoveSource::Computer), "buy 1 c"},
      {Answer(MoveKind::Decline, 3), "decline 3 p"},
      {Answer(MoveKind::AuctionPause, 0), "auctionPause 0 p"},
      {Answer(MoveKind::Bid, 4, MoveSource::Computer), "bid 4 c"},
      {ClockTick(), "auctionTick 0 k"},
      {Answer(MoveKind::CloseAuction, 0), "closeAuction 0 p"},
      {TaxMove(1, IncomeTaxChoice::TenPercent), "incomeTax 1 p tenPercent"},
      {TaxMove(2, IncomeTaxChoice::Flat, MoveSource::Computer), "incomeTax 2 c flat"},
      {JailMove(1, JailChoice::PayFee), "jail 1 p payFee"},
      {JailMove(3, JailChoice::TryDoubles), "jail 3 p tryDoubles"},
      {Answer(MoveKind::PayDebt, 2), "payDebt 2 p"},
      {Answer(MoveKind::Bankruptcy, 4), "bankruptcy 4 p"},
      {Answer(MoveKind::CloseNotice, 1), "closeNotice 1 p"},
      {Answer(MoveKind::AcceptTrade, 3), "acceptTrade 3 p"},
      {Answer(MoveKind::DeclineTrade, 3, MoveSource::Computer), "declineTrade 3 c"},
      {HoldingMove(MoveKind::Mortgage, 2, 7), "mortgage 2 p 7"},
      {HoldingMove(MoveKind::Redeem, 2, 28), "redeem 2 p 28"},
      {BuildMove(BuildingAction::BuyHouse, 1, 3), "build 1 p 3 buyHouse"},
      {BuildMove(BuildingAction::BuyHotel, 1, 1), "build 1 p 1 buyHotel"},
      {BuildMove(BuildingAction::SellHouse, 4, 12, MoveSource::Computer), "build 4 c 12 sellHouse"},
      {BuildMove(BuildingAction::SellHotel, 1, 3), "build 1 p 3 sellHotel"},
      {TradeMove({1, 3, {5, 7}, {}, 100, 0}), "proposeTrade 1 p 3 5,7 - 100 0"},
      {TradeMove({4, 2, {}, {28}, 0, 2147483647}, MoveSource::Computer), "proposeTrade 4 c 2 - 28 0 2147483647"},
      {OptionsMove({true, false}), "changeOptions 0 p on off"},
      {OptionsMove({false, true}), "changeOptions 0 p off on"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(saves::MoveRecord(c.move).toStdString(), c.line);
    saves::JsonFields fields;
    const Move back = saves::ReadMoveRecord(fields, c.line, QStringLiteral("moves/1"), kPlayers);
    EXPECT_EQ(fields.Problem(), "") << c.line;
    EXPECT_TRUE(back == c.move) << c.line;
  }
}

// Guards the reading of a line that is not as the game writes it: each value is named by
// its place in the line and checked against its kind and range, the number of players too;
// a move only a player makes names one (a trade proposed by nobody once stopped the replay).
TEST(MoveRecords, EachWrongValueIsNamed) {
  const struct {
    const char* line;
    const char* detail;
  } cases[] = {
      {"", "the value \"moves/1/1\" is not one of the known kinds"},
      {"Roll 1 p", "the value \"moves/1/1\" is not one of the known kinds"},
      {"roll 1 p ", "the value \"moves/1\" is not a move as the game writes it"},
      {"roll  1 p", "the value \"moves/1\" is not a move as the game writes it"},
      {"bid 5 c", "the value \"moves/1/2\" is not a whole number from 1 to 4"},
      {"bid 1e1 c", "the value \"moves/1/2\" is not a whole number from 1 to 4"},
      {"proposeTrade 0 p 2 - - 0 0", "the value \"moves/1/2\" is not a whole number from 1 to 4"},
      {"auctionPause 5 p", "the value \"moves/1/2\" is not a whole number from 0 to 4"},
      {"roll 1 q", "the value \"moves/1/3\" is not one of the known kinds"},
      {"incomeTax 1 p half", "the value \"moves/1/4\" is not one of the known kinds"},
      {"mortgage 1 p 0", "the value \"moves/1/4\" is not a whole number from 1 to 28"},
      {"mortgage 1 p 1x", "the value \"moves/1/4\" is not a whole number from 1 to 28"},
      {"build 1 p 2 buyCastle", "the value \"moves/1/5\" is not one of the known kinds"},
      {"proposeTrade 1 p 0 - - 0 0", "the value \"moves/1/4\" is not a whole number from 1 to 4"},
      {"proposeTrade 1 p 2 1,,2 - 0 0", "the value \"moves/1/5/2\" is not a whole number from 1 to 28"},
      {"proposeTrade 1 p 2 - 3, 0 0", "the value \"moves/1/6/2\" is not a whole number from 1 to 28"},
      {"proposeTrade 1 p 2 - - -5 0", "the value \"moves/1/7\" is not a whole number from 0 to 2147483647"},
      {"proposeTrade 1 p 2 - - 0 2147483648", "the value \"moves/1/8\" is not a whole number from 0 to 2147483647"},
      {"proposeTrade 1 p 2 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,1 - 0 0",
       "the value \"moves/1/5\" is not a list of at most 28 properties"},
      {"changeOptions 0 p yes off", "the value \"moves/1/4\" is not one of the known kinds"},
  };
  for (const auto& c : cases) {
    saves::JsonFields fields;
    const Move back = saves::ReadMoveRecord(fields, c.line, QStringLiteral("moves/1"), kPlayers);
    EXPECT_EQ(fields.Problem(), c.detail) << c.line;
    EXPECT_TRUE(back == Move{}) << c.line;
  }
}

}  // namespace
}  // namespace deedhold::testing
