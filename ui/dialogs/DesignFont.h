#pragma once

class QLabel;
class QWidget;

namespace deedhold::ui {

// Gives a turn dialog the narrow 8-point font its documented boxes were made for. Set on
// the window, it passes to every control that does not choose its own size or width;
// a control that only asks for bold keeps the rest.
void UseDesignFont(QWidget* window);

// A wrapping label keeps its width and grows downwards until its whole text shows, so a
// wider font than the design's never cuts a sentence off. Returns its new bottom edge.
int FitWrappingLabel(QLabel* label);

}  // namespace deedhold::ui
