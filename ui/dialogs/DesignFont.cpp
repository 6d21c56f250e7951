#include "ui/dialogs/DesignFont.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace deedhold::ui {

namespace {

constexpr double kDesignPointSize = 8.25;
constexpr double kLeastPointSize = 6.0;
constexpr double kPointStep = 0.25;

// How `text` lies in `room` in `font`, wrapped at words as the box wraps it.
struct TextFit {
  bool fitsHeight;
  bool oneRowPerLine;
};

TextFit MeasureFit(const QString& text, const QFont& font, QSizeF room, qreal margin) {
  QTextDocument document;
  document.setDefaultFont(font);
  document.setDocumentMargin(margin);
  QTextOption wrapping = document.defaultTextOption();
  wrapping.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(wrapping);
  document.setPlainText(text);
  document.setTextWidth(room.width());
  // Asking for the size lays the whole text out.
  // The box keeps one pixel below its last line free, or it offers a scroll bar.
  const bool fitsHeight = document.size().height() + 1 <= room.height();
  bool oneRow = true;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    oneRow = oneRow && block.layout()->lineCount() <= 1;
  }
  return {fitsHeight, oneRow};
}

}  // namespace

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

void ShowWholeText(QPlainTextEdit* box, const QString& text) {
  box->setWordWrapMode(QTextOption::WordWrap);
  const QSizeF room = box->contentsRect().size();
  const qreal margin = box->document()->documentMargin();
  QFont font = box->font();
  std::optional<double> oneRowSize;  // the largest size at which every line has its own row
  std::optional<double> wrappedSize;  // the largest size at which the text fits by wrapping
  for (double size = kDesignPointSize; size >= kLeastPointSize && !oneRowSize; size -= kPointStep) {
    font.setPointSizeF(size);
    const TextFit fit = MeasureFit(text, font, room, margin);
    if (!fit.fitsHeight) continue;
    if (fit.oneRowPerLine) {
      oneRowSize = size;
    } else if (!wrappedSize) {
      wrappedSize = size;
    }
  }
  font.setPointSizeF(oneRowSize.value_or(wrappedSize.value_or(kLeastPointSize)));
  box->setFont(font);
  box->setPlainText(text);
}

}  // namespace deedhold::ui
