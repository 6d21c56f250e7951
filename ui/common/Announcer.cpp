#include "ui/common/Announcer.h"

#include <QAccessible>
#include <QTimer>

#include "ui/common/AccessibleRoles.h"

namespace deedhold::ui {

Announcer* Announcer::Of(QWidget* mainWindow) {
  auto* existing = mainWindow->findChild<Announcer*>();
  return existing != nullptr ? existing : new Announcer(mainWindow);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  InstallAccessibleRoles();
  setObjectName(QStringLiteral("announcer"));
  // Heard, never seen: no size. It shows from its first news on, so that a screen reader
  // finds it among its window's controls and speaks it without the window around it.
  setGeometry(0, 0, 0, 0);
  hide();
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
  if (isHidden()) {
    show();  // tells of its coming into view itself
    return;
  }
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace deedhold::ui

#include "moc_Announcer.cpp"
