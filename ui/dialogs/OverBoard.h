#pragma once

class QWidget;

namespace deedhold::ui {

// Centres the top-level `window` over the board of the main window it belongs to, so the
// player panel beside the board stays in view. False, and the window left where it is,
// when that board is not showing.
bool PlaceOverBoard(QWidget* window);

}  // namespace deedhold::ui
