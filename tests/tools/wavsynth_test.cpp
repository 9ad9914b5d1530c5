/*
 * Writes the sound set once into a temporary folder shared by every WrittenSounds test, then reads
 * it back to check it. The checks cover the file list, the lengths that WavDuration reports, the
 * header fields, the sample levels, that no two files carry the same audio, and that the separate
 * tool writes identical bytes. A small parser of its own reads each file, so a writer that
 * misreads its own layout cannot pass by agreeing with itself. Two further tests run without the
 * shared folder: a missing argument, and an output folder that cannot be made.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/sound_player.h"
#include "write_sounds.h"

namespace quillory::wavsynth {
namespace {

// Inclusive bounds, in milliseconds, on the length that WavDuration must report for the named
// file.
struct ExpectedSound {
  const char* name;
  int minMs;
  int maxMs;
};

// Effect sounds are waited for on every card, so they must stay brief; action sounds are steps
// of their own.
const ExpectedSound kExpected[] = {
    {"EF01.WAV", 60, 100},   {"EF02.WAV", 120, 180},  {"EF03.WAV", 80, 120},   {"SD01.WAV", 500, 3000},
    {"SD02.WAV", 500, 3000}, {"SD03.WAV", 500, 3000}, {"SD04.WAV", 500, 3000}, {"SD05.WAV", 500, 3000},
    {"SD06.WAV", 500, 3000}, {"SD07.WAV", 500, 3000}, {"SD08.WAV", 500, 3000}, {"SD09.WAV", 500, 3000},
    {"SD10.WAV", 500, 3000},
};

// Read independently of the writer: the canonical 44-byte layout every simple player expects.
struct ParsedWav {
  quint32 riffSize;
  quint16 format;
  quint16 channels;
  quint32 sampleRate;
  quint32 byteRate;
  quint16 blockAlign;
  quint16 bits;
  quint32 dataSize;
  std::vector<qint16> samples;
};

// Accepts only a file of at least 44 bytes with RIFF at 0, "WAVEfmt " at 8, "data" at 36 and a fmt
// chunk size of 16, so any extra chunk or longer fmt block fails to parse.
std::optional<ParsedWav> Parse(const QByteArray& bytes) {
  if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt " || bytes.mid(36, 4) != "data") {
    return std::nullopt;
  }
  const char* raw = bytes.constData();
  ParsedWav wav{
      qFromLittleEndian<quint32>(raw + 4),  qFromLittleEndian<quint16>(raw + 20), qFromLittleEndian<quint16>(raw + 22),
      qFromLittleEndian<quint32>(raw + 24), qFromLittleEndian<quint32>(raw + 28), qFromLittleEndian<quint16>(raw + 32),
      qFromLittleEndian<quint16>(raw + 34), qFromLittleEndian<quint32>(raw + 40), {}};
  if (qFromLittleEndian<quint32>(raw + 16) != 16) return std::nullopt;
  // Everything after the header is read as little-endian 16-bit samples; "offset + 1" drops an odd
  // trailing byte instead of reading past the end.
  for (qsizetype offset = 44; offset + 1 < bytes.size(); offset += 2) {
    wav.samples.push_back(qFromLittleEndian<qint16>(raw + offset));
  }
  return wav;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // A file that cannot be opened yields an empty array, which Parse then rejects as shorter than
  // 44 bytes.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Written(const QTemporaryDir& dir, const char* name) {
  return dir.filePath(QStringLiteral("WAV/") + QLatin1String(name));
}

class WrittenSounds : public ::testing::Test {
 protected:
  // Held on the heap so one write serves every test in the suite; deleting the QTemporaryDir in
  // TearDownTestSuite removes the folder.
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    QString error;
    ASSERT_TRUE(WriteSounds(dir_->path(), error)) << error.toStdString();
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static ParsedWav Load(const char* name) {
    const std::optional<ParsedWav> wav = Parse(ReadAll(Written(*dir_, name)));
    // A parse failure is recorded without stopping the test, and the zeroed ParsedWav that comes
    // back has no samples, so later checks fail instead of crashing.
    EXPECT_TRUE(wav) << name;
    return wav.value_or(ParsedWav{});
  }

  static QTemporaryDir* dir_;
};

QTemporaryDir* WrittenSounds::dir_ = nullptr;

TEST_F(WrittenSounds, EveryFileIsThereWithItsLengthAsTheProgramReadsIt) {
  QStringList names;
  for (const ExpectedSound& expected : kExpected) {
    SCOPED_TRACE(expected.name);
    names << QLatin1String(expected.name);
    const auto length = WavDuration(Written(*dir_, expected.name));
    ASSERT_TRUE(length);
    EXPECT_GE(length->count(), expected.minMs);
    EXPECT_LE(length->count(), expected.maxMs);
  }
  // Compared as ordered lists, so this requires exactly the kExpected files, listed in kExpected's
  // order, with nothing extra in the folder.
  EXPECT_EQ(QDir(dir_->filePath(QStringLiteral("WAV"))).entryList(QDir::Files), names);
}

TEST_F(WrittenSounds, HeadersDescribeSmallSixteenBitMonoPcm) {
  for (const ExpectedSound& expected : kExpected) {
    SCOPED_TRACE(expected.name);
    const qint64 fileSize = QFileInfo(Written(*dir_, expected.name)).size();
    const ParsedWav wav = Load(expected.name);
    // The RIFF size excludes its own 8-byte id and size field, and the data size is everything
    // after the 44-byte header, so no chunk can sit between the header and the samples.
    EXPECT_EQ(wav.riffSize, fileSize - 8);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
    // Mono 16-bit audio uses 2 bytes per frame: at 22050 Hz that is 44100 bytes a second.
    EXPECT_EQ(wav.byteRate, wav.sampleRate * 2);
    EXPECT_EQ(wav.blockAlign, 2);
    EXPECT_EQ(wav.dataSize, fileSize - 44);
    EXPECT_LE(fileSize, 300 * 1024);
  }
}

TEST_F(WrittenSounds, SoundsAreAudibleWellBelowFullScaleAndStartAndEndSilently) {
  for (const ExpectedSound& expected : kExpected) {
    SCOPED_TRACE(expected.name);
    const ParsedWav wav = Load(expected.name);
    ASSERT_GT(wav.samples.size(), 2u);
    int peak = 0;
    for (const qint16 sample : wav.samples) peak = std::max(peak, std::abs(int(sample)));
    // The peak must lie between 6553 (a fifth of 32767) and 26213 (80% of it).
    EXPECT_GE(peak, 32767 / 5);
    EXPECT_LE(peak, 32767 * 8 / 10);
    // A sound cut off mid-wave clicks.
    EXPECT_LE(std::abs(int(wav.samples.front())), 100);
    EXPECT_LE(std::abs(int(wav.samples.back())), 100);
  }
}

TEST_F(WrittenSounds, EverySoundIsItsOwn) {
  QSet<QByteArray> contents;
  // Only the bytes after the header are compared, so two files with the same audio but different
  // headers still count as duplicates.
  for (const ExpectedSound& expected : kExpected) contents.insert(ReadAll(Written(*dir_, expected.name)).mid(44));
  EXPECT_EQ(contents.size(), qsizetype(std::size(kExpected)));
}

TEST_F(WrittenSounds, TheToolWritesTheSameBytesOnEveryRun) {
  QTemporaryDir again;
  QProcess tool;
  // Runs the built tool as a separate process into a second folder and compares every file byte
  // for byte with the in-process output; each wait gives up after 60 seconds.
  tool.start(QStringLiteral(WAVSYNTH_BINARY), {again.path()});
  ASSERT_TRUE(tool.waitForFinished(60000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  for (const ExpectedSound& expected : kExpected) {
    SCOPED_TRACE(expected.name);
    const QByteArray bytes = ReadAll(Written(again, expected.name));
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes == ReadAll(Written(*dir_, expected.name)));
  }
}

TEST(WavSynthTool, RefusesAMissingOutputFolderArgument) {
  QProcess tool;
  tool.start(QStringLiteral(WAVSYNTH_BINARY), {});
  ASSERT_TRUE(tool.waitForFinished(60000));
  EXPECT_NE(tool.exitCode(), 0);
  EXPECT_TRUE(tool.readAllStandardError().contains("usage"));
}

TEST(WriteSounds, AnOutputFolderThatCannotBeMadeIsReported) {
  QTemporaryDir dir;
  // A plain file named OUT takes the output path, so the WAV folder cannot be created under it,
  // and the error text has to name that folder.
  const QString blocker = dir.filePath(QStringLiteral("OUT"));
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  QString error;
  EXPECT_FALSE(WriteSounds(blocker, error));
  EXPECT_TRUE(error.contains(QStringLiteral("WAV"))) << error.toStdString();
}

}  // namespace
}  // namespace quillory::wavsynth
