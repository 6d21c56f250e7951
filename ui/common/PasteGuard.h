#pragma once

class QWidget;

namespace deedhold::ui {

// Makes a paste into the text box `box` (Ctrl+V, Shift+Insert, Ctrl+Shift+Insert or a middle
// click) do nothing when the clipboard or the mouse selection it would read holds no text.
// Qt's multi-line boxes crash on such a paste when nothing owns the clipboard, and a
// one-line box would silently delete its selected text.
void GuardPaste(QWidget* box);

}  // namespace deedhold::ui
