/*
 * Tests reading spread files (SP<n>.DAT) into SpreadDef and reading just their header. The tests
 * cover where each field lands, and the shift that centres a layout when the table differs from
 * its design size with auto adjust on. They also cover clamping of out-of-range counts and
 * choices, short files, and the Absent, Refused and Loaded results. ThreeCardFields supplies the
 * base file, and each test changes only the fields it examines.
 */
#include <gtest/gtest.h>

#include "datafiles/spread_file.h"
#include "support/data_files_fixture.h"

namespace quillory {
namespace {

using testing::Bracketed;

// 887 fields of a three-card spread designed for an 800 x 600 table.
QStringList ThreeCardFields() {
  // Positions have fixed field blocks. CardX is at 1+i, CardY at 79+i, Placement at 157+i,
  // ReadingMode at 235+i and the label text at 313+i. LabelX is at 391+i, LabelY at 469+i, NameX
  // at 547+i, NameY at 625+i and Excluded at 797+i.
  QStringList f(kSpreadFieldCount, QStringLiteral("0"));
  f[0] = QStringLiteral("1.3");
  f[1] = QStringLiteral("スリーカード");
  for (int i = 1; i <= kMaxPositions; ++i) {
    f[313 + i] = QString();
  }
  const int xs[] = {0, 200, 400, 600};
  for (int i = 1; i <= 3; ++i) {
    f[1 + i] = QString::number(xs[i]);
    f[79 + i] = QStringLiteral("300");
    f[391 + i] = QString::number(xs[i]);
    f[469 + i] = QStringLiteral("220");
    f[547 + i] = QString::number(xs[i]);
    f[625 + i] = QStringLiteral("380");
  }
  f[158] = QStringLiteral("1");
  f[237] = QStringLiteral("2");
  f[314] = QStringLiteral("過去");
  f[315] = QStringLiteral("現在");
  f[316] = QStringLiteral("未来");
  f[704] = QStringLiteral("3");
  f[705] = QStringLiteral("3");
  QString deck;
  // 78 two-digit numbers make a 156-character deck list.
  for (int c = 1; c <= 78; ++c) deck += QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
  f[706] = deck;
  f[707] = QStringLiteral("78");
  f[708] = QStringLiteral("5");
  f[709] = QStringLiteral("10");
  f[710] = QStringLiteral("20");
  f[711] = QStringLiteral("1");
  f[736] = QStringLiteral("2");
  f[761] = QStringLiteral("1");
  f[712] = QStringLiteral("2");
  f[737] = QStringLiteral("3");
  f[762] = QStringLiteral("2");
  f[786] = QStringLiteral("2");
  f[787] = QStringLiteral("700");
  f[788] = QStringLiteral("100");
  f[789] = QStringLiteral("カードを引いてください");
  f[790] = QStringLiteral("4");
  f[791] = QStringLiteral("10232428");
  f[792] = QStringLiteral("説明１");
  f[793] = QStringLiteral("1");
  f[794] = QStringLiteral("1");
  f[795] = QStringLiteral("1");
  f[796] = QStringLiteral("4");
  f[797] = QStringLiteral("2");
  f[800] = QStringLiteral("1");
  f[876] = QStringLiteral("説明２");
  f[877] = QStringLiteral("1");
  f[878] = QStringLiteral("800");
  f[879] = QStringLiteral("600");
  f[880] = QStringLiteral("50");
  f[881] = QStringLiteral("60");
  f[882] = QStringLiteral("750");
  f[883] = QStringLiteral("550");
  return f;
}

class SpreadFileTest : public testing::DataFilesFixture {
 protected:
  void write(int n, const QStringList& fields) { dir.writeText(SpreadFilePath(n), Bracketed(fields)); }
  // The spread is returned even when the result differs from the expected one, so callers can
  // check what was left in it.
  SpreadDef read(int n, QSize table, qint16 autoAdjust, SpreadFileResult expected = SpreadFileResult::Loaded) {
    SpreadDef spread;
    EXPECT_EQ(messages.tell(ReadSpreadFile(files(), n, table, autoAdjust, spread)), expected);
    return spread;
  }
};

TEST_F(SpreadFileTest, FieldsLandInTheirMembers) {
  write(12, ThreeCardFields());
  const SpreadDef s = read(12, QSize(800, 600), 0);
  EXPECT_EQ(s.FileName, QStringLiteral("スリーカード"));
  EXPECT_EQ(s.Positions[1].CardX, 200);
  EXPECT_EQ(s.Positions[3].CardX, 600);
  EXPECT_EQ(s.Positions[2].CardY, 300);
  EXPECT_EQ(s.Positions[1].Placement, 1);
  EXPECT_EQ(s.Positions[2].ReadingMode, 2);
  EXPECT_EQ(s.Positions[2].LabelText, QStringLiteral("現在"));
  EXPECT_EQ(s.Positions[3].LabelY, 220);
  EXPECT_EQ(s.Positions[3].NameY, 380);
  EXPECT_EQ(s.Positions[3].Excluded, 1);
  EXPECT_EQ(s.PositionCount, 3);
  EXPECT_EQ(s.LabelCount, 3);
  EXPECT_EQ(s.DeckList.size(), 156);
  EXPECT_EQ(s.DeckCount, 78);
  EXPECT_EQ(s.MeaningDisplayMode, 5);
  EXPECT_EQ(s.MeaningPanelX, 10);
  EXPECT_EQ(s.MeaningPanelY, 20);
  EXPECT_TRUE(s.lineIsDrawable(0));
  EXPECT_FALSE(s.lineIsDrawable(1)) << "LineEnabled 2 is not drawn";
  EXPECT_FALSE(s.lineIsDrawable(2));
  EXPECT_EQ(s.LineWidth, 2);
  EXPECT_EQ(s.MeaningCardBoxX, 700);
  EXPECT_EQ(s.Message, QStringLiteral("カードを引いてください"));
  EXPECT_EQ(s.StepCount, 4);
  EXPECT_EQ(s.Program, QStringLiteral("10232428"));
  EXPECT_EQ(s.Description1, QStringLiteral("説明１"));
  EXPECT_EQ(s.Description2, QStringLiteral("説明２"));
  EXPECT_EQ(s.BackgroundNumber, 4);
  EXPECT_EQ(s.MeaningCardPosition, 2);
  EXPECT_EQ(s.Kind, 1);
  EXPECT_EQ(s.SignificatorBoxY, 60);
  EXPECT_EQ(s.KeyCardBoxX, 750);
  EXPECT_EQ(s.KeyCardBoxY, 550);
  EXPECT_EQ(loadedVersion, QStringLiteral("1.3"));
}

TEST_F(SpreadFileTest, CentringOnTheTable) {
  struct Case {
    const char* name;
    const char* designWidth;
    const char* designHeight;
    QSize table;
    qint16 autoAdjust;
    qint32 x1, x2, y, panelX;
  };
  // The shift is half the size difference, applied only with auto adjust on and a nonzero design
  // size. For "wider window", (1000 - 800) / 2 = 100 moves CardX 200 to 300 and the panel from 10
  // to 110. A narrower table shifts by -100, moving the panel to -90.
  const Case cases[] = {
      {"wider window", "800", "600", QSize(1000, 600), 1, 300, 500, 300, 110},
      {"taller window", "800", "600", QSize(800, 700), 1, 200, 400, 350, 10},
      {"design size 0", "0", "0", QSize(1000, 700), 1, 200, 400, 300, 10},
      {"setting off", "800", "600", QSize(1000, 700), 0, 200, 400, 300, 10},
      {"narrower window", "800", "600", QSize(600, 600), 1, 100, 300, 300, -90},
      // dy rounds once to even: (601 - 600) / 2 = 0.5 -> 0, (603 - 600) / 2 = 1.5 -> 2
      {"half pixel down", "800", "600", QSize(800, 601), 1, 200, 400, 300, 10},
      {"pixel and a half down", "800", "600", QSize(800, 603), 1, 200, 400, 302, 10},
  };
  for (const Case& c : cases) {
    QStringList fields = ThreeCardFields();
    fields[878] = QString::fromLatin1(c.designWidth);
    fields[879] = QString::fromLatin1(c.designHeight);
    write(1, fields);
    const SpreadDef s = read(1, c.table, c.autoAdjust);
    EXPECT_EQ(s.Positions[1].CardX, c.x1) << c.name;
    EXPECT_EQ(s.Positions[2].CardX, c.x2) << c.name;
    EXPECT_EQ(s.Positions[2].CardY, c.y) << c.name;
    EXPECT_EQ(s.MeaningPanelX, c.panelX) << c.name;
  }
}

// Half the 101-pixel difference is added to each coordinate before rounding half to even. That
// gives 150.5 to 150, 151.5 to 152, 152.5 to 152, 153.5 to 154 and 50.5 to 50. CardY stays because
// the height matches the design.
TEST_F(SpreadFileTest, AnOddWidthDifferenceRoundsEachXToEven) {
  QStringList fields = ThreeCardFields();
  fields[2] = QStringLiteral("100");
  fields[3] = QStringLiteral("101");
  fields[392] = QStringLiteral("102");
  fields[548] = QStringLiteral("103");
  fields[880] = QStringLiteral("0");
  write(1, fields);
  const SpreadDef s = read(1, QSize(901, 600), 1);  // dx = 50.5
  EXPECT_EQ(s.Positions[1].CardX, 150);
  EXPECT_EQ(s.Positions[2].CardX, 152);
  EXPECT_EQ(s.Positions[1].LabelX, 152);
  EXPECT_EQ(s.Positions[1].NameX, 154);
  EXPECT_EQ(s.SignificatorBoxX, 50);
  EXPECT_EQ(s.Positions[1].CardY, 300);
}

TEST_F(SpreadFileTest, HostileNumbersAreBroughtIntoRange) {
  QStringList fields = ThreeCardFields();
  fields[704] = QStringLiteral("200");
  fields[705] = QStringLiteral("-5");
  fields[707] = QStringLiteral("32767");
  fields[797] = QStringLiteral("-5");
  fields[711] = QStringLiteral("999");
  fields[736] = QStringLiteral("-1");
  fields[708] = QStringLiteral("9");
  fields[877] = QStringLiteral("7");
  fields[790] = QStringLiteral("-3");
  fields[2] = QStringLiteral("2147483600");
  write(1, fields);
  const SpreadDef s = read(1, QSize(1000, 600), 1);
  EXPECT_EQ(s.PositionCount, kMaxPositions);
  EXPECT_EQ(s.LabelCount, 0);
  EXPECT_EQ(s.DeckCount, 78);
  EXPECT_EQ(s.MeaningCardPosition, 0);
  EXPECT_FALSE(s.lineIsDrawable(0));
  EXPECT_EQ(s.MeaningDisplayMode, 0);
  EXPECT_EQ(s.Kind, 0);
  EXPECT_EQ(s.StepCount, 0);
  EXPECT_EQ(s.Positions[1].CardX, 2147483600) << "a shift past the 32-bit range leaves the value";
}

TEST_F(SpreadFileTest, MissingTrailingFieldsReadAsZeroOrEmpty) {
  // Fields 0 to 800 are kept. Every later member is reset to zero or empty, even when the caller
  // held a value. The missing design size takes the table size, and the Excluded fields still
  // present read as before.
  write(1, ThreeCardFields().mid(0, 801));
  SpreadDef s;
  s.Description2 = QStringLiteral("from the spread before");
  s.Kind = 1;
  s.KeyCardBoxX = 9;
  EXPECT_EQ(messages.tell(ReadSpreadFile(files(), 1, QSize(640, 480), 0, s)), SpreadFileResult::Loaded);
  EXPECT_TRUE(s.Description2.isEmpty());
  EXPECT_EQ(s.Kind, 0);
  EXPECT_EQ(s.KeyCardBoxX, 0);
  EXPECT_EQ(s.DesignWidth, 640);
  EXPECT_EQ(s.DesignHeight, 480);
  EXPECT_EQ(s.Positions[1].Excluded, 0);
  EXPECT_EQ(s.Positions[3].Excluded, 1);
}

TEST_F(SpreadFileTest, MissingAndRefusedFiles) {
  // A missing file is Absent and shows nothing. A version 1.4 file is Refused with one message,
  // and no positions are loaded.
  read(3, QSize(800, 600), 1, SpreadFileResult::Absent);
  EXPECT_TRUE(messages.shown.isEmpty());
  QStringList fields = ThreeCardFields();
  fields[0] = QStringLiteral("1.4");
  write(7, fields);
  const SpreadDef s = read(7, QSize(800, 600), 1, SpreadFileResult::Refused);
  EXPECT_EQ(s.PositionCount, 0);
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("スプレッド用データ [ SP7.DAT ] のバージョンが違います。")});
}

