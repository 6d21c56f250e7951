#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>
#include <string>

#include "engine/Game.h"
#include "host/GameHost.h"

class QGroupBox;
class QLabel;
class QTabWidget;
class QTimer;

namespace deedhold::ui {

class Announcer;
class BoardBuildings;
class ClickablePicture;
class PlayerPanel;
class Showing;
class TurnDialogs;

// The game's main window: the board with the tokens, the message line, the turn panel
// with the dice and the tabs, and the options. It shows the game its host holds, at the
// pace of the animations, and sends the host the moves a person makes.
class frmDeedhold : public QMainWindow {
  Q_OBJECT
 public:
  // When the window goes on screen: when `Start` shows it, or at once, before its contents
  // are built, so that a player starting the program sees it without waiting for them.
  enum class Opening { OnStart, BeforeContents };

  // Fills the board and blanks the message line. The host must outlive the window.
  explicit frmDeedhold(GameHost& host, Opening opening = Opening::OnStart);
  ~frmDeedhold() override;

  // Shows the window and then the new-game dialog, modally. False when the players chose
  // to leave the program from that dialog.
  bool Start();
  // File > New Game: the new-game dialog over the game in play, which Cancel returns to.
  void NewGameFromMenu();

  GameHost& Host() { return host_; }
  // For tests that set up a position before playing on.
  modDeedhold& Game() { return host_.GameToArrange(); }
  // Refreshes the player panel for the player it acts for (the payer while a debt waits),
  // and the buildings on the board.
  void UpdateTabs();
  // One tick of the message line: it moves left by one character. Once the line is blank
  // and nothing waits, the timer sleeps until the next message.
  void StepMarquee();

 signals:
  // The window is closing: the program ends.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Restored from the task bar, the game opens the window its decision waits for.
  void changeEvent(QEvent* event) override;
  // A click or a key while the showing runs hurries it, and does nothing else.
  bool eventFilter(QObject* watched, QEvent* event) override;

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
  void ApplyOption(int box, bool on);
  void ShowPosition(const QString& text);
  // A new or resumed game: the showing of the old one stops and the message line is blank.
  void BeginShowing();
  void Show(const Happening& event);
  void ShowDieFace(int die, int face);
  void ShowDoublesStars(bool shown);
  void SetUpToken(PlayerIndex player, bool shown);
  void MoveToken(PlayerIndex player, SpaceIndex space);
  void ShowTurnPanel();
  void ShowMessage(const shown::Message& message);
  void ShowingDone();
  // The game changed: what shows is refreshed now, or once the showing has caught up.
  void Refresh();
  QPixmap TokenPicture(Integer player);
  QPixmap BuiltInTokenPicture(Integer player, Long iconNum);

  GameHost& host_;
  const modDeedhold& game_;
  Showing* showing_ = nullptr;
  bool stale_ = false;  // the game changed while the showing ran
  bool hurried_ = false;  // a press hurried the showing: its release is swallowed too
  bool closing_ = false;
  std::string marqueeLine_;
  // How much of the host's message queue the showing has reached; the line scrolls no further.
  std::size_t released_ = 0;
  std::string toldTurn_;
  // The player whose turn the panel shows: the one whose token may still be walking.
  PlayerIndex turnShown_ = 0;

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
  TurnDialogs* dialogs_ = nullptr;
  Announcer* news_ = nullptr;
};

}  // namespace deedhold::ui
