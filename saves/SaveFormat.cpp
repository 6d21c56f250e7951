/*
 * Turns a SavedGame into JSON and back. WriteSave puts the current rules' state at the top level
 * beside the format, version, time stamps, dice and table. When the game has a start, it adds the
 * start state with its dice and the moves as one-line records. ReadSave parses the bytes, checks
 * the format name, the version and the stamps, then reads every field through one JsonFields, so
 * the first problem is reported with its place. Values in range must still pass CheckConsistency,
 * for the current state and for the start, and a running auction is then paused. First-version
 * files have no dice, start or moves.
 */
#include "saves/SaveFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <limits>
#include <utility>

#include "saves/JsonFields.h"
#include "saves/MoveRecords.h"
#include "saves/Names.h"

namespace deedhold::saves {

namespace {

using texts::SaveProblem;

// These words are what files hold, and the reader's Choice searches them in order. When a word is
// unknown, Choice falls back on the first entry of the list.
constexpr Names<Decision, 9> kDecisions{{{"roll", Decision::Roll},
                                         {"offer", Decision::Offer},
                                         {"auction", Decision::Auction},
                                         {"incomeTax", Decision::IncomeTax},
                                         {"jailChoice", Decision::JailChoice},
                                         {"raiseMoney", Decision::RaiseMoney},
                                         {"notice", Decision::Notice},
                                         {"tradeAnswer", Decision::TradeAnswer},
                                         {"gameOver", Decision::GameOver}}};
// Names the card kind of a notice being waited on.
constexpr Names<NoticeKind, 2> kNotices{{{"chest", NoticeKind::Chest}, {"chance", NoticeKind::Chance}}};
// Names why a debt is owed, as read by ReadDebt.
constexpr Names<DebtReason, 6> kReasons{{{"rent", DebtReason::Rent},
                                         {"incomeTax", DebtReason::IncomeTax},
                                         {"luxuryTax", DebtReason::LuxuryTax},
                                         {"purchase", DebtReason::Purchase},
                                         {"auctionPurchase", DebtReason::AuctionPurchase},
                                         {"jailFee", DebtReason::JailFee}}};
// Names the auction phases; a file saved during a running auction is read back paused.
constexpr Names<AuctionPhase, 4> kPhases{{{"ready", AuctionPhase::Ready},
                                          {"running", AuctionPhase::Running},
                                          {"paused", AuctionPhase::Paused},
                                          {"ended", AuctionPhase::Ended}}};

// Wide enough for any ledger a game can reach, and exact in a JSON number.
constexpr long long kLedgerLimit = 1LL << 52;
// The file of the first version, written before the dice, the table's state and the moves
// were kept apart: the table's options and messages stand among the rules' ones, and each
// player has a token offset.
constexpr long long kFirstVersion = 1;
constexpr long long kTokenOffsetLimit = 1000;  // twips; the token box is smaller
// Four 64-bit words, each written as 16 hexadecimal digits (16 × 4 bits = 64).
constexpr int kDiceWords = 4;
constexpr int kHexDigits = 16;
// Cash and amounts may reach their types' maxima; the consistency check judges whether they fit
// the game.
constexpr Long kMaxCash = std::numeric_limits<Long>::max();
constexpr Integer kMaxAmount = std::numeric_limits<Integer>::max();

// Keys are ASCII, so reading them as Latin-1 gives the same text.
QString Key(const char* key) { return QLatin1String(key); }

// Stored in UTC with milliseconds, the form that ReadSave parses back with Qt::ISODateWithMs.
QString Stamp(const QDateTime& when) { return when.toUTC().toString(Qt::ISODateWithMs); }

// ---- Writing ----

QJsonObject WritePlayer(const PlayerRec& player) {
  // One record per owned property, holding its number, its houses and its mortgage flag.
  QJsonArray owned;
  for (const OwnedRec& entry : player.Owned) {
    owned.append(QJsonObject{{Key("property"), static_cast<int>(entry.PropNum)},
                             {Key("houses"), entry.Houses},
                             {Key("mortgaged"), entry.Mortgaged}});
  }
  // These keys are exactly the ones ReadPlayer reads, so renaming one makes every file written
  // before the change fail as a missing value.
  return {{Key("name"), QString::fromStdString(player.Name)},
          {Key("icon"), static_cast<int>(player.IconNum)},
          {Key("iconFile"), QString::fromStdString(player.IconFile)},
          {Key("cash"), static_cast<qint64>(player.Cash)},
          {Key("position"), static_cast<int>(player.Pos)},
          {Key("jailTurns"), player.JailTurns},
          {Key("bankrupt"), player.Bankrupt},
          {Key("computer"), player.Computer},
          {Key("owned"), owned}};
}

QJsonObject WriteDebt(const PendingDebt& debt) {
  // The reason is written by name and the players and property by number, as ReadDebt expects
  // them.
  return {{Key("reason"), NameOf(kReasons, debt.Reason)},
          {Key("amount"), static_cast<qint64>(debt.AmountNeeded)},
          {Key("payer"), static_cast<int>(debt.intPayer)},
          {Key("to"), static_cast<int>(debt.intTo)},
          {Key("property"), static_cast<int>(debt.Prop)}};
}

QJsonObject WriteAuction(const Auction& auction, Integer players) {
  QJsonArray bidders;
  QJsonArray lastBids;
  // Player slots run from 1. "bidders" lists only the players still in the auction, and "lastBids"
  // holds one bid per player in order, so the reader takes entry i as player i + 1.
  for (int player = 1; player <= players; ++player) {
    if (auction.InAuction.at(static_cast<std::size_t>(player))) bidders.append(player);
    lastBids.append(auction.LastBid.at(static_cast<std::size_t>(player)));
  }
  return {{Key("property"), static_cast<int>(auction.Prop)},
          {Key("count"), auction.AuctionCount},
          {Key("bid"), auction.CurBid},
          {Key("highBidder"), static_cast<int>(auction.HighBidder)},
          {Key("nextBid"), auction.NextBid},
          {Key("bidders"), bidders},
          {Key("lastBids"), lastBids},
          {Key("phase"), NameOf(kPhases, auction.Phase)}};
}

QJsonArray WriteProps(const std::vector<PropIndex>& props) {
  QJsonArray list;
  for (PropIndex prop : props) list.append(static_cast<int>(prop));
  return list;
}

QJsonObject WriteTrade(const TradeOffer& trade) {
  return {{Key("proposer"), static_cast<int>(trade.Proposer)},
          {Key("partner"), static_cast<int>(trade.Partner)},
          {Key("giveProperties"), WriteProps(trade.GiveProps)},
          {Key("getProperties"), WriteProps(trade.GetProps)},
          {Key("giveCash"), static_cast<qint64>(trade.GiveCash)},
          {Key("getCash"), static_cast<qint64>(trade.GetCash)}};
}

// The rules' value, field by field: the top level of a file, and its start.
QJsonObject WriteState(const GameState& state) {
  // Used both for the top level of a file and for its start record.
  QJsonArray players;
  for (const PlayerRec& player : state.Players) players.append(WritePlayer(player));
  QJsonArray owners;
  // One owner per property in table order; ReadOwners needs exactly kNumProps of them.
  for (const PropertyRec& prop : state.Props) owners.append(static_cast<int>(prop.Owner));
  QJsonArray order;
  for (PlayerIndex player : state.TurnOrder) order.append(static_cast<int>(player));
  QJsonObject fields{
      {Key("options"), QJsonObject{{Key("freeParkingMoney"), state.OptFreeParkingMoney},
                                   {Key("auction"), state.OptAuction}}},
      {Key("players"), players},
      {Key("owners"), owners},
      {Key("turnOrder"), order},
      {Key("currentPlayer"), static_cast<int>(state.CurPlayer)},
      {Key("diceTotal"), state.DiceTotal},
      {Key("rolledDoubles"), state.RolledDoubles},
      {Key("doublesCount"), state.DoublesCount},
      {Key("offerProperty"), static_cast<int>(state.OfferProp)},
      {Key("offerPlayer"), static_cast<int>(state.OfferPlayer)},
      {Key("pot"), state.FreeParkingCash},
      {Key("bankLedger"), static_cast<qint64>(state.BankLedger)},
      {Key("winner"), static_cast<int>(state.Winner)},
      {Key("waiting"), QJsonObject{{Key("decision"), NameOf(kDecisions, state.Waiting.Kind)},
                                   {Key("player"), static_cast<int>(state.Waiting.Player)},
                                   {Key("notice"), NameOf(kNotices, state.Waiting.Notice)}}},
  };
  // The optional parts are written only when present, and StateReader reads each one only when its
  // key exists.
  if (state.Debt) fields.insert(Key("debt"), WriteDebt(*state.Debt));
  if (state.CurrentAuction) fields.insert(Key("auction"), WriteAuction(*state.CurrentAuction, state.NumPlayers));
  if (state.ProposedTrade) fields.insert(Key("trade"), WriteTrade(*state.ProposedTrade));
  return fields;
}

QJsonArray WriteDice(const GameDice::State& dice) {
  QJsonArray words;
  // The words are written as text because a JSON number is a double, exact only up to 2^53. They
  // are padded to 16 digits, so 0x1f gives "000000000000001f", and ReadDice requires exactly that
  // length.
  for (std::uint64_t word : dice) words.append(QString::number(word, 16).rightJustified(kHexDigits, QLatin1Char('0')));
  return words;
}

QJsonObject WriteTable(const TableState& table) {
  // The table's own settings and its message queue, kept apart from the rules' state.
  return {{Key("diceAnimation"), table.DiceAnimation},
          {Key("moveAnimation"), table.MoveAnimation},
          {Key("messageLine"), table.MessageLine},
          {Key("messages"), QString::fromStdString(table.Messages)}};
}

// ---- Reading ----

// Reads a state field by field from `record` (the top level of a file, or its start, named
// by `where`). Every number is checked against the range its field can take in this game
// (player numbers against the players in the file), so nothing read can index outside a
// table; what ties the fields together is left to the engine's check.
class StateReader {
 public:
  // `where` is empty for the top level and "start" for the start record. `version` decides whether
  // the first version's token offsets are checked.
  StateReader(JsonFields& fields, const QJsonObject& record, QString where, long long version)
      : fields_(fields), record_(record), where_(std::move(where)), version_(version) {}

