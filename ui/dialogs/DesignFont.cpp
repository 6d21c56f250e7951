#include "ui/dialogs/DesignFont.h"

#include <QLabel>

#include <algorithm>

namespace deedhold::ui {

namespace {
constexpr double kDesignPointSize = 8.25;
}

void UseDesignFont(QWidget* window) {
  QFont font;
  font.setPointSizeF(kDesignPointSize);
  font.setStretch(QFont::SemiCondensed);
  window->setFont(font);
}

int FitWrappingLabel(QLabel* label) {
  label->setWordWrap(true);
  label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
  return label->geometry().bottom();
}

}  // namespace deedhold::ui
