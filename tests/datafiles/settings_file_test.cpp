/*
 * Tests TAROT.DAT, the settings record of kSettingsFieldCount bracketed fields with the version
 * "1.3" in field 0. It checks a byte-exact round trip and where given members land by field index.
 * It also checks defaults taken by older short files and by empty fields, numbers too wide for
 * their members, and version refusal. sampleFields derives each test file from the canonical text
 * of SampleSettings, so only the listed fields differ from a known good record.
 */
#include <gtest/gtest.h>

#include "datafiles/settings_file.h"
#include "platform/cp932.h"
#include "support/data_files_fixture.h"
#include "support/saved_settings.h"

namespace quillory {
namespace {

using testing::Bracketed;

const QString kFile = QStringLiteral("DATA/TAROT.DAT");

// A settings record in which nearly every member holds a value of its own.
Settings SampleSettings() {
  Settings s = testing::SavedSettings();
  for (int i = 1; i <= kSpreadSlots; ++i) {
    s.SpreadNames[i] = QStringLiteral("スプレッド%1").arg(i);
    // Protection alternates by slot: odd slots are 1, so slot 51 reads back as 1.
    s.SpreadProtected[i] = static_cast<qint16>(i % 2);
  }
  s.StartBackground = 3;
  s.Reserved102 = QStringLiteral("0012");
  // Brackets inside a text field must survive the write and the read.
  s.Reserved103 = QStringLiteral("as [read]");
  s.Reserved153 = QStringLiteral("r153");
  s.Reserved154 = QStringLiteral("-7");
  s.ShuffleMotionDelay = 100000000;
  s.CardMotionDelay = 250000;
  s.UseStartBackground = 1;
  s.KeepWindowGeometry = 1;
  s.ShowCardOperations = 1;
  s.WindowLeft = -60;
  s.WindowTop = 1500;
  s.WindowWidth = 19200;
  s.WindowHeight = 12000;
  s.WindowState = 2;
  s.StartMessage = QStringLiteral("ようこそ\r\nQuillory へ");
  s.ScreenBackColour = QStringLiteral("4210752");
  s.LabelColours = {QStringLiteral("65280"), QStringLiteral("0"), QStringLiteral("0")};
  s.MeaningTextColours = {QStringLiteral("16777215"), QStringLiteral("8388608"), QStringLiteral("1")};
  s.LineColour = QStringLiteral("255");
  s.LineDrawMode = QStringLiteral("6");
  s.MeaningTopBarColours = {QStringLiteral("1"), QStringLiteral("2")};
  s.MeaningPanelBackColour = QStringLiteral("12632256");
  for (int g = 0; g < kFontGroups; ++g) {
    s.FontNames[g] = g % 2 ? QStringLiteral("ＭＳ Ｐ明朝") : QStringLiteral("ＭＳ Ｐゴシック");
    // Groups from 18 on get 10.5, which is not DefaultFontSize, so their fields are told apart
    // from the defaults.
    s.FontSizes[g] = g < 18 ? DefaultFontSize(g) : 10.5f;
  }
  s.ShowCardMotion = 0;
  s.CardMoveFrames = 24;
  s.ExportResultHtml = 0;
  s.ShuffleEndTime = 1250;
  s.StretchBackground = 0;
  for (int i = 1; i <= kTarotListCaptions; ++i) s.TarotListCaptions[i] = QStringLiteral("T%1").arg(i);
  for (int i = 1; i <= kRuneListCaptions; ++i) s.RuneListCaptions[i] = QStringLiteral("R%1").arg(i);
  s.ButtonNormalBack = QStringLiteral("0");
  s.AutoAdjustPositions = 0;
  s.ImageSet = 4;
  return s;
}

class SettingsFileTest : public testing::DataFilesFixture {
 protected:
  // The fields of a canonical file with some of them replaced.
  QStringList sampleFields(const QMap<int, QString>& changes = {}) {
    QStringList fields = ParseFields(SettingsFileText(SampleSettings()));
    for (auto it = changes.begin(); it != changes.end(); ++it) fields[it.key()] = it.value();
    return fields;
  }
  void writeFields(const QStringList& fields) { dir.writeText(kFile, Bracketed(fields)); }
};

// loadedVersion is set by ReadSettings to the version it found. Both caption flags read 0 because
// every caption field is filled.
TEST_F(SettingsFileTest, WritesSevenHundredTwentyFieldsThatReadBackUnchanged) {
  const Settings original = SampleSettings();
  ASSERT_TRUE(messages.tell(WriteSettings(files(), original)));
  const QByteArray bytes = dir.readBytes(kFile);
  const FieldFile fields = ParseFields(DecodeCp932(bytes));
  ASSERT_EQ(fields.size(), kSettingsFieldCount);
  EXPECT_EQ(fields[0], QStringLiteral("1.3"));

  Settings read;
  ASSERT_TRUE(messages.tell(ReadSettings(files(), read)));
  EXPECT_EQ(loadedVersion, QStringLiteral("1.3"));
  EXPECT_EQ(SettingsFileText(read), SettingsFileText(original));
  EXPECT_EQ(read.SpreadNames[250], QStringLiteral("スプレッド250"));
  EXPECT_EQ(read.SpreadProtected[51], 1);
  EXPECT_EQ(read.WindowLeft, -60);
  EXPECT_EQ(read.ImageSet, 4);
  EXPECT_EQ(read.TarotCaptionsIncomplete, 0);
  EXPECT_EQ(read.RuneCaptionsIncomplete, 0);

  // Written again, the file is the same to the byte.
  ASSERT_TRUE(messages.tell(WriteSettings(files(), read)));
  EXPECT_EQ(dir.readBytes(kFile), bytes);
}

// Spread slots are split in two blocks. Names 1 to 50 sit at fields 1 to 50 with protection at 51
// to 100. Names 51 to 250 sit at 319 to 518 with protection at 519 to 718, and ImageSet is at 719.
// Field 201 holds ShuffleEndTime in hundredths: 1250 is written as 12.5.
TEST_F(SettingsFileTest, FieldsLandInTheirMembers) {
  const QStringList fields = sampleFields();
  struct Case {
    int field;
    QString text;
  };
  const Case cases[] = {
      {1, QStringLiteral("スプレッド1")},
      {50, QStringLiteral("スプレッド50")},
      {51, QStringLiteral("1")},
      {101, QStringLiteral("3")},
      {104, QStringLiteral("3")},
      {105, QStringLiteral("100000000")},
      {112, QStringLiteral("-60")},
      {116, QStringLiteral("2")},
      {117, QStringLiteral("ようこそ\r\nQuillory へ")},
      {150, QStringLiteral("16777215")},
      {152, QStringLiteral("1")},
      {155, QStringLiteral("ＭＳ Ｐゴシック")},
      {176, QStringLiteral("9.75")},
      {179, QStringLiteral("18")},
      {196, QStringLiteral("10.5")},
      {199, QStringLiteral("24")},
      {201, QStringLiteral("12.5")},
      {203, QStringLiteral("T1")},
      {286, QStringLiteral("T84")},
      {293, QStringLiteral("R1")},
      {317, QStringLiteral("R25")},
      {318, QStringLiteral("0")},
      {319, QStringLiteral("スプレッド51")},
      {518, QStringLiteral("スプレッド250")},
      {519, QStringLiteral("1")},
      {719, QStringLiteral("4")},
  };
  for (const Case& c : cases) EXPECT_EQ(fields[c.field], c.text) << "field " << c.field;
}

// Fields 0 to 196 are kept, as a version 1.1 file ends. Members from field 197 on take their
// defaults. ButtonNormalBack and SpreadNames[51] have none, so they keep what the caller held.
// Both caption sets count as incomplete.
TEST_F(SettingsFileTest, AnOldFileEndingAfterField196TakesTheDefaults) {
  QStringList fields = sampleFields().mid(0, 197);
  fields[0] = QStringLiteral("1.1");
  writeFields(fields);
  Settings s;
  s.ButtonNormalBack = QStringLiteral("kept");
  s.SpreadNames[51] = QStringLiteral("kept");
  ASSERT_TRUE(messages.tell(ReadSettings(files(), s)));

  EXPECT_EQ(s.FontSizes[20], 10.5f);
  EXPECT_EQ(s.KeepResultLogs, 1);
  EXPECT_EQ(s.ShowCardMotion, 1);
  EXPECT_EQ(s.CardMoveFrames, 48);
  EXPECT_EQ(s.ExportResultHtml, 1);
  EXPECT_EQ(s.ShuffleEndTime, 60000);
  EXPECT_EQ(s.StretchBackground, 1);
  EXPECT_EQ(s.ButtonNormalFore, QStringLiteral("65280"));
  EXPECT_EQ(s.ButtonNormalBack, QStringLiteral("kept"));
  EXPECT_EQ(s.ButtonNormalStyle, QStringLiteral("0"));
  EXPECT_EQ(s.ButtonSelectedFore, QStringLiteral("12582912"));
  EXPECT_EQ(s.ButtonSelectedBack, QStringLiteral("16776960"));
  EXPECT_EQ(s.ButtonSelectedStyle, QStringLiteral("1"));
  EXPECT_EQ(s.AutoAdjustPositions, 1);
  EXPECT_EQ(s.ImageSet, 0);
  EXPECT_EQ(s.SpreadNames[51], QStringLiteral("kept"));
  EXPECT_TRUE(s.TarotListCaptions[1].isEmpty());
  EXPECT_EQ(s.TarotCaptionsIncomplete, 1);
  EXPECT_EQ(s.RuneCaptionsIncomplete, 1);
}

TEST_F(SettingsFileTest, EmptyFieldsWithDefaultsTakeThemAndOthersReadAsZero) {
  QMap<int, QString> changes;
  // Every field listed here has a default that an empty text restores. Field 105 has none and
  // reads as 0. Field 210 is one tarot caption, so only the tarot set is marked incomplete; the
  // rune captions stay complete.
  for (int f : {197, 198, 199, 200, 201, 202, 287, 289, 290, 291, 292, 318, 719}) changes[f] = QString();
  changes[105] = QString();
  changes[210] = QString();
  writeFields(sampleFields(changes));
  Settings s;
  ASSERT_TRUE(messages.tell(ReadSettings(files(), s)));
  EXPECT_EQ(s.CardMoveFrames, 48);
  EXPECT_EQ(s.ShuffleEndTime, 60000);
  EXPECT_EQ(s.ButtonSelectedBack, QStringLiteral("16776960"));
  EXPECT_EQ(s.AutoAdjustPositions, 1);
  EXPECT_EQ(s.ImageSet, 0);
  EXPECT_EQ(s.ShuffleMotionDelay, 0);
  EXPECT_EQ(s.TarotCaptionsIncomplete, 1);
  EXPECT_EQ(s.RuneCaptionsIncomplete, 0);
}

TEST_F(SettingsFileTest, SpecialFieldsReadAndWriteBackAsTheyShould) {
  // Fields 101 and 104 both carry StartBackground. On reading, 104 wins (7 is ignored and 2 is
  // held), and on writing both get 2. ShowOperationHelp ends as 0 and is written as 0, though the
  // member and field 111 both said 1.
  writeFields(sampleFields({{111, QStringLiteral("1")},
                            {101, QStringLiteral("7")},
                            {104, QStringLiteral("2")},
                            {201, QStringLiteral("12.5")},
                            {102, QStringLiteral("0012")},
                            {103, QStringLiteral("as [read]")}}));
  Settings s;
  s.ShowOperationHelp = 1;
  ASSERT_TRUE(messages.tell(ReadSettings(files(), s)));
  EXPECT_EQ(s.ShowOperationHelp, 0);
  EXPECT_EQ(s.StartBackground, 2);
  EXPECT_EQ(s.ShuffleEndTime, 1250);

  const FieldFile written = ParseFields(SettingsFileText(s));
  EXPECT_EQ(written[101], QStringLiteral("2"));
  EXPECT_EQ(written[104], QStringLiteral("2"));
  EXPECT_EQ(written[111], QStringLiteral("0"));
  EXPECT_EQ(written[201], QStringLiteral("12.5"));
  EXPECT_EQ(written[102], QStringLiteral("0012"));
  EXPECT_EQ(written[103], QStringLiteral("as [read]"));
}

TEST_F(SettingsFileTest, ShuffleEndTimeInHundredths) {
  struct Case {
    const char* field;
    qint32 held;
    const char* written;
  };
  // The text is read as seconds and held in hundredths. 0.125 holds 12 and writes back as 0.12, so
  // a third decimal is lost.
  const Case cases[] = {{"600", 60000, "600"}, {"0.01", 1, "0.01"}, {"12.34", 1234, "12.34"}, {"0.125", 12, "0.12"}};
  for (const Case& c : cases) {
    writeFields(sampleFields({{201, QString::fromLatin1(c.field)}}));
    Settings s;
    ASSERT_TRUE(messages.tell(ReadSettings(files(), s)));
    EXPECT_EQ(s.ShuffleEndTime, c.held) << c.field;
    EXPECT_EQ(ParseFields(SettingsFileText(s))[201], QString::fromLatin1(c.written)) << c.field;
  }
}

// 99999999999 is past 32 bits, 40000 past qint16 and 1e300 past float. Each member keeps the value
// set before reading.
TEST_F(SettingsFileTest, NumbersTooWideLeaveTheirMembersAlone) {
  writeFields(sampleFields(
      {{105, QStringLiteral("99999999999")}, {107, QStringLiteral("40000")}, {176, QStringLiteral("1e300")}}));
  Settings s;
  s.ShuffleMotionDelay = 5;
  s.UseStartBackground = 6;
  s.FontSizes[0] = 7.0f;
  ASSERT_TRUE(messages.tell(ReadSettings(files(), s)));
  EXPECT_EQ(s.ShuffleMotionDelay, 5);
  EXPECT_EQ(s.UseStartBackground, 6);
  EXPECT_EQ(s.FontSizes[0], 7.0f);
}

// The refusal leaves every member alone but still records the version found, and shows one message
// naming TAROT.DAT.
TEST_F(SettingsFileTest, AWrongVersionIsRefusedWithItsMessage) {
  writeFields(sampleFields({{0, QStringLiteral("1.0")}}));
  Settings s;
  s.StartMessage = QStringLiteral("unchanged");
  EXPECT_FALSE(messages.tell(ReadSettings(files(), s)));
  EXPECT_EQ(s.StartMessage, QStringLiteral("unchanged"));
  EXPECT_EQ(loadedVersion, QStringLiteral("1.0"));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("基本設定データ [ TAROT.DAT ] のバージョンが違います。")});
}