  // The number of players read; 0 before Read, or when the list is wrong.
  Integer Players() const { return players_; }

  GameState Read() {
    GameState state;
    ReadOptions(state, fields_.Record(record_, Key("options"), where_));
    const QJsonArray players = fields_.List(record_, Key("players"), where_);
    // The player count bounds every later player number, so nothing more is read when it is out of
    // range, and players_ then stays 0.
    if (players.size() < 2 || players.size() > kMaxPlayers) {
      fields_.Fail(texts::BadSaveValue(Place("players"), texts::PlayersFromTo(2, kMaxPlayers)));
      return state;
    }
    players_ = static_cast<Integer>(players.size());
    state.NumPlayers = players_;
    // The property table is built before the players, because their owned entries take their names
    // from it.
    state.Props = MakePropertyTable();
    for (qsizetype i = 0; i < players.size(); ++i) {
      const QString where = Inside(Inside(where_, Key("players")), i);
      state.Players.push_back(ReadPlayer(state.Props, fields_.RecordAt(players, i, where), where));
    }
    ReadOwners(state);
    const QJsonArray order = fields_.List(record_, Key("turnOrder"), where_);
    // A turn order longer than the player list is refused, and at most players_ entries are read.
    // A shorter one is not refused here.
    if (order.size() > players_) fields_.Fail(texts::BadSaveValue(Place("turnOrder"), texts::PlayersFromTo(1, players_)));
    for (qsizetype slot = 0; slot < order.size() && slot < players_; ++slot) {
      state.TurnOrder.push_back(Player(fields_.NumberAt(order, slot, Inside(where_, Key("turnOrder")), 1, players_)));
    }
    state.CurPlayer = Player(fields_.Number(record_, Key("currentPlayer"), where_, 1, players_));
    // Two dice total at most 12, and 0 is accepted.
    state.DiceTotal = static_cast<Integer>(fields_.Number(record_, Key("diceTotal"), where_, 0, 12));
    state.RolledDoubles = fields_.Flag(record_, Key("rolledDoubles"), where_);
    state.DoublesCount = static_cast<Integer>(fields_.Number(record_, Key("doublesCount"), where_, 0, kDoublesToJail - 1));
    state.OfferProp = Prop(fields_.Number(record_, Key("offerProperty"), where_, 0, kNumProps));
    state.OfferPlayer = Player(fields_.Number(record_, Key("offerPlayer"), where_, 0, players_));
    state.FreeParkingCash = static_cast<Integer>(fields_.Number(record_, Key("pot"), where_, 0, kMaxAmount));
    state.BankLedger = fields_.Number(record_, Key("bankLedger"), where_, -kLedgerLimit, kLedgerLimit);
    // The debt, auction and trade are optional, and each is read only when its key is present.
    if (record_.contains(Key("debt"))) state.Debt = ReadDebt(fields_.Record(record_, Key("debt"), where_));
    if (record_.contains(Key("auction"))) {
      state.CurrentAuction = ReadAuction(fields_.Record(record_, Key("auction"), where_));
    }
    if (record_.contains(Key("trade"))) state.ProposedTrade = ReadTrade(fields_.Record(record_, Key("trade"), where_));
    state.Winner = Player(fields_.Number(record_, Key("winner"), where_, 0, players_));
    state.Waiting = ReadWaiting(fields_.Record(record_, Key("waiting"), where_));
    return state;
  }

