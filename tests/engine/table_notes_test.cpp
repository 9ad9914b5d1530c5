#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include <vector>

#include "datafiles/preferences_file.h"
#include "display/colour_settings.h"
#include "display/table_notes.h"
#include "session/spread_options.h"
#include "support/scenario.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;

// What the user does to end a wait.
enum class Act { Proceed, ClickCard, OpenEveryCard };

// One wait for clicks in a program, and how the user ends it.
struct Stage {
  ClickWait wait;
  Act act;
  int card = 0;
};

struct ClickWaitCase {
  const char* program;
  std::vector<Stage> stages;
};

class TableNotesTest : public ScenarioFixture {
 protected:
  void runProgram(const QString& program) {
    writeSpread(1, ScenarioSpread(program));
    pickSpread(1);
    pressStart();
  }
  void perform(const Stage& stage) {
    switch (stage.act) {
      case Act::Proceed: pressStart(); break;
      case Act::ClickCard: clickCard(stage.card); break;
      case Act::OpenEveryCard:
        for (int k = 1; k <= 3; ++k) click(table.cardBox(k), Qt::LeftButton);
        break;
    }
    settleUntilItWaits();
  }
  // What the message label shows, or empty while it is hidden.
  QString shownMessage() const { return table.message()->isVisible() ? table.message()->caption() : QString(); }
  QString guidance(ClickWait wait) const { return ClickGuidanceText(context, wait); }
};

TEST_F(TableNotesTest, EveryWaitForClicksSaysWhatItWantsUntilItEnds) {
  const ClickWaitCase cases[] = {
      {"13", {{ClickWait::ReverseRow, Act::Proceed}}},
      {"14", {{ClickWait::CutRow, Act::Proceed}}},
      {"15", {{ClickWait::CutRow, Act::Proceed}}},
      {"18", {{ClickWait::ChooseSignificator, Act::ClickCard, 5}}},
      {"19", {{ClickWait::TurnDeck, Act::Proceed}}},
      {"20", {{ClickWait::FirstCut, Act::ClickCard, 10}, {ClickWait::TurnPiles, Act::Proceed}}},
      {"21",
       {{ClickWait::FirstCut, Act::ClickCard, 10},
        {ClickWait::SecondCut, Act::ClickCard, 30},
        {ClickWait::TurnPiles, Act::Proceed}}},
      {"2337", {{ClickWait::ChooseStartCard, Act::ClickCard, 3}}},
      {"2437", {{ClickWait::ChooseCards, Act::Proceed}}},
      {"2537", {{ClickWait::DrawAtRandom, Act::Proceed}}},
      {"230428", {{ClickWait::ChooseStartCard, Act::Proceed}, {ClickWait::OpenCards, Act::OpenEveryCard}}},
      {"23042837", {{ClickWait::ChooseStartCard, Act::Proceed}, {ClickWait::OpenCards, Act::Proceed}}},
  };
  for (const ClickWaitCase& c : cases) {
    SCOPED_TRACE(c.program);
    runProgram(QString::fromLatin1(c.program));
    for (const Stage& stage : c.stages) {
      const QString words = guidance(stage.wait);
      SCOPED_TRACE(words.toStdString());
      ASSERT_FALSE(words.isEmpty());
      ASSERT_TRUE(runWaitsForUser());
      EXPECT_EQ(shownMessage(), words);
      // Low on the table above the menu bar, and never in the way of a card's click.
      const QRectF note = table.message()->sceneBoundingRect();
      EXPECT_LE(note.bottom(), table.menuBar()->y());
      for (int k = 1; k <= 78; ++k) {
        if (!table.cardBox(k)->isVisible()) continue;
        const QPointF inside = table.cardBox(k)->sceneBoundingRect().center();
        if (note.contains(inside)) {
          EXPECT_NE(table.elementAt(inside), table.message()) << "card " << k;
        }
      }
      perform(stage);
      EXPECT_NE(shownMessage(), words) << "gone when the wait is over";
    }
  }
}

TEST_F(TableNotesTest, TheCountOfCardsToChooseIsTheSpreadsOwn) {
  runProgram(QStringLiteral("24"));
  EXPECT_TRUE(shownMessage().contains(QStringLiteral("3枚"))) << shownMessage().toStdString();
}

TEST_F(TableNotesTest, PilesThatCannotBeTurnedAreOnlyToldToBeSwapped) {
  // The modes that read common meanings show no top/bottom buttons.
  SpreadDef spread = ScenarioSpread(QStringLiteral("1920"));
  spread.MeaningDisplayMode = 4;
  writeSpread(1, spread);
  pickSpread(1);
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(shownMessage(), QString()) << "the single pile offers nothing to click";
  pressStart();
  clickCard(10);
  settleUntilItWaits();
  ASSERT_TRUE(runWaitsForUser());
  const QString piles = guidance(ClickWait::TurnPiles);
  EXPECT_EQ(shownMessage(), piles);
  EXPECT_FALSE(piles.contains(QStringLiteral("天地")));
}

