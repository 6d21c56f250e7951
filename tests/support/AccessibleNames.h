#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace deedhold::testing {

// Roles that only hold or frame other controls, or are standard parts of one (a list's
// scroll bar) that a screen reader names by their role.
inline bool IsContainerRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::LayeredPane:
    case QAccessible::Grouping:
    case QAccessible::MenuBar:
    case QAccessible::ScrollBar:
    case QAccessible::Border:
    case QAccessible::Separator:
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::PageTabList:
      return true;
    default:
      return false;
  }
}

// Every shown control in the accessibility tree of `window` that a screen reader could not
// name, each as its role and objectName ("Graphic imgBoard").
inline QStringList NamelessControls(QWidget* window) {
  QStringList nameless;
  const auto walk = [&nameless](const auto& self, QAccessibleInterface* node) -> void {
    if (node == nullptr || node->state().invisible) return;
    if (!IsContainerRole(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
      const QObject* object = node->object();
      nameless << QStringLiteral("%1 %2").arg(node->role()).arg(object ? object->objectName() : QStringLiteral("?"));
    }
    for (int i = 0; i < node->childCount(); ++i) self(self, node->child(i));
  };
  walk(walk, QAccessible::queryAccessibleInterface(window));
  return nameless;
}

// Every shown control of `window` whose description reaches assistive technology as markup
// (a tool tip's HTML) or with no-break spaces, each as its objectName and description.
inline QStringList MarkedUpDescriptions(QWidget* window) {
  QStringList marked;
  const auto walk = [&marked](const auto& self, QAccessibleInterface* node) -> void {
    if (node == nullptr || node->state().invisible) return;
    const QString description = node->text(QAccessible::Description);
    if (description.contains(QLatin1Char('<')) || description.contains(QChar(0x00A0))) {
      const QObject* object = node->object();
      marked << QStringLiteral("%1: %2").arg(object ? object->objectName() : QStringLiteral("?"), description);
    }
    for (int i = 0; i < node->childCount(); ++i) self(self, node->child(i));
  };
  walk(walk, QAccessible::queryAccessibleInterface(window));
  return marked;
}

}  // namespace deedhold::testing