 private:
  // These are casts only. The value has already been range-checked, or it is the low bound that a
  // failed read returns.
  static PlayerIndex Player(long long number) { return static_cast<Integer>(number); }
  static PropIndex Prop(long long number) { return static_cast<Integer>(number); }

  // The place of `key` in the file, as a message names it.
  std::string Place(const char* key) const { return Inside(where_, Key(key)).toStdString(); }

  template <class E, std::size_t N>
  E Choice(const QJsonObject& record, const char* key, const QString& where, const Names<E, N>& names) {
    const std::string text = fields_.Text(record, Key(key), where, false);
    if (const auto value = Named(names, text)) return *value;
    // Text records a wrong kind itself, and its empty result names no entry. The Ok test keeps
    // that first message in place of a second one.
    if (fields_.Ok()) fields_.Fail(texts::BadSaveValue(Inside(where, Key(key)).toStdString(), texts::kKnownKind));
    return names.front().second;
  }

  // The rules' options; the first version's table options beside them are read with the table.
  void ReadOptions(GameState& state, const QJsonObject& options) {
    const QString where = Inside(where_, Key("options"));
    state.OptFreeParkingMoney = fields_.Flag(options, Key("freeParkingMoney"), where);
    state.OptAuction = fields_.Flag(options, Key("auction"), where);
  }

