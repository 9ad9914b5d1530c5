/*
 * Reads shipped spreads with the real-deck window, entering each card as a user would by typing
 * its number into the picker's filter and pressing Return. The fixture opens the window the way
 * the main window does and connects its readingEntered signal to store the reading and start the
 * run. expectEverywhere then checks every record the program keeps: table slots and card faces,
 * the history entry, the log file, the results text, the HTML page and the journal. Further cases
 * cover face-up entry, rune orientation, Escape, and a later start drawing cards again.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "app/load_all_data.h"
#include "datafiles/card_kind.h"
#include "datafiles/log_files.h"
#include "datafiles/result_record.h"
#include "display/image_sets.h"
#include "engine/spread_start.h"
#include "journal/journal_store.h"
#include "journalview/journal_recorder.h"
#include "platform/text_files.h"
#include "realdeck/card_picker.h"
#include "realdeck/real_deck_window.h"
#include "results/meaning_panel.h"
#include "results/result_html.h"
#include "support/scenario.h"
#include "support/shipped_data.h"

namespace quillory {
namespace {

const QString kShipped = QStringLiteral(QUILLORY_SHIPPED_DATA);
// Shipped spread numbers as StartSpread and CurrentSpread take them.
constexpr int kCelticCross = 3;
constexpr int kThreeNorns = 15;
constexpr int kRuneCross = 16;

// A reading at the table of the shipped spreads, its cards entered as a user at the keyboard does.
class RealDeckScenario : public testing::ScenarioFixture {
 protected:
  // Loads the shipped data with an empty reading history. Sizes the table, strip and menu bar for
  // a 1280 x 800 screen before the back images and meaning-panel frame are loaded. The journal
  // recorder must open, or every journal check below fails.
  RealDeckScenario() {
    testing::UseShippedData(kShipped, dir);
    LoadAllData(context);
    context.history = ReadingHistory();
    context.settings.ExportResultHtml = 0;
    // Gives settleUntilItWaits enough steps to carry whole-deck motions through to the next wait.
    pacing->stepBudget = 20'000;
    table.setScreenWidth(1280);
    table.setTableSize(QSize(1280, 800), QSize(1280, 800));
    strip.load(1280);
    menuBar.load(1280);
    LoadBackImages(context, table);
    LoadMeaningPanelFrame(context, table);
    EXPECT_TRUE(recorder.open());
  }

  void startShipped(int n) {
    // The run must end up on spread n and waiting for its start, which is the point where the
    // real-deck window takes over.
    [[maybe_unused]] auto start = StartSpread(context, table, n);
    settleUntilItWaits();
    ASSERT_EQ(context.state.CurrentSpread, n);
    ASSERT_TRUE(context.run.AwaitingStart);
  }

  // The window as the main window opens it; "占う" hands the cards to the run as it does.
  std::unique_ptr<RealDeckWindow> openWindow() {
    auto window = std::make_unique<RealDeckWindow>(context, context.spread);
    // The unique_ptr owns the window, so closing it (as Escape does) must not also delete it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(window.get(), &RealDeckWindow::readingEntered, [this](const RealDeckReading& reading) {
      // The reading is stored before startCommand so that the run started next finds the entered
      // cards in context.realDeck.
      context.realDeck = reading;
      runner.startCommand();
    });
    return window;
  }

  // Each card by its number and Return, Shift+Return for a reversed one.
  void enter(RealDeckWindow& window, const std::vector<EnteredCard>& cards) const {
    QLineEdit* filter = window.picker()->filterEdit();
    for (const EnteredCard& card : cards) {
      // As printed on the card: the Fool 0, the World 21; past that the program's own numbers.
      const bool tarot = !IsRune(context.spread.Kind);
      // Tarot card 21 is typed "0", card 22 is typed "21", and card 5 stays "5". Rune numbers are
      // typed as they are.
      const int typed = tarot && card.card == 21 ? 0 : tarot && card.card == 22 ? 21 : card.card;
      QTest::keyClicks(filter, QString::number(typed));
      // Orientation 1 means reversed and is entered with Shift held.
      QTest::keyClick(filter, Qt::Key_Return, card.orientation == 1 ? Qt::ShiftModifier : Qt::NoModifier);
    }
  }

  // What the spread's positions hold after the reading, by every record the program keeps.
  void expectEverywhere(const std::vector<EnteredCard>& positions) {
    const int kind = context.spread.Kind;
    const auto nameOf = [&](int card) {
      return IsRune(kind) ? context.cards.Rune[size_t(card)].Name : context.cards.Tarot[size_t(card)].Name;
    };
    ASSERT_EQ(context.spread.PositionCount, static_cast<int>(positions.size()));
    for (size_t i = 0; i < positions.size(); ++i) {
      // Entry i of the vector is slot and card box i + 1.
      const int k = static_cast<int>(i) + 1;
      EXPECT_EQ(context.deck.SlotCard[size_t(k)], positions[i].card) << "table, position " << k;
      EXPECT_EQ(context.deck.SlotOrientation[size_t(k)], positions[i].orientation) << "table, position " << k;
      // The expected face is loaded by the slot's orientation letter, so a wrongly turned card
      // shows as a different picture.
      const auto letter = ImageOrientationOf(context.deck, context.spread, k);
      ASSERT_TRUE(letter.has_value());
      const auto face = LoadCardFace(context, kind, *letter, positions[i].card);
      ASSERT_TRUE(face.has_value());
      EXPECT_EQ(table.cardBox(k)->picture().toImage(), face->toImage()) << "face on the table, position " << k;
    }

    const QString record = context.history.Entries[size_t(context.history.HistoryIndex)];
    ASSERT_FALSE(record.isEmpty());
    const auto expectRecord = [&](const ReadingResult& result, const char* where) {
      ASSERT_EQ(result.Positions.size(), positions.size()) << where;
      for (size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(result.Positions[i].Card.CardNo, positions[i].card) << where << " " << i + 1;
        EXPECT_EQ(result.Positions[i].Card.Orientation, positions[i].orientation) << where << " " << i + 1;
      }
    };
    expectRecord(ParseResultRecord(record), "history");
    // The history is written out and the log at the same index read back, so the record must also
    // survive the trip through the files.
    ASSERT_TRUE(WriteHistory(context.dataFiles(), context.history.Entries));
    QString logged;
    ASSERT_TRUE(ReadLog(context.dataFiles(), context.history.HistoryIndex, logged));
    expectRecord(ParseResultRecord(logged), "log file");

    // The results text and the page name each card in its place with the way it lay.
    const QString text = context.history.ResultText;
    ASSERT_TRUE(WriteResultHtml(context, table));
    const QString page = ReadTextFile(dir.path(QStringLiteral("結果.HTM")));
    qsizetype inText = 0;
    qsizetype inPage = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
      const QString name = nameOf(positions[i].card);
      // Each search starts where the previous name was found, so the names must appear in position
      // order.
      inText = text.indexOf(name, inText);
      ASSERT_GE(inText, 0) << "results text, position " << i + 1;
      const QString marker = positions[i].orientation == 1 ? QStringLiteral("逆位置") : QStringLiteral("正位置");
      const qsizetype upright = text.indexOf(QStringLiteral("正位置"), inText);
      const qsizetype reversed = text.indexOf(QStringLiteral("逆位置"), inText);
      // The nearer marker after the name decides. For example, with the name at 40, 正位置 at 55 and
      // 逆位置 at 90, first is 55 and the card must be upright.
      const qsizetype first = upright < 0 ? reversed : reversed < 0 ? upright : std::min(upright, reversed);
      EXPECT_EQ(text.mid(first, 3), marker) << "results text, position " << i + 1;
      // The page is only checked for the names in order, not for their orientation.
      inPage = page.indexOf(name, inPage);
      EXPECT_GE(inPage, 0) << "page, position " << i + 1;
    }

    // The recorder is settled first so that the reading just made is the newest one in the store.
    ASSERT_TRUE(recorder.settle());
    JournalReading kept;
    ASSERT_TRUE(recorder.store()->reading(recorder.newestReading(), kept));
    EXPECT_EQ(kept.source, JournalSource::RealDeck);
    ASSERT_EQ(kept.positions.size(), positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
      EXPECT_EQ(kept.positions[i].cardNo, positions[i].card) << "journal " << i + 1;
      EXPECT_EQ(kept.positions[i].reversed, positions[i].orientation == 1) << "journal " << i + 1;
    }
  }

  JournalRecorder recorder{context, table};
};

TEST_F(RealDeckScenario, ACelticCrossEnteredCardByCardLiesEverywhereAsEntered) {
  startShipped(kCelticCross);
  auto window = openWindow();
  ASSERT_EQ(window->entries().entries().size(), 11u) << "the significator, then ten places";
  const std::vector<EnteredCard> positions{{17, 0}, {30, 1}, {1, 0},  {78, 1}, {51, 0},
                                           {22, 1}, {40, 0}, {65, 0}, {12, 1}, {5, 0}};
  // The significator is entered first, on its own: card 21, typed as "0".
  enter(*window, {{21, 0}});
  enter(*window, positions);
  ASSERT_TRUE(window->entries().complete());
  // Return on a complete list hands the cards to the run, as the start button does in the other
  // cases.
  QTest::keyClick(window->picker()->filterEdit(), Qt::Key_Return);
  settleUntilItWaits();
  ASSERT_TRUE(runWaitsForUser()) << "the cards lie face down for the user to open";
  EXPECT_EQ(context.deck.SlotCard[kSignificatorSlot], 21);
  // Position 1 shows the upright back after the start, so the cards must lie face down.
  EXPECT_EQ(table.cardBox(1)->picture().toImage(), UprightBack(table, 0).toImage());

  pressStart();  // "次へ": the cards not yet open turn over
  settleUntilItWaits();
  expectEverywhere(positions);
  ASSERT_TRUE(recorder.settle());
  JournalReading kept;
  ASSERT_TRUE(recorder.store()->reading(recorder.newestReading(), kept));
  ASSERT_TRUE(kept.significator.has_value());
  EXPECT_EQ(kept.significator->cardNo, 21);
}

TEST_F(RealDeckScenario, ARuneReadingKeepsReversedRunesAndTakesTheSymmetricOnesUpright) {
  startShipped(kThreeNorns);
  auto window = openWindow();
  const int count = context.spread.PositionCount;
  ASSERT_GE(count, 3);
  // Ansuz and Raido reversed; Isa (11) reads the same either way and is taken upright.
  std::vector<EnteredCard> entered{{4, 1}, {11, 1}, {5, 1}};
  // Fills any further positions with runes from 1 upward, skipping the three already entered. With
  // a count of 3, nothing is added.
  for (int card = 1; static_cast<int>(entered.size()) < count; ++card) {
    if (card != 4 && card != 11 && card != 5) entered.push_back({static_cast<qint16>(card), 0});
  }
  enter(*window, entered);
  ASSERT_TRUE(window->entries().complete());
  window->startButton()->click();
  settleUntilItWaits();
  ASSERT_TRUE(runWaitsForUser());
  pressStart();  // "次へ" opens the runes
  settleUntilItWaits();
  std::vector<EnteredCard> expected = entered;
  // Isa, entered reversed, must be recorded upright everywhere; the other two keep their reversal.
  expected[1].orientation = 0;
  expectEverywhere(expected);
}

TEST_F(RealDeckScenario, FaceUpTheCardsShowAtOnceAndOpenTogether) {
  startShipped(kCelticCross);
  auto window = openWindow();
  std::vector<EnteredCard> all;
  // Cards 31 to 41, the first going to the significator.
  for (int card = 1; card <= 11; ++card) all.push_back({static_cast<qint16>(card + 30), 0});
  enter(*window, all);
  window->faceUpBox()->setChecked(true);
  window->startButton()->click();
  settleUntilItWaits();
  // The one-by-one opening became opening all: every card is open and the run waits past it.
  for (int k = 1; k <= 10; ++k) EXPECT_NE(table.cardBox(k)->picture().toImage(), UprightBack(table, 0).toImage()) << k;
  // The significator is left out, so positions 1 to 10 expect cards 32 to 41.
  std::vector<EnteredCard> positions(all.begin() + 1, all.end());
  expectEverywhere(positions);
}

TEST_F(RealDeckScenario, EscapeStopsTheEntryAndNothingIsRecorded) {
  startShipped(kCelticCross);
  auto window = openWindow();
  window->show();
  enter(*window, {{21, 0}, {3, 0}});
  // Escape must close the window without handing over a reading, leaving the spread waiting and
  // nothing recorded.
  QTest::keyClick(window->picker()->filterEdit(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  settleUntilItWaits();
  EXPECT_FALSE(context.realDeck.active);
  EXPECT_TRUE(context.run.AwaitingStart) << "the spread still waits for its start";
  // The history entry at HistoryIndex stays empty and the journal keeps no reading, so
  // newestReading is 0.
  EXPECT_TRUE(context.history.Entries[size_t(context.history.HistoryIndex)].isEmpty());
  EXPECT_TRUE(recorder.settle());
  EXPECT_EQ(recorder.newestReading(), 0);
}

TEST_F(RealDeckScenario, TheEnteredCardsServeOneRunOnlyTheNextStartDrawsAgain) {
  startShipped(kRuneCross);
  auto window = openWindow();
  std::vector<EnteredCard> entered;
  for (int card = 1; card <= context.spread.PositionCount; ++card) entered.push_back({static_cast<qint16>(card), 0});
  enter(*window, entered);
  window->startButton()->click();
  settleUntilItWaits();
  EXPECT_TRUE(context.realDeck.active);
  // Starting the same spread again must clear the real-deck reading made for the previous run.
  startShipped(kRuneCross);
  EXPECT_FALSE(context.realDeck.active) << "a new start of the spread shuffles and draws as always";
}

}  // namespace
}  // namespace quillory
