/*
 * Drives the reading table through random mouse actions, spread starts and exit-and-restart
 * cycles, and checks the deck, the runs, the history and the written files after every step. The
 * constructor copies the shipped DATA and RUNE files into the temporary program folder, loads
 * them, clears the history and turns on result logs and HTML export. Signal connections save the
 * result picture and count composed results. A shadow ring made of ringIndex_ and filled_ records
 * which history slots must hold a reading. recordsSeen advances that ring from the count of
 * composed results, and exitAndRestart remaps it through the log order. The test stops at the
 * first failure, and at the end it restarts once more and checks the files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <map>
#include <random>
#include <set>
#include <string>

#include "app/exit_sequence.h"
#include "app/load_all_data.h"
#include "datafiles/log_files.h"
#include "engine/spread_start.h"
#include "platform/text_files.h"
#include "results/reading_result.h"
#include "results/result_image.h"
#include "session/deck_state.h"
#include "support/scenario.h"

namespace quillory {
namespace {

// A variable that is missing, not a number, zero or negative gives the fallback, so
// QUILLORY_SOAK_SEED=0 runs with the default seed.
int EnvNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

// Random readings over the shipped spreads and over generated programs of action codes, each
// wait answered by a random mouse action, a new spread or an exit and a restart. After every
// action the deck, the runs, the history and the written files must still be sound.
class SoakTest : public testing::ScenarioFixture {
 protected:
  // seed_ is declared before rng_, so it is set before rng_ is built from it; running again with
  // the same seed replays the same rolls.
  SoakTest() : seed_(static_cast<unsigned>(EnvNumber("QUILLORY_SOAK_SEED", 20261213))), rng_(seed_) {
    const QDir shipped(QStringLiteral(QUILLORY_SHIPPED_DATA));
    for (const QString& folder : {QStringLiteral("DATA"), QStringLiteral("RUNE")}) {
      for (const QFileInfo& file :
           QDir(shipped.filePath(folder)).entryInfoList({QStringLiteral("*.DAT")}, QDir::Files)) {
        QFile::copy(file.filePath(), dir.path(folder + QLatin1Char('/') + file.fileName()));
        // Only files whose names start with SP become candidates for startRandomSpread, and the
        // test asserts that there is at least one.
        if (file.fileName().startsWith(QStringLiteral("SP"))) shippedSpreads_ << file.fileName();
      }
    }
    LoadAllData(context);
    // The history is emptied so it matches the shadow ring, which starts at index 0 with no slot
    // filled.
    context.history = ReadingHistory();
    // Logs and HTML are turned on so that exitAndRestart has logs to read back and
    // checkWrittenFiles has a page to check.
    context.settings.KeepResultLogs = 1;
    context.settings.ExportResultHtml = 1;
    // Both lambdas capture this; the destructor drops every connection on context.events so that
    // neither fires into a destroyed fixture.
    QObject::connect(&context.events, &ReadingEvents::resultPictureWanted, [this] { SaveResultImage(context, table); });
    QObject::connect(&context.events, &ReadingEvents::resultTextComposed, [this] { ++composed_; });
    pacing->stepBudget = 500;
  }
  ~SoakTest() override { QObject::disconnect(&context.events, nullptr, nullptr, nullptr); }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  QPointF anyPoint() { return QPointF(pick(0, 799), pick(27, 545)); }

  // A shipped spread into strip slot 1-4, or a generated program into slot 5; then its start.
  void startRandomSpread() {
    // Three rolls in four take a shipped spread, as long as any were found.
    if (pick(0, 3) > 0 && !shippedSpreads_.isEmpty()) {
      const QString file = shippedSpreads_[pick(0, int(shippedSpreads_.size()) - 1)];
      const int slot = pick(1, 4);
      const QString target = dir.path(QStringLiteral("DATA/SP%1.DAT").arg(slot));
      // QFile::copy does not overwrite an existing file, so the old slot file is removed first.
      QFile::remove(target);
      QFile::copy(dir.path(QStringLiteral("DATA/") + file), target);
      pickAndNote(slot);
    } else {
      QString program;
      // A program of 1 to 14 two-digit codes from 00 to 59; for example, codes 7 and 42 give
      // "0742".
      for (int n = pick(1, 14); n > 0; --n) program += QStringLiteral("%1").arg(pick(0, 59), 2, 10, QLatin1Char('0'));
      writeSpread(5, testing::ScenarioSpread(program));
      pickAndNote(5);
    }
    // Every hundredth reading prints a progress line.
    if (++readings_ % 100 == 0) report();
  }

  // A pick the strip did not start: what lay under the pointer says why.
  void pickAndNote(int slot) {
    const QPointF point = table.stripButton(slot)->sceneBoundingRect().center();
    const QGraphicsItem* under = table.elementAt(point);
    const auto before = context.run.RunsStarted;
    pickSpread(slot);
    // Only a pick that started no run is counted; the key is the element name and index of the
    // item under the button's centre, or "-" when there is none.
    if (context.run.RunsStarted == before) {
      ++missedPicks_[under ? std::string(TableElementName(TableItemElement(*under).value())) + "/" +
                                 std::to_string(TableItemIndex(*under))
                           : "-"];
    }
  }

  void randomAction() {
    // Rolls 0-999 choose weighted actions: 0-329 (33%) press start, and at the rare end 975-979
    // (0.5%) exit and restart.
    const int roll = pick(0, 999);
    lastRolls_.push_back(roll);
    // Only the last 12 rolls are kept, which is enough to show in a failure message which actions
    // led there.
    if (lastRolls_.size() > 12) lastRolls_.erase(lastRolls_.begin());
    if (roll < 330) {
      pressStart();
    } else if (roll < 480) {
      rightClickTable();
    } else if (roll < 540) {
      leftClickTable();
    } else if (roll < 700) {
      clickCard(pick(1, 78));
    } else if (roll < 740) {
      clickAt(cardStrip(pick(1, 78)), Qt::RightButton);
    } else if (roll < 780) {
      hoverCard(pick(1, 78));
      moveMouseTo(anyPoint());
    } else if (roll < 830) {
      dragBetween(cardStrip(pick(1, 78)), anyPoint());
    } else if (roll < 890) {
      QGraphicsItem* items[] = {table.pileBox(pick(0, 2)),      table.topBottomButton(pick(0, 2)),
                                table.reverseButton(),          table.selectButton(),
                                table.specialBox(pick(79, 81)), table.rangeLabel(pick(0, 2))};
      QGraphicsItem* item = items[pick(0, 5)];
      // Hidden items are skipped; one click in four is a right click.
      if (item->isVisible()) click(item, pick(0, 3) == 0 ? Qt::RightButton : Qt::LeftButton);
    } else if (roll < 940) {
      for (int n = pick(1, 12); n > 0; --n) pacing->tick();
      pacing->settle();
    } else if (roll < 960) {
      if (table.pileBox(0)->isVisible() && table.pileBox(1)->isVisible()) drag(table.pileBox(0), table.pileBox(1));
    } else if (roll < 975) {
      startRandomSpread();
    } else if (roll < 980) {
      exitAndRestart();
    } else {
      moveMouseTo(anyPoint());
    }
    settleUntilItWaits(20);
  }

  // The ring as it must be: which slots hold a reading and which is the newest.
  void recordsSeen() {
    // Each composed result not yet seen moves the ring on by one slot, modulo kHistorySlots, and
    // marks that slot filled; with ringIndex_ at kHistorySlots-1, the next result wraps to slot 0.
    while (seenRecords_ < composed_) {
      ++seenRecords_;
      ringIndex_ = (ringIndex_ + 1) % kHistorySlots;
      filled_[size_t(ringIndex_)] = true;
    }
  }

  // "終了" and a new start: the runs end, the logs are written and read back into a fresh history.
  // The new process starts at rest: no motion or shuffle under way.
  void exitAndRestart() {
    // Runs stop, motions settle and interaction resets before the snapshot, so that no result can
    // land in the history after it is copied.
    StopAllRuns(context.run, context.pacing());
    pacing->settle();
    ResetInteraction(context);
    recordsSeen();
    const ReadingHistory before = context.history;
    WriteResultLogs(context);
    context.history = ReadingHistory();
    for (int n = 0; n < kHistorySlots; ++n) {
      // Each log must read back, unless the ring slot it was written from was empty.
      ASSERT_TRUE(ReadLog(context.dataFiles(), n, context.history.Entries[size_t(n)]) ||
                  before.Entries[size_t(HistorySlotForLog(n, before.HistoryIndex))].isEmpty());
    }
    std::array<bool, kHistorySlots> filled{};
    for (int n = 0; n < kHistorySlots; ++n) {
      // Log n holds ring slot HistorySlotForLog(n, old index), so the shadow flags are remapped
      // the same way, and ringIndex_ returns to 0 to match the history just read.
      const int from = HistorySlotForLog(n, before.HistoryIndex);
      EXPECT_EQ(context.history.Entries[size_t(n)], before.Entries[size_t(from)]) << "log " << n << " reads back";
      filled[size_t(n)] = filled_[size_t(from)];
    }
    filled_ = filled;
    ringIndex_ = 0;
    ++restarts_;
  }

  void checkInvariants(int step) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed_ << ", step " << step << ", reading " << readings_
                                      << ", spread " << context.state.CurrentSpread << ", program "
                                      << context.spread.Program.toStdString());
    const SpreadDef& spread = context.spread;
    const int working = WorkingDeckSize(spread);
    std::set<int> cards;
    // Deck positions 1 to working must hold distinct cards from 1 to 78; position 0 is not
    // checked.
    for (int p = 1; p <= working; ++p) {
      const int card = context.deck.DeckOrder[size_t(p)];
      ASSERT_TRUE(card >= 1 && card <= 78) << "deck position " << p << " holds " << card;
      ASSERT_TRUE(cards.insert(card).second) << "card " << card << " twice in the deck";
    }
    ASSERT_LE(spread.DeckCount, spread.DeckList.size() / 2) << spread.DeckList.toStdString();
    // waitingForUser and paused together may not exceed one.
    ASSERT_LE(pacing->waitingForUser() + pacing->paused(), 1) << "a wait outlived its run";
    if (runner.runsUnderWay() == 0) {
      ASSERT_EQ(pacing->waitingForUser(), 0);
    }
    // A motion still marked while the run waits for the user would spend the user's clicks.
    if (pacing->paused() == 0) {
      ASSERT_FALSE(context.motion.underWay());
    }
    // The hurried state may only last while a motion is under way.
    ASSERT_FALSE(pacing->hurried() && !context.motion.underWay()) << "a finished motion left every wait hurried";
    // A motion or shuffle mark left after everything stopped would lock the strip and the start
    // button for good.
    if (runner.runsUnderWay() == 0 && pacing->paused() == 0) {
      std::string rolls;
      for (const int roll : lastRolls_) rolls += " " + std::to_string(roll);
      ASSERT_FALSE(context.run.MotionBusy) << "after the actions" << rolls;
      ASSERT_FALSE(context.state.ShuffleRunning) << "after the actions" << rolls;
    }

    recordsSeen();
    const ReadingHistory& history = context.history;
    ASSERT_EQ(history.HistoryIndex, ringIndex_);
    for (int slot = 0; slot < kHistorySlots; ++slot) {
      const QString& entry = history.Entries[size_t(slot)];
      ASSERT_EQ(!entry.isEmpty(), filled_[size_t(slot)]) << "slot " << slot;
      if (entry.isEmpty()) continue;
      const ReadingResult r = ParseResultRecord(entry);
      // A record with 3 positions must have 5 + 18 + 18 = 41 fields.
      ASSERT_EQ(ParseFields(entry).size(), 5 + 6 * r.PositionCount + 18) << entry.toStdString();
    }
  }

  void checkWrittenFiles() {
    if (QFile::exists(dir.path(QStringLiteral("結果.HTM")))) {
      // The page must end with the closing tag and then a comment of 56 dashes, which shows it was
      // written to the end.
      EXPECT_TRUE(ReadTextFile(dir.path(QStringLiteral("結果.HTM")))
                      .endsWith(QStringLiteral("</HTML>\r\n") + QStringLiteral("<!") + QString(56, u'-') +
                                QStringLiteral(">\r\n")));
    }
    if (QFile::exists(dir.path(QStringLiteral("結果.BMP")))) {
      // The saved picture must be 800 by 519.
      EXPECT_EQ(QImage(dir.path(QStringLiteral("結果.BMP"))).size(), QSize(800, 573 - 54));
    }
  }

  // A line now and then, so a long run shows whether its readings still reach their draws.
  void report() {
    const AppState& state = context.state;
    std::printf("soak: %d readings, %d recorded, %d restarts; group %d, shuffle %d, motion %d, list %d, runs %d\n",
                readings_, composed_, restarts_, strip.group(), int(state.ShuffleRunning), int(context.run.MotionBusy),
                int(state.SpreadListOpen), runner.runsUnderWay());
    for (const auto& [name, count] : missedPicks_) std::printf("  missed pick on %s: %d\n", name.c_str(), count);
    std::fflush(stdout);
  }

  unsigned seed_;
  std::mt19937 rng_;
  QStringList shippedSpreads_;
  int readings_ = 0;
  int restarts_ = 0;
  // composed_ counts resultTextComposed signals, and seenRecords_ counts how many of them
  // recordsSeen has already folded into the shadow ring.
  int composed_ = 0;
  int seenRecords_ = 0;
  int ringIndex_ = 0;
  std::array<bool, kHistorySlots> filled_{};
  std::map<std::string, int> missedPicks_;
  std::vector<int> lastRolls_;
};

TEST_F(SoakTest, RandomReadingsKeepTheDeckTheRunsTheHistoryAndTheFilesSound) {
  // Defaults to 300 readings; QUILLORY_SOAK_READINGS overrides it.
  const int target = EnvNumber("QUILLORY_SOAK_READINGS", 300);
  ASSERT_FALSE(shippedSpreads_.isEmpty());
  int step = 0;
  int stepsThisReading = 0;
  bool ran = false;
  startRandomSpread();
  while (readings_ < target) {
    // A reading ends when its program has run and stopped, or after enough clicks.
    ran = ran || runner.runsUnderWay() > 0;
    // A reading ends once a run has been seen and all runs have stopped, or after 150 steps
    // without that happening.
    if ((ran && runner.runsUnderWay() == 0) || ++stepsThisReading > 150) {
      startRandomSpread();
      stepsThisReading = 0;
      ran = false;
    } else {
      randomAction();
    }
    checkInvariants(++step);
    // The loop stops at the first failure, so that one broken state does not pile up failures in
    // the steps after it.
    if (HasFatalFailure() || HasFailure()) break;
  }
  exitAndRestart();
  checkInvariants(++step);
  checkWrittenFiles();
  std::printf("soak: seed %u, %d readings, %d steps, %d recorded, %d restarts\n", seed_, readings_, step, composed_,
              restarts_);
  // With the default target of 300, at least 31 results must have been composed.
  EXPECT_GT(composed_, target / 10) << "the readings reach their draws";
}

}  // namespace
}  // namespace quillory
