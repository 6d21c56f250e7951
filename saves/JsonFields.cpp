/*
 * Reads JSON values for a loader with their kind and range checked, naming each by its
 * slash-separated place in the file. The first failure is kept in problem_, and every failing read
 * returns a fixed default (low, false, an empty text, list or record), so the loader calls on and
 * looks at Ok() once at the end. Reads by key build their place with Inside, and reads by index
 * number the entries from 1. Both kinds pass the value to CheckNumber or CheckText.
 */
#include "saves/JsonFields.h"

#include <algorithm>
#include <cmath>

#include "engine/Texts.h"

namespace deedhold::saves {

// An empty `where` is the top level, so a key there is named alone: "" and "version" give
// "version".
QString Inside(const QString& where, const QString& key) {
  return where.isEmpty() ? key : where + QLatin1Char('/') + key;
}

// Entries are named from 1: index 0 inside "moves" gives "moves/1".
QString Inside(const QString& where, qsizetype index) { return Inside(where, QString::number(index + 1)); }

void JsonFields::Fail(const std::string& problem) {
  // Only the first problem is kept; any later one is dropped.
  if (problem_.empty()) problem_ = problem;
}

void JsonFields::Wrong(const QString& where, const std::string& expected) {
  Fail(texts::BadSaveValue(where.toStdString(), expected));
}

long long JsonFields::CheckNumber(const QJsonValue& value, const QString& where, long long low, long long high) {
  // JSON numbers are doubles: a whole number within the range is exact, anything else is refused.
  const double number = value.toDouble(std::nan(""));
  // The NaN default catches a missing key. 2.5 fails the floor test and the string "3" fails
  // isDouble, while 12 with a range of 0..12 passes and comes back as 12.
  if (!value.isDouble() || std::isnan(number) || number != std::floor(number) || number < static_cast<double>(low) ||
      number > static_cast<double>(high)) {
    Wrong(where, texts::NumberFromTo(low, high));
    // `low` lies in the range, so a caller may index with the result even after a failure.
    return low;
  }
  return static_cast<long long>(number);
}

long long JsonFields::Number(const QJsonObject& record, const QString& key, const QString& where, long long low,
                             long long high) {
  return CheckNumber(record.value(key), Inside(where, key), low, high);
}

bool JsonFields::Flag(const QJsonObject& record, const QString& key, const QString& where) {
  const QJsonValue value = record.value(key);
  if (!value.isBool()) Wrong(Inside(where, key), texts::kTrueOrFalse);
  // A value of the wrong kind reads as false.
  return value.toBool(false);
}

std::string JsonFields::CheckText(const QJsonValue& value, const QString& where, bool printable) {
  if (!value.isString()) {
    Wrong(where, texts::kText);
    return {};
  }
  std::string text = value.toString().toStdString();
  // The text must come back from texts::Printable unchanged; any change refuses it.
  if (printable && texts::Printable(text) != text) {
    Wrong(where, texts::kPrintableText);
    return {};
  }
  return text;
}

std::string JsonFields::Text(const QJsonObject& record, const QString& key, const QString& where, bool printable) {
  return CheckText(record.value(key), Inside(where, key), printable);
}

QJsonArray JsonFields::List(const QJsonObject& record, const QString& key, const QString& where) {
  const QJsonValue value = record.value(key);
  // The empty array that toArray gives for a wrong kind lets a caller's loop run zero times.
  if (!value.isArray()) Wrong(Inside(where, key), texts::kList);
  return value.toArray();
}

QJsonObject JsonFields::Record(const QJsonObject& record, const QString& key, const QString& where) {
  const QJsonValue value = record.value(key);
  if (!value.isObject()) Wrong(Inside(where, key), texts::kRecord);
  return value.toObject();
}

QJsonObject JsonFields::RecordAt(const QJsonArray& list, qsizetype index, const QString& where) {
  const QJsonValue value = list.at(index);
  if (!value.isObject()) Wrong(Inside(where, index), texts::kRecord);
  return value.toObject();
}

long long JsonFields::NumberAt(const QJsonArray& list, qsizetype index, const QString& where, long long low,
                               long long high) {
  return CheckNumber(list.at(index), Inside(where, index), low, high);
}

std::string JsonFields::TextAt(const QJsonArray& list, qsizetype index, const QString& where, bool printable) {
  return CheckText(list.at(index), Inside(where, index), printable);
}

long long JsonFields::NumberIn(const QString& text, const QString& where, long long low, long long high) {
  // Digits alone, with a sign for a negative number: no spaces, no exponent, no fraction.
  const QStringView digits = text.startsWith(QLatin1Char('-')) ? QStringView(text).mid(1) : QStringView(text);
  // At most 18 digits keep toLongLong exact, because 999999999999999999 lies below the long long
  // limit of about 9.22e18. "-" alone and "+5" are refused, and "007" reads as 7.
  const bool wellFormed = !digits.isEmpty() && digits.size() <= 18 &&
                          std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  const long long number = wellFormed ? text.toLongLong() : 0;
  if (!wellFormed || number < low || number > high) {
    Wrong(where, texts::NumberFromTo(low, high));
    return low;
  }
  return number;
}

}  // namespace deedhold::saves
