#pragma once

#include <QString>

namespace deedhold::ui {

// The objectName of member `index` of an indexed group of controls, such as "shpPos_12".
inline QString Indexed(const char* name, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

}  // namespace deedhold::ui
