/*
 * Tests for the quillory-data tool: action-code names, the spread source compiler and dumper, the
 * field lister, the card-meaning source and the settings source. Most tests build source text,
 * compile it, and read the packed result back through the program's own readers (ReadSpreadFile,
 * ReadTarotMeanings, ReadSettings) inside a TempAppDir. ScriptedMessageBoxes records any dialog
 * those readers would show, so an empty `shown` list means the file loaded without complaint.
 * RunTool drives the command line end to end and captures exit code, stdout and stderr.
 * Table-driven error tests check that each message carries the source line it belongs to.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPoint>
#include <QTextStream>

#include "card_source.h"
#include "datafiles/action_names.h"
#include "datafiles/card_meaning_files.h"
#include "datafiles/settings_file.h"
#include "datafiles/spread_file.h"
#include "platform/cp932.h"
#include "qdata_commands.h"
#include "settings_source.h"
#include "spread_source.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"
#include "tool_run.h"

namespace quillory::qdata {
namespace {

using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// Source files that the tool reads are handed over as raw UTF-8 bytes. Data files that the program
// reads go through dir.writeText instead.
void WriteUtf8(const TempAppDir& dir, const QString& relative, const QString& text) {
  dir.writeBytes(relative, text.toUtf8());
}

bool HasError(const SourceErrors& errors, int line, const QString& fragment) {
  for (const SourceError& e : errors) {
    if (e.line == line && e.message.contains(fragment)) return true;
  }
  return false;
}

// Formats errors for a failure message. The placeholder keeps an empty list visible in the test
// output.
QString Describe(const SourceErrors& errors) {
  QString text;
  for (const SourceError& e : errors) text += QStringLiteral("  %1: %2\n").arg(e.line).arg(e.message);
  return text.isEmpty() ? QStringLiteral("  (no errors)\n") : text;
}

// ---- Action names ----

TEST(ActionNames, DisplayNamesOfEveryFamily) {
  // Covers separators, the spread, shuffle and card-operation families, backgrounds and sounds,
  // plus codes -1 and 60 on either side of the range, which must give an empty name.
  const struct {
    int code;
    const char16_t* name;
  } cases[] = {
      {0, u" 0. 画面クリア"},
      {3, u" 3. ---------------------------------------------"},
      {9, u" 9. スプレッド表示（ライン）"},
      {10, u"10. シャッフル（自動）"},
      {13, u"13. カード操作 (カードの順番を反転する）"},
      {18, u"18. カード操作 (象徴札を選択)"},
      {28, u"28. カードを開く（手動で一枚づつ）"},
      {29, u"29. --------------------------------------------"},
      {39, u"39. 背景画像をクリア"},
      {40, u"40. 背景画像１を表示（BACK01.BMP）"},
      {41, u"41. 背景画像２を表示（BACK02.BMP）"},
      {49, u"49. 背景画像１０を表示（BACK10.BMP）"},
      {50, u"50. 効果音１を再生（SD01.WAV）"},
      {58, u"58. 効果音９を再生（SD09.WAV）"},
      {59, u"59. 効果音１０を再生（SD10.WAV）"},
      {-1, u""},
      {60, u""},
  };
  // Streaming the code into the failure names the case that broke.
  for (const auto& c : cases) EXPECT_EQ(ActionName(c.code), QString::fromUtf16(c.name)) << c.code;
}

TEST(ActionNames, EveryCodeComesBackFromItsNameWholeOrShort) {
  // For each code, the full name, the name without its four-character "NN. " prefix (" 9. " and
  // "10. " are both four characters), and that short name padded with spaces must all resolve
  // back.
  for (int code = 0; code < kActionCodeCount; ++code) {
    const QString name = ActionName(code);
    EXPECT_EQ(ActionCodeFromName(name), code) << code;
    // Codes 16 and 17 are both "カード操作 予備"; the first one answers.
    const int shortCode = code == 17 ? 16 : code;
    EXPECT_EQ(ActionCodeFromName(name.mid(4)), shortCode) << code;
    // Leading and trailing spaces around a name are ignored when it is looked up.
    EXPECT_EQ(ActionCodeFromName(QStringLiteral("  ") + name.mid(4) + QStringLiteral(" ")), shortCode) << code;
  }
  // Matching is exact: half-width parentheses do not stand in for full-width ones, and a bare
  // number is not a name.
  EXPECT_EQ(ActionCodeFromName(u"10. シャッフル(自動)"), std::nullopt);
  EXPECT_EQ(ActionCodeFromName(u""), std::nullopt);
  EXPECT_EQ(ActionCodeFromName(u"10"), std::nullopt);
}

// ---- Spread compiler ----

// Written in the canonical form: dump(compile(it)) gives it back character for character.
const QString kCanonical = QStringLiteral(
    "name: テスト十字\n"
    "kind: tarot\n"
    "design: 1280 800\n"
    "deck: majors\n"
    "message: 心を静めて\\n質問を思い浮かべてください\n"
    "start: message layout background 3\n"
    "meaning: mode 3 panel 900 120\n"
    "meaning-card: 1180 90 position 2\n"
    "significator: 90 600\n"
    "key-card: 1180 -60\n"
    "line-width: 2\n"
    "program: 10 20 23 04 28 31 38\n"
    "# 10. シャッフル（自動）\n"
    "# 20. カード操作（二つにカットして天地を選択）\n"
    "# 23. カードを引く（任意の位置を基にして等間隔）\n"
    "#  4. スプレッド表示（カード、ラベル、名称）\n"
    "# 28. カードを開く（手動で一枚づつ）\n"
    "# 31. カード意味表示\n"
    "# 38. スプレッド終了\n"
    "\n"
    "position 1: card 400 300 label \"現在\" 470 300 name 400 210\n"
    "position 2: card 500 300 sideways upright excluded label \"障害 \\\"壁\\\"\" 560 300\n"
    "position 3: card 600 300 reversed\n"
    "\n"
    "line: 1 2\n"
    "line: 2 3\n"
    "\n"
    "description1: |\n"
    "  一行目\n"
    "    字下げした二行目\n"
    "\n"
    "  空行の後\n"
    "\n"
    "description2: |\n"
    "  まとめ\n");

// The same spread as a person might write it: comments, blanks, CR LF, any order, names for codes.
const QString kHandWritten =
    QStringList{
        QStringLiteral("# テスト用"),
        QStringLiteral("kind:   tarot   "),
        QStringLiteral("name: テスト十字"),
        QStringLiteral("deck: 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22"),
        QStringLiteral("design: 1280   800"),
        QStringLiteral("meaning: panel 900 120 mode 3"),
        QStringLiteral("start: background 3 layout message"),
        QStringLiteral("message: 心を静めて\\n質問を思い浮かべてください"),
        QStringLiteral("program: \"シャッフル（自動）\" 20 \"23. カードを引く（任意の位置を基にして等間隔）\" 4 28 31 "
                       "\"スプレッド終了\""),
        QStringLiteral("line-width: 2"),
        QStringLiteral("key-card: 1180 -60"),
        QStringLiteral("significator: 90 600"),
        QStringLiteral("meaning-card: 1180 90 position 2"),
        QString(),
        QStringLiteral("position 1: card 400 300 name 400 210 label \"現在\" 470 300"),
        QStringLiteral("position 2: label \"障害 \\\"壁\\\"\" 560 300 excluded upright sideways card 500 300"),
        QStringLiteral("position 3: reversed card 600 300 name 0 0"),
        QStringLiteral("line: 1 2"),
        QStringLiteral("description2: |"),
        QStringLiteral("  まとめ"),
        QString(),
        QString(),
        QStringLiteral("line: 2 3"),
        QStringLiteral("description1:"),
        QString(),
        QStringLiteral("  一行目"),
        QStringLiteral("    字下げした二行目"),
        QString(),
        QStringLiteral("  空行の後"),
    }
        .join(QStringLiteral("\r\n"));

// Records a test failure that lists any errors, but still returns the spread so the caller's own
// checks run.
SpreadDef Compiled(const QString& source) {
  const SpreadCompileResult result = CompileSpreadSource(source);
  EXPECT_TRUE(result.errors.isEmpty()) << Describe(result.errors).toStdString();
  return result.spread;
}

TEST(SpreadCompiler, EveryFieldLandsWhereTheProgramReadsIt) {
  TempAppDir dir;
  // Compiles the canonical source, packs it into slot 7's file, and then loads it the same way the
  // program does.
  dir.writeText(SpreadFilePath(7), SpreadFileText(Compiled(kCanonical)));
  ScriptedMessageBoxes messages;
  QString loadedVersion;
  const AppDirectory appDir = dir.appDirectory();
  SpreadDef s;
  ASSERT_EQ(messages.tell(ReadSpreadFile({appDir, loadedVersion}, 7, QSize(1000, 700), 0, s)),
            SpreadFileResult::Loaded);
  // The reader reports the version field that SpreadFileText writes.
  EXPECT_EQ(loadedVersion, QStringLiteral("1.3"));

  EXPECT_EQ(s.FileName, QStringLiteral("テスト十字"));
  EXPECT_EQ(s.Kind, 0);
  EXPECT_EQ(s.DesignWidth, 1280);
  EXPECT_EQ(s.DesignHeight, 800);
  EXPECT_EQ(s.DeckCount, 22);
  // "deck: majors" expands to the card numbers 01 to 22, each written as two digits and
  // concatenated, which gives a DeckCount of 22.
  EXPECT_EQ(s.DeckList, QStringLiteral("01020304050607080910111213141516171819202122"));
  // The "\n" escape in the source becomes CR LF in the stored message.
  EXPECT_EQ(s.Message, QStringLiteral("心を静めて\r\n質問を思い浮かべてください"));
  // "start: message layout background 3" sets three start flags to 1 and stores the background
  // number separately.
  EXPECT_EQ(s.MessageAtStart, 1);
  EXPECT_EQ(s.LayoutAtStart, 1);
  EXPECT_EQ(s.BackgroundAtStart, 1);
  EXPECT_EQ(s.BackgroundNumber, 3);
  EXPECT_EQ(s.MeaningDisplayMode, 3);
  EXPECT_EQ(QPoint(s.MeaningPanelX, s.MeaningPanelY), QPoint(900, 120));
  EXPECT_EQ(QPoint(s.MeaningCardBoxX, s.MeaningCardBoxY), QPoint(1180, 90));
  EXPECT_EQ(s.MeaningCardPosition, 2);
  EXPECT_EQ(QPoint(s.SignificatorBoxX, s.SignificatorBoxY), QPoint(90, 600));
  EXPECT_EQ(QPoint(s.KeyCardBoxX, s.KeyCardBoxY), QPoint(1180, -60));
  EXPECT_EQ(s.LineWidth, 2);
  EXPECT_EQ(s.StepCount, 7);
  // The program is seven two-digit codes run together. "04" keeps its leading zero, so each step
  // can be read back from a fixed width.
  EXPECT_EQ(s.Program, QStringLiteral("10202304283138"));
  // Block lines lose their two-space indent, deeper indent survives as "  ", the blank line stays,
  // and the lines are joined with CR LF.
  EXPECT_EQ(s.Description1, QStringLiteral("一行目\r\n  字下げした二行目\r\n\r\n空行の後"));
  EXPECT_EQ(s.Description2, QStringLiteral("まとめ"));

  EXPECT_EQ(s.PositionCount, 3);
  // Only positions 1 and 2 carry labels, so LabelCount is 2 while PositionCount is 3.
  EXPECT_EQ(s.LabelCount, 2);
  // Positions are indexed from 1, matching the "position N" numbers in the source.
  const SpreadPosition& p1 = s.Positions[1];
  EXPECT_EQ(QPoint(p1.CardX, p1.CardY), QPoint(400, 300));
  EXPECT_EQ(p1.LabelText, QStringLiteral("現在"));
  EXPECT_EQ(QPoint(p1.LabelX, p1.LabelY), QPoint(470, 300));
  EXPECT_EQ(QPoint(p1.NameX, p1.NameY), QPoint(400, 210));
  EXPECT_EQ(p1.Placement, 0);
  EXPECT_EQ(p1.ReadingMode, 0);
  EXPECT_EQ(p1.Excluded, 0);
  const SpreadPosition& p2 = s.Positions[2];
  EXPECT_EQ(QPoint(p2.CardX, p2.CardY), QPoint(500, 300));
  // "sideways" gives Placement 1, "upright" gives ReadingMode 1 and "excluded" gives Excluded 1.
  // "reversed" on position 3 gives ReadingMode 2, while the defaults on position 1 are all 0.
  EXPECT_EQ(p2.Placement, 1);
  EXPECT_EQ(p2.ReadingMode, 1);
  EXPECT_EQ(p2.Excluded, 1);
  // Backslash-escaped quotes inside the label's quotes are unescaped.
  EXPECT_EQ(p2.LabelText, QStringLiteral("障害 \"壁\""));
  // A position with no name clause keeps its name box at 0,0.
  EXPECT_EQ(QPoint(p2.NameX, p2.NameY), QPoint(0, 0));
  EXPECT_EQ(s.Positions[3].ReadingMode, 2);
  EXPECT_EQ(s.Positions[3].LabelText, QString());

  // Only the two declared lines are drawable, so index 2 must report false.
  EXPECT_TRUE(s.lineIsDrawable(0));
  EXPECT_EQ(QPoint(s.LineFrom[0], s.LineTo[0]), QPoint(1, 2));
  EXPECT_EQ(QPoint(s.LineFrom[1], s.LineTo[1]), QPoint(2, 3));
  EXPECT_TRUE(s.lineIsDrawable(1));
  EXPECT_FALSE(s.lineIsDrawable(2));
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(SpreadCompiler, TheFileIsPackedSoTheSpreadFilePageShowsTheName) {
  const QString text = SpreadFileText(Compiled(kCanonical));
  // The packed text opens with the version and the spread name. ReadSpreadHeader takes its label
  // from that name, which is what the spread-file page shows.
  EXPECT_TRUE(text.startsWith(QStringLiteral("[1.3][テスト十字][400][500][600][0]")));
  // The packed text must split into exactly the field count the program expects.
  EXPECT_EQ(ParseFields(text).size(), kSpreadFieldCount);

  TempAppDir dir;
  dir.writeText(SpreadFilePath(3), text);
  ScriptedMessageBoxes messages;
  QString loadedVersion;
  const AppDirectory appDir = dir.appDirectory();
  EXPECT_EQ(ReadSpreadHeader({appDir, loadedVersion}, 3).label, QStringLiteral("テスト十字"));
}

TEST(SpreadCompiler, DumpOfTheCompiledSourceIsItsCanonicalForm) {
  // The canonical source round-trips character for character through compile and dump.
  EXPECT_EQ(DumpSpreadSource(Compiled(kCanonical)), kCanonical);
  // Any way of writing the same spread normalises to the same source and the same file.
  EXPECT_EQ(DumpSpreadSource(Compiled(kHandWritten)), kCanonical);
  EXPECT_EQ(SpreadFileText(Compiled(kHandWritten)), SpreadFileText(Compiled(kCanonical)));
}

// A rune spread with an empty program compiles with only a warning. The dump still writes the keys
// present here but omits message, start, meaning-card, significator, key-card, line-width and
// lines.
TEST(SpreadCompiler, SmallestSpreadLeavesOptionalKeysOutOfItsDump) {
  const QString source = QStringLiteral(
      "name:\n"
      "kind: rune\n"
      "design: 0 0\n"
      "deck: runes\n"
      "meaning: mode 0 panel 0 0\n"
      "program:\n"
      "\n"
      "position 1: card 640 400\n"
      "\n"
      "description1: |\n"
      "\n"
      "description2: |\n");
  const SpreadCompileResult result = CompileSpreadSource(source);
  EXPECT_TRUE(result.errors.isEmpty()) << Describe(result.errors).toStdString();
  // "deck: runes" expands to 25 cards, and "kind: rune" stores Kind 1.
  EXPECT_EQ(result.spread.DeckCount, 25);
  EXPECT_EQ(result.spread.Kind, 1);
  EXPECT_TRUE(HasError(result.warnings, 0, QStringLiteral("program is empty")));
  EXPECT_EQ(DumpSpreadSource(result.spread), source);
}

TEST(SpreadCompiler, CompiledFileDumpsAndCompilesToTheSameBytes) {
  TempAppDir dir;
  WriteUtf8(dir, QStringLiteral("one.spread"), kHandWritten);
  // compile writes into out/, a directory the test never creates, so the tool has to make it.
  ASSERT_EQ(RunTool({QStringLiteral("compile"), dir.path(QStringLiteral("one.spread")),
                     dir.path(QStringLiteral("out/SP1.DAT"))})
                .code,
            0);
  const ToolRun dump = RunTool({QStringLiteral("dump"), dir.path(QStringLiteral("out/SP1.DAT"))});
  ASSERT_EQ(dump.code, 0);
  // Dumping the compiled file reproduces the canonical text and prints nothing on stderr.
  EXPECT_EQ(dump.out, kCanonical);
  EXPECT_EQ(dump.err, QString());

  WriteUtf8(dir, QStringLiteral("two.spread"), dump.out);
  ASSERT_EQ(RunTool({QStringLiteral("compile"), dir.path(QStringLiteral("two.spread")),
                     dir.path(QStringLiteral("out/SP2.DAT"))})
                .code,
            0);
  // Recompiling the dumped text must give byte-identical output. Together with the next check,
  // this rules out two empty files matching.
  EXPECT_EQ(dir.readBytes(QStringLiteral("out/SP2.DAT")), dir.readBytes(QStringLiteral("out/SP1.DAT")));
  EXPECT_FALSE(dir.readBytes(QStringLiteral("out/SP1.DAT")).isEmpty());
}

TEST(SpreadCompiler, DumpNotesWhatTheSourceFormCannotCarry) {
  // SpreadFileFields gives the raw field list, so single fields can be set to values the source
  // form cannot express.
  QStringList fields = SpreadFileFields(Compiled(kCanonical));
  fields[2] = QStringLiteral("0400");  // CardX of position 1 with a leading zero
  fields[763] = QStringLiteral("2");   // a line that is there but not drawn
  fields[736 + 2] = QStringLiteral("3");
  // Notes come out ordered by field number (2, then 738, then 763), each naming the field and the
  // value the file holds.
  const SpreadDump dump = DumpSpreadFile(testing::Bracketed(fields));
  ASSERT_EQ(dump.notes.size(), 3) << dump.notes.join(u'\n').toStdString();
  EXPECT_TRUE(dump.notes[0].startsWith(QStringLiteral("field 2 (CardX of position 1): the file holds \"0400\"")));
  EXPECT_TRUE(dump.notes[1].startsWith(QStringLiteral("field 738 (LineTo[2])")));
  EXPECT_TRUE(dump.notes[2].startsWith(QStringLiteral("field 763 (LineEnabled[2])")));

  QStringList refused = SpreadFileFields(Compiled(kCanonical));
  // A "1.0" version gives two notes: that the program refuses the file, and the field note for
  // field 0.
  refused[0] = QStringLiteral("1.0");
  const SpreadDump old = DumpSpreadFile(testing::Bracketed(refused));
  ASSERT_EQ(old.notes.size(), 2);
  EXPECT_TRUE(old.notes[0].contains(QStringLiteral("the program refuses this file")));
  EXPECT_TRUE(old.notes[1].startsWith(QStringLiteral("field 0 (version): the file holds \"1.0\"")));

  // The same fields one per line read alike; only the layout differs.
  const SpreadDump lined = DumpSpreadFile(testing::Bracketed(SpreadFileFields(Compiled(kCanonical)))
                                              .replace(QStringLiteral("]["), QStringLiteral("]\r\n[")));
  // Splitting the bracketed fields onto separate lines leaves the dumped source unchanged. The
  // only note is that the file is laid out differently.
  EXPECT_EQ(lined.source, kCanonical);
  ASSERT_EQ(lined.notes.size(), 1);
  EXPECT_TRUE(lined.notes[0].contains(QStringLiteral("laid out differently")));
}

// Emits one line for each n from `from` to `to` inclusive, replacing "%1" with n when present and
// repeating the line unchanged otherwise. For example, `from` 2 and `to` 79 gives 78 position
// lines.
QString Repeated(const QString& line, int from, int to) {
  QString text;
  for (int n = from; n <= to; ++n) text += (line.contains(u"%1") ? line.arg(n) : line) + u'\n';
  return text;
}

TEST(SpreadCompiler, EveryErrorNamesItsLine) {
  const QString base = QStringLiteral("kind: tarot\ndeck: all\nposition 1: card 10 10\n");
  const struct {
    QString source;
    int line;
    QString fragment;
  } cases[] = {
      {base + "colour: red", 4, QStringLiteral("unknown key \"colour\"")},
      {base + "no colon here", 4, QStringLiteral("expected \"key: value\"")},
      {base + "  stray", 4, QStringLiteral("unexpected indented line")},
      {base + "kind: rune", 4, QStringLiteral("\"kind\" given twice (first on line 1)")},
      {base + "design: 12x 800", 4, QStringLiteral("bad number \"12x\"")},
      {base + "design: 1280", 4, QStringLiteral("expected WIDTH HEIGHT")},
      {base + "position 3: card 1 1", 4, QStringLiteral("position 3 out of order")},
      {QStringLiteral("kind: tarot\ndeck: all\nposition 0: card 1 1"), 3, QStringLiteral("out of order")},
      {base + "position 2: card 1 1\nposition 3: card 1 1 label \"x\" 1 1", 5,
       QStringLiteral("label on position 3 but none on position 1")},
      {base + "position 2: card 1 1 label 現在 1 1", 4, QStringLiteral("label needs its text in quotes")},
      {base + "position 2: card 1 1 label \"open 1 1", 4, QStringLiteral("quote is not closed")},
      {base + "position 2: card 1 1 upright reversed", 4, QStringLiteral("not both")},
      {base + "position 2: sideways", 4, QStringLiteral("position 2 needs \"card X Y\"")},
      {base + "position 2: card 1 1 flipped", 4, QStringLiteral("unknown word \"flipped\"")},
      {base + Repeated(QStringLiteral("position %1: card 1 1"), 2, 79), 81, QStringLiteral("more than 78 positions")},
      {base + "position 2: card 1 1\n" + Repeated(QStringLiteral("line: 1 2"), 1, 26), 30,
       QStringLiteral("more than 25 lines")},
      {base + "line: 1 5", 4, QStringLiteral("line to position 5, but the spread has 1 positions")},
      {base + "program: 10 60", 4, QStringLiteral("action code 60 is outside 00-59")},
      {base + "program: 10 1x", 4, QStringLiteral("bad action code \"1x\"")},
      {base + "program: \"手品\"", 4, QStringLiteral("unknown action name \"手品\"")},
      {base + "program: \"シャッフル(自動)\"", 4, QStringLiteral("did you mean \"シャッフル（自動）\"")},
      {base + "meaning: mode 7", 4, QStringLiteral("meaning display mode must be 0 to 6, not 7")},
      {base + "meaning-card: 1 1 position 4", 4, QStringLiteral("meaning card position 4, but the spread has 1")},
      {base + "start: background 10", 4, QStringLiteral("background number must be 0 to 9, not 10")},
      {base + "start: music", 4, QStringLiteral("unknown word \"music\" in start")},
      {base + "message: [oops", 4, QStringLiteral("without its partner")},
      {base + "name: 波〜", 4, QStringLiteral("U+301C")},
      {base + "description1: text", 4, QStringLiteral("write \"description1: |\"")},
      {base + "description1: |\n  text\n bad", 6, QStringLiteral("indented by two spaces")},
      {base + "description2: |\n  one\n  波〜", 6, QStringLiteral("U+301C")},
      {QStringLiteral("kind: tarot\ndeck: 01\nposition 1: card 1 1\nposition 2: card 1 1"), 2,
       QStringLiteral("the deck has 1 cards but the spread needs 2")},
      {QStringLiteral("kind: rune\ndeck: majors\nposition 1: card 1 1"), 2, QStringLiteral("majors is a tarot deck")},
      {QStringLiteral("kind: rune\ndeck: 26\nposition 1: card 1 1"), 2,
       QStringLiteral("\"26\" is not a rune card number")},
      {QStringLiteral("kind: tarot\ndeck: 01 02 01\nposition 1: card 1 1"), 2,
       QStringLiteral("card 01 is in the deck twice")},
      {QStringLiteral("deck: all\nposition 1: card 1 1"), 0, QStringLiteral("missing \"kind: tarot\"")},
      {QStringLiteral("kind: tarot\nposition 1: card 1 1"), 0, QStringLiteral("missing \"deck:\"")},
      {QStringLiteral("kind: tarot\ndeck: all"), 0, QStringLiteral("no positions")},
  };
  // base must compile cleanly on its own, so each case's error can only come from what the case
  // adds.
  ASSERT_TRUE(CompileSpreadSource(base).errors.isEmpty());
  for (const auto& c : cases) {
    const SourceErrors errors = CompileSpreadSource(c.source).errors;
    EXPECT_TRUE(HasError(errors, c.line, c.fragment))
        << c.source.toStdString() << "\nwanted line " << c.line << ": " << c.fragment.toStdString() << "\ngot:\n"
        << Describe(errors).toStdString();
  }
}

TEST(SpreadCompiler, AFailedCompileSaysWhereAndWritesNothing) {
  TempAppDir dir;
  WriteUtf8(dir, QStringLiteral("bad.spread"),
            QStringLiteral("kind: tarot\ndeck: all\nposition 1: card 1 1\nprogram: 99\n"));
  const ToolRun run = RunTool(
      {QStringLiteral("compile"), dir.path(QStringLiteral("bad.spread")), dir.path(QStringLiteral("DATA/SP1.DAT"))});
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(run.err.contains(dir.path(QStringLiteral("bad.spread")) + QStringLiteral(":4: error: action code 99")))
      << run.err.toStdString();
  EXPECT_FALSE(dir.exists(QStringLiteral("DATA/SP1.DAT")));
}

// compile-all takes the slot from the NNN prefix and names the output SP<slot>.DAT without leading
// zeros (001 gives SP1, 12 gives SP12). Files that are not .spread are ignored even when invalid.
// Prefixes that mean the same slot clash, and slots outside 1-250 are refused. One bad source
// stops the whole run, so even the valid 001-ok.spread is not written.
TEST(SpreadCompiler, CompileAllNamesFilesBySlotAndRefusesClashes) {
  const QString valid = QStringLiteral("kind: tarot\ndeck: all\nposition 1: card 1 1\nprogram: 01\n");
  const QString invalid = QStringLiteral("kind: tarot\n");
  const struct {
    QStringList sources;  // name, then content
    int code;
    QStringList written;
    QString fragment;
  } cases[] = {
      {{"001-one.spread", valid, "12-two.spread", valid, "250-last.spread", valid, "notes.txt", invalid},
       0,
       {"SP1.DAT", "SP12.DAT", "SP250.DAT"},
       "wrote 3 spread files"},
      {{"003-a.spread", valid, "3-b.spread", valid}, 1, {}, "slot 3 is taken by"},
      {{"one.spread", valid}, 1, {}, "NNN-name.spread"},
      {{"251-late.spread", valid}, 1, {}, "slot 1-250"},
      {{"000-none.spread", valid}, 1, {}, "slot 1-250"},
      {{"001-ok.spread", valid, "002-bad.spread", invalid}, 1, {}, "002-bad.spread: error: missing \"deck:\""},
  };
  for (const auto& c : cases) {
    TempAppDir dir;
    for (qsizetype i = 0; i < c.sources.size(); i += 2) {
      WriteUtf8(dir, QStringLiteral("spreads/") + c.sources[i], c.sources[i + 1]);
    }
    const ToolRun run = RunTool(
        {QStringLiteral("compile-all"), dir.path(QStringLiteral("spreads")), dir.path(QStringLiteral("out/DATA"))});
    EXPECT_EQ(run.code, c.code) << c.sources.join(u' ').toStdString();
    EXPECT_TRUE((run.out + run.err).contains(c.fragment)) << run.out.toStdString() << run.err.toStdString();
    // entries must list exactly the written files, and none in any failing case.
    EXPECT_EQ(dir.entries(QStringLiteral("out/DATA")), c.written);
    if (!c.written.isEmpty()) {
      // Output bytes are the CP932 encoding of the packed text for the valid source.
      EXPECT_EQ(dir.readBytes(QStringLiteral("out/DATA/SP12.DAT")), EncodeCp932(SpreadFileText(Compiled(valid))));
    }
  }
}

// ---- Fields ----

TEST(FieldsCommand, ListsEveryFieldWithLineBreaksShown) {
  TempAppDir dir;
  // The separator line between fields sits outside brackets and is skipped. Field 1 holds a CR LF,
  // field 2 is empty, and field 3 holds nested brackets.
  dir.writeText(QStringLiteral("DATA/CARD2.DAT"),
                QStringLiteral("[1.3]\r\n-------- 1枚目 --------\r\n[始まり\r\n二行目][][x[y]z]"));
  const ToolRun run = RunTool({QStringLiteral("fields"), dir.path(QStringLiteral("DATA/CARD2.DAT"))});
  EXPECT_EQ(run.code, 0);
  // Line breaks inside a field are printed as "\r\n", an empty field prints its index with no
  // trailing space, and the inner "[y]" stays part of field 3.
  EXPECT_EQ(run.out, QStringLiteral("[0] 1.3\n[1] 始まり\\r\\n二行目\n[2]\n[3] x[y]z\n"));

  const ToolRun missing = RunTool({QStringLiteral("fields"), dir.path(QStringLiteral("DATA/NONE.DAT"))});
  EXPECT_EQ(missing.code, 1);
  // A missing file exits with 1 and a message on stderr.
  EXPECT_TRUE(missing.err.contains(QStringLiteral("cannot be read or is empty")));
}

// ---- Cards ----

QString CardSource(int count, const QString& first) {
  // Starts with a comment and a blank line, then the given first card. Cards 2 to count follow,
  // each section holding one line that is tagged with the card number so later checks can tell
  // cards apart.
  QString text = QStringLiteral("# カードの意味\n\n") + first;
  for (int n = 2; n <= count; ++n) {
    text += QStringLiteral("@@ %1\n名称: カード%1\n正位置:\n上%1\n逆位置:\n逆%1\n共通:\n共%1\n\n").arg(n);
  }
  return text;
}

TEST(CardsCommand, WritesEveryCardFileThatTheProgramReadsBack) {
  // Blank lines at the start and end of a section are dropped while indent is kept. The full-width
  // colon after 逆位置 with text on the same line is accepted, and an empty 共通 section stays empty.
  const QString magician = QStringLiteral(
      "@@ 1\n"
      "名称: 魔術師\n"
      "正位置:\n"
      "\n"
      "始まりの時。\n"
      "  意志が形になる。\n"
      "\n"
      "逆位置：空回り。\n"
      "共通:\n"
      "\n");
  TempAppDir dir;
  WriteUtf8(dir, QStringLiteral("tarot.txt"), CardSource(kTarotCards, magician));
  // The same card-1 text feeds both decks, so the rune file must carry the same upright text as
  // the tarot file.
  WriteUtf8(dir, QStringLiteral("rune.txt"), CardSource(kRuneCards, magician));
  const ToolRun run = RunTool({QStringLiteral("cards"), dir.path(QStringLiteral("tarot.txt")),
                               dir.path(QStringLiteral("rune.txt")), dir.path(QStringLiteral("out"))});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();

  ScriptedMessageBoxes messages;
  QString loadedVersion;
  const AppDirectory appDir(dir.path(QStringLiteral("out")));
  const DataFileContext files{appDir, loadedVersion};
  TarotMeaningTable tarot;
  RuneMeaningTable rune;
  // Each of the four text kinds is read back from its own file for both decks. Done for all eight
  // reads means that every file the readers look for was written.
  for (const CardTextKind kind :
       {CardTextKind::Name, CardTextKind::Upright, CardTextKind::Reversed, CardTextKind::Common}) {
    EXPECT_EQ(messages.tell(ReadTarotMeanings(files, kind, tarot)), CardFileResult::Done);
    EXPECT_EQ(messages.tell(ReadRuneMeanings(files, kind, rune)), CardFileResult::Done);
  }
  EXPECT_EQ(tarot[1].Name, QStringLiteral("魔術師"));
  EXPECT_EQ(tarot[1].Upright, QStringLiteral("始まりの時。\r\n  意志が形になる。"));
  EXPECT_EQ(tarot[1].Reversed, QStringLiteral("空回り。"));
  EXPECT_EQ(tarot[1].Common, QString());
  // Card 78 checks the end of the tarot range, and card 25 below checks the end of the rune range.
  EXPECT_EQ(tarot[78].Name, QStringLiteral("カード78"));
  EXPECT_EQ(tarot[78].Common, QStringLiteral("共78"));
  EXPECT_EQ(rune[1].Upright, tarot[1].Upright);
  EXPECT_EQ(rune[25].Reversed, QStringLiteral("逆25"));
  EXPECT_TRUE(messages.shown.isEmpty());
  // The line break stays inside its field.
  EXPECT_TRUE(dir.readBytes(QStringLiteral("out/DATA/CARD2.DAT"))
                  .contains(EncodeCp932(u"-------- 1枚目 --------\r\n[始まりの時。\r\n  意志が形になる。]\r\n")));
}

TEST(CardsCommand, SourceErrorsNameTheirLine) {
  const QString card1 = QStringLiteral("@@ 1\n名称: 一\n正位置:\n逆位置:\n共通:\n");  // lines 1-5
  const QString card2 = QStringLiteral("@@ 2\n名称: 二\n正位置:\n逆位置:\n共通:\n");
  const struct {
    QString source;
    int line;
    QString fragment;
  } cases[] = {
      {QStringLiteral("名称: 早すぎ\n") + card1 + card2, 1, QStringLiteral("only # comments and blank lines")},
      {card1 + QStringLiteral("@@ 3\n名称: 三\n正位置:\n逆位置:\n共通:\n"), 6, QStringLiteral("card 3 out of order")},
      {card1 + card1, 6, QStringLiteral("card 1 out of order")},
      {QStringLiteral("@@ one\n"), 1, QStringLiteral("bad card number \"one\"")},
      {QStringLiteral("@@ 1\n名称: 一\n正位置:\n逆位置:\n") + card2, 1, QStringLiteral("card 1 has no 共通: section")},
      {QStringLiteral("@@ 1\n名称: 一\n二行目\n正位置:\n逆位置:\n共通:\n") + card2, 2,
       QStringLiteral("a card name is one line")},
      {QStringLiteral("@@ 1\n名称: 一\n正位置:\n正位置:\n逆位置:\n共通:\n") + card2, 4,
       QStringLiteral("given twice in card 1 (first on line 3)")},
      {QStringLiteral("@@ 1\nはみ出し\n名称: 一\n正位置:\n逆位置:\n共通:\n") + card2, 2,
       QStringLiteral("text outside a section")},
      {QStringLiteral("@@ 1\n名称: 一\n正位置:\n[閉じない\n逆位置:\n共通:\n") + card2, 3,
       QStringLiteral("without its partner")},
      {QStringLiteral("@@ 1\n名称: 一\n正位置:\n\n波〜\n逆位置:\n共通:\n") + card2, 5, QStringLiteral("U+301C")},
      {card1, 0, QStringLiteral("card 2 and after are missing")},
      {card1 + card2 + QStringLiteral("@@ 3\n"), 11, QStringLiteral("there are only 2 cards")},
  };
  ASSERT_TRUE(ParseCardSource(card1 + card2, 2).errors.isEmpty());
  for (const auto& c : cases) {
    const SourceErrors errors = ParseCardSource(c.source, 2).errors;
    EXPECT_TRUE(HasError(errors, c.line, c.fragment))
        << c.source.toStdString() << "\nwanted line " << c.line << ": " << c.fragment.toStdString() << "\ngot:\n"
        << Describe(errors).toStdString();
  }
}

// ---- Settings ----

Settings ReadBack(const QString& root) {
  // Loads TAROT settings through the program's reader and fails the test if the reader shows any
  // dialog.
  ScriptedMessageBoxes messages;
  QString loadedVersion;
  const AppDirectory appDir(root);
  Settings settings;
  EXPECT_TRUE(messages.tell(ReadSettings({appDir, loadedVersion}, settings)));
  EXPECT_TRUE(messages.shown.isEmpty());
  return settings;
}

TEST(SettingsCommand, MembersOfEveryKindReadBackAndTheRestKeepTheReadersDefaults) {
  TempAppDir dir;
  // Covers indexed members at both ends of their ranges, a large integer, a negative value, the
  // "\n" escape, a full-width font name, a fractional size, dotted sub-members of colour groups,
  // and an empty value after "=".
  WriteUtf8(dir, QStringLiteral("TAROT.txt"),
            QStringLiteral("# 最初の設定\n"
                           "SpreadNames[3] = ケルト十字\n"
                           "SpreadNames[250] = 最後\n"
                           "SpreadProtected[250] = 1\n"
                           "ShuffleMotionDelay = 2000000\n"
                           "WindowLeft = -120\n"
                           "StartMessage = ようこそ\\nクイロリーへ\n"
                           "FontNames[3] = ＭＳ Ｐ明朝\n"
                           "FontSizes[3] = 18.5\n"
                           "LabelColours.Fore = 16777215\n"
                           "LabelColours.Style = 1\n"
                           "MeaningTopBarColours.Back = 8421504\n"
                           "ScreenBackColour =\n"
                           "LineDrawMode = 13\n"
                           "ShuffleEndTime = 1250\n"
                           "ImageSet = 4\n"));
  const ToolRun run =
      RunTool({QStringLiteral("settings"), dir.path(QStringLiteral("TAROT.txt")), dir.path(QStringLiteral("out"))});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  const Settings s = ReadBack(dir.path(QStringLiteral("out")));
  EXPECT_EQ(s.SpreadNames[3], QStringLiteral("ケルト十字"));
  EXPECT_EQ(s.SpreadNames[250], QStringLiteral("最後"));
  EXPECT_EQ(s.SpreadProtected[250], 1);
  EXPECT_EQ(s.ShuffleMotionDelay, 2000000);
  EXPECT_EQ(s.WindowLeft, -120);
  EXPECT_EQ(s.StartMessage, QStringLiteral("ようこそ\r\nクイロリーへ"));
  EXPECT_EQ(s.FontNames[3], QStringLiteral("ＭＳ Ｐ明朝"));
  EXPECT_FLOAT_EQ(s.FontSizes[3], 18.5f);
  // Colour and style values are stored as decimal text, not as numbers.
  EXPECT_EQ(s.LabelColours.Fore, QStringLiteral("16777215"));
  EXPECT_EQ(s.LabelColours.Style, QStringLiteral("1"));
  EXPECT_EQ(s.MeaningTopBarColours.Back, QStringLiteral("8421504"));
  EXPECT_EQ(s.LineDrawMode, QStringLiteral("13"));
  EXPECT_EQ(s.ShuffleEndTime, 1250);
  EXPECT_EQ(s.ImageSet, 4);
  // Not named: what the reader gives a file that does not have them.
  EXPECT_EQ(s.KeepResultLogs, 1);
  EXPECT_EQ(s.CardMoveFrames, 48);
  EXPECT_EQ(s.ButtonNormalFore, QStringLiteral("65280"));
  EXPECT_EQ(s.ButtonSelectedBack, QStringLiteral("16776960"));
  EXPECT_EQ(s.AutoAdjustPositions, 1);
  EXPECT_EQ(s.Reserved102, QStringLiteral("0"));
  EXPECT_EQ(s.FontSizes[0], 0.0f);
  EXPECT_EQ(s.SpreadNames[1], QString());
}

// A value of the member's kind; of the two choices at least one differs from any value it holds.
QString Choice(const SettingsMemberInfo& m, qint64 n, bool first) {
  // Text values are unique per counter n, and colours are 1000 + n. Styles take 1 or 0, and
  // singles take n % 100 plus ".5", for example 7.5 when n is 7. Integers take the member's high
  // bound on the first pass and its low bound on the second.
  switch (m.kind) {
    case SettingsValueKind::Text: return QStringLiteral("値%1").arg(n);
    case SettingsValueKind::Colour: return QString::number(1000 + n);
    case SettingsValueKind::Style: return first ? QStringLiteral("1") : QStringLiteral("0");
    case SettingsValueKind::Single: return QStringLiteral("%1.5").arg(n % 100);
    case SettingsValueKind::Integer: break;
  }
  return QString::number(first ? m.high : m.low);
}

// Sets each member, and for arrays each index in its range, once. The counter n grows across all
// members, so no two text values repeat. The result is applied over the empty-file defaults, then
// packed and re-split into fields.
FieldFile FieldsWithEveryMemberSet(bool first) {
  QString source;
  qint64 n = 0;
  for (const SettingsMemberInfo& m : SettingsMembers()) {
    const int low = m.indexed ? m.firstIndex : 0;
    const int high = m.indexed ? m.lastIndex : 0;
    for (int i = low; i <= high; ++i) {
      source += m.indexed ? QStringLiteral("%1[%2]").arg(m.name).arg(i) : m.name;
      source += QStringLiteral(" = ") + Choice(m, ++n, first) + u'\n';
    }
  }
  Settings settings = SettingsOfEmptyFile();
  const SettingsSourceResult result = ApplySettingsSource(source, settings);
  EXPECT_TRUE(result.errors.isEmpty()) << Describe(result.errors).toStdString();
  return ParseFields(SettingsFileText(settings));
}

TEST(SettingsCommand, EveryFieldOfTheFileCanBeSet) {
  const FieldFile before = ParseFields(SettingsFileText(SettingsOfEmptyFile()));
  const FieldFile highs = FieldsWithEveryMemberSet(true);
  const FieldFile lows = FieldsWithEveryMemberSet(false);
  ASSERT_EQ(highs.size(), kSettingsFieldCount);
  ASSERT_EQ(lows.size(), kSettingsFieldCount);
  // Each field from 1 upward must differ from the empty-file packing in at least one of the two
  // passes; otherwise no member reaches it. Field 0 is not checked.
  for (int f = 1; f < kSettingsFieldCount; ++f) {
    EXPECT_TRUE(highs[f] != before[f] || lows[f] != before[f]) << "field " << f << " cannot be set";
  }
}

TEST(SettingsCommand, SourceErrorsNameTheirLine) {
  const struct {
    QString source;
    int line;
    QString fragment;
  } cases[] = {
      {QStringLiteral("ImageSet = 1\nNope = 1"), 2, QStringLiteral("unknown member \"Nope\"")},
      {QStringLiteral("LabelColours.Tint = 1"), 1, QStringLiteral("unknown member \"LabelColours.Tint\"")},
      {QStringLiteral("fontnames[1] = x"), 1, QStringLiteral("did you mean FontNames")},
      {QStringLiteral("FontNames[21] = x"), 1, QStringLiteral("index 21 is outside FontNames[0] to FontNames[20]")},
      {QStringLiteral("SpreadNames[0] = x"), 1,
       QStringLiteral("index 0 is outside SpreadNames[1] to SpreadNames[250]")},
      {QStringLiteral("SpreadNames = x"), 1, QStringLiteral("needs an index")},
      {QStringLiteral("StartMessage[1] = x"), 1, QStringLiteral("is not an array")},
      {QStringLiteral("ImageSet = 5"), 1, QStringLiteral("ImageSet must be 0 to 4, not 5")},
      {QStringLiteral("CardMoveFrames = many"), 1, QStringLiteral("\"many\" is not a whole number")},
      {QStringLiteral("LabelColours.Fore = 16777216"), 1, QStringLiteral("must be 0 to 16777215")},
      {QStringLiteral("LabelColours.Style = 2"), 1, QStringLiteral("must be 0 to 1, not 2")},
      {QStringLiteral("FontSizes[0] = big"), 1, QStringLiteral("\"big\" is not a number")},
      {QStringLiteral("# c\nImageSet = 1\nImageSet = 2"), 3, QStringLiteral("ImageSet set twice (first on line 2)")},
      {QStringLiteral("just text"), 1, QStringLiteral("expected \"Member = value\"")},
      {QStringLiteral("StartMessage = [x"), 1, QStringLiteral("without its partner")},
  };
  for (const auto& c : cases) {
    // Each case applies to a fresh Settings, so an earlier case cannot cause a "set twice" error.
    Settings settings;
    const SourceErrors errors = ApplySettingsSource(c.source, settings).errors;
    EXPECT_TRUE(HasError(errors, c.line, c.fragment))
        << c.source.toStdString() << "\nwanted line " << c.line << ": " << c.fragment.toStdString() << "\ngot:\n"
        << Describe(errors).toStdString();
  }
}

TEST(SettingsCommand, AnUnknownMemberStopsTheToolWithoutWriting) {
  TempAppDir dir;
  WriteUtf8(dir, QStringLiteral("TAROT.txt"), QStringLiteral("ImageSet = 1\nColour = 5\n"));
  const ToolRun run =
      RunTool({QStringLiteral("settings"), dir.path(QStringLiteral("TAROT.txt")), dir.path(QStringLiteral("out"))});
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(run.err.contains(QStringLiteral("TAROT.txt:2: error: unknown member \"Colour\"")))
      << run.err.toStdString();
  EXPECT_FALSE(dir.exists(QStringLiteral("out/DATA/TAROT.DAT")));
}

TEST(QdataCommand, UnknownCommandsShowTheUsage) {
  // No arguments, compile without its paths, and an unknown command must each print the usage on
  // stderr and exit with 1.
  for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("compile")},
                                  QStringList{QStringLiteral("translate"), QStringLiteral("x")}}) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("usage: quillory-data")));
  }
}

}  // namespace
}  // namespace quillory::qdata