  PlayerRec ReadPlayer(const PropertyTable& props, const QJsonObject& record, const QString& where) {
    PlayerRec player;
    player.Name = fields_.Text(record, Key("name"), where, true);
    player.IconNum = static_cast<Long>(fields_.Number(record, Key("icon"), where, 1, kCustomIcon));
    // Icons from 1 to kCustomIcon pass the range read, but only 1..kMaxPlayers or exactly
    // kCustomIcon are accepted.
    if (player.IconNum > kMaxPlayers && player.IconNum != kCustomIcon) {
      fields_.Fail(texts::BadSaveValue(Inside(where, Key("icon")).toStdString(), texts::kIconChoice));
    }
    player.IconFile = fields_.Text(record, Key("iconFile"), where, false);
    player.Cash = static_cast<Long>(fields_.Number(record, Key("cash"), where, 0, kMaxCash));
    player.Pos = static_cast<Integer>(fields_.Number(record, Key("position"), where, 0, kJailCell));
    player.JailTurns = static_cast<Integer>(fields_.Number(record, Key("jailTurns"), where, -1, kJailTurnsToRelease));
    player.Bankrupt = fields_.Flag(record, Key("bankrupt"), where);
    // Files from before computer seats have none.
    player.Computer = record.contains(Key("computer")) && fields_.Flag(record, Key("computer"), where);
    if (version_ == kFirstVersion) {
      // The table places the tokens itself now; the old offsets must still be sound.
      fields_.Number(record, Key("tokenDX"), where, -kTokenOffsetLimit, kTokenOffsetLimit);
      fields_.Number(record, Key("tokenDY"), where, -kTokenOffsetLimit, kTokenOffsetLimit);
    }
    const QString ownedWhere = Inside(where, Key("owned"));
    const QJsonArray owned = fields_.List(record, Key("owned"), where);
    // More than kNumProps entries is refused, and at most kNumProps are read.
    if (owned.size() > kNumProps) fields_.Fail(texts::BadSaveValue(ownedWhere.toStdString(), texts::kPropertyList));
    for (qsizetype i = 0; i < owned.size() && i < kNumProps; ++i) {
      const QString entryWhere = Inside(ownedWhere, i);
      const QJsonObject entry = fields_.RecordAt(owned, i, entryWhere);
      OwnedRec rec;
      rec.PropNum = Prop(fields_.Number(entry, Key("property"), entryWhere, 1, kNumProps));
      // PropNum lies in 1..kNumProps even after a failed read, because Number then returns 1, so
      // this lookup stays within the table.
      rec.Name = props(rec.PropNum).Name;
      rec.Houses = static_cast<Integer>(fields_.Number(entry, Key("houses"), entryWhere, 0, kHotel));
      rec.Mortgaged = fields_.Flag(entry, Key("mortgaged"), entryWhere);
      player.Owned.push_back(std::move(rec));
    }
    // NumOwned is derived from the entries read rather than taken from the file.
    player.NumOwned = static_cast<Integer>(player.Owned.size());
    return player;
  }

