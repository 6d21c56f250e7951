#pragma once

#include <QString>
#include <string>

namespace deedhold::ui {

// An engine text as a Qt widget shows it: the engine separates lines with "\r\n", the
// widgets expect a bare "\n" and would otherwise show a stray carriage return.
inline QString ShownText(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace deedhold::ui
