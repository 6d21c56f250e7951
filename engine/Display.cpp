// Starting a game, showing a turn, and queueing messages for the message line.
#include <set>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

modDeedhold::modDeedhold(TableInterface& table, RandomSource& random) : table_(table), random_(random) {}

void modDeedhold::InitBoard() {
  Props = MakePropertyTable();
  OptFreeParkingMoney = true;
  OptAuction = false;
}

bool modDeedhold::NewGame(const std::vector<PlayerSetup>& players, const std::vector<Integer>& turnOrder) {
  const auto count = static_cast<Integer>(players.size());
  if (count < 2 || count > kMaxPlayers || turnOrder.size() != players.size()) return false;
  const std::set<Integer> distinct(turnOrder.begin(), turnOrder.end());
  if (distinct.size() != turnOrder.size() || *distinct.begin() < 1 || *distinct.rbegin() > count) return false;
  const CheckOnExit check(*this);

  Players.clear();
  for (const PlayerSetup& setup : players) {
    PlayerRec record;
    record.Name = texts::Printable(setup.Name);  // captions and messages stay on one line
    record.IconNum = setup.IconNum;
    record.IconFile = setup.IconFile;
    record.Computer = setup.Computer;
    record.Cash = kStartingCash;
    Players.push_back(std::move(record));
  }
  NumPlayers = count;
  for (PropertyRec& prop : Props) prop.Owner = 0;
  FreeParkingCash = 0;
  BankLedger = 0;
  Winner = 0;
  Debt.reset();
  CurrentAuction.reset();
  ProposedTrade.reset();
  OfferProp = 0;
  OfferPlayer = 0;
  Waiting = Pending{Decision::None, 0};
  RolledDoubles = false;
  DoublesCount = 0;
  TurnOrder.clear();
  for (Integer player : turnOrder) TurnOrder.push_back(player);
  PlaceAllTokens();
  ShowTurn(1);
  return true;
}

bool modDeedhold::Restore(const GameState& state) {
  if (!AtRest(state.Waiting) || !CheckConsistency(state).empty()) return false;
  static_cast<GameState&>(*this) = state;
  const CheckOnExit check(*this);
  table_.DecisionWaiting(*this);
  return true;
}

bool modDeedhold::Resume(const GameState& state) {
  if (!AtRest(state.Waiting) || !CheckConsistency(state).empty()) return false;
  static_cast<GameState&>(*this) = state;
  const CheckOnExit check(*this);
  PlaceAllTokens();
  table_.ShowDoublesStars(RolledDoubles);
  table_.ShowTurnPanel();
  table_.DecisionWaiting(*this);
  return true;
}

void modDeedhold::Await(Decision kind, PlayerIndex player, NoticeKind notice) {
  Waiting = Pending{kind, player, notice};
  table_.DecisionWaiting(*this);
}

bool modDeedhold::Take(Decision kind) {
  if (Waiting.Kind != kind) return false;
  Waiting = Pending{Decision::None, 0};
  return true;
}

void modDeedhold::AddMarquee(const std::string& msg) {
  // An empty message would leave a stray separator on the line.
  if (!msg.empty()) table_.Message(msg);
}

std::vector<Integer> modDeedhold::RandomTurnOrder(Integer n) {
  // Each slot takes a uniformly drawn player among those not yet placed: a uniform
  // permutation that needs no redraws, so a poor random source can never stall it.
  std::vector<Integer> unplaced;
  for (Integer player = 1; player <= n; ++player) unplaced.push_back(player);
  std::vector<Integer> order;
  while (!unplaced.empty()) {
    const int pick = RandomUpTo(random_, static_cast<int>(unplaced.size())) - 1;
    order.push_back(unplaced[static_cast<std::size_t>(pick)]);
    unplaced.erase(unplaced.begin() + pick);
  }
  return order;
}

}  // namespace deedhold
