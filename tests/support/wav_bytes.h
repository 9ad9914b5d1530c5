#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace quillory::testing {

// An 8-bit mono 8000 Hz WAV of the given length.
inline QByteArray Wav(int lengthMs) {
  const quint32 dataBytes = quint32(lengthMs * 8);
  QByteArray bytes(44, '\0');
  char* p = bytes.data();
  memcpy(p, "RIFF", 4);
  qToLittleEndian<quint32>(36 + dataBytes, p + 4);
  memcpy(p + 8, "WAVEfmt ", 8);
  qToLittleEndian<quint32>(16, p + 16);
  qToLittleEndian<quint16>(1, p + 20);     // PCM
  qToLittleEndian<quint16>(1, p + 22);     // mono
  qToLittleEndian<quint32>(8000, p + 24);  // samples per second
  qToLittleEndian<quint32>(8000, p + 28);  // bytes per second
  qToLittleEndian<quint16>(1, p + 32);     // block align
  qToLittleEndian<quint16>(8, p + 34);     // bits
  memcpy(p + 36, "data", 4);
  qToLittleEndian<quint32>(dataBytes, p + 40);
  return bytes + QByteArray(int(dataBytes), '\x80');
}

}  // namespace quillory::testing
