#pragma once

class QDialog;

namespace deedhold::ui {

// For a window that only its own buttons may close: a window manager's title bar would
// offer a close button that does nothing (some managers show one whatever the window
// asks), so the window goes without that bar and shows its title in a strip of its own,
// framed by a thin border. Dragging the strip moves the window.
// Call once the controls are placed: they move down below the strip and the window grows
// by its height.
void UseOwnTitleStrip(QDialog* window);

}  // namespace deedhold::ui
