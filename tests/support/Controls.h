#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace deedhold::testing {

// The control of `parent` with objectName `name`; a missing one stops the test run, since
// every later check on it would be meaningless.
template <class T = QWidget>
T* Child(const QObject& parent, const QString& name) {
  T* child = parent.findChild<T*>(name);
  if (child == nullptr) qFatal("no control named %s", qPrintable(name));
  return child;
}

}  // namespace deedhold::testing
