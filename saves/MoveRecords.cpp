/*
 * Writes each move as one line of space-separated words and reads such a line back with every word
 * checked. The Names tables give each enumeration its words. ValuesOf fixes how many words follow
 * the kind, the actor and the source, and ByAPlayer decides whether the actor may be 0.
 * ReadMoveRecord checks the kind and the word count first, so RecordReader can then take the words
 * in turn by position without passing the end of the list. It reports every problem through the
 * caller's JsonFields.
 */
#include "saves/MoveRecords.h"

#include <QStringList>
#include <limits>

#include "engine/Texts.h"
#include "saves/Names.h"

namespace deedhold::saves {

namespace {

// These words are what files hold for each kind. Named searches the table in order, so a changed
// word no longer reads the moves in older files.
constexpr Names<MoveKind, 19> kKinds{{{"roll", MoveKind::Roll},
                                      {"buy", MoveKind::Buy},
                                      {"decline", MoveKind::Decline},
                                      {"auctionPause", MoveKind::AuctionPause},
                                      {"bid", MoveKind::Bid},
                                      {"auctionTick", MoveKind::AuctionTick},
                                      {"closeAuction", MoveKind::CloseAuction},
                                      {"incomeTax", MoveKind::IncomeTax},
                                      {"jail", MoveKind::Jail},
                                      {"payDebt", MoveKind::PayDebt},
                                      {"bankruptcy", MoveKind::Bankruptcy},
                                      {"closeNotice", MoveKind::CloseNotice},
                                      {"proposeTrade", MoveKind::ProposeTrade},
                                      {"acceptTrade", MoveKind::AcceptTrade},
                                      {"declineTrade", MoveKind::DeclineTrade},
                                      {"mortgage", MoveKind::Mortgage},
                                      {"redeem", MoveKind::Redeem},
                                      {"build", MoveKind::Build},
                                      {"changeOptions", MoveKind::ChangeOptions}}};
// One letter each keeps long move lists short.
constexpr Names<MoveSource, 3> kSources{
    {{"p", MoveSource::Person}, {"c", MoveSource::Computer}, {"k", MoveSource::Clock}}};
constexpr Names<IncomeTaxChoice, 2> kTaxChoices{
    {{"tenPercent", IncomeTaxChoice::TenPercent}, {"flat", IncomeTaxChoice::Flat}}};
constexpr Names<JailChoice, 2> kJailChoices{{{"payFee", JailChoice::PayFee}, {"tryDoubles", JailChoice::TryDoubles}}};
constexpr Names<BuildingAction, 4> kBuildingActions{{{"buyHouse", BuildingAction::BuyHouse},
                                                     {"buyHotel", BuildingAction::BuyHotel},
                                                     {"sellHouse", BuildingAction::SellHouse},
                                                     {"sellHotel", BuildingAction::SellHotel}}};
// Both options of a changeOptions move are written as "on" or "off".
constexpr Names<bool, 2> kSwitches{{{"on", true}, {"off", false}}};

// Trade cash may be any non-negative Long, although NumberIn itself accepts at most 18 digits.
constexpr Long kMostCashMoved = std::numeric_limits<Long>::max();
const QLatin1Char kSeparator(' ');
const QLatin1Char kListSeparator(',');
// Stands for an empty property list, so that a trade record always has the same number of words.
const QLatin1String kNone("-");

// How many values follow the kind, the actor and the source.
qsizetype ValuesOf(MoveKind kind) {
  // Must match the words MoveRecord appends for each kind, since ReadMoveRecord refuses a record
  // whose count differs. For example, "build 1 p 3 buyHouse" has 3 + 2 words.
  switch (kind) {
    case MoveKind::IncomeTax:
    case MoveKind::Jail:
    case MoveKind::Mortgage:
    case MoveKind::Redeem: return 1;
    case MoveKind::Build:
    case MoveKind::ChangeOptions: return 2;
    case MoveKind::ProposeTrade: return 5;
    default: return 0;
  }
}

// Whether a player makes moves of `kind`: every answer and holding change. The auction's
// buttons and the options are the table's (0), or a player's; its count is the clock's (0).
bool ByAPlayer(MoveKind kind) {
  // Sets the lowest actor ReadMoveRecord accepts: 0 for these four kinds and 1 for all others.
  switch (kind) {
    case MoveKind::AuctionPause:
    case MoveKind::AuctionTick:
    case MoveKind::CloseAuction:
    case MoveKind::ChangeOptions: return false;
    default: return true;
  }
}

// Property numbers joined by commas: {5, 7} gives "5,7", and no properties give "-".
QString PropList(const std::vector<PropIndex>& props) {
  if (props.empty()) return kNone;
  QStringList list;
  for (PropIndex prop : props) list.append(QString::number(static_cast<int>(prop)));
  return list.join(kListSeparator);
}

// Reads the values of one record in turn, each named by its place in the record.
class RecordReader {
 public:
  // Reads on from value `first` (0 for the kind).
  RecordReader(JsonFields& fields, const QStringList& values, const QString& where, qsizetype first)
      : fields_(fields), values_(values), where_(where), next_(first) {}

  // The caller has already checked the word count, so at() stays within the list. Places count
  // from 1, so the actor, word index 1, is named ".../2".
  long long Number(long long low, long long high) {
    const QString& text = values_.at(next_);
    return fields_.NumberIn(text, Inside(where_, next_++), low, high);
  }

