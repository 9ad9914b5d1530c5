/*
 * Tests WavDuration, which reads a WAV file's header and returns its length in milliseconds,
 * rounded up. It returns nullopt when the file is missing, is not a RIFF WAVE file, is cut short,
 * or lacks a usable fmt or data chunk. The helpers build files byte by byte. U16 and U32 write
 * little-endian integers. Chunk frames a body with its id and size. Fmt builds a PCM fmt chunk
 * from a Format, Data fills a data chunk, and Riff wraps chunks in the RIFF header. Each case is
 * written to its own file and read back.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include <optional>

#include "platform/sound_player.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using std::chrono::milliseconds;
using testing::TempAppDir;

// Four bytes, least significant first, as every RIFF size and rate is stored.
QByteArray U32(quint32 value) {
  QByteArray bytes(4, '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

QByteArray U16(quint16 value) {
  QByteArray bytes(2, '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

// A chunk with its pad byte after an odd body, unless a careless writer left it out.
QByteArray Chunk(const char* id, const QByteArray& body, bool padded = true) {
  // A chunk is a four-byte id, a little-endian body size and the body; the size leaves out the pad
  // byte.
  QByteArray chunk = QByteArray(id) + U32(quint32(body.size())) + body;
  if (padded && body.size() % 2 == 1) chunk += '\0';
  return chunk;
}

struct Format {
  quint16 channels;
  quint32 sampleRate;
  quint16 bits;
  // When true, the byte rate is written as 0, so the reader has to work out the rate from the
  // sample rate and block alignment.
  bool zeroByteRate = false;
  int extraBytes = 0;  // the cbSize tail of a longer fmt chunk
};

QByteArray Fmt(const Format& format) {
  // Bytes per frame: 2 channels of 16 bits give 4 for kStereo16, and 1 channel of 8 bits gives 1
  // for kMono8.
  const quint16 blockAlign = quint16(format.channels * format.bits / 8);
  // Format tag 1 marks PCM; the byte rate is sampleRate times blockAlign, 176400 for kStereo16,
  // unless it is set to 0.
  QByteArray body = U16(1) + U16(format.channels) + U32(format.sampleRate) +
                    U32(format.zeroByteRate ? 0 : format.sampleRate * blockAlign) + U16(blockAlign) + U16(format.bits);
  // extraBytes counts the two-byte cbSize field, set to 0, plus zero padding; 22 gives a 38-byte
  // body instead of 16.
  if (format.extraBytes > 0) body += U16(0) + QByteArray(format.extraBytes - 2, '\0');
  return Chunk("fmt ", body);
}

QByteArray Data(int bytes, bool padded = true) { return Chunk("data", QByteArray(bytes, '\x80'), padded); }

// The RIFF size counts the "WAVE" tag and all chunks after it, so it is 4 more than the chunks.
QByteArray Riff(const QByteArray& chunks) { return "RIFF" + U32(quint32(4 + chunks.size())) + "WAVE" + chunks; }

const Format kMono8{1, 8000, 8};
const Format kStereo16{2, 44100, 16};

struct WavCase {
  const char* what;
  QByteArray bytes;
  std::optional<milliseconds> length;
};

// Lengths are data bytes over byte rate: 12001 bytes at 8000 bytes per second is 1500.125 ms,
// rounded up to 1501, and 17644 bytes at 176400 is 100.02 ms, giving 101.
TEST(WavDuration, ReadsTheLengthFromTheHeaderRoundedUpToWholeMilliseconds) {
  // An odd-sized LIST chunk, written with its pad byte.
  const QByteArray list = Chunk("LIST", "INFO" + Chunk("ISFT", "Quill", false));
  // The unpadded five-byte LIST body must not hide the data chunk after it. A zero byte rate is
  // worked out from the format, giving 1000 ms for 176400 bytes. A data chunk whose bytes are cut
  // off gives no length. A sample rate and byte rate both 0 leave nothing to divide by.
  const WavCase cases[] = {
      {"8-bit mono 8000 Hz, one second", Riff(Fmt(kMono8) + Data(8000)), milliseconds(1000)},
      {"8-bit mono, odd length rounds up", Riff(Fmt(kMono8) + Data(12001)), milliseconds(1501)},
      {"16-bit stereo 44100 Hz", Riff(Fmt(kStereo16) + Data(17640)), milliseconds(100)},
      {"16-bit stereo, one frame more", Riff(Fmt(kStereo16) + Data(17644)), milliseconds(101)},
      {"LIST chunk before data", Riff(Fmt(kStereo16) + list + Data(176400)), milliseconds(1000)},
      {"odd chunk without its pad byte", Riff(Fmt(kMono8) + Chunk("LIST", "INFOx", false) + Data(4000)),
       milliseconds(500)},
      {"data before fmt", Riff(Data(16000) + Fmt(kMono8)), milliseconds(2000)},
      {"longer fmt chunk", Riff(Fmt({1, 8000, 8, false, 22}) + Data(800)), milliseconds(100)},
      {"byte rate left 0", Riff(Fmt({2, 44100, 16, true}) + Data(176400)), milliseconds(1000)},
      {"no samples", Riff(Fmt(kMono8) + Data(0)), milliseconds(0)},
      {"junk after the chunks", Riff(Fmt(kMono8) + Data(800)) + "\x01\x02\x03\x04\x05\x06\x07\x08\x09",
       milliseconds(100)},
      {"empty", QByteArray(), std::nullopt},
      {"not RIFF", QByteArray("This is a text file, not a sound at all."), std::nullopt},
      {"RIFF but not WAVE", "RIFF" + U32(16) + "AVI " + Chunk("data", QByteArray(8, 'x')), std::nullopt},
      {"cut inside the RIFF header", QByteArray("RIFF\x10\0\0\0WA", 10), std::nullopt},
      {"cut inside the fmt chunk", Riff(Fmt(kMono8)).left(30), std::nullopt},
      {"cut inside the samples", Riff(Fmt(kMono8) + Data(8000)).left(1000), std::nullopt},
      {"no data chunk", Riff(Fmt(kMono8)), std::nullopt},
      {"no fmt chunk", Riff(Data(800)), std::nullopt},
      {"fmt chunk too short", Riff(Chunk("fmt ", U16(1) + U16(1)) + Data(800)), std::nullopt},
      {"no rate at all", Riff(Fmt({1, 0, 8, true}) + Data(800)), std::nullopt},
  };
  TempAppDir dir;
  int n = 0;
  for (const WavCase& c : cases) {
    // A counter gives each case its own file name.
    const QString name = QStringLiteral("WAV/CASE%1.WAV").arg(++n);
    dir.writeBytes(name, c.bytes);
    EXPECT_EQ(WavDuration(dir.path(name)), c.length) << c.what;
  }
}

TEST(WavDuration, AMissingFileHasNoLength) {
  TempAppDir dir;
  EXPECT_EQ(WavDuration(dir.path(QStringLiteral("WAV/NONE.WAV"))), std::nullopt);
  // A folder at the path has no length, just like a missing file.
  EXPECT_EQ(WavDuration(dir.path(QStringLiteral("WAV"))), std::nullopt);
}

}  // namespace
}  // namespace quillory
