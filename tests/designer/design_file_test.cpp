/*
 * Round-trip tests of spread files through the designer's model. A SpreadDesign opens a slot from
 * what ReadDesignFile returns and writes it back with save, so each test opens, edits through
 * setSpread or the design_edits helpers, saves, and then checks the result in one of three ways:
 * by reading it with ReadSpreadFile, by comparing parsed fields, or byte for byte. One test also
 * runs the command-line data tool to dump a saved file to text and compile it again. kTable fixes
 * the table size that every read is made for.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "datafiles/spread_file.h"
#include "designer/design_edits.h"
#include "designer/spread_design.h"
#include "support/data_files_fixture.h"

namespace quillory {
namespace {

const QString kShipped = QStringLiteral(QUILLORY_SHIPPED_DATA);
const QString kDataTool = QStringLiteral(QUILLORY_DATA_TOOL);
constexpr QSize kTable(1280, 800);

class DesignFile : public testing::DataFilesFixture {
 protected:
  // The design of slot n as opened, saved back at once.
  QByteArray openedAndSaved(int n) {
    // The save's ok flag is only expected, not asserted, so the bytes are still returned and
    // compared when the save fails.
    SpreadDesign design;
    design.open(n, ReadDesignFile(files(), n, kTable));
    EXPECT_TRUE(design.save(files()).ok);
    return dir.readBytes(SpreadFilePath(n));
  }
};

TEST_F(DesignFile, AnEmptySlotOpensAsANewSpreadOverTheWholeDeckMadeForTheTable) {
  // Slot 9 has no file in the fixture's directory, so the read yields a fresh spread with all 78
  // cards, no positions, and a design size equal to the table it is read for.
  const quillory::DesignFile file = ReadDesignFile(files(), 9, kTable);
  EXPECT_EQ(file.state, quillory::DesignFile::State::New);
  EXPECT_EQ(file.spread.DeckCount, 78);
  EXPECT_EQ(file.spread.PositionCount, 0);
  EXPECT_EQ(QSize(file.spread.DesignWidth, file.spread.DesignHeight), kTable);
}

TEST_F(DesignFile, AFileOfAnotherVersionIsRefusedWithTheProgramsMessage) {
  // A version field of 2.0 is refused, and the message names the slot's file.
  dir.writeText(SpreadFilePath(4), QStringLiteral("[2.0][名前]"));
  const quillory::DesignFile file = ReadDesignFile(files(), 4, kTable);
  EXPECT_EQ(file.state, quillory::DesignFile::State::Refused);
  EXPECT_EQ(file.message, QStringLiteral("スプレッド用データ [ SP4.DAT ] のバージョンが違います。"));
}

TEST_F(DesignFile, ASaveRewritesOnlyTheFieldsTheUserChanged) {
  // Numbers as a hand-made file may hold them, a short file and a field past the layout.
  QStringList fields(kSpreadFieldCount + 1, QStringLiteral("0"));
  // Field 0 is the version and field 704 the position count, so "02" gives two positions, enough
  // for position 2's label to be edited.
  fields[0] = QStringLiteral("1.1");
  fields[1] = QStringLiteral("手作り");
  fields[2] = QStringLiteral("0120");      // CardX of position 1
  fields[80] = QStringLiteral(" 300");     // CardY of position 1
  fields[315] = QStringLiteral("二番目");  // LabelText of position 2
  fields[704] = QStringLiteral("02");
  fields[kSpreadFieldCount] = QStringLiteral("extra");
  dir.writeText(SpreadFilePath(5), testing::Bracketed(fields));

  SpreadDesign design;
  design.open(5, ReadDesignFile(files(), 5, kTable));
  SpreadDef changed = design.spread();
  changed.Positions[2].LabelText = QStringLiteral("変えた");
  design.setSpread(changed);
  ASSERT_TRUE(design.save(files()).ok);

  SpreadDef read;
  ASSERT_EQ(ReadSpreadFile(files(), 5, kTable, 0, read).status, SpreadFileResult::Loaded);
  EXPECT_EQ(read.Positions[2].LabelText, QStringLiteral("変えた"));
  EXPECT_EQ(read.Positions[1].CardX, 120);
  // Only the edited label differs from what was written, so the save must keep the version text,
  // the leading zeros in 0120 and 02, the leading space in " 300" and the field past the layout
  // exactly as they were, while the read still parses 0120 as 120.
  QStringList expected = fields;
  expected[315] = QStringLiteral("変えた");
  EXPECT_EQ(ParseFields(design.fileText()), expected);
}

TEST_F(DesignFile, ANewSpreadReadsBackAsDesigned) {
  SpreadDesign design;
  design.open(12, ReadDesignFile(files(), 12, kTable));
  SpreadDef s = design.spread();
  AddPosition(s, QPoint(300, 400));
  AddPosition(s, QPoint(500, 400));
  ToggleLine(s, 1, 2);
  SetProgram(s, {12, 25, 7, 27, 38});
  s.Positions[2].Placement = 1;
  // The message mixes a CRLF break with brackets, the same characters the file uses around its
  // fields.
  s.Message = QStringLiteral("一行目\r\n[括弧]");
  design.setSpread(s);
  ASSERT_TRUE(design.save(files()).ok);

  SpreadDef read;
  ASSERT_EQ(ReadSpreadFile(files(), 12, kTable, 0, read).status, SpreadFileResult::Loaded);
  EXPECT_TRUE(SameSpread(read, s));
  EXPECT_TRUE(read.lineIsDrawable(0));
}

// Every spread the build ships, opened and saved unchanged, is the same file to the byte.
TEST_F(DesignFile, EveryShippedSpreadSavedUnchangedIsByteIdentical) {
  const QDir shipped(kShipped + QStringLiteral("/DATA"));
  const QFileInfoList spreads = shipped.entryInfoList({QStringLiteral("SP*.DAT")}, QDir::Files, QDir::Name);
  // Requiring at least 20 files makes a wrong data path fail instead of passing on an empty loop.
  ASSERT_GE(spreads.size(), 20);
  for (const QFileInfo& file : spreads) {
    // The slot number is the base name after its SP prefix, so SP21.DAT gives 21; each file is
    // copied into that slot before the designer opens it.
    const int n = file.completeBaseName().mid(2).toInt();
    QFile in(file.filePath());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    dir.writeBytes(SpreadFilePath(n), bytes);
    EXPECT_EQ(openedAndSaved(n), bytes) << file.fileName().toStdString();
  }
}

// What `quillory-data` answers for one command line.
QByteArray RunDataTool(const QStringList& args, QByteArray* errors = nullptr) {
  // Each call waits up to 60 seconds and expects exit code 0, printing standard error on failure;
  // errors, when given, receives standard error.
  QProcess tool;
  tool.start(kDataTool, args);
  EXPECT_TRUE(tool.waitForFinished(60'000));
  EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  if (errors != nullptr) *errors = tool.readAllStandardError();
  return tool.readAllStandardOutput();
}

// A spread made in the designer, dumped to the text form and compiled again, is the same file.
TEST_F(DesignFile, ADesignedSpreadDumpedAndCompiledIsTheSameFile) {
  SpreadDesign design;
  design.open(30, ReadDesignFile(files(), 30, kTable));
  SpreadDef s = design.spread();
  // Quotes, brackets, a backslash and CRLFs with indentation put characters through the text form
  // that it must carry unchanged.
  s.FileName = QStringLiteral("作った \"引用\" スプレッド");
  for (int i = 1; i <= 5; ++i) AddPosition(s, QPoint(150 * i, 300 + 10 * i));
  RemovePosition(s, 2);
  MovePositionNumber(s, 4, 1);
  ToggleLine(s, 1, 2);
  ToggleLine(s, 3, 4);
  ToggleLine(s, 2, 3);
  ToggleLine(s, 1, 2);
  s.Positions[1].Placement = 1;
  s.Positions[2].ReadingMode = 2;
  s.Positions[3].Excluded = 1;
  s.Positions[3].LabelText = QStringLiteral("ラベル [ひとつ] \\ と \"");
  MovePosition(s, 4, QPoint(-7, 13));
  SetDeck(s, DeckChoice::HandPicked, {5, 9, 1, 60, 61, 62, 70});
  SetProgram(s, {1, 12, 24, 5, 31, 28, 33, 30, 37, 35});
  s.MeaningDisplayMode = 4;
  s.MeaningCardPosition = 2;
  s.MeaningCardBoxX = 100;
  s.MeaningCardBoxY = 600;
  s.KeyCardBoxX = 1100;
  s.KeyCardBoxY = 650;
  s.SignificatorBoxX = 1000;
  s.SignificatorBoxY = 120;
  s.LineWidth = 3;
  s.MessageAtStart = 1;
  s.LayoutAtStart = 1;
  s.Message = QStringLiteral("二行の\r\nメッセージ");
  s.Description1 = QStringLiteral("一項の説明\r\n\r\n二段落目");
  s.Description2 = QStringLiteral("二項\r\n  字下げ");
  design.setSpread(s);
  ASSERT_TRUE(design.save(files()).ok);
  const QByteArray designed = dir.readBytes(SpreadFilePath(30));

  QByteArray notes;
  const QByteArray source = RunDataTool({QStringLiteral("dump"), dir.path(SpreadFilePath(30))}, &notes);
  // Any output on standard error from dump counts as a failure.
  EXPECT_TRUE(notes.isEmpty()) << notes.toStdString();
  dir.writeBytes(QStringLiteral("designed.spread"), source);
  RunDataTool({QStringLiteral("compile"), dir.path(QStringLiteral("designed.spread")),
               dir.path(QStringLiteral("compiled.DAT"))});
  EXPECT_EQ(dir.readBytes(QStringLiteral("compiled.DAT")), designed) << source.toStdString();
}

}  // namespace
}  // namespace quillory
