/*
 * Writes and reads the tarot and rune meaning files in the fixture's temporary folder. The tests
 * check the line-per-card layout, short files, the folder each kind lives in, and the refusal of
 * unknown versions and absent files. Each call's report goes through messages.tell, whose shown
 * list the last test checks for exactly the refusals.
 */
#include <gtest/gtest.h>

#include "datafiles/card_meaning_files.h"
#include "platform/cp932.h"
#include "support/data_files_fixture.h"

namespace quillory {
namespace {

using testing::Bracketed;

using CardMeaningFilesTest = testing::DataFilesFixture;

// The Upright kind goes to CARD2.DAT. The file is the version on its own line followed, for each
// card, by a dashed separator and the bracketed text, all with CR LF. A line break inside a text
// survives the round trip.
TEST_F(CardMeaningFilesTest, WrittenTextsReadBackWithTheirLineBreaks) {
  TarotMeaningTable table;
  for (int i = 1; i <= kTarotCards; ++i) table[i].Upright = QStringLiteral("カード%1の意味").arg(i);
  table[5].Upright = QStringLiteral("一行目\r\n二行目");
  ASSERT_TRUE(messages.tell(WriteTarotMeanings(files(), CardTextKind::Upright, table)));

  const QString text = DecodeCp932(dir.readBytes(QStringLiteral("DATA/CARD2.DAT")));
  EXPECT_TRUE(
      text.startsWith(QStringLiteral("[1.3]\r\n-------- 1枚目 --------\r\n[カード1の意味]\r\n"
                                     "-------- 2枚目 --------\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("-------- 5枚目 --------\r\n[一行目\r\n二行目]\r\n")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("-------- 78枚目 --------\r\n[カード78の意味]\r\n")));

  TarotMeaningTable read;
  // A read fills only the asked kind, so card 5's Name must keep its value.
  read[5].Name = QStringLiteral("other kinds are left alone");
  EXPECT_EQ(messages.tell(ReadTarotMeanings(files(), CardTextKind::Upright, read)), CardFileResult::Done);
  for (int i = 1; i <= kTarotCards; ++i) EXPECT_EQ(read[i].Upright, table[i].Upright) << i;
  EXPECT_EQ(read[5].Name, QStringLiteral("other kinds are left alone"));
}

// A version-1.2 file with only 22 bracketed names and no separators still reads as Done. Cards 23
// to 78 are emptied, including card 40's old name, and the file's version is recorded as loaded.
TEST_F(CardMeaningFilesTest, AShortFileLeavesTheRestEmptyAndSeparatorsAreOptional) {
  QStringList fields{QStringLiteral("1.2")};
  for (int i = 1; i <= 22; ++i) fields << QStringLiteral("大アルカナ%1").arg(i);
  dir.writeText(QStringLiteral("DATA/CARD1.DAT"), Bracketed(fields));
  TarotMeaningTable table;
  table[40].Name = QStringLiteral("old");
  EXPECT_EQ(messages.tell(ReadTarotMeanings(files(), CardTextKind::Name, table)), CardFileResult::Done);
  EXPECT_EQ(table[22].Name, QStringLiteral("大アルカナ22"));
  EXPECT_TRUE(table[23].Name.isEmpty());
  EXPECT_TRUE(table[40].Name.isEmpty());
  EXPECT_EQ(loadedVersion, QStringLiteral("1.2"));
}

TEST_F(CardMeaningFilesTest, RuneFilesLiveInTheRuneFolder) {
  RuneMeaningTable table;
  for (int i = 1; i <= kRuneCards; ++i) table[i].Common = QStringLiteral("ルーン%1").arg(i);
  // The Common kind of the rune table is written to RUNE/RUNE4.DAT, and card 25 reads back.
  ASSERT_TRUE(messages.tell(WriteRuneMeanings(files(), CardTextKind::Common, table)));
  EXPECT_TRUE(dir.exists(QStringLiteral("RUNE/RUNE4.DAT")));
  RuneMeaningTable read;
  EXPECT_EQ(messages.tell(ReadRuneMeanings(files(), CardTextKind::Common, read)), CardFileResult::Done);
  EXPECT_EQ(read[25].Common, QStringLiteral("ルーン25"));
}

TEST_F(CardMeaningFilesTest, WrongVersionsAndMissingFiles) {
  dir.writeText(QStringLiteral("DATA/CARD3.DAT"), QStringLiteral("[2.0][x]"));
  dir.writeText(QStringLiteral("RUNE/RUNE1.DAT"), QStringLiteral("[][x]"));
  TarotMeaningTable tarot;
  tarot[1].Reversed = QStringLiteral("kept");
  RuneMeaningTable rune;
  rune[1].Name = QStringLiteral("kept");

  // Version 2.0 and an empty version are both refused with a message naming the file. The Common
  // tarot file does not exist and gives Absent with no message, so exactly two messages appear and
  // both tables keep their values.
  EXPECT_EQ(messages.tell(ReadTarotMeanings(files(), CardTextKind::Reversed, tarot)), CardFileResult::Refused);
  EXPECT_EQ(messages.tell(ReadRuneMeanings(files(), CardTextKind::Name, rune)), CardFileResult::Refused);
  EXPECT_EQ(messages.tell(ReadTarotMeanings(files(), CardTextKind::Common, tarot)), CardFileResult::Absent);
  EXPECT_EQ(tarot[1].Reversed, QStringLiteral("kept"));
  EXPECT_EQ(rune[1].Name, QStringLiteral("kept"));
  EXPECT_EQ(messages.shown,
            (QStringList{QStringLiteral("カード意味データ [ CARD3.DAT ] のバージョンが違います。"),
                         QStringLiteral("ルーンカード意味データ [ RUNE1.DAT ] のバージョンが違います。")}));
}

}  // namespace
}  // namespace quillory
