/*
 * Cleans a typed name with texts::Printable, then cuts it after texts::kMaxNameLength grapheme
 * clusters as Qt's boundary finder counts them.
 */
#include "ui/common/PlayerName.h"

#include <QTextBoundaryFinder>

#include "engine/Texts.h"

namespace deedhold::ui {

QString FitName(const QString& typed) {
  const QString name = QString::fromStdString(texts::Printable(typed.toStdString()));
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
  // Each boundary after the start ends one cluster; at the limit, position() is the end of the
  // last cluster kept.
  for (int count = 1; characters.toNextBoundary() != -1; ++count) {
    if (count == texts::kMaxNameLength) return name.left(static_cast<int>(characters.position()));
  }
  return name;
}

}  // namespace deedhold::ui