  void ReadOwners(GameState& state) {
    const QJsonArray owners = fields_.List(record_, Key("owners"), where_);
    // Exactly one owner per property is required, and entry prop - 1 belongs to property prop.
    if (owners.size() != kNumProps) {
      fields_.Fail(texts::BadSaveValue(Place("owners"), texts::kOwnerList));
      return;
    }
    for (int prop = 1; prop <= kNumProps; ++prop) {
      state.Props(Prop(prop)).Owner = Player(fields_.NumberAt(owners, prop - 1, Inside(where_, Key("owners")), 0, players_));
    }
  }

  PendingDebt ReadDebt(const QJsonObject& record) {
    const QString where = Inside(where_, Key("debt"));
    PendingDebt debt;
    debt.Reason = Choice(record, "reason", where, kReasons);
    // A debt is at least 1, and its payee ranges from kToPot up to the last player.
    debt.AmountNeeded = static_cast<Long>(fields_.Number(record, Key("amount"), where, 1, kMaxCash));
    debt.intPayer = Player(fields_.Number(record, Key("payer"), where, 1, players_));
    debt.intTo = Player(fields_.Number(record, Key("to"), where, kToPot, players_));
    debt.Prop = Prop(fields_.Number(record, Key("property"), where, 0, kNumProps));
    return debt;
  }

  Auction ReadAuction(const QJsonObject& record) {
    const QString where = Inside(where_, Key("auction"));
    // The auctioned property is read first because the Auction is constructed around it.
    Auction auction(Prop(fields_.Number(record, Key("property"), where, 1, kNumProps)), {});
    auction.AuctionCount = static_cast<Integer>(fields_.Number(record, Key("count"), where, 0, Auction::kCountdown));
    auction.CurBid = static_cast<Integer>(fields_.Number(record, Key("bid"), where, 0, kMaxAmount));
    auction.HighBidder = Player(fields_.Number(record, Key("highBidder"), where, 0, players_));
    auction.NextBid = static_cast<Integer>(fields_.Number(record, Key("nextBid"), where, 0, kMaxAmount));
    const QString biddersWhere = Inside(where, Key("bidders"));
    const QJsonArray bidders = fields_.List(record, Key("bidders"), where);
    // Each bidder number marks that player's InAuction slot. A failed read returns 1, so the index
    // stays within 1..players_, and at most players_ entries are read.
    for (qsizetype i = 0; i < bidders.size() && i < players_; ++i) {
      auction.InAuction.at(static_cast<std::size_t>(fields_.NumberAt(bidders, i, biddersWhere, 1, players_))) = true;
    }
    const QString bidsWhere = Inside(where, Key("lastBids"));
    const QJsonArray lastBids = fields_.List(record, Key("lastBids"), where);
    // More bidders than players, or anything other than one last bid per player, is refused with a
    // single message for the whole auction.
    if (bidders.size() > players_ || lastBids.size() != players_) {
      fields_.Fail(texts::BadSaveValue(where.toStdString(), texts::kOneBidEach));
    }
    for (qsizetype i = 0; i < lastBids.size() && i < players_; ++i) {
      // Entry i is player i + 1, matching the order WriteAuction wrote them in.
      auction.LastBid.at(static_cast<std::size_t>(i + 1)) =
          static_cast<Integer>(fields_.NumberAt(lastBids, i, bidsWhere, 0, kMaxAmount));
    }
    auction.Phase = Choice(record, "phase", where, kPhases);
    return auction;
  }

