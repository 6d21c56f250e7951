#pragma once

#include <QDialog>
#include <QString>
#include <bitset>

#include "engine/Numbers.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace deedhold {
class GameHost;
class modDeedhold;
}

namespace deedhold::saves {
class GameKeeper;
}

namespace deedhold::ui {

class SavedGamesPage;

// The new-game dialog: how many players, each one's name, token and turn place (or a
// random order), then "&Begin" starts the game. It edits one player at a time and keeps
// the settings of all eight possible players while it is open. Its other two pages resume
// a saved game instead.
class frmNewGame final : public QDialog {
  Q_OBJECT
 public:
  // exec() results: Accepted once a game has begun or resumed, Rejected when cancelled.
  static constexpr int kExitProgram = 2;
  // The pages of SSTab1.
  static constexpr int kNewGamePage = 0;
  static constexpr int kLoadGamePage = 1;
  static constexpr int kRecentGamesPage = 2;

  // The game begins or resumes in `host`, which keeps it on disk.
  frmNewGame(GameHost& host, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr int kSlots = 8;
  static constexpr int kCustomChoice = 9;  // the token choice of a picture of one's own

  QWidget* BuildNewGamePage();
  QWidget* BuildLeftColumn();
  QWidget* BuildCurrentPlayerColumn();
  QWidget* BuildPlayerFrame();
  QWidget* BuildIconFrame();
  QWidget* BuildOrderFrame();

  void NumPlayersChanged(int count);
  void CurPlayerChanged(int player);
  void NameChanged(const QString& text);
  void ComputerToggled(bool ticked);
  void IconClicked(int choice);
  void CustomPathEntered();
  void BrowseClicked();
  void OrderClicked(int place);
  void RandomOrderToggled(bool ticked);
  void TabChanged(int index);
  void BeginClicked();
  void ResumeGame(const QString& path);
  void ShowPropertyList();

  int CurrentPlayer() const;
  void ShowPlayerCaption(int player, const QString& name);
  void EnableCustomPath();
  void LoadCustomPicture(const QString& path);
  void ShowChosenPicture();

  GameHost& host_;
  const modDeedhold& game_;

  // One entry per possible player, 1..8, whatever the number of players.
  OneBased<QString> PlayerNames{kSlots};
  OneBased<Long> PlayerIcons{kSlots};  // 1..8 a built-in picture, kCustomChoice
  OneBased<QString> CustomIconPaths{kSlots};
  OneBased<Integer> PlayerOrder{kSlots};  // a permutation of the places 1..8
  std::bitset<kSlots + 1> ComputerSeats;  // bit s set: slot s is played by the computer
  QString lastBrowsedPath_;

  QTabWidget* SSTab1_ = nullptr;
  QPushButton* cmdStart_ = nullptr;
  OneBased<SavedGamesPage*> gamePages_{2};  // Load Game, Recent Games
  QLineEdit* txtPlayers_ = nullptr;
  QScrollBar* hscNumPlayers_ = nullptr;
  QScrollBar* vscCurPlayer_ = nullptr;
  QCheckBox* chkRandomFirst_ = nullptr;
  QGroupBox* fraPlayer_ = nullptr;
  QLineEdit* txtPlayerName_ = nullptr;
  QLabel* imgPlayerIcon_ = nullptr;
  QCheckBox* chkComputer_ = nullptr;
  OneBased<QRadioButton*> optIcon_{kCustomChoice};
  OneBased<QLabel*> imgIcon_{kCustomChoice};
  QButtonGroup* icons_ = nullptr;
  QLineEdit* txtCustomIcon_ = nullptr;
  QPushButton* cmdBrowseIcons_ = nullptr;
  QGroupBox* fraOrder_ = nullptr;
  OneBased<QRadioButton*> optOrder_{kSlots};
  QButtonGroup* places_ = nullptr;
};

}  // namespace deedhold::ui
