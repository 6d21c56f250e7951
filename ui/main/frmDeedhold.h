#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>
#include <string>

#include "engine/Game.h"
#include "engine/Random.h"
#include "saves/GameKeeper.h"

class QGroupBox;
class QLabel;
class QTabWidget;
class QTimer;

namespace deedhold::saves {
class AutoSave;
}

namespace deedhold::ui {

class Announcer;
class BoardBuildings;
class ClickablePicture;
class PlayerPanel;
class ComputerHands;
class TurnDialogs;

// The game's main window: the board with the tokens, the message line, the turn panel
// with the dice and the tabs, and the options. It owns the game and is the engine's
// table: the rules call it to show what happens and to announce what they wait for. The
// game in play is kept on disk in the user's games folder at every rest.
class frmDeedhold final : public QMainWindow, public TableInterface {
  Q_OBJECT
 public:
  // When the window goes on screen: when `Start` shows it, or at once, before its contents
  // are built, so that a player starting the program sees it without waiting for them.
  enum class Opening { OnStart, BeforeContents };

  // Fills the board and blanks the message line. `random` replaces the clock-seeded
  // source (tests script the dice with it) and must outlive the window.
  explicit frmDeedhold(RandomSource* random = nullptr, Opening opening = Opening::OnStart);
  ~frmDeedhold() override;

  // Shows the window and then the new-game dialog, modally. False when the players chose
  // to leave the program from that dialog.
  bool Start();
  // File > New Game: the new-game dialog over the game in play, which Cancel returns to.
  void NewGameFromMenu();

  modDeedhold& Game() { return game_; }
  // Refreshes the player panel for the player it acts for (the payer while a debt waits),
  // and the buildings on the board.
  void UpdateTabs();
  // One tick of the message line: it moves left by one character. Once the line is blank
  // and nothing waits, the timer sleeps until the next message.
  void StepMarquee();

  // ---- The engine's table ----
  void ShowDieFace(int die, int face) override;
  void ShowDoublesStars(bool shown) override;
  TokenOffset MeasureTokenOffset(PlayerIndex player) override;
  void SetUpToken(PlayerIndex player, bool shown) override;
  void MoveToken(PlayerIndex player, SpaceIndex space, Integer dx, Integer dy) override;
  bool Pause(int milliseconds) override;
  void ShowTurnPanel() override;
  void MarqueeWaiting() override;
  void RefreshPlayerPanel() override;
  void DecisionWaiting(const GameState& state) override;

 signals:
  // The window is closing: the program ends.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The black area the board and the turn panel are placed on, at its final size.
  QWidget* BlankClientArea();
  // Puts the window on screen at its final size with a blank client area.
  void ShowEmpty();
  void BuildBoard(QWidget* client);
  void BuildMessageLine(QWidget* client);
  void BuildTurnPanel(QWidget* client);
  void BuildDice(QWidget* turnPanel);
  void BuildOptions(QWidget* page);
  void BuildMenu();
  // Runs the new-game dialog; once a game has begun or resumed, the windows show it.
  int RunNewGameDialog();
  // The option boxes show the game's options (a resumed game brings its own).
  void ShowOptions();
  void ApplyOption(bool modDeedhold::*flag, bool on);
  void ShowPosition(const QString& text);
  // Tells a screen reader the roll once both dice have settled.
  void TellSettledRoll();
  QPixmap TokenPicture(Integer player);
  QPixmap BuiltInTokenPicture(Integer player, Long iconNum);

  ClockRandom clockRandom_;
  modDeedhold game_;
  saves::GameKeeper keeper_{saves::GamesFolder()};
  // Goes before the keeper and the game: its last write lands while the game is still locked.
  std::unique_ptr<saves::AutoSave> autoSave_;
  bool closing_ = false;
  std::string marqueeLine_;
  // How much of the message queue a screen reader has been told; the rest is new.
  std::size_t toldQueue_ = 0;
  std::string toldTurn_;
  std::array<int, 2> shownFaces_{1, 2};
  bool rollShown_ = false;

  std::array<QWidget*, kJailCell + 1> shpPos_{};
  OneBased<QLabel*> imgPlayer_{kMaxPlayers};
  OneBased<QLabel*> imgDice_{6};
  OneBased<ClickablePicture*> picDice_{2};
  std::array<QLabel*, 2> imgStar_{};
  QLabel* lblFreeParkCash_ = nullptr;
  QLabel* lblMarquee_ = nullptr;
  QGroupBox* fraTurnOptions_ = nullptr;
  QGroupBox* fraDice_ = nullptr;
  QLabel* imgPlayerIcon_ = nullptr;
  QLabel* lblPosition_ = nullptr;
  QTabWidget* tabTurnOptions_ = nullptr;
  QTimer* Timer1_ = nullptr;
  BoardBuildings* buildings_ = nullptr;
  PlayerPanel* panel_ = nullptr;
  ComputerHands* hands_ = nullptr;
  TurnDialogs* dialogs_ = nullptr;
  Announcer* news_ = nullptr;
};

}  // namespace deedhold::ui
