#pragma once

#include <QRect>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace deedhold::ui {

// Controls of the player panel's pages, created hidden at their place with their
// documented name; the page's refresh shows them. Labels show plain text, so a name
// is shown as typed.
QLabel* PlaceLabel(QWidget* page, const char* name, QRect place);
QPushButton* PlaceButton(QWidget* page, const char* name, QRect place);
QListWidget* PlaceList(QWidget* page, const char* name, QRect place);
// A read-only multi-line text box.
QPlainTextEdit* PlaceTextBox(QWidget* page, const char* name, QRect place);

}  // namespace deedhold::ui
