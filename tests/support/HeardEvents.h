#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace deedhold::testing {

// What assistive technology receives while it lives: every accessibility event, in place of
// the platform's screen-reader bridge. One recorder at a time.
class HeardEvents {
 public:
  struct Event {
    QAccessible::Event type;
    QPointer<QObject> object;
    int child;
    QString name;  // of the object, or of its row for a row's event
    QAccessible::Role role;
  };

  HeardEvents() {
    // Widgets tell the accessibility layer nothing until a screen reader has switched it on,
    // which on the offscreen platform none ever does: the recorder does it, as a reader's
    // bridge would.
    QPlatformAccessibility* layer = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (layer == nullptr) qFatal("this platform has no accessibility layer");
    layer->setActive(true);
    QCoreApplication::processEvents();  // news told before the recording began stays out of it
    current_ = this;
    previous_ = QAccessible::installUpdateHandler(&Record);
  }
  ~HeardEvents() {
    QAccessible::installUpdateHandler(previous_);
    current_ = nullptr;
  }
  HeardEvents(const HeardEvents&) = delete;
  HeardEvents& operator=(const HeardEvents&) = delete;

  // The news the game told, in order: the names of the notifications that came into view.
  QStringList Announcements() const {
    QStringList told;
    for (const Event& event : events) {
      if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) told << event.name;
    }
    return told;
  }

  // The events of `type` that `object` (or one of its rows) sent.
  QList<Event> Of(const QObject* object, QAccessible::Event type) const {
    QList<Event> found;
    for (const Event& event : events) {
      if (event.object == object && event.type == type) found << event;
    }
    return found;
  }

  QList<Event> events;

 private:
  static void Record(QAccessibleEvent* event) {
    Event heard{event->type(), event->object(), event->child(), {}, QAccessible::NoRole};
    // Only events a screen reader reads from are asked for their object: asking during a
    // widget's construction or destruction could read it half made.
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::Focus) {
      if (QAccessibleInterface* iface = event->accessibleInterface()) {
        heard.name = iface->text(QAccessible::Name);
        heard.role = iface->role();
      }
    }
    current_->events << heard;
  }

  inline static HeardEvents* current_ = nullptr;
  QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace deedhold::testing
