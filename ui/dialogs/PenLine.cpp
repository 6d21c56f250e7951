/*
 * A child widget, transparent to the mouse, that paints one horizontal line in a given colour and
 * pen style at a height given in twips.
 */
#include "ui/dialogs/PenLine.h"

#include <QPainter>

#include "ui/common/Twips.h"

namespace deedhold::ui {

namespace {
constexpr int kThicknessTwips = 15;
}

PenLine::PenLine(const QColor& colour, Qt::PenStyle style, QWidget* window)
    : QWidget(window), colour_(colour), style_(style) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PenLine::PlaceAt(int twips) { setGeometry(0, Px(twips), parentWidget()->width(), Px(kThicknessTwips)); }

void PenLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Width 0 makes a cosmetic pen, one pixel wide.
  painter.setPen(QPen(colour_, 0, style_));
  painter.drawLine(0, 0, width(), 0);
}

}  // namespace deedhold::ui
