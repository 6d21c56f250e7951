#pragma once

#include <QString>
#include <QTextDocument>
#include <QWidget>

// Texts that may hold a player's name or a path, made safe for widgets that would otherwise
// read markup or access keys in them: a name such as "<b>Bo & Al</b>" shows as typed.
namespace deedhold::ui {

// A tool tip shows rich text whenever the text looks like markup; escaping and wrapping it
// as rich text makes every name show literally, "&" included.
inline QString PlainToolTip(const QString& text) { return Qt::convertFromPlainText(text); }

// The tool tip as above; assistive technology, which would otherwise read the tool tip's
// markup, gets the text itself.
inline void SetPlainToolTip(QWidget* widget, const QString& text) {
  widget->setToolTip(PlainToolTip(text));
  widget->setAccessibleDescription(text);
}

// Frame titles, buttons and check boxes read "&" as an access key.
inline QString NoAccessKeys(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace deedhold::ui