TEST_F(TableNotesTest, TheNoteIsInTheMessageColours) {
  context.settings.MessageColours =
      ColourTriple{QString::number(0x0000FF), QString::number(0xFFFFFF), QStringLiteral("1")};
  ApplyTableColours(context, table);
  runProgram(QStringLiteral("13"));
  ASSERT_EQ(shownMessage(), guidance(ClickWait::ReverseRow));
  EXPECT_EQ(table.message()->foreColour(), QColor(Qt::red));
  EXPECT_EQ(table.message()->backColour(), QColor(Qt::white));
}

TEST_F(TableNotesTest, AWrittenMessageKeepsTheLabel) {
  // The spread's message says it all before the cards are opened; opening them leaves it there.
  runProgram(QStringLiteral("23040128"));
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(shownMessage(), QStringLiteral("心を静めて"));
  click(table.cardBox(1), Qt::LeftButton);
  click(table.cardBox(2), Qt::LeftButton);
  click(table.cardBox(3), Qt::LeftButton);
  EXPECT_EQ(shownMessage(), QStringLiteral("心を静めて"));
  EXPECT_EQ(table.messageNote(), QString());

  // A message written after a wait takes the label from the guidance the wait showed.
  runProgram(QStringLiteral("1301"));
  ASSERT_EQ(shownMessage(), guidance(ClickWait::ReverseRow));
  pressStart();
  EXPECT_EQ(shownMessage(), QStringLiteral("心を静めて"));
}

TEST_F(TableNotesTest, TheSettingOffShowsNoneAndIsKeptBesideTheClassicFiles) {
  writeSpread(1, ScenarioSpread(QStringLiteral("1323")));
  writeSpread(2, ScenarioSpread(QStringLiteral("13")));
  QFile file(dir.path(QStringLiteral("DATA/SP1.DAT")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray spreadFile = file.readAll();
  file.close();

  EXPECT_TRUE(ClickGuidanceOn(context, 1)) << "on until the spread turns it off";
  ASSERT_TRUE(SetClickGuidanceOn(context, 1, false));
  pickSpread(1);
  pressStart();
  ASSERT_TRUE(runWaitsForUser());
  EXPECT_EQ(shownMessage(), QString());
  pressStart();
  EXPECT_EQ(shownMessage(), QString());

  // The other spreads keep theirs.
  pickSpread(2);
  pressStart();
  EXPECT_EQ(shownMessage(), guidance(ClickWait::ReverseRow));

  // Kept in quillory.ini, read back by a program started afresh; the spread file is as it was.
  const QSettings stored(PreferencesPath(context.appDir), QSettings::IniFormat);
  EXPECT_EQ(stored.value(QStringLiteral("spreads/1/clickGuidance")).toBool(), false);
  AppContext later(dir.root(), messages);
  EXPECT_FALSE(ClickGuidanceOn(later, 1));
  EXPECT_TRUE(ClickGuidanceOn(later, 2));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), spreadFile);
  ASSERT_TRUE(SetClickGuidanceOn(later, 1, true));
  EXPECT_TRUE(ClickGuidanceOn(context, 1));
}

TEST_F(TableNotesTest, SlotsOutsideTheSpreadsTakeNoSetting) {
  for (const int slot : {0, -1, 251}) {
    EXPECT_FALSE(SetClickGuidanceOn(context, slot, false)) << slot;
    EXPECT_TRUE(ClickGuidanceOn(context, slot)) << slot;
  }
}

TEST_F(TableNotesTest, AnOddStoredValueLeavesTheGuidanceOn) {
  dir.writeBytes(QStringLiteral("DATA/quillory.ini"), QByteArray("[spreads]\n7\\clickGuidance=perhaps\n[broken"));
  EXPECT_TRUE(ClickGuidanceOn(context, 7));
  EXPECT_TRUE(ClickGuidanceOn(context, 8));
}

// The end of a reading: the last wait before the program ends, jumps back or ends the spread says
// what the next 次へ does.
struct EndCase {
  const char* program;
  int proceeds;  // presses of 次へ after the start that lead to the wait looked at
  const char16_t* note;
};