// A missing file and an empty file both fail without a message and without touching any member.
TEST_F(SettingsFileTest, AMissingOrEmptyFileReadsNothingSilently) {
  Settings s;
  s.KeepResultLogs = 5;
  EXPECT_FALSE(messages.tell(ReadSettings(files(), s)));
  dir.writeBytes(kFile, QByteArray());
  EXPECT_FALSE(messages.tell(ReadSettings(files(), s)));
  EXPECT_EQ(s.KeepResultLogs, 5);
  EXPECT_TRUE(messages.shown.isEmpty());
}

// A default record writes empty text for string members and "0" for numeric ones, including the
// reserved field 102 and ShuffleEndTime at 201.
TEST_F(SettingsFileTest, AFreshRecordWritesZerosAndEmptyTexts) {
  const FieldFile fields = ParseFields(SettingsFileText(Settings()));
  ASSERT_EQ(fields.size(), kSettingsFieldCount);
  EXPECT_EQ(fields[1], QString());
  EXPECT_EQ(fields[102], QStringLiteral("0"));
  EXPECT_EQ(fields[154], QStringLiteral("0"));
  EXPECT_EQ(fields[176], QStringLiteral("0"));
  EXPECT_EQ(fields[201], QStringLiteral("0"));
}

}  // namespace
}  // namespace quillory
