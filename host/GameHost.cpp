#include "host/GameHost.h"

#include <QTimer>
#include <chrono>

#include "host/ComputerSeats.h"
#include "saves/AutoSave.h"

namespace deedhold {

namespace {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

GameHost::GameHost(const QString& gamesFolder, RandomSource* dice, QObject* parent)
    : QObject(parent),
      dice_(dice != nullptr ? *dice : ownDice_),
      game_(*this, dice_),
      keeper_(gamesFolder),
      autoSave_(std::make_unique<saves::AutoSave>(keeper_, [this](const std::string& problem) { Post(problem); })),
      auctionClock_(new QTimer(this)),
      computers_(new ComputerSeats(game_, {[this](const Move& move) { Apply(move); },
                                            [this](const Move& move) { emit ComputerChoosing(move); }},
                                   ClockSeed(), this)) {
  game_.InitBoard();
  auctionClock_->setObjectName(QStringLiteral("tmrAuction"));
  connect(auctionClock_, &QTimer::timeout, this, [this] { Apply(ClockTick()); });
}

GameHost::~GameHost() = default;

bool GameHost::NewGame(const std::vector<PlayerSetup>& players, const std::optional<std::vector<Integer>>& order) {
  if (closed_) return false;
  // Seeded once, as the game starts: its rolls follow from here, also after a resume.
  if (&dice_ == &ownDice_) ownDice_.Seed(GameDice::FreshSeed());
  const std::vector<Integer> turnOrder = order ? *order : game_.RandomTurnOrder(static_cast<Integer>(players.size()));
  happened_.clear();
  computers_->Forget();
  auctionClock_->stop();
  if (!game_.NewGame(players, turnOrder)) return false;
  keeper_.BeginNew();
  table_.Messages.clear();
  start_ = game_.State();
  startDice_ = ownDice_.Saved();
  moves_.clear();
  Begin();
  return true;
}

std::string GameHost::Resume(const QString& path) {
  if (closed_) return {};
  saves::Resumable resumed = keeper_.Resume(path);
  if (!resumed.Game) return resumed.Problem;
  saves::SavedGame& saved = *resumed.Game;
  happened_.clear();
  computers_->Forget();
  auctionClock_->stop();
  game_.Resume(saved.State);
  // A file from before the dice were kept rolls on with fresh ones.
  if (&dice_ == &ownDice_ && !ownDice_.Restore(saved.Dice)) ownDice_.Seed(GameDice::FreshSeed());
  table_ = saved.Table;
  // Without its moves, the game is replayed from where it was resumed.
  start_ = saved.Start ? *saved.Start : saved.State;
  startDice_ = saved.Start ? saved.StartDice : ownDice_.Saved();
  moves_ = saved.Start ? std::move(saved.Moves) : std::vector<Move>{};
  Begin();
  return {};
}

void GameHost::Begin() {
  computers_->SetAnimated(table_.DiceAnimation || table_.MoveAnimation);
  showing_ = false;
  emit GameBegan();
  unsettled_ = true;
  Settle();
}

std::string GameHost::Apply(const Move& move) {
  if (closed_) return texts::kNotAtRest;
  std::string refusal = game_.Apply(move);
  if (!refusal.empty()) return refusal;
  if (start_) moves_.push_back(move);
  unsettled_ = true;
  Settle();
  return {};
}

void GameHost::Settle() {
  if (!unsettled_ || closed_) return;
  unsettled_ = false;
  const std::vector<Happening> events = std::exchange(happened_, {});
  Save();
  RunAuctionClock();
  if (showsMoves_ && !events.empty()) showing_ = true;
  if (!events.empty()) emit Happened(events);
  emit Changed();
  if (!showing_) computers_->Look();
}

void GameHost::Save() {
  if (!AtRest(game_.Waiting) || game_.Waiting.Kind == Decision::NoGame) return;
  // Dice from outside (a test's) have no state to keep; the host's own stand in for them, as
  // at the start, since a file without the dice's state does not read back.
  autoSave_->Save(saves::SavedGame{game_.State(), ownDice_.Saved(), table_, start_, startDice_, moves_});
}

void GameHost::RunAuctionClock() {
  const bool running = game_.Waiting.Kind == Decision::Auction && game_.CurrentAuction->Phase == AuctionPhase::Running;
  if (!running || pacing_.AuctionSecond < 0) {
    auctionClock_->stop();
  } else if (!auctionClock_->isActive()) {
    auctionClock_->start(pacing_.AuctionSecond);
  }
}

void GameHost::SetTableOptions(bool diceAnimation, bool moveAnimation, bool messageLine) {
  const TableState before = table_;
  table_.DiceAnimation = diceAnimation;
  table_.MoveAnimation = moveAnimation;
  table_.MessageLine = messageLine;
  if (table_ == before) return;
  computers_->SetAnimated(diceAnimation || moveAnimation);
  Save();
  emit Changed();
}

void GameHost::Post(const std::string& message) {
  Message(message);
  unsettled_ = true;
  QMetaObject::invokeMethod(this, &GameHost::Settle, Qt::QueuedConnection);
}

void GameHost::MessagesShown(std::size_t bytes) { table_.Messages.erase(0, std::min(bytes, table_.Messages.size())); }

void GameHost::SetPacing(const Pacing& pacing) {
  pacing_ = pacing;
  computers_->SetPacing(pacing);
  auctionClock_->stop();
  RunAuctionClock();
}

void GameHost::SetShowsMoves(bool shows) { showsMoves_ = shows; }

void GameHost::ShowingDone() {
  if (!showing_) return;
  showing_ = false;
  computers_->Look();
}

void GameHost::Close() {
  Save();  // the message line's queue as it stands, so that a resumed game shows what was still to come
  closed_ = true;
  computers_->Forget();
  auctionClock_->stop();
}

// ---- The engine's table ----

void GameHost::DiceRolled(int die1, int die2) {
  happened_.push_back(shown::Dice{die1, die2, game_.CurPlayer});
}

void GameHost::ShowDoublesStars(bool shown) { happened_.push_back(shown::Stars{shown}); }

void GameHost::SetUpToken(PlayerIndex player, bool shown) { happened_.push_back(shown::TokenShown{player, shown}); }

void GameHost::MoveToken(PlayerIndex player, SpaceIndex space, TokenMove how) {
  happened_.push_back(shown::Token{player, space, how});
}

void GameHost::ShowTurnPanel() { happened_.push_back(shown::TurnPanel{}); }

void GameHost::Message(const std::string& text) {
  // A hidden message line drops its messages.
  if (!table_.MessageLine || text.empty()) return;
  const std::size_t before = table_.Messages.size();
  if (!table_.Messages.empty()) table_.Messages += texts::kMarqueeSeparator;
  table_.Messages += text;
  happened_.push_back(shown::Message{text, table_.Messages.size() - before});
}

void GameHost::DecisionWaiting(const GameState& state) {
  happened_.push_back(shown::Decision{state.Waiting});
  // Moves through Apply settle as it returns; a test's step of a turn settles from the queue.
  unsettled_ = true;
  QMetaObject::invokeMethod(this, &GameHost::Settle, Qt::QueuedConnection);
}

}  // namespace deedhold

#include "moc_GameHost.cpp"
