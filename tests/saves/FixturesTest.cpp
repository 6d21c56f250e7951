// Saved games as the program wrote them, kept as files: those of the first version, from
// before the dice, the table's state and the moves were kept, and those of the version since.
#include <gtest/gtest.h>

#include <QFile>

#include "engine/Replay.h"
#include "saves/SaveFormat.h"
#include "tests/support/RandomGame.h"
#include "tests/support/SavedGames.h"

namespace deedhold::testing {
namespace {

QByteArray Fixture(const char* name) {
  QFile file(QStringLiteral(DEEDHOLD_SAVE_FIXTURES "/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What each file was saved with: the decision waiting and whom it asks.
struct Saved {
  const char* file;
  Decision waiting;
  PlayerIndex player;
};

// Guards the files of the first version: each loads with its decision waiting as written,
// its animation and message-line options and its queued messages at the table, no dice (its
// host seeds them afresh), no start and no moves; it plays on, and comes back from the file
// it is saved to now. The files' games roll and move with and without the animations, one
// hides the message line, and one has computer seats.
TEST(VersionOneFiles, LoadWithTheirDecisionAndTheirMessagesAtTheTable) {
  const struct {
    Saved saved;
    TableState table;  // the messages aside: they are the file's own
  } cases[] = {
      {{"v1-roll.deedhold", Decision::Roll, 2}, {false, false, true, {}}},
      {{"v1-offer.deedhold", Decision::Offer, 4}, {false, true, true, {}}},
      {{"v1-auction.deedhold", Decision::Auction, 0}, {true, true, true, {}}},
      {{"v1-income-tax.deedhold", Decision::IncomeTax, 5}, {true, true, true, {}}},
      {{"v1-jail.deedhold", Decision::JailChoice, 4}, {true, false, false, {}}},
      {{"v1-raise-money.deedhold", Decision::RaiseMoney, 5}, {true, true, true, {}}},
      {{"v1-notice.deedhold", Decision::Notice, 3}, {true, true, true, {}}},
      {{"v1-trade-answer.deedhold", Decision::TradeAnswer, 5}, {true, true, true, {}}},
      {{"v1-game-over.deedhold", Decision::GameOver, 2}, {true, true, true, {}}},
  };
  int computerSeats = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved.file);
    const QByteArray bytes = Fixture(c.saved.file);
    const QJsonObject root = AsJson(bytes);
    ASSERT_EQ(root.value(QStringLiteral("version")).toInt(), 1);
    const saves::LoadedSave loaded = saves::ReadSave(bytes);
    ASSERT_TRUE(loaded.Game.has_value()) << loaded.Detail;
    const saves::SavedGame& game = *loaded.Game;
    EXPECT_EQ(game.State.Waiting.Kind, c.saved.waiting);
    EXPECT_EQ(game.State.Waiting.Player, c.saved.player);
    TableState table = c.table;
    table.Messages = root.value(QStringLiteral("messages")).toString().toStdString();
    EXPECT_TRUE(game.Table == table);
    EXPECT_EQ(game.Dice, GameDice::State{});
    EXPECT_FALSE(game.Start.has_value());
    EXPECT_TRUE(game.Moves.empty());
    for (const PlayerRec& player : game.State.Players) computerSeats += player.Computer ? 1 : 0;

    const RandomGame chooser(7);
    RandomGame playing(chooser, game.State);
    playing.CountTurnsFromTheNextRoll();
    for (int step = 0; step < 10 && playing.Game().Winner == 0; ++step) ASSERT_EQ(playing.Step(), "") << step;

    const saves::LoadedSave again = saves::ReadSave(saves::WriteSave(game, loaded.Stamps));
    ASSERT_TRUE(again.Game.has_value()) << again.Detail;
    EXPECT_TRUE(*again.Game == game);
  }
  EXPECT_GT(computerSeats, 0);
}

// Guards the first version's auction, saved while it ran: it comes back paused, its bids
// kept and its count set back as the pause button sets it.
TEST(VersionOneFiles, ARunningAuctionComesBackPaused) {
  const QJsonObject written = AsJson(Fixture("v1-auction.deedhold")).value(QStringLiteral("auction")).toObject();
  ASSERT_EQ(written.value(QStringLiteral("phase")).toString(), QStringLiteral("running"));
  const saves::LoadedSave loaded = saves::ReadSave(Fixture("v1-auction.deedhold"));
  ASSERT_TRUE(loaded.Game.has_value()) << loaded.Detail;
  const Auction& auction = loaded.Game->State.CurrentAuction.value();
  EXPECT_EQ(auction.Phase, AuctionPhase::Paused);
  EXPECT_EQ(auction.AuctionCount, Auction::kCountdown);
  EXPECT_EQ(auction.CurBid, written.value(QStringLiteral("bid")).toInt());
  EXPECT_GT(auction.CurBid, 0);
  EXPECT_TRUE(loaded.Game->Moves.empty());
}

// Guards the values that moved out of the rules' value in the first version's files: the
// table's options, the message queue and the tokens' offsets are still checked, each with
// its message.
TEST(VersionOneFiles, TheValuesThatMovedAreStillChecked) {
  const struct {
    const char* place;
    QJsonValue value;
    std::string detail;
  } cases[] = {
      {"players/2/tokenDX", 5000, "the value \"players/2/tokenDX\" is not a whole number from -1000 to 1000"},
      {"players/1/tokenDY", QJsonValue(QJsonValue::Undefined),
       "the value \"players/1/tokenDY\" is not a whole number from -1000 to 1000"},
      {"options/messageLine", 1, "the value \"options/messageLine\" is not true or false"},
      {"options/diceAnimation", QJsonValue(QJsonValue::Undefined), "the value \"options/diceAnimation\" is not true or false"},
      {"messages", QStringLiteral("P1 pays\tP2"), "the value \"messages\" is not a text without control characters"},
  };
  const QJsonObject root = AsJson(Fixture("v1-offer.deedhold"));
  for (const auto& c : cases) {
    const saves::LoadedSave loaded = saves::ReadSave(AsBytes(Edited(root, QLatin1String(c.place), c.value)));
    EXPECT_FALSE(loaded.Game.has_value()) << c.place;
    EXPECT_EQ(loaded.Problem, texts::SaveProblem::BadValue) << c.place;
    EXPECT_EQ(loaded.Detail, c.detail);
  }
}

// Guards the files of this version, written from seeded games at a decision of each kind,
// some with computer seats: each loads with its decision waiting, its moves replay from its
// start and the start's dice to exactly its game, and written again it is the same file,
// byte for byte.
TEST(VersionTwoFiles, ReplayToTheirGameAndAreWrittenAgainAsTheyWere) {
  const Saved cases[] = {
      {"v2-roll.deedhold", Decision::Roll, 3},
      {"v2-offer.deedhold", Decision::Offer, 3},
      {"v2-auction.deedhold", Decision::Auction, 0},
      {"v2-income-tax.deedhold", Decision::IncomeTax, 1},
      {"v2-jail.deedhold", Decision::JailChoice, 3},
      {"v2-raise-money.deedhold", Decision::RaiseMoney, 1},
      {"v2-notice.deedhold", Decision::Notice, 1},
      {"v2-trade-answer.deedhold", Decision::TradeAnswer, 2},
      {"v2-game-over.deedhold", Decision::GameOver, 4},
  };
  for (const Saved& c : cases) {
    SCOPED_TRACE(c.file);
    const QByteArray bytes = Fixture(c.file);
    const saves::LoadedSave loaded = saves::ReadSave(bytes);
    ASSERT_TRUE(loaded.Game.has_value()) << loaded.Detail;
    const saves::SavedGame& game = *loaded.Game;
    EXPECT_EQ(game.State.Waiting.Kind, c.waiting);
    EXPECT_EQ(game.State.Waiting.Player, c.player);
    ASSERT_TRUE(game.Start.has_value());
    EXPECT_FALSE(game.Moves.empty());
    std::string refusal;
    const std::optional<GameState> replayed = Replay(*game.Start, game.StartDice, game.Moves, &refusal);
    ASSERT_TRUE(replayed.has_value()) << refusal;
    EXPECT_TRUE(*replayed == game.State);
    EXPECT_EQ(saves::WriteSave(game, loaded.Stamps), bytes);
  }
}

}  // namespace
}  // namespace deedhold::testing
