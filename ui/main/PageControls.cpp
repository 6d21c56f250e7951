/*
 * Creates controls for a player panel page. Each helper makes the control a child of the page, so
 * the page owns it, then gives it its name and a fixed rectangle in page coordinates and hides it
 * until a refresh shows it. The kind-specific helpers then add their own settings.
 */
#include "ui/main/PageControls.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace deedhold::ui {

namespace {

template <class Control>
Control* Place(QWidget* page, const char* name, QRect place) {
  auto* control = new Control(page);
  control->setObjectName(QLatin1String(name));
  control->setGeometry(place);
  control->hide();
  return control;
}

}  // namespace

QLabel* PlaceLabel(QWidget* page, const char* name, QRect place) {
  auto* label = Place<QLabel>(page, name, place);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* PlaceButton(QWidget* page, const char* name, QRect place) { return Place<QPushButton>(page, name, place); }

QListWidget* PlaceList(QWidget* page, const char* name, QRect place) {
  auto* list = Place<QListWidget>(page, name, place);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

QPlainTextEdit* PlaceTextBox(QWidget* page, const char* name, QRect place) {
  auto* box = Place<QPlainTextEdit>(page, name, place);
  box->setReadOnly(true);
  // The scrollbar stays even when the text fits, so the box's text area keeps one width.
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return box;
}

}  // namespace deedhold::ui
