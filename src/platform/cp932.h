#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace quillory {

// Windows code page 932 text, converted the way Windows does so that files made there come back
// byte for byte. The single bytes Windows maps to private code points keep theirs:
// 0x80 <-> U+0080, 0xA0 <-> U+F8F0, 0xFD..0xFF <-> U+F8F1..U+F8F3.
// Any other invalid byte decodes to U+FFFD; characters code page 932 lacks encode to "?".
QString DecodeCp932(QByteArrayView bytes);
QByteArray EncodeCp932(QStringView text);

// The same, but nothing when the converter itself cannot be had (its module failed to load):
// files are then neither read as garbage nor overwritten with it.
std::optional<QString> TryDecodeCp932(QByteArrayView bytes);
std::optional<QByteArray> TryEncodeCp932(QStringView text);

}  // namespace quillory
