#include "ui/main/PagePlacer.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "ui/common/PasteGuard.h"
#include "ui/dialogs/DesignFont.h"
#include "ui/main/QuietList.h"

namespace deedhold::ui {

PagePlacer::PagePlacer(QTabWidget* tabs, QWidget* page) : QObject(page), tabs_(tabs), page_(page) {
  // The pages sit in one container that the tab control moves below its tab strip.
  page_->parentWidget()->installEventFilter(this);
}

template <class Control>
Control* PagePlacer::Place(const char* name, QRect place) {
  auto* control = new Control(page_);
  control->setObjectName(QLatin1String(name));
  // Set on each control: lists and buttons take the desktop's own font for their kind
  // rather than their page's.
  UseDesignFont(control);
  control->hide();
  places_.emplace_back(control, place);
  PlaceAll();
  return control;
}

QLabel* PagePlacer::Label(const char* name, QRect place) {
  auto* label = Place<QLabel>(name, place);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* PagePlacer::Button(const char* name, QRect place) { return Place<QPushButton>(name, place); }

QListWidget* PagePlacer::List(const char* name, QRect place) {
  auto* list = Place<QuietList>(name, place);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return list;
}

QPlainTextEdit* PagePlacer::TextBox(const char* name, QRect place) {
  auto* box = Place<QPlainTextEdit>(name, place);
  box->setReadOnly(true);
  // Read-only, yet the arrow keys move a caret through it line by line, as a reader needs.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return box;
}

QComboBox* PagePlacer::ComboBox(const char* name, QRect place) { return Place<QComboBox>(name, place); }

QSpinBox* PagePlacer::SpinBox(const char* name, QRect place) {
  auto* box = Place<QSpinBox>(name, place);
  // The box takes the keys and passes them to its line, which takes the mouse.
  GuardPaste(box);
  GuardPaste(box->findChild<QLineEdit*>());
  return box;
}

bool PagePlacer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move) PlaceAll();
  return QObject::eventFilter(watched, event);
}

void PagePlacer::PlaceAll() {
  const QPoint pageCorner = page_->mapTo(tabs_, QPoint(0, 0));
  for (const auto& [control, place] : places_) control->setGeometry(place.translated(-pageCorner));
}

}  // namespace deedhold::ui