  template <class E, std::size_t N>
  E Choice(const Names<E, N>& names) {
    const QString place = Inside(where_, next_);
    // An unknown word is recorded, and the table's first value stands in so that reading can go
    // on.
    if (const auto value = Named(names, values_.at(next_++).toStdString())) return *value;
    fields_.Fail(texts::BadSaveValue(place.toStdString(), texts::kKnownKind));
    return names.front().second;
  }

  std::vector<PropIndex> Props() {
    const QString place = Inside(where_, next_);
    const QString& text = values_.at(next_++);
    std::vector<PropIndex> props;
    // Only "-" is the empty list. An empty word splits into one empty entry, which NumberIn then
    // refuses.
    if (text == kNone) return props;
    const QStringList list = text.split(kListSeparator);
    // More entries than there are properties is refused before any is read. Each entry then gets
    // its own place, so the second property in word 5 of move 3 is "moves/3/5/2".
    if (list.size() > kNumProps) {
      fields_.Fail(texts::BadSaveValue(place.toStdString(), texts::kPropertyList));
      return props;
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
      props.push_back(static_cast<Integer>(fields_.NumberIn(list.at(i), Inside(place, i), 1, kNumProps)));
    }
    return props;
  }

 private:
  JsonFields& fields_;
  const QStringList& values_;
  const QString& where_;
  qsizetype next_;
};

}  // namespace

QString MoveRecord(const Move& move) {
  // The kind, the actor and the source always lead, and the switch adds exactly ValuesOf(kind)
  // more words.
  QStringList values{NameOf(kKinds, move.Kind), QString::number(static_cast<int>(move.Actor)),
                     NameOf(kSources, move.Source)};
  switch (move.Kind) {
    case MoveKind::IncomeTax: values.append(NameOf(kTaxChoices, move.Tax)); break;
    case MoveKind::Jail: values.append(NameOf(kJailChoices, move.Jail)); break;
    case MoveKind::Mortgage:
    case MoveKind::Redeem: values.append(QString::number(static_cast<int>(move.Entry))); break;
    case MoveKind::Build:
      values.append({QString::number(static_cast<int>(move.Entry)), NameOf(kBuildingActions, move.Building)});
      break;
    case MoveKind::ProposeTrade:
      // Partner, properties given, properties asked for, cash given, cash asked for:
      // ReadMoveRecord reads them back in this same order.
      values.append({QString::number(static_cast<int>(move.Trade.Partner)), PropList(move.Trade.GiveProps),
                     PropList(move.Trade.GetProps), QString::number(move.Trade.GiveCash),
                     QString::number(move.Trade.GetCash)});
      break;
    case MoveKind::ChangeOptions:
      values.append({NameOf(kSwitches, move.Options.FreeParkingMoney), NameOf(kSwitches, move.Options.Auction)});
      break;
    default: break;
  }
  return values.join(kSeparator);
}

Move ReadMoveRecord(JsonFields& fields, const std::string& record, const QString& where, Integer players) {
  // split keeps empty parts, so a doubled space yields an empty word, which the count check or
  // NumberIn then refuses.
  const QStringList values = QString::fromStdString(record).split(kSeparator);
  // split always yields at least one part, so front() is valid even for an empty record, which
  // names no kind.
  const std::optional<MoveKind> kind = Named(kKinds, values.front().toStdString());
  if (!kind) {
    fields.Fail(texts::BadSaveValue(Inside(where, 0).toStdString(), texts::kKnownKind));
    return {};
  }
  // "roll 2 p" has 3 words, matching 3 + 0. A fourth word is refused here before any value is
  // read.
  if (values.size() != 3 + ValuesOf(*kind)) {
    fields.Fail(texts::BadSaveValue(where.toStdString(), texts::kMoveRecord));
    return {};
  }
  // Reading starts at word 1, the actor, because word 0, the kind, has already been read.
  RecordReader read(fields, values, where, 1);
  // Players run from 1 to `players`, and the four kinds not made by a player also accept 0.
  const auto actor = static_cast<Integer>(read.Number(ByAPlayer(*kind) ? 1 : 0, players));
  // Built as the game builds its moves, so that the values its kind leaves unused are the same.
  Move move = Answer(*kind, actor, read.Choice(kSources));
  switch (move.Kind) {
    case MoveKind::IncomeTax: move.Tax = read.Choice(kTaxChoices); break;
    case MoveKind::Jail: move.Jail = read.Choice(kJailChoices); break;
    case MoveKind::Mortgage:
    case MoveKind::Redeem: move.Entry = static_cast<Integer>(read.Number(1, kNumProps)); break;
    case MoveKind::Build:
      move.Entry = static_cast<Integer>(read.Number(1, kNumProps));
      move.Building = read.Choice(kBuildingActions);
      break;
    case MoveKind::ProposeTrade:
      // Only the proposer proposes: the actor is the trade's proposer.
      move.Trade.Proposer = move.Actor;
      // The partner is word 3, the two property lists are words 4 and 5, and the cash values come
      // last.
      move.Trade.Partner = static_cast<Integer>(read.Number(1, players));
      move.Trade.GiveProps = read.Props();
      move.Trade.GetProps = read.Props();
      move.Trade.GiveCash = static_cast<Long>(read.Number(0, kMostCashMoved));
      move.Trade.GetCash = static_cast<Long>(read.Number(0, kMostCashMoved));
      break;
    case MoveKind::ChangeOptions:
      move.Options.FreeParkingMoney = read.Choice(kSwitches);
      move.Options.Auction = read.Choice(kSwitches);
      break;
    default: break;
  }
  // Any failure, including one recorded in `fields` before this record, gives a default move
  // rather than a partly read one.
  return fields.Ok() ? move : Move{};
}

}  // namespace deedhold::saves
