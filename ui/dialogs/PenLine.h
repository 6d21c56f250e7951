#pragma once

#include <QColor>
#include <QWidget>

namespace deedhold::ui {

// A horizontal line across its parent window, drawn with one pen (the auction's price
// and high-bid lines).
class PenLine : public QWidget {
 public:
  PenLine(const QColor& colour, Qt::PenStyle style, QWidget* window);

  // Moves the line to height `twips` of the window, across its whole width.
  void PlaceAt(int twips);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  Qt::PenStyle style_;
};

}  // namespace deedhold::ui
