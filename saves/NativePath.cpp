/*
 * Converts file names between raw bytes and QString so that any byte string survives the round
 * trip. Valid UTF-8 sequences decode to their characters, and every other byte becomes one unit in
 * U+DC80..U+DCFF. NativePath turns those units back into their bytes and encodes everything else
 * as UTF-8. Sequence decides what counts as valid UTF-8.
 */
#include "saves/NativePath.h"

#include <algorithm>

namespace deedhold::saves {

namespace {

// For example, a stray byte 0xFF is kept as U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;  // + a byte from 0x80 to 0xFF

bool Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when there is none.
int Sequence(const QByteArray& bytes, qsizetype at, char32_t& point) {
  const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t lowest = 0;
  // Bytes below 0x80 always decode on their own, so only bytes 0x80..0xFF are ever escaped.
  if (lead < 0x80) {
    point = lead;
    return 1;
  }
  // Leads C0 and C1 could only start overlong forms, and F5..FF start no sequence, so all of them
  // fall to the final else.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07, lowest = 0x10000;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (int i = 1; i < length; ++i) {
    if (!Continuation(byte(at + i))) return 0;
    // Each continuation byte adds six bits: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9, which is "é".
    point = point << 6 | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and points past Unicode are no UTF-8.
  if (point < lowest || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return 0;
  return length;
}

}  // namespace

QString PathFromNative(const QByteArray& bytes) {
  QString path;
  path.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    char32_t point = 0;
    const int length = Sequence(bytes, at, point);
    if (length == 0) {
      // An invalid byte is escaped on its own, and decoding restarts at the very next byte.
      path.append(QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes.at(at)))));
      ++at;
      continue;
    }
    path.append(QString::fromUcs4(&point, 1));
    at += length;
  }
  return path;
}

QByteArray NativePath(const QString& path) {
  // Sequence refuses surrogates, so a decoded name never holds a unit in this range. Any such unit
  // therefore comes from an escape.
  const bool escaped = std::any_of(path.begin(), path.end(), [](QChar c) {
    return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
  });
  if (!escaped) return path.toUtf8();
  QByteArray bytes;
  bytes.reserve(path.size());
  for (qsizetype at = 0; at < path.size(); ++at) {
    const char16_t unit = path.at(at).unicode();
    if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
      bytes.append(static_cast<char>(unit - kEscapeBase));
      continue;
    }
    // A surrogate pair is encoded together, so that a character beyond U+FFFF becomes one 4-byte
    // sequence.
    const bool pair = QChar::isHighSurrogate(unit) && at + 1 < path.size() && path.at(at + 1).isLowSurrogate();
    bytes.append(path.mid(at, pair ? 2 : 1).toUtf8());
    if (pair) ++at;
  }
  return bytes;
}

}  // namespace deedhold::saves