TEST_F(SpreadFileTest, HeaderShowsNamesThatCloseWithinThirtyOneCharacters) {
  struct Case {
    const char* name;
    QString text;
    SpreadFileResult result;
    QString label;
  };
  const QString name24 = QString(24, QChar(0x661F));  // 星 x 24: "[1.3][" + 24 + "]" is 31 characters
  const QString name25 = QString(25, QChar(0x661F));
  // The label is the name only when its closing bracket falls within the first 31 characters of
  // the file. A longer or empty name gives the placeholder label. Fields may also sit on separate
  // lines. Another version is Refused with the label "Erorr".
  const Case cases[] = {
      {"short name", QStringLiteral("[1.3][ケルト十字][0][0]"), SpreadFileResult::Loaded, QStringLiteral("ケルト十字")},
      {"24 characters", QStringLiteral("[1.3][") + name24 + QStringLiteral("][0]"), SpreadFileResult::Loaded, name24},
      {"25 characters", QStringLiteral("[1.3][") + name25 + QStringLiteral("][0]"), SpreadFileResult::Loaded,
       QStringLiteral("名称不明")},
      {"empty name", QStringLiteral("[1.1][][0]"), SpreadFileResult::Loaded, QStringLiteral("名称不明")},
      {"line per field", QStringLiteral("[1.2]\r\n[六芒星]\r\n"), SpreadFileResult::Loaded, QStringLiteral("六芒星")},
      {"other version", QStringLiteral("[2.0][名前]"), SpreadFileResult::Refused, QStringLiteral("Erorr")},
  };
  for (const Case& c : cases) {
    dir.writeText(SpreadFilePath(5), c.text);
    const SpreadHeader header = ReadSpreadHeader(files(), 5);
    EXPECT_EQ(header.result, c.result) << c.name;
    EXPECT_EQ(header.label, c.label) << c.name;
  }
  // A missing file is Absent, with both label and name empty.
  const SpreadHeader missing = ReadSpreadHeader(files(), 99);
  EXPECT_EQ(missing.result, SpreadFileResult::Absent);
  EXPECT_TRUE(missing.label.isEmpty());
  EXPECT_TRUE(missing.name.isEmpty());
}

}  // namespace
}  // namespace quillory
