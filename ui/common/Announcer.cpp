#include "ui/common/Announcer.h"

#include <QAccessible>
#include <QTimer>

#include "ui/common/AccessibleRoles.h"

namespace deedhold::ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  InstallAccessibleRoles();
  setObjectName(QStringLiteral("announcer"));
  hide();  // heard, never seen
}

void Announcer::Say(const QString& sentence) {
  if (sentence.isEmpty()) return;
  if (waiting_.isEmpty()) QTimer::singleShot(0, this, &Announcer::Tell);
  waiting_ << sentence;
}

void Announcer::Tell() {
  if (waiting_.isEmpty()) return;
  setAccessibleName(waiting_.join(QLatin1Char(' ')));
  waiting_.clear();
  // A notification coming into view is what a screen reader speaks, wherever the focus is.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace deedhold::ui
