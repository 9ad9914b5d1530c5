#include "platform/sound_player.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "platform/text_files.h"

namespace quillory {
namespace {

constexpr qint64 kChunkHeaderSize = 8;
constexpr qint64 kFmtMinimumSize = 16;  // PCM's fields; longer fmt chunks only add to them

bool IsChunkId(const QByteArray& id) {
  if (id.size() != 4) return false;
  for (const char c : id) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

QByteArray ReadAt(QFile& file, qint64 offset, qint64 length) {
  if (!file.seek(offset)) return {};
  return file.read(length);
}

}  // namespace

bool IsPlayableSoundFile(const QString& path) { return IsReadableMediaFile(path); }

std::optional<std::chrono::milliseconds> WavDuration(const QString& path) {
  if (!IsReadableMediaFile(path)) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const qint64 fileSize = file.size();

  const QByteArray riff = ReadAt(file, 0, 12);
  if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return std::nullopt;

  std::optional<quint32> byteRate;
  std::optional<quint32> dataSize;
  qint64 offset = 12;
  while (offset + kChunkHeaderSize <= fileSize && !(byteRate && dataSize)) {
    const QByteArray header = ReadAt(file, offset, kChunkHeaderSize);
    if (header.size() < kChunkHeaderSize) return std::nullopt;
    const QByteArray id = header.left(4);
    // Whatever follows the last readable chunk (junk a tool appended) ends the walk.
    if (!IsChunkId(id)) break;
    const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
    const qint64 body = offset + kChunkHeaderSize;

    if (id == "fmt ") {
      if (size < kFmtMinimumSize) return std::nullopt;
      const QByteArray fmt = ReadAt(file, body, kFmtMinimumSize);
      if (fmt.size() < kFmtMinimumSize) return std::nullopt;
      const quint32 sampleRate = qFromLittleEndian<quint32>(fmt.constData() + 4);
      const quint32 bytesPerSecond = qFromLittleEndian<quint32>(fmt.constData() + 8);
      const quint16 blockAlign = qFromLittleEndian<quint16>(fmt.constData() + 12);
      // Some writers leave the byte rate 0; for PCM it follows from the other two.
      const quint64 rate = bytesPerSecond != 0 ? bytesPerSecond : quint64(sampleRate) * blockAlign;
      if (rate == 0 || rate > 0xFFFFFFFFu) return std::nullopt;
      byteRate = quint32(rate);
    } else if (id == "data") {
      if (body + qint64(size) > fileSize) return std::nullopt;
      dataSize = size;
    }

    // Chunks are padded to even length, but not every writer adds the pad byte: skip it only
    // where a chunk header follows it.
    qint64 next = body + qint64(size);
    if (size % 2 == 1 && next + 1 + kChunkHeaderSize <= fileSize &&
        (IsChunkId(ReadAt(file, next + 1, 4)) || !IsChunkId(ReadAt(file, next, 4)))) {
      ++next;
    }
    offset = next;
  }
  if (!byteRate || !dataSize) return std::nullopt;

  const quint64 scaled = quint64(*dataSize) * 1000;
  return std::chrono::milliseconds((scaled + *byteRate - 1) / *byteRate);
}

}  // namespace quillory
