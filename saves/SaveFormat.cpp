#include "saves/SaveFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <limits>
#include <utility>

#include "saves/JsonFields.h"

namespace deedhold::saves {

namespace {

using texts::SaveProblem;

// The names the file gives the values of the state's enumerations.
template <class E, std::size_t N>
using Names = std::array<std::pair<const char*, E>, N>;

constexpr Names<Decision, 9> kDecisions{{{"roll", Decision::Roll},
                                         {"offer", Decision::Offer},
                                         {"auction", Decision::Auction},
                                         {"incomeTax", Decision::IncomeTax},
                                         {"jailChoice", Decision::JailChoice},
                                         {"raiseMoney", Decision::RaiseMoney},
                                         {"notice", Decision::Notice},
                                         {"tradeAnswer", Decision::TradeAnswer},
                                         {"gameOver", Decision::GameOver}}};
constexpr Names<NoticeKind, 2> kNotices{{{"chest", NoticeKind::Chest}, {"chance", NoticeKind::Chance}}};
constexpr Names<DebtReason, 6> kReasons{{{"rent", DebtReason::Rent},
                                         {"incomeTax", DebtReason::IncomeTax},
                                         {"luxuryTax", DebtReason::LuxuryTax},
                                         {"purchase", DebtReason::Purchase},
                                         {"auctionPurchase", DebtReason::AuctionPurchase},
                                         {"jailFee", DebtReason::JailFee}}};
constexpr Names<AuctionPhase, 4> kPhases{{{"ready", AuctionPhase::Ready},
                                          {"running", AuctionPhase::Running},
                                          {"paused", AuctionPhase::Paused},
                                          {"ended", AuctionPhase::Ended}}};

// Wide enough for any ledger a game can reach, and exact in a JSON number.
constexpr long long kLedgerLimit = 1LL << 52;
constexpr long long kTokenOffsetLimit = 1000;  // twips; the token box is smaller
constexpr Long kMaxCash = std::numeric_limits<Long>::max();
constexpr Integer kMaxAmount = std::numeric_limits<Integer>::max();

template <class E, std::size_t N>
QString NameOf(const Names<E, N>& names, E value) {
  for (const auto& [name, item] : names) {
    if (item == value) return QLatin1String(name);
  }
  return {};
}

QString Key(const char* key) { return QLatin1String(key); }

QString Stamp(const QDateTime& when) { return when.toUTC().toString(Qt::ISODateWithMs); }

// ---- Writing ----

QJsonObject WritePlayer(const PlayerRec& player) {
  QJsonArray owned;
  for (const OwnedRec& entry : player.Owned) {
    owned.append(QJsonObject{{Key("property"), static_cast<int>(entry.PropNum)},
                             {Key("houses"), entry.Houses},
                             {Key("mortgaged"), entry.Mortgaged}});
  }
  return {{Key("name"), QString::fromStdString(player.Name)},
          {Key("icon"), static_cast<int>(player.IconNum)},
          {Key("iconFile"), QString::fromStdString(player.IconFile)},
          {Key("cash"), static_cast<qint64>(player.Cash)},
          {Key("position"), static_cast<int>(player.Pos)},
          {Key("jailTurns"), player.JailTurns},
          {Key("bankrupt"), player.Bankrupt},
          {Key("computer"), player.Computer},
          {Key("tokenDX"), player.TokenDX},
          {Key("tokenDY"), player.TokenDY},
          {Key("owned"), owned}};
}

QJsonObject WriteDebt(const PendingDebt& debt) {
  return {{Key("reason"), NameOf(kReasons, debt.Reason)},
          {Key("amount"), static_cast<qint64>(debt.AmountNeeded)},
          {Key("payer"), static_cast<int>(debt.intPayer)},
          {Key("to"), static_cast<int>(debt.intTo)},
          {Key("property"), static_cast<int>(debt.Prop)}};
}

QJsonObject WriteAuction(const Auction& auction, Integer players) {
  QJsonArray bidders;
  QJsonArray lastBids;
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

// ---- Reading ----

// Reads a state field by field. Every number is checked against the range its field can
// take in this game (player numbers against the players in the file), so nothing read
// can index outside a table; what ties the fields together is left to the engine's check.
class Reader {
 public:
  explicit Reader(const QJsonObject& root) : root_(root) {}

  const JsonFields& Fields() const { return fields_; }

  GameState Read() {
    GameState state;
    ReadOptions(state, fields_.Record(root_, Key("options"), {}));
    const QJsonArray players = fields_.List(root_, Key("players"), {});
    if (players.size() < 2 || players.size() > kMaxPlayers) {
      fields_.Fail(texts::BadSaveValue("players", texts::PlayersFromTo(2, kMaxPlayers)));
      return state;
    }
    players_ = static_cast<Integer>(players.size());
    state.NumPlayers = players_;
    state.Props = MakePropertyTable();
    for (qsizetype i = 0; i < players.size(); ++i) {
      const QString where = Inside(QStringLiteral("players"), i);
      state.Players.push_back(ReadPlayer(state.Props, fields_.RecordAt(players, i, where), where));
    }
    ReadOwners(state);
    const QJsonArray order = fields_.List(root_, Key("turnOrder"), {});
    if (order.size() > players_) fields_.Fail(texts::BadSaveValue("turnOrder", texts::PlayersFromTo(1, players_)));
    for (qsizetype slot = 0; slot < order.size() && slot < players_; ++slot) {
      state.TurnOrder.push_back(Player(fields_.NumberAt(order, slot, QStringLiteral("turnOrder"), 1, players_)));
    }
    state.CurPlayer = Player(fields_.Number(root_, Key("currentPlayer"), {}, 1, players_));
    state.DiceTotal = static_cast<Integer>(fields_.Number(root_, Key("diceTotal"), {}, 0, 12));
    state.RolledDoubles = fields_.Flag(root_, Key("rolledDoubles"), {});
    state.DoublesCount = static_cast<Integer>(fields_.Number(root_, Key("doublesCount"), {}, 0, kDoublesToJail - 1));
    state.OfferProp = Prop(fields_.Number(root_, Key("offerProperty"), {}, 0, kNumProps));
    state.OfferPlayer = Player(fields_.Number(root_, Key("offerPlayer"), {}, 0, players_));
    state.MarqueeText = fields_.Text(root_, Key("messages"), {}, true);
    state.FreeParkingCash = static_cast<Integer>(fields_.Number(root_, Key("pot"), {}, 0, kMaxAmount));
    state.BankLedger = fields_.Number(root_, Key("bankLedger"), {}, -kLedgerLimit, kLedgerLimit);
    if (root_.contains(Key("debt"))) state.Debt = ReadDebt(fields_.Record(root_, Key("debt"), {}));
    if (root_.contains(Key("auction"))) state.CurrentAuction = ReadAuction(fields_.Record(root_, Key("auction"), {}));
    if (root_.contains(Key("trade"))) state.ProposedTrade = ReadTrade(fields_.Record(root_, Key("trade"), {}));
    state.Winner = Player(fields_.Number(root_, Key("winner"), {}, 0, players_));
    state.Waiting = ReadWaiting(fields_.Record(root_, Key("waiting"), {}));
    return state;
  }

 private:
  static PlayerIndex Player(long long number) { return static_cast<Integer>(number); }
  static PropIndex Prop(long long number) { return static_cast<Integer>(number); }

  template <class E, std::size_t N>
  E Choice(const QJsonObject& record, const char* key, const QString& where, const Names<E, N>& names) {
    const std::string text = fields_.Text(record, Key(key), where, false);
    for (const auto& [name, item] : names) {
      if (text == name) return item;
    }
    if (fields_.Ok()) fields_.Fail(texts::BadSaveValue(Inside(where, Key(key)).toStdString(), texts::kKnownKind));
    return names.front().second;
  }

  void ReadOptions(GameState& state, const QJsonObject& options) {
    const QString where = QStringLiteral("options");
    state.OptDiceAnim = fields_.Flag(options, Key("diceAnimation"), where);
    state.OptMoveAnim = fields_.Flag(options, Key("moveAnimation"), where);
    state.OptFreeParkingMoney = fields_.Flag(options, Key("freeParkingMoney"), where);
    state.OptAuction = fields_.Flag(options, Key("auction"), where);
    state.OptShowMarquee = fields_.Flag(options, Key("messageLine"), where);
  }

  PlayerRec ReadPlayer(const PropertyTable& props, const QJsonObject& record, const QString& where) {
    PlayerRec player;
    player.Name = fields_.Text(record, Key("name"), where, true);
    player.IconNum = static_cast<Long>(fields_.Number(record, Key("icon"), where, 1, kCustomIcon));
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
    player.TokenDX = static_cast<Integer>(fields_.Number(record, Key("tokenDX"), where, -kTokenOffsetLimit, kTokenOffsetLimit));
    player.TokenDY = static_cast<Integer>(fields_.Number(record, Key("tokenDY"), where, -kTokenOffsetLimit, kTokenOffsetLimit));
    const QString ownedWhere = Inside(where, Key("owned"));
    const QJsonArray owned = fields_.List(record, Key("owned"), where);
    if (owned.size() > kNumProps) fields_.Fail(texts::BadSaveValue(ownedWhere.toStdString(), texts::kPropertyList));
    for (qsizetype i = 0; i < owned.size() && i < kNumProps; ++i) {
      const QString entryWhere = Inside(ownedWhere, i);
      const QJsonObject entry = fields_.RecordAt(owned, i, entryWhere);
      OwnedRec rec;
      rec.PropNum = Prop(fields_.Number(entry, Key("property"), entryWhere, 1, kNumProps));
      rec.Name = props(rec.PropNum).Name;
      rec.Houses = static_cast<Integer>(fields_.Number(entry, Key("houses"), entryWhere, 0, kHotel));
      rec.Mortgaged = fields_.Flag(entry, Key("mortgaged"), entryWhere);
      player.Owned.push_back(std::move(rec));
    }
    player.NumOwned = static_cast<Integer>(player.Owned.size());
    return player;
  }

  void ReadOwners(GameState& state) {
    const QJsonArray owners = fields_.List(root_, Key("owners"), {});
    if (owners.size() != kNumProps) {
      fields_.Fail(texts::BadSaveValue("owners", texts::kOwnerList));
      return;
    }
    for (int prop = 1; prop <= kNumProps; ++prop) {
      state.Props(Prop(prop)).Owner = Player(fields_.NumberAt(owners, prop - 1, QStringLiteral("owners"), 0, players_));
    }
  }

  PendingDebt ReadDebt(const QJsonObject& record) {
    const QString where = QStringLiteral("debt");
    PendingDebt debt;
    debt.Reason = Choice(record, "reason", where, kReasons);
    debt.AmountNeeded = static_cast<Long>(fields_.Number(record, Key("amount"), where, 1, kMaxCash));
    debt.intPayer = Player(fields_.Number(record, Key("payer"), where, 1, players_));
    debt.intTo = Player(fields_.Number(record, Key("to"), where, kToPot, players_));
    debt.Prop = Prop(fields_.Number(record, Key("property"), where, 0, kNumProps));
    return debt;
  }

  Auction ReadAuction(const QJsonObject& record) {
    const QString where = QStringLiteral("auction");
    Auction auction(Prop(fields_.Number(record, Key("property"), where, 1, kNumProps)), {});
    auction.AuctionCount = static_cast<Integer>(fields_.Number(record, Key("count"), where, 0, Auction::kCountdown));
    auction.CurBid = static_cast<Integer>(fields_.Number(record, Key("bid"), where, 0, kMaxAmount));
    auction.HighBidder = Player(fields_.Number(record, Key("highBidder"), where, 0, players_));
    auction.NextBid = static_cast<Integer>(fields_.Number(record, Key("nextBid"), where, 0, kMaxAmount));
    const QString biddersWhere = Inside(where, Key("bidders"));
    const QJsonArray bidders = fields_.List(record, Key("bidders"), where);
    for (qsizetype i = 0; i < bidders.size() && i < players_; ++i) {
      auction.InAuction.at(static_cast<std::size_t>(fields_.NumberAt(bidders, i, biddersWhere, 1, players_))) = true;
    }
    const QString bidsWhere = Inside(where, Key("lastBids"));
    const QJsonArray lastBids = fields_.List(record, Key("lastBids"), where);
    if (bidders.size() > players_ || lastBids.size() != players_) {
      fields_.Fail(texts::BadSaveValue(where.toStdString(), texts::kOneBidEach));
    }
    for (qsizetype i = 0; i < lastBids.size() && i < players_; ++i) {
      auction.LastBid.at(static_cast<std::size_t>(i + 1)) =
          static_cast<Integer>(fields_.NumberAt(lastBids, i, bidsWhere, 0, kMaxAmount));
    }
    // A running auction resumes paused: nobody was at the keyboard when the program closed.
    auction.Phase = Choice(record, "phase", where, kPhases);
    if (auction.Phase == AuctionPhase::Running) auction.Phase = AuctionPhase::Paused;
    return auction;
  }

  std::vector<PropIndex> ReadProps(const QJsonObject& record, const char* key, const QString& where) {
    const QString listWhere = Inside(where, Key(key));
    const QJsonArray list = fields_.List(record, Key(key), where);
    if (list.size() > kNumProps) fields_.Fail(texts::BadSaveValue(listWhere.toStdString(), texts::kPropertyList));
    std::vector<PropIndex> props;
    for (qsizetype i = 0; i < list.size() && i < kNumProps; ++i) {
      props.push_back(Prop(fields_.NumberAt(list, i, listWhere, 1, kNumProps)));
    }
    return props;
  }

  TradeOffer ReadTrade(const QJsonObject& record) {
    const QString where = QStringLiteral("trade");
    TradeOffer trade;
    trade.Proposer = Player(fields_.Number(record, Key("proposer"), where, 1, players_));
    trade.Partner = Player(fields_.Number(record, Key("partner"), where, 1, players_));
    trade.GiveProps = ReadProps(record, "giveProperties", where);
    trade.GetProps = ReadProps(record, "getProperties", where);
    trade.GiveCash = static_cast<Long>(fields_.Number(record, Key("giveCash"), where, 0, kMaxCash));
    trade.GetCash = static_cast<Long>(fields_.Number(record, Key("getCash"), where, 0, kMaxCash));
    return trade;
  }

  Pending ReadWaiting(const QJsonObject& record) {
    const QString where = QStringLiteral("waiting");
    Pending waiting;
    waiting.Kind = Choice(record, "decision", where, kDecisions);
    waiting.Player = Player(fields_.Number(record, Key("player"), where, 0, players_));
    waiting.Notice = Choice(record, "notice", where, kNotices);
    return waiting;
  }

  const QJsonObject& root_;
  JsonFields fields_;
  Integer players_ = 0;
};

LoadedSave Refused(SaveProblem problem, std::string detail = {}) { return {std::nullopt, {}, problem, std::move(detail)}; }

}  // namespace

QByteArray WriteSave(const GameState& state, const SaveStamps& stamps) {
  QJsonArray players;
  for (const PlayerRec& player : state.Players) players.append(WritePlayer(player));
  QJsonArray owners;
  for (const PropertyRec& prop : state.Props) owners.append(static_cast<int>(prop.Owner));
  QJsonArray order;
  for (PlayerIndex player : state.TurnOrder) order.append(static_cast<int>(player));
  QJsonObject root{
      {Key("format"), Key(kFormatName)},
      {Key("version"), kFormatVersion},
      {Key("started"), Stamp(stamps.Started)},
      {Key("lastPlayed"), Stamp(stamps.LastPlayed)},
      {Key("options"), QJsonObject{{Key("diceAnimation"), state.OptDiceAnim},
                                   {Key("moveAnimation"), state.OptMoveAnim},
                                   {Key("freeParkingMoney"), state.OptFreeParkingMoney},
                                   {Key("auction"), state.OptAuction},
                                   {Key("messageLine"), state.OptShowMarquee}}},
      {Key("players"), players},
      {Key("owners"), owners},
      {Key("turnOrder"), order},
      {Key("currentPlayer"), static_cast<int>(state.CurPlayer)},
      {Key("diceTotal"), state.DiceTotal},
      {Key("rolledDoubles"), state.RolledDoubles},
      {Key("doublesCount"), state.DoublesCount},
      {Key("offerProperty"), static_cast<int>(state.OfferProp)},
      {Key("offerPlayer"), static_cast<int>(state.OfferPlayer)},
      {Key("messages"), QString::fromStdString(state.MarqueeText)},
      {Key("pot"), state.FreeParkingCash},
      {Key("bankLedger"), static_cast<qint64>(state.BankLedger)},
      {Key("winner"), static_cast<int>(state.Winner)},
      {Key("waiting"), QJsonObject{{Key("decision"), NameOf(kDecisions, state.Waiting.Kind)},
                                   {Key("player"), static_cast<int>(state.Waiting.Player)},
                                   {Key("notice"), NameOf(kNotices, state.Waiting.Notice)}}},
  };
  if (state.Debt) root.insert(Key("debt"), WriteDebt(*state.Debt));
  if (state.CurrentAuction) root.insert(Key("auction"), WriteAuction(*state.CurrentAuction, state.NumPlayers));
  if (state.ProposedTrade) root.insert(Key("trade"), WriteTrade(*state.ProposedTrade));
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

LoadedSave ReadSave(const QByteArray& bytes) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) return Refused(SaveProblem::NotReadable);
  const QJsonObject root = document.object();
  if (!document.isObject() || root.value(Key("format")).toString() != QLatin1String(kFormatName)) {
    return Refused(SaveProblem::NotASavedGame);
  }
  JsonFields header;
  const long long version = header.Number(root, Key("version"), {}, 1, std::numeric_limits<int>::max());
  if (!header.Ok()) return Refused(SaveProblem::BadValue, header.Problem());
  if (version > kFormatVersion) return Refused(SaveProblem::NewerVersion, std::to_string(version));

  SaveStamps stamps{QDateTime::fromString(root.value(Key("started")).toString(), Qt::ISODateWithMs),
                    QDateTime::fromString(root.value(Key("lastPlayed")).toString(), Qt::ISODateWithMs)};
  if (!stamps.Started.isValid() || !stamps.LastPlayed.isValid()) {
    header.Fail(texts::BadSaveValue(stamps.Started.isValid() ? "lastPlayed" : "started", texts::kDate));
    return Refused(SaveProblem::BadValue, header.Problem());
  }

  Reader reader(root);
  GameState state = reader.Read();
  if (!reader.Fields().Ok()) return Refused(SaveProblem::BadValue, reader.Fields().Problem());
  if (std::string broken = CheckConsistency(state); !broken.empty()) {
    return Refused(SaveProblem::BrokenRules, std::move(broken));
  }
  return {std::move(state), stamps, SaveProblem::NotReadable, {}};
}

}  // namespace deedhold::saves
