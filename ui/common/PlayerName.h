#pragma once

#include <QString>

namespace deedhold::ui {

// A typed or pasted name as the game keeps it: control characters become blanks and the
// name is cut to its first 15 characters as a reader sees them (grapheme clusters), so a
// letter never loses its accent and a flag or a face is never split.
//
// The cut lives here rather than in the engine because finding those characters needs
// the Unicode segmentation tables, which Qt carries and which also move the caret in the
// name box: the cut and the caret agree on what one character is.
QString FitName(const QString& typed);

}  // namespace deedhold::ui
