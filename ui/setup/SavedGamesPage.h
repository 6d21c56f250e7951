#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "saves/GameKeeper.h"

class QPushButton;
class QTreeWidget;

namespace deedhold::ui {

// A page of the new-game dialog that lists the games of the games folder. "Load Game"
// lists every unfinished game and every damaged file, with "Resume", "Delete" and "Open
// File..."; "Recent Games" lists the last ten games played, finished ones with their
// winner, with "Resume" for the unfinished ones.
class SavedGamesPage final : public QWidget {
  Q_OBJECT
 public:
  enum class Shelf { Saved, Recent };
  SavedGamesPage(Shelf shelf, saves::GameKeeper& keeper, QWidget* parent = nullptr);

  // Reads the folder again; the selection goes to the first row.
  void Refresh();
  // The button Enter presses while this page shows.
  QPushButton* ResumeButton() const { return cmdResume_; }

 signals:
  // The player asked to resume the game in `path`: a row of the list or a file from anywhere.
  void ResumeRequested(const QString& path);

 private:
  const saves::GameListing* Selected() const;
  void SelectionChanged();
  void ResumeSelected();
  void DeleteSelected();
  void OpenFile();

  Shelf shelf_;
  saves::GameKeeper& keeper_;
  std::vector<saves::GameListing> games_;
  QTreeWidget* list_ = nullptr;
  QPushButton* cmdResume_ = nullptr;
  QPushButton* cmdDelete_ = nullptr;
};

}  // namespace deedhold::ui
