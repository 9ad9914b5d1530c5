/*
 * Tests the data tool's journal command: import of history logs into a journal database, list with
 * filters, export, show, stats and error reports. SetUp writes tarot and rune name tables and
 * three history logs into a TempAppDir, and run() puts "journal" before the arguments and "--data
 * <root>" after them, so every command works on that folder. Most tests import first, because
 * list, export, show and stats all work on the journal, not on the logs. The last test starts the
 * tool as its own process, with its output perhaps sent to a file and a limit on file size, to
 * check that a failed write exits with 1 and leaves an older file as it was.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>

#include "datafiles/card_meaning_files.h"
#include "datafiles/log_files.h"
#include "journal/journal_fixture.h"
#include "journal/journal_store.h"
#include "support/temp_app_dir.h"
#include "tool_run.h"

namespace quillory::qdata {
namespace {

using quillory::testing::At;
using quillory::testing::HistoryRecord;
using quillory::testing::Place;
using quillory::testing::Reading;
using quillory::testing::RecordParts;
using quillory::testing::TempAppDir;

// A data folder with card texts and three readings in its history: two tarot, one rune.
class JournalTool : public ::testing::Test {
 protected:
  // The version string is left empty for writing; the card names follow one pattern so a test can
  // search for a single card's name, e.g. タロット30.
  void SetUp() override {
    QString version;
    const DataFileContext files{dir_.appDirectory(), version};
    TarotMeaningTable tarot;
    RuneMeaningTable rune;
    // The tables are indexed from 1 to kTarotCards or kRuneCards inclusive.
    for (int n = 1; n <= kTarotCards; ++n) tarot[size_t(n)].Name = QStringLiteral("タロット%1").arg(n);
    for (int n = 1; n <= kRuneCards; ++n) rune[size_t(n)].Name = QStringLiteral("ルーン%1").arg(n);
    // Card 1 gets a distinct name so that searching by this name finds only the first reading.
    tarot[1].Name = QStringLiteral("魔術師");
    ASSERT_TRUE(WriteTarotMeanings(files, CardTextKind::Name, tarot));
    ASSERT_TRUE(WriteRuneMeanings(files, CardTextKind::Name, rune));
    // kind 0 is tarot and 1 is rune, and orientation 1 is reversed: card 30 exports as 逆位置 and
    // rune 4 shows as "reversed".
    const struct {
      const char* date;
      const char16_t* spread;
      int kind;
      int card;
      int orientation;
    } readings[] = {{"01,Mar,2026 / Sunday 10:00 AM", u"ワンオラクル", 0, 1, 0},
                    {"02,Mar,2026 / Monday 10:00 AM", u"スリーカード", 0, 30, 1},
                    {"03,Apr,2026 / Friday 10:00 PM", u"ルーン一枚", 1, 4, 1}};
    // Each reading goes to its own log, numbered 0 to 2.
    for (int i = 0; i < 3; ++i) {
      RecordParts parts;
      parts.date = QString::fromLatin1(readings[i].date);
      parts.spread = QString::fromUtf16(readings[i].spread);
      parts.kind = readings[i].kind;
      // One place named 答え holds the reading's card and orientation.
      parts.places = {{QStringLiteral("答え"), 0, {readings[i].card, 0, readings[i].orientation, 0}}};
      ASSERT_TRUE(WriteLog(files, i, HistoryRecord(parts)));
    }
  }

  // args is taken by value, so adding the command and the folder leaves the caller's list alone.
  ToolRun run(QStringList args) {
    args.prepend(QStringLiteral("journal"));
    args << QStringLiteral("--data") << dir_.root();
    return RunTool(args);
  }

  // The exit code is only an EXPECT, so a failing list still returns an array, empty when the
  // output is not JSON.
  QJsonArray listJson(const QStringList& filter) {
    const ToolRun list =
        run(QStringList{QStringLiteral("list"), QStringLiteral("--format"), QStringLiteral("json")} + filter);
    EXPECT_EQ(list.code, 0) << list.err.toStdString();
    return QJsonDocument::fromJson(list.out.toUtf8()).array();
  }

  TempAppDir dir_;
};

// The second import finds all three readings already in the journal and adds none, so importing
// the same history twice does not double it.
TEST_F(JournalTool, ImportTakesTheHistoryOnce) {
  const ToolRun first = run({QStringLiteral("import")});
  EXPECT_EQ(first.code, 0) << first.err.toStdString();
  EXPECT_TRUE(first.out.contains(QStringLiteral("3 imported, 0 already in the journal, 0 unreadable")))
      << first.out.toStdString();
  const ToolRun second = run({QStringLiteral("import")});
  EXPECT_EQ(second.code, 0);
  EXPECT_TRUE(second.out.contains(QStringLiteral("0 imported, 3 already in the journal"))) << second.out.toStdString();
  EXPECT_TRUE(QFile::exists(dir_.path(QStringLiteral("DATA/journal.sqlite"))));
}

// The history goes into an empty folder's journal and is then imported back into dir_, and both
// imports must succeed.
TEST_F(JournalTool, ImportFromAnotherFolder) {
  TempAppDir empty;
  ASSERT_EQ(RunTool({QStringLiteral("journal"), QStringLiteral("import"), QStringLiteral("--data"), empty.root(),
                     QStringLiteral("--from"), dir_.root()})
                .code,
            0);
  ASSERT_EQ(run({QStringLiteral("import"), QStringLiteral("--from"), empty.root()}).code, 0);
  const ToolRun list =
      RunTool({QStringLiteral("journal"), QStringLiteral("list"), QStringLiteral("--data"), empty.root()});
  EXPECT_TRUE(list.out.contains(QStringLiteral("3 of 3 readings"))) << list.out.toStdString();
}

TEST_F(JournalTool, ListFiltersAsTheWindowDoes) {
  ASSERT_EQ(run({QStringLiteral("import")}).code, 0);
  const struct {
    QStringList filter;
    // Newest first is Apr 3 (ルーン一枚), Mar 2 (スリーカード), Mar 1 (ワンオラクル).
    QStringList spreads;  // newest first
  } cases[] = {
      {{}, {QStringLiteral("ルーン一枚"), QStringLiteral("スリーカード"), QStringLiteral("ワンオラクル")}},
      {{QStringLiteral("--kind"), QStringLiteral("tarot")},
       {QStringLiteral("スリーカード"), QStringLiteral("ワンオラクル")}},
      {{QStringLiteral("--card"), QStringLiteral("魔術師")}, {QStringLiteral("ワンオラクル")}},
      {{QStringLiteral("--card"), QStringLiteral("4"), QStringLiteral("--kind"), QStringLiteral("rune")},
       {QStringLiteral("ルーン一枚")}},
      {{QStringLiteral("--text"), QStringLiteral("タロット30")}, {QStringLiteral("スリーカード")}},
      {{QStringLiteral("--from"), QStringLiteral("2026-03-02"), QStringLiteral("--to"), QStringLiteral("2026-03-31")},
       {QStringLiteral("スリーカード")}},
      {{QStringLiteral("--spread"), QStringLiteral("ワンオラクル")}, {QStringLiteral("ワンオラクル")}},
      {{QStringLiteral("--tag"), QStringLiteral("none")}, {}},
  };
  for (const auto& c : cases) {
    QStringList spreads;
    for (const QJsonValue& r : listJson(c.filter)) spreads << r.toObject()[QStringLiteral("spreadName")].toString();
    EXPECT_EQ(spreads, c.spreads) << c.filter.join(u' ').toStdString();
  }
  const ToolRun text = run({QStringLiteral("list"), QStringLiteral("--kind"), QStringLiteral("rune")});
  // The plain text listing names the kind and the source, and the place's card by its name.
  EXPECT_TRUE(text.out.contains(QStringLiteral("ルーン一枚  (rune, history)"))) << text.out.toStdString();
  EXPECT_TRUE(text.out.contains(QStringLiteral("ルーン4")));
}

TEST_F(JournalTool, AFloodOfSearchWordsIsCutAndTold) {
  ASSERT_EQ(run({QStringLiteral("import")}).code, 0);
  const struct {
    QString words;
    QStringList spreads;
    bool told;
  } cases[] = {
      {QStringLiteral("魔術師 ").repeated(8000), {QStringLiteral("ワンオラクル")}, false},
      {QStringLiteral("魔術師 ").repeated(8000) + QStringLiteral("a b c d e f g h i j k l m n o p"), {}, true},
      // The seventeenth distinct word is left out, so the reading it would miss is still found.
      {QStringLiteral("魔 術 師 魔術 術師 ワ ン オ ラ ク ル ワン オラ ラク クル オラクル 仕事"),
       {QStringLiteral("ワンオラクル")},
       true},
  };
  for (const auto& c : cases) {
    const ToolRun list = run({QStringLiteral("list"), QStringLiteral("--format"), QStringLiteral("json"),
                              QStringLiteral("--text"), c.words});
    ASSERT_EQ(list.code, 0) << list.err.toStdString();
    QStringList spreads;
    for (const QJsonValue& r : QJsonDocument::fromJson(list.out.toUtf8()).array())
      spreads << r.toObject()[QStringLiteral("spreadName")].toString();
    // Only the last 40 characters of the query go into the failure message.
    EXPECT_EQ(spreads, c.spreads) << c.words.right(40).toStdString();
    EXPECT_EQ(list.err,
              c.told ? QStringLiteral("note: too many search words; searched for the first 16 only\n") : QString())
        << c.words.right(40).toStdString();
  }
}

TEST_F(JournalTool, ExportAndShow) {
  ASSERT_EQ(run({QStringLiteral("import")}).code, 0);
  const QString csv = dir_.path(QStringLiteral("out.csv"));
  const ToolRun exported = run({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("csv"),
                                QStringLiteral("--output"), csv, QStringLiteral("--kind"), QStringLiteral("tarot")});
  EXPECT_EQ(exported.code, 0) << exported.err.toStdString();
  EXPECT_TRUE(exported.out.contains(QStringLiteral("wrote 2 readings")));
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The CSV starts with the UTF-8 byte order mark.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  // Three CR LF line ends with two tarot readings written.
  EXPECT_EQ(bytes.count("\r\n"), 3);
  EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("答え: タロット30（逆位置）")));

  const QJsonArray all = listJson({});
  ASSERT_EQ(all.size(), 3);
  // all[0] is the newest reading, the rune one, which show prints below.
  const QString id = QString::number(all[0].toObject()[QStringLiteral("id")].toInteger());
  const ToolRun json =
      run({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--ids"), id});
  EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).array().size(), 1);
  const ToolRun show = run({QStringLiteral("show"), id});
  EXPECT_EQ(show.code, 0);
  EXPECT_TRUE(show.out.contains(QStringLiteral("spread:   ルーン一枚"))) << show.out.toStdString();
  EXPECT_TRUE(show.out.contains(QStringLiteral("1. 答え: ルーン4 (4) reversed")));
}

TEST_F(JournalTool, StatsAsTextAndJson) {
  ASSERT_EQ(run({QStringLiteral("import")}).code, 0);
  const ToolRun json = run({QStringLiteral("stats"), QStringLiteral("--format"), QStringLiteral("json")});
  ASSERT_EQ(json.code, 0) << json.err.toStdString();
  const QJsonObject s = QJsonDocument::fromJson(json.out.toUtf8()).object();
  // Of the three readings two are tarot; card 30 is the only reversed tarot card and falls in the
  // 剣 group.
  EXPECT_EQ(s[QStringLiteral("readings")].toInt(), 3);
  EXPECT_EQ(s[QStringLiteral("tarot")].toObject()[QStringLiteral("cards")].toInt(), 2);
  EXPECT_EQ(s[QStringLiteral("tarot")].toObject()[QStringLiteral("reversed")].toInt(), 1);
  EXPECT_EQ(s[QStringLiteral("rune")].toObject()[QStringLiteral("reversed")].toInt(), 1);
  EXPECT_EQ(s[QStringLiteral("tarotGroups")].toObject()[QStringLiteral("剣")].toInt(), 1);  // card 30
  // Two months: March and April.
  EXPECT_EQ(s[QStringLiteral("months")].toArray().size(), 2);
  const ToolRun text = run({QStringLiteral("stats"), QStringLiteral("--kind"), QStringLiteral("tarot")});
  EXPECT_TRUE(text.out.contains(QStringLiteral("readings: 2"))) << text.out.toStdString();
  // One of the two tarot readings drew from the major arcana, hence 1 and 50.0%.
  EXPECT_TRUE(text.out.contains(QStringLiteral("大アルカナ: 1 (50.0%)")));
}

TEST_F(JournalTool, BadCommandLinesAndFilesAreTold) {
  const struct {
    QStringList args;
    const char16_t* message;
  } cases[] = {
      {{QStringLiteral("list"), QStringLiteral("--from"), QStringLiteral("yesterday")}, u"YYYY-MM-DD"},
      {{QStringLiteral("list"), QStringLiteral("--kind"), QStringLiteral("cards")}, u"tarot or rune"},
      {{QStringLiteral("list"), QStringLiteral("--card"), QStringLiteral("悪魔王")}, u"no card is named"},
      {{QStringLiteral("list"), QStringLiteral("--bogus"), QStringLiteral("x")}, u"usage:"},
      {{QStringLiteral("export")}, u"usage:"},  // export needs its format
      {{QStringLiteral("show"), QStringLiteral("x")}, u"by its number"},
      {{QStringLiteral("show"), QStringLiteral("42")}, u"ジャーナルを読めませんでした。"},
      {{QStringLiteral("frobnicate")}, u"usage:"},
  };
  for (const auto& c : cases) {
    const ToolRun r = run(c.args);
    EXPECT_EQ(r.code, 1) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf16(c.message))) << r.err.toStdString();
  }
  // 3000 bytes of 'j' stand where the journal database should be, so opening it fails.
  dir_.writeBytes(QStringLiteral("DATA/journal.sqlite"), QByteArray(3000, 'j'));
  const ToolRun broken = run({QStringLiteral("list")});
  EXPECT_EQ(broken.code, 1);
  EXPECT_TRUE(broken.err.contains(QStringLiteral("ジャーナルを開けませんでした。"))) << broken.err.toStdString();
  // The message written to err has no carriage returns.
  EXPECT_FALSE(broken.err.contains(u'\r'));
}

// The tool as a shell runs it: its own process, its output perhaps sent to a file, perhaps with a
// limit on the size of the files it writes.
struct ProcessRun {
  // Stays -1 when the tool does not finish in time or is ended by a signal.
  int code = -1;
  QString out;
  QString err;
};

// An empty stdoutFile leaves the output in a pipe, where it is read into out; with a file set, out
// stays empty.
ProcessRun RunProcess(const QStringList& args, const QString& stdoutFile, rlim_t sizeLimit) {
  QProcess tool;
  if (!stdoutFile.isEmpty()) tool.setStandardOutputFile(stdoutFile);
  // Runs in the child before the tool starts; only the soft file size limit is set, and the hard
  // one is kept from getrlimit. Writing past the soft limit raises SIGXFSZ or fails the write with
  // EFBIG.
  tool.setChildProcessModifier([sizeLimit] {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = sizeLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  tool.start(QStringLiteral(QUILLORY_DATA_TOOL), args);
  ProcessRun run;
  // After a minute without finishing, the run gives up with code -1 and no output.
  if (!tool.waitForFinished(60000)) return run;
  // Killed by a signal (SIGXFSZ) is a failure of its own, not an exit code.
  if (tool.exitStatus() == QProcess::NormalExit) run.code = tool.exitCode();
  run.out = QString::fromUtf8(tool.readAllStandardOutput());
  run.err = QString::fromUtf8(tool.readAllStandardError());
  return run;
}

// lstat does not follow links, so a device replaced by a regular file or a link fails the check.
bool IsCharacterDevice(const char* path) {
  struct stat info {};
  return ::lstat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

// A write that fails is told, ends the tool with 1 and leaves no part of a file: the file that was
// there stays as it was. /proc stands for a folder nobody may create files in, root included.
TEST_F(JournalTool, AFailedWriteIsToldAndLeavesNoPartOfAFile) {
  ASSERT_EQ(run({QStringLiteral("import")}).code, 0);
  {
    // Long enough to pass the size limit below, where the journal itself still opens.
    JournalStore store;
    ASSERT_TRUE(store.open(JournalPath(dir_.appDirectory())));
    JournalReading r =
        Reading(At(2026, 5, 1), QStringLiteral("ワンオラクル"), 0, {Place(1, {}, 1, QStringLiteral("魔術師"))});
    // 40000 copies of 記 are 120000 bytes in UTF-8, well past the 64 KiB limit of the cases below.
    r.notes = QString(40000, QChar(u'記'));
    ASSERT_TRUE(store.addAll({r}));
  }
  QTemporaryDir outDir;
  ASSERT_TRUE(outDir.isValid());
  // An existing export of 11 bytes that a failed overwrite must leave as it was.
  const QString older = outDir.filePath(QStringLiteral("older.csv"));
  QFile olderFile(older);
  ASSERT_TRUE(olderFile.open(QIODevice::WriteOnly) && olderFile.write("old export\n") == 11);
  olderFile.close();
  // Receives the standard output in the limited case; the folder listing below requires that it
  // exists.
  const QString cut = outDir.filePath(QStringLiteral("stdout.csv"));
  // 65536 bytes.
  constexpr rlim_t k64KiB = 64 * 1024;
  const struct {
    QString output;  // --output, none for the standard output
    QString stdoutFile;
    rlim_t sizeLimit;
    QString message;
  } cases[] = {
      {QStringLiteral("/dev/full"), {}, RLIM_INFINITY, QStringLiteral("/dev/full: cannot be written: ")},
      {QStringLiteral("/proc/quillory-export.csv"),
       {},
       RLIM_INFINITY,
       QStringLiteral("ファイルに書き込めませんでした。 [ /proc/quillory-export.csv ] ")},
      {older,
       {},
       k64KiB,
       QStringLiteral("ファイルに書き込めませんでした。 [ %1 ] はファイルの大きさの上限を超えます。").arg(older)},
      {{}, cut, k64KiB, QStringLiteral("the output could not be written: ")},
      {{}, QStringLiteral("/dev/full"), RLIM_INFINITY, QStringLiteral("the output could not be written: ")},
  };
  // Each case must exit with 1, give its message, and never print the "wrote" success line.
  for (const auto& c : cases) {
    SCOPED_TRACE((c.output + c.stdoutFile).toStdString());
    QStringList args{QStringLiteral("journal"), QStringLiteral("export"), QStringLiteral("--format"),
                     QStringLiteral("csv"),     QStringLiteral("--data"), dir_.root()};
    if (!c.output.isEmpty()) args << QStringLiteral("--output") << c.output;
    const ProcessRun r = RunProcess(args, c.stdoutFile, c.sizeLimit);
    EXPECT_EQ(r.code, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("wrote"))) << r.out.toStdString();
  }
  // /dev/full is still a device, not a file put in its place.
  EXPECT_TRUE(IsCharacterDevice("/dev/full"));
  EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/quillory-export.csv")));
  ASSERT_TRUE(olderFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(olderFile.readAll(), QByteArray("old export\n"));
  // Hidden entries are included, so no temporary file from an interrupted write remains beside the
  // two known files.
  EXPECT_EQ(QDir(outDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("older.csv"), QStringLiteral("stdout.csv")}));

  // The same export without the limit is whole, and to a device that takes it, it is written through.
  const ProcessRun whole =
      RunProcess({QStringLiteral("journal"), QStringLiteral("export"), QStringLiteral("--format"),
                  QStringLiteral("csv"), QStringLiteral("--data"), dir_.root(), QStringLiteral("--output"), older},
                 {}, RLIM_INFINITY);
  EXPECT_EQ(whole.code, 0) << whole.err.toStdString();
  // Four readings: the three imported from the history plus the one added above.
  EXPECT_EQ(whole.out, QStringLiteral("wrote 4 readings to %1\n").arg(older));
  // Larger than 64 KiB, which proves the limited cases really ran past their limit.
  EXPECT_GT(QFileInfo(older).size(), qint64(k64KiB));
  const ProcessRun device = RunProcess(
      {QStringLiteral("journal"), QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("json"),
       QStringLiteral("--data"), dir_.root(), QStringLiteral("--output"), QStringLiteral("/dev/null")},
      {}, RLIM_INFINITY);
  EXPECT_EQ(device.code, 0) << device.err.toStdString();
  // Writing the export to /dev/null succeeds and leaves it a character device.
  EXPECT_TRUE(IsCharacterDevice("/dev/null"));
}

}  // namespace
}  // namespace quillory::qdata
