#pragma once

class QLabel;
class QPlainTextEdit;
class QString;
class QWidget;

namespace deedhold::ui {

// Gives a turn dialog the narrow 8-point font its documented boxes were made for. Set on
// the window, it passes to every control that does not choose its own size or width;
// a control that only asks for bold keeps the rest.
void UseDesignFont(QWidget* window);

// A wrapping label keeps its width and grows downwards until its whole text shows, so a
// wider font than the design's never cuts a sentence off. Returns its new bottom edge.
int FitWrappingLabel(QLabel* label);

// Shows `text` whole in `box`, which keeps its size: in the design font, made smaller a
// quarter point at a time (down to a legible least) until every line stands on one row
// and all rows fit the height. A line too long for the box even then wraps at a word.
void ShowWholeText(QPlainTextEdit* box, const QString& text);

}  // namespace deedhold::ui
