#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <string>

namespace deedhold::saves {

// Reads the values of a saved game with their kinds and ranges checked. The first value
// that is missing or wrong is remembered, by its place in the file ("players/2/cash"), and
// every later read returns a harmless default, so a loader reads on without branching and
// looks at Problem() once at the end. Nothing read is trusted before that.
class JsonFields {
 public:
  bool Ok() const { return problem_.empty(); }
  // The first wrong value and what it should have been, as the message's detail.
  const std::string& Problem() const { return problem_; }

  // A whole number from `low` to `high`; `low` when it is not.
  long long Number(const QJsonObject& record, const QString& key, const QString& where, long long low, long long high);
  bool Flag(const QJsonObject& record, const QString& key, const QString& where);
  // A text; `printable` refuses control characters (names are shown on one line).
  std::string Text(const QJsonObject& record, const QString& key, const QString& where, bool printable);
  QJsonArray List(const QJsonObject& record, const QString& key, const QString& where);
  QJsonObject Record(const QJsonObject& record, const QString& key, const QString& where);
  // Entry `index` of a list as a record, a number or a text.
  QJsonObject RecordAt(const QJsonArray& list, qsizetype index, const QString& where);
  long long NumberAt(const QJsonArray& list, qsizetype index, const QString& where, long long low, long long high);
  std::string TextAt(const QJsonArray& list, qsizetype index, const QString& where, bool printable);
  // A whole number written in decimal digits inside a text, such as a move's record.
  long long NumberIn(const QString& text, const QString& where, long long low, long long high);
  // Records a problem found by the loader itself rather than by a read.
  void Fail(const std::string& problem);

 private:
  void Wrong(const QString& where, const std::string& expected);
  long long CheckNumber(const QJsonValue& value, const QString& where, long long low, long long high);
  std::string CheckText(const QJsonValue& value, const QString& where, bool printable);

  std::string problem_;
};

// The place of `key` inside `where`: "players/2" and "cash" give "players/2/cash".
QString Inside(const QString& where, const QString& key);
QString Inside(const QString& where, qsizetype index);

}  // namespace deedhold::saves
