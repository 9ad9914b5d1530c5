/*
 * Builds a complete mono 16-bit PCM WAV file in memory: a 44-byte header with RIFF, fmt and data
 * chunks, then the samples. Every multi-byte field goes through the two little-endian helpers.
 */
#include "wav_file.h"

#include <QtEndian>

namespace quillory::wavsynth {
namespace {

void AppendU32(QByteArray& bytes, quint32 value) {
  char raw[4];
  qToLittleEndian(value, raw);
  bytes.append(raw, 4);
}

void AppendU16(QByteArray& bytes, quint16 value) {
  char raw[2];
  qToLittleEndian(value, raw);
  bytes.append(raw, 2);
}

}  // namespace

QByteArray EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr quint16 kChannels = 1;
  constexpr quint16 kBits = 16;
  constexpr quint16 kBlockAlign = kChannels * kBits / 8;
  const quint32 dataSize = quint32(samples.size()) * kBlockAlign;

  QByteArray bytes;
  bytes.reserve(int(44 + dataSize));
  bytes.append("RIFF", 4);
  // The RIFF size counts everything after its own 8 bytes; for 100 samples it is 4 + 24 + 208 =
  // 236, and the file is 244 bytes.
  AppendU32(bytes, 4 + (8 + 16) + (8 + dataSize));
  bytes.append("WAVE", 4);

  bytes.append("fmt ", 4);
  AppendU32(bytes, 16);
  AppendU16(bytes, 1);  // PCM
  AppendU16(bytes, kChannels);
  AppendU32(bytes, quint32(sampleRate));
  AppendU32(bytes, quint32(sampleRate) * kBlockAlign);
  AppendU16(bytes, kBlockAlign);
  AppendU16(bytes, kBits);

  bytes.append("data", 4);
  AppendU32(bytes, dataSize);
  // The cast keeps each sample's bit pattern, so negative values are written as two's complement.
  for (const std::int16_t sample : samples) AppendU16(bytes, quint16(sample));
  return bytes;
}

}  // namespace quillory::wavsynth
