/*
 * Registers with Qt's accessibility framework a factory that gives two of the program's widget
 * classes their roles. Qt asks the factory for an interface by class name; MakeInterface answers
 * for ClickablePicture with a button that has a press action and for Announcer with a
 * notification, and returns null for every other class. InstallAccessibleRoles installs the
 * factory only once.
 */
#include "ui/common/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QWidget>

namespace deedhold::ui {

namespace {

// A picture that reports clicks: pressed through its clicked() signal.
class AccessiblePictureButton final : public QAccessibleWidget {
 public:
  explicit AccessiblePictureButton(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Button) {}

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    // A disabled picture ignores the press, as a disabled button would; the press invokes the
    // widget's clicked signal by name.
    if (action == pressAction() && widget()->isEnabled()) QMetaObject::invokeMethod(widget(), "clicked");
  }
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (className == QLatin1String("deedhold::ui::ClickablePicture")) return new AccessiblePictureButton(widget);
  if (className == QLatin1String("deedhold::ui::Announcer")) return new QAccessibleWidget(widget, QAccessible::Notification);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  // A static's initializer runs only on the first call, so later calls add no second copy of the
  // factory.
  static const bool installed = [] {
    QAccessible::installFactory(MakeInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace deedhold::ui