  std::vector<PropIndex> ReadProps(const QJsonObject& record, const char* key, const QString& where) {
    const QString listWhere = Inside(where, Key(key));
    const QJsonArray list = fields_.List(record, Key(key), where);
    // Same rule as the owned lists: more than kNumProps entries is refused, and each entry must be
    // a property number from 1.
    if (list.size() > kNumProps) fields_.Fail(texts::BadSaveValue(listWhere.toStdString(), texts::kPropertyList));
    std::vector<PropIndex> props;
    for (qsizetype i = 0; i < list.size() && i < kNumProps; ++i) {
      props.push_back(Prop(fields_.NumberAt(list, i, listWhere, 1, kNumProps)));
    }
    return props;
  }

  TradeOffer ReadTrade(const QJsonObject& record) {
    const QString where = Inside(where_, Key("trade"));
    TradeOffer trade;
    // The proposer and the partner must both be players, so neither may be 0.
    trade.Proposer = Player(fields_.Number(record, Key("proposer"), where, 1, players_));
    trade.Partner = Player(fields_.Number(record, Key("partner"), where, 1, players_));
    trade.GiveProps = ReadProps(record, "giveProperties", where);
    trade.GetProps = ReadProps(record, "getProperties", where);
    trade.GiveCash = static_cast<Long>(fields_.Number(record, Key("giveCash"), where, 0, kMaxCash));
    trade.GetCash = static_cast<Long>(fields_.Number(record, Key("getCash"), where, 0, kMaxCash));
    return trade;
  }

  Pending ReadWaiting(const QJsonObject& record) {
    const QString where = Inside(where_, Key("waiting"));
    Pending waiting;
    waiting.Kind = Choice(record, "decision", where, kDecisions);
    // Player 0 is accepted here; the consistency check judges it against the decision.
    waiting.Player = Player(fields_.Number(record, Key("player"), where, 0, players_));
    waiting.Notice = Choice(record, "notice", where, kNotices);
    return waiting;
  }

