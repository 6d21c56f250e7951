#pragma once

#include <QListWidget>

namespace deedhold::ui {

// A list that tells assistive technology of a new current row only while it has the focus:
// a refresh behind the player's back must not sound as if the focus had moved onto a row.
class QuietList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    if (hasFocus()) {
      QListWidget::currentChanged(current, previous);
    } else {
      QAbstractItemView::currentChanged(current, previous);  // all but the focus news
    }
  }
};

}  // namespace deedhold::ui
