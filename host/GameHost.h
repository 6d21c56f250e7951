#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/TableState.h"
#include "host/Happening.h"
#include "host/Pacing.h"
#include "saves/GameKeeper.h"

class QTimer;

namespace deedhold::saves {
class AutoSave;
}

namespace deedhold {

class ComputerSeats;

// Hosts the game in play, apart from any window: the game's value and its dice, the table's
// state, the moves applied since the game began, the saved-game keeper that writes them at
// every rest, the auction's clock and the computer seats. Windows show it and send it moves;
// it tells them what happened (Happened) and that they should refresh (Changed).
class GameHost final : public QObject, private TableInterface {
  Q_OBJECT
 public:
  // `dice` replaces the host's own seeded dice (tests script them) and must outlive the host.
  explicit GameHost(const QString& gamesFolder, RandomSource* dice = nullptr, QObject* parent = nullptr);
  ~GameHost() override;

  const modDeedhold& Game() const { return game_; }
  // For tests that set up a position (owners, cash, where a token stands) before playing on.
  modDeedhold& GameToArrange() { return game_; }
  const TableState& Table() const { return table_; }
  saves::GameKeeper& Keeper() { return keeper_; }

  // ---- Games ----
  // Starts a new game with the options as they stand: in `order` (a permutation of 1..n), or
  // in an order drawn from the new game's dice when there is none. False for a bad set-up.
  bool NewGame(const std::vector<PlayerSetup>& players, const std::optional<std::vector<Integer>>& order);
  // Resumes the game file at `path`. Empty when resumed; otherwise why not, and the game in
  // play stays as it was.
  std::string Resume(const QString& path);

  // ---- Moves and options ----
  // Applies a person's move (or any move a test makes). Empty when applied, else why not.
  std::string Apply(const Move& move);
  void SetTableOptions(bool diceAnimation, bool moveAnimation, bool messageLine);
  // A message of the table's own, such as a picture that cannot be read.
  void Post(const std::string& message);
  // The message line scrolled the first `bytes` of its queue out of sight.
  void MessagesShown(std::size_t bytes);

  // ---- The table's showing and the computers' pace ----
  void SetPacing(const Pacing& pacing);
  // A window shows what happened at its own pace: the computers wait for ShowingDone.
  void SetShowsMoves(bool shows);
  void ShowingDone();
  // Writes the game at once, and nothing more happens in it: the program is closing.
  void Close();

 signals:
  // What happened since the last rest, in order, once the game is at rest again.
  void Happened(const std::vector<deedhold::Happening>& events);
  // The game or the table changed: windows refresh what they show.
  void Changed();
  // A new or resumed game replaced the one in play.
  void GameBegan();
  // A computer chose `move`, which is applied in a moment: its window shows the choice.
  void ComputerChoosing(const deedhold::Move& move);

 private:
  // ---- The engine's table: each call is recorded ----
  void DiceRolled(int die1, int die2) override;
  void ShowDoublesStars(bool shown) override;
  void SetUpToken(PlayerIndex player, bool shown) override;
  void MoveToken(PlayerIndex player, SpaceIndex space, TokenMove how) override;
  void ShowTurnPanel() override;
  void Message(const std::string& text) override;
  void DecisionWaiting(const GameState& state) override;

  // Hands what happened to the windows, saves at rest and lets the computers look.
  void Settle();
  void Begin();
  void Save();
  void RunAuctionClock();
  void ApplyComputers(const Move& move);

  GameDice ownDice_;
  RandomSource& dice_;
  modDeedhold game_;
  TableState table_;
  std::optional<GameState> start_;  // the game as it began (or was resumed without its moves)
  GameDice::State startDice_{};
  std::vector<Move> moves_;
  std::vector<Happening> happened_;
  bool unsettled_ = false;  // something happened that the windows have not been told
  bool showsMoves_ = false;
  bool showing_ = false;
  bool closed_ = false;
  Pacing pacing_;
  saves::GameKeeper keeper_;
  std::unique_ptr<saves::AutoSave> autoSave_;
  QTimer* auctionClock_ = nullptr;
  ComputerSeats* computers_ = nullptr;
};

}  // namespace deedhold