  JsonFields& fields_;
  const QJsonObject& record_;
  const QString where_;
  const long long version_;
  Integer players_ = 0;
};

// The table's options and its queue of messages: the file's "table", or in the first
// version the options beside the rules' ones and the queue on the top level.
TableState ReadTable(JsonFields& fields, const QJsonObject& root, long long version) {
  // In the first version the table's flags sit in the root's "options" beside the rules' flags,
  // and "messages" is at the top level. In later versions both are inside "table".
  const bool first = version == kFirstVersion;
  const QString optionsWhere = first ? QStringLiteral("options") : QStringLiteral("table");
  // The key itself is the place name at the top level, so the message names "options" or "table".
  const QJsonObject options = fields.Record(root, optionsWhere, {});
  const QJsonObject& messages = first ? root : options;
  TableState table;
  table.DiceAnimation = fields.Flag(options, Key("diceAnimation"), optionsWhere);
  table.MoveAnimation = fields.Flag(options, Key("moveAnimation"), optionsWhere);
  table.MessageLine = fields.Flag(options, Key("messageLine"), optionsWhere);
  // An empty `where` names the first version's top-level key simply as "messages".
  table.Messages = fields.Text(messages, Key("messages"), first ? QString() : optionsWhere, true);
  return table;
}

// The dice's four words, each 16 hexadecimal digits. All zero, the host seeds them afresh.
GameDice::State ReadDice(JsonFields& fields, const QJsonObject& record, const QString& where) {
  const QString place = Inside(where, Key("dice"));
  const QJsonArray words = fields.List(record, Key("dice"), where);
  GameDice::State dice{};
  // Anything other than exactly four words fails without looking at the words.
  bool sound = words.size() == kDiceWords;
  for (qsizetype i = 0; sound && i < kDiceWords; ++i) {
    // An entry that is not a string reads as empty text and then fails the length test.
    const QString word = words.at(i).toString();
    // Hexadecimal digits in either case are accepted, so "000000000000001F" reads the same as
    // "000000000000001f".
    sound = word.size() == kHexDigits && std::all_of(word.begin(), word.end(), [](QChar c) {
              return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
            });
    // The loop stops at the first bad word, and one failure is recorded for the whole "dice"
    // place.
    if (sound) dice.at(static_cast<std::size_t>(i)) = word.toULongLong(nullptr, 16);
  }
  if (!sound) fields.Fail(texts::BadSaveValue(place.toStdString(), texts::kDiceState));
  return dice;
}

std::vector<Move> ReadMoves(JsonFields& fields, const QJsonObject& root, Integer players) {
  const QString where = QStringLiteral("moves");
  const QJsonArray records = fields.List(root, where, {});
  std::vector<Move> moves;
  moves.reserve(static_cast<std::size_t>(records.size()));
  // Reading stops at the first problem, so one bad record does not lead to reading every later
  // one.
  for (qsizetype i = 0; i < records.size() && fields.Ok(); ++i) {
    const QString place = Inside(where, i);
    // TextAt names the entry itself from "moves", while `place` names the record's words: the
    // actor of move 12 is "moves/12/2".
    moves.push_back(ReadMoveRecord(fields, fields.TextAt(records, i, where, true), place, players));
  }
  return moves;
}

// The game as the file holds it, every value checked; `fields` holds the first problem.
SavedGame ReadGame(JsonFields& fields, const QJsonObject& root, long long version) {
  SavedGame game;
  // The top-level state is read first, so its player count is known for comparison with the start
  // and for checking the moves.
  StateReader state(fields, root, {}, version);
  game.State = state.Read();
  game.Table = ReadTable(fields, root, version);
  // First-version files end here, so Dice, Start and Moves keep their defaults.
  if (version == kFirstVersion) return game;
  game.Dice = ReadDice(fields, root, {});
  // A missing start is accepted on its own, and the game is returned without a start or moves.
  if (!root.contains(Key("start"))) {
    // Moves without the game they began from could never be replayed.
    if (root.contains(Key("moves"))) fields.Fail(texts::BadSaveValue("start", texts::kRecord));
    return game;
  }
  const QString startWhere = QStringLiteral("start");
  // A start that is not a record gives an empty one, whose fields then fail as missing under
  // "start/...".
  const QJsonObject startRecord = fields.Record(root, startWhere, {});
  StateReader start(fields, startRecord, startWhere, version);
  game.Start = start.Read();
  // Nobody joins or leaves a game: the moves' players are the game's from its start.
  if (fields.Ok() && start.Players() != state.Players()) {
    // The comparison is made only when everything has read well, because a failed player list
    // leaves Players() at 0.
    fields.Fail(texts::BadSaveValue("start/players", texts::GamePlayers(state.Players())));
  }
  // The start's dice come from inside the start record and are named "start/dice".
  game.StartDice = ReadDice(fields, startRecord, startWhere);
  // Move actors and partners are checked against the current state's player count.
  game.Moves = ReadMoves(fields, root, state.Players());
  return game;
}

// An auction that was running waits paused, as its pause button leaves it.
void PauseRunningAuction(SavedGame& game) {
  std::optional<Auction>& auction = game.State.CurrentAuction;
  // Only a running auction changes; auctions that are ready, paused or ended stay as saved.
  if (!auction || auction->Phase != AuctionPhase::Running) return;
  auction->PressPause();
  // The pause is recorded as a move by the table (actor 0) only when the game keeps a start and
  // moves. This keeps the move list in step with the paused state.
  if (game.Start) game.Moves.push_back(Answer(MoveKind::AuctionPause, 0));
}

// A refusal carries no game and no stamps, only the kind of problem and its detail.
LoadedSave Refused(SaveProblem problem, std::string detail = {}) { return {std::nullopt, {}, problem, std::move(detail)}; }

}  // namespace

QByteArray WriteSave(const SavedGame& game, const SaveStamps& stamps) {
  // The current state's fields form the top level, and the header keys are added beside them.
  QJsonObject root = WriteState(game.State);
  root.insert(Key("format"), Key(kFormatName));
  root.insert(Key("version"), kFormatVersion);
  root.insert(Key("started"), Stamp(stamps.Started));
  root.insert(Key("lastPlayed"), Stamp(stamps.LastPlayed));
  root.insert(Key("dice"), WriteDice(game.Dice));
  root.insert(Key("table"), WriteTable(game.Table));
  // The start, its dice and the moves go together. A game without a start is written without
  // moves, even when it holds some.
  if (game.Start) {
    QJsonObject start = WriteState(*game.Start);
    start.insert(Key("dice"), WriteDice(game.StartDice));
    root.insert(Key("start"), start);
    QJsonArray moves;
    for (const Move& move : game.Moves) moves.append(MoveRecord(move));
    root.insert(Key("moves"), moves);
  }
  // Indented JSON output keeps the file readable by hand.
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

LoadedSave ReadSave(const QByteArray& bytes) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  // Any parse error, including empty input, gives NotReadable.
  if (error.error != QJsonParseError::NoError) return Refused(SaveProblem::NotReadable);
  // object() of a document that is not an object is empty, so root may be read before the isObject
  // test.
  const QJsonObject root = document.object();
  if (!document.isObject() || root.value(Key("format")).toString() != QLatin1String(kFormatName)) {
    return Refused(SaveProblem::NotASavedGame);
  }
  JsonFields header;
  // The version is read through its own JsonFields, so a bad one is named "version". Any whole
  // number from 1 up is accepted before the comparison with kFormatVersion.
  const long long version = header.Number(root, Key("version"), {}, 1, std::numeric_limits<int>::max());
  if (!header.Ok()) return Refused(SaveProblem::BadValue, header.Problem());
  // A newer file is refused, with its version number as the detail.
  if (version > kFormatVersion) return Refused(SaveProblem::NewerVersion, std::to_string(version));

  SaveStamps stamps{QDateTime::fromString(root.value(Key("started")).toString(), Qt::ISODateWithMs),
                    QDateTime::fromString(root.value(Key("lastPlayed")).toString(), Qt::ISODateWithMs)};
  if (!stamps.Started.isValid() || !stamps.LastPlayed.isValid()) {
    // "started" is checked first, so the message names it whenever it is invalid, and otherwise
    // names "lastPlayed".
    header.Fail(texts::BadSaveValue(stamps.Started.isValid() ? "lastPlayed" : "started", texts::kDate));
    return Refused(SaveProblem::BadValue, header.Problem());
  }

  // The game's reads use a fresh JsonFields, so its problem carries only the game's places.
  JsonFields fields;
  SavedGame game = ReadGame(fields, root, version);
  if (!fields.Ok()) return Refused(SaveProblem::BadValue, fields.Problem());
  // Values that are each in range can still break the rules together, and CheckConsistency's
  // message becomes the detail.
  if (std::string broken = CheckConsistency(game.State); !broken.empty()) {
    return Refused(SaveProblem::BrokenRules, std::move(broken));
  }
  if (game.Start) {
    if (std::string broken = CheckConsistency(*game.Start); !broken.empty()) {
      // The prefix tells which of the two states broke the rules.
      return Refused(SaveProblem::BrokenRules, "start: " + broken);
    }
  }
  // This runs after the checks, so they see the auction as it was saved.
  PauseRunningAuction(game);
  // The stamps are returned as read from the file.
  return {std::move(game), stamps, SaveProblem::NotReadable, {}};
}

}  // namespace deedhold::saves