TEST_F(TableNotesTest, TheLastWaitSaysWhatTheNextProceedDoes) {
  const EndCase cases[] = {
      {"2304283738", 2, u"占いは終わりました。\n「次へ」で最初の画面に戻ります。"},
      {"2304283734", 2, u"占いは終わりました。\n「次へ」でもう一度占います。"},
      {"2304283735", 2, u"占いは終わりました。\n「次へ」でもう一度占います。"},
      {"23042837", 2, u"占いは終わりました。\nもう一度占うときは、スプレッドを選んでください。"},
      {"2304275038", 1, u"占いは終わりました。\n「次へ」で最初の画面に戻ります。"},
      {"2304370437", 1, u""},  // another pause follows: nothing ends yet
      {"0837395238", 0, u"「次へ」で最初の画面に戻ります。"},
      {"083734", 0, u"「次へ」で手順のはじめに戻ります。"},
      {"0837", 0, u""},                  // nothing was drawn and nothing is cleared
      {"2304013738", 1, u"心を静めて"},  // a written message is left as it is
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.program);
    runProgram(QString::fromLatin1(c.program));
    for (int i = 0; i < c.proceeds; ++i) pressStart();
    settleUntilItWaits();
    ASSERT_TRUE(runWaitsForUser());
    EXPECT_EQ(shownMessage(), QString::fromUtf16(c.note));
  }
}

TEST_F(TableNotesTest, AfterTheNoteTheSpreadEndsOnTheStartScreen) {
  context.settings.StartMessage = QStringLiteral("ようこそ");
  runProgram(QStringLiteral("2304283738"));
  pressStart();
  pressStart();
  ASSERT_TRUE(table.message()->isVisible());
  pressStart();
  EXPECT_EQ(runner.runsUnderWay(), 0);
  EXPECT_FALSE(table.message()->isVisible());
  EXPECT_TRUE(table.startMessage()->isVisible());
  EXPECT_EQ(table.startMessage()->caption(), QStringLiteral("ようこそ"));
}

TEST_F(TableNotesTest, OpeningTheLastCardBeforeTheEndTellsWhatFollows) {
  // No pause between the opening and the end of the spread: the opening's wait tells it, once
  // every card lies face up.
  runProgram(QStringLiteral("23042838"));
  pressStart();
  ASSERT_EQ(shownMessage(), guidance(ClickWait::OpenCards));
  click(table.cardBox(1), Qt::LeftButton);
  click(table.cardBox(2), Qt::LeftButton);
  EXPECT_EQ(shownMessage(), guidance(ClickWait::OpenCards));
  click(table.cardBox(3), Qt::LeftButton);
  EXPECT_EQ(shownMessage(), QStringLiteral("占いは終わりました。\n「次へ」で最初の画面に戻ります。"));
}

TEST_F(TableNotesTest, TheTablePictureOfTheOpenedReadingCarriesNoWords) {
  context.settings.ExportResultHtml = 1;
  QStringList seen;
  const QObject listening;
  QObject::connect(&context.events, &ReadingEvents::resultPictureWanted, &listening,
                   [&] { seen << (table.message()->isVisible() ? table.message()->caption() : QString()); });
  runProgram(QStringLiteral("2304283738"));
  pressStart();
  for (int k = 1; k <= 3; ++k) click(table.cardBox(k), Qt::LeftButton);
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen.front(), QString());
}

TEST_F(TableNotesTest, AProgramThatRunsOutAfterTheReadingSaysSoAndTheNoteStays) {
  runProgram(QStringLiteral("230428"));
  pressStart();
  pressStart();
  settleUntilItWaits();
  EXPECT_EQ(runner.runsUnderWay(), 0);
  const QString over = QStringLiteral("占いは終わりました。\nもう一度占うときは、スプレッドを選んでください。");
  EXPECT_EQ(shownMessage(), over);

  // A new pick of the spread starts clean.
  pickSpread(1);
  EXPECT_NE(shownMessage(), over);
}

TEST(WhatFollows, ReadsOnToTheNextWaitTheEndOrAJump) {
  testing::TempAppDir dir;
  testing::ScriptedMessageBoxes messages;
  AppContext context(dir.root(), messages);
  struct Case {
    const char* steps;  // "00" and the program
    int entry;
    AfterWait after;
  };
  const Case cases[] = {
      {"003738", 1, AfterWait::EndsSpread},    {"0037013938", 1, AfterWait::EndsSpread},
      {"00373410", 1, AfterWait::StartsAgain}, {"003736", 1, AfterWait::StartsAgain},
      {"00370108", 1, AfterWait::EndsProgram}, {"00370010", 1, AfterWait::GoesOn},
      {"00371838", 1, AfterWait::GoesOn},      {"00283038", 1, AfterWait::EndsSpread},
      {"0037xx38", 1, AfterWait::EndsSpread},  {"0037", 1, AfterWait::EndsProgram},
  };
  for (const Case& c : cases) {
    const QString steps = QString::fromLatin1(c.steps);
    context.spread.StepCount = static_cast<qint16>(steps.size() / 2 - 1);
    context.state.SignificatorChosen = false;
    EXPECT_EQ(WhatFollows(context, steps, c.entry), c.after) << c.steps;
  }
  // A significator chosen already makes action 18 pass without a wait.
  context.state.SignificatorChosen = true;
  context.spread.StepCount = 3;
  EXPECT_EQ(WhatFollows(context, QStringLiteral("00371838"), 1), AfterWait::EndsSpread);
}

}  // namespace
}  // namespace quillory
