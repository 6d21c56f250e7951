#pragma once

#include <QByteArray>
#include <QString>

namespace deedhold::saves {

// File names on this system are bytes, and not every name is valid UTF-8. A name's bytes
// that are no UTF-8 each stand in the QString as a lone surrogate U+DC80..U+DCFF, so that
// such a file can be listed, opened, written and deleted under the name it has.
QString PathFromNative(const QByteArray& bytes);
QByteArray NativePath(const QString& path);

}  // namespace deedhold::saves
