#pragma once

#include <QObject>
#include <utility>
#include <vector>

#include "engine/Numbers.h"

class QWidget;

namespace deedhold {
class modDeedhold;
}

namespace deedhold::ui {

class StreetBuildings;

// The houses and hotels on the board: each street's marks stand on its colour band, named
// for a screen reader, and hidden while the street carries none.
class BoardBuildings : public QObject {
 public:
  // Places the marks over the board picture on `client`, the main window's client area.
  BoardBuildings(const modDeedhold& game, QWidget* client);

  // Shows every street's buildings as the game holds them now.
  void Refresh();

 private:
  const modDeedhold& game_;
  std::vector<std::pair<Integer, StreetBuildings*>> streets_;  // property number, its marks
};

}  // namespace deedhold::ui
