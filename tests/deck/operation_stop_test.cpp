/*
 * Tests that a stop during any card operation leaves nothing running. Each case loads a
 * one-operation spread over five cards, drives it partway through halfWay, calls StopAllRuns and
 * lets the pacing settle. It then checks every mode flag, the shuffle, motion, ticking, the runs
 * under way and the deck order. The last test checks OperationTidy alone: its callback runs when
 * it goes out of scope, unless it was dismissed or a newer run has started.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "deck/operation_tidy.h"
#include "session/run_control.h"
#include "support/scenario.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;

// Every card operation stopped half-way (the program ends, as when the window closes): no mode,
// motion or shuffle is left on, and the deck is as the operation leaves it at a stop.
class OperationStop : public ScenarioFixture {
 protected:
  void start(const char* code) {
    // Half of a 40 × 60 card.
    table.metrics().halfCardWidth = 20;
    table.metrics().halfCardHeight = 30;
    SpreadDef spread = ScenarioSpread(QString::fromLatin1(code) + QStringLiteral("37"));
    spread.DeckList = QStringLiteral("0102030405");
    spread.DeckCount = 5;
    writeSpread(1, spread);
    pickSpread(1);
    pressStart();
  }
  void stopEverything() {
    StopAllRuns(context.run, context.pacing());
    // Lets steps still pending after the stop run out before the checks.
    pacing->settle();
  }
  std::vector<int> deck() const {
    std::vector<int> order;
    for (int i = 1; i <= 5; ++i) order.push_back(context.deck.DeckOrder[i]);
    return order;
  }
  std::vector<int> orientations() const {
    std::vector<int> turned;
    for (int i = 1; i <= 5; ++i) turned.push_back(context.deck.DeckOrientation[i]);
    return turned;
  }
  void expectNothingLeftOn(const char* code) const {
    const DeckModes& m = context.modes;
    for (bool mode : {m.Reverse.active, m.SwapCut.active, m.ReverseCut.active, m.TopBottom.active, m.CutTwo.active,
                      m.CutThree.active, m.Interval.active, m.Chosen.active, m.Random.active, m.Significator.active,
                      m.ManualShuffleActive}) {
      EXPECT_FALSE(mode) << code;
    }
    EXPECT_FALSE(context.state.ShuffleRunning) << code;
    EXPECT_FALSE(context.run.MotionBusy) << code;
    EXPECT_FALSE(pacing->ticking) << code;
    EXPECT_EQ(runner.runsUnderWay(), 0) << code;
  }
};

TEST_F(OperationStop, AStopMidOperationLeavesNoModeOnAndTheDeckAsBefore) {
  struct Case {
    const char* code;
    std::function<void()> halfWay;
  };
  const Case cases[] = {
      // Animations and applications pause half-way: the budget runs out among their steps.
      {"10",
       [this] {
         // stepBudget caps the steps the pacing runs, so the operation halts among its steps and
         // the stop lands there.
         pacing->stepBudget = 7;
         pressStart();
       }},
      {"11",
       [this] {
         pressStart();
         moveMouseTo(QPointF(10, 100));
       }},
      {"13",
       [this] {
         pacing->stepBudget = 4;
         click(table.reverseButton(), Qt::LeftButton);
       }},
      {"14",
       [this] {
         pacing->stepBudget = 4;
         clickCard(3);
       }},
      {"15",
       [this] {
         pacing->stepBudget = 4;
         clickCard(3);
       }},
      {"20", [this] { clickCard(3); }},
      {"21", [this] { clickCard(2); }},
      {"18", [] {}},
      {"23",
       [this] {
         pacing->stepBudget = 4;
         clickCard(2);
       }},
      {"24", [this] { clickCard(2); }},
      {"25",
       [this] {
         pacing->stepBudget = 2;
         click(table.selectButton(), Qt::LeftButton);
       }},
  };
  for (const Case& c : cases) {
    // Reset for each case so start itself is not cut short.
    pacing->stepBudget = 2000;
    start(c.code);
    c.halfWay();
    stopEverything();
    expectNothingLeftOn(c.code);
    // Every case here leaves the deck at 1 2 3 4 5.
    EXPECT_EQ(deck(), (std::vector<int>{1, 2, 3, 4, 5})) << c.code;
  }
}

TEST_F(OperationStop, ATurnOfTheWholePileIsKeptAtAStop) {
  start("19");
  click(table.topBottomButton(1), Qt::LeftButton);
  stopEverything();
  expectNothingLeftOn("19");
  // All five cards turned by the pile button stay turned after the stop.
  EXPECT_EQ(orientations(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_TRUE(table.pileBox(1)->isVisible()) << "the pile stays on the table";
}

TEST(OperationTidy, TidiesAtTheEndUnlessDismissedOrANewerRunOwnsTheModes) {
  struct Case {
    bool dismissed;
    bool newerRun;
    int tidied;
  };
  // Only the case that is neither dismissed nor overtaken tidies, and only once.
  for (const Case& c : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}, Case{true, true, 0}}) {
    RunControl run;
    int tidied = 0;
    {
      const RunTicket ticket(run);
      // tidy is declared after ticket, so it is destroyed first, at the closing brace.
      OperationTidy tidy(ticket, [&tidied] { ++tidied; });
      if (c.dismissed) tidy.dismiss();
      // Raising RunsStarted after the ticket was taken marks a newer run.
      if (c.newerRun) ++run.RunsStarted;
      EXPECT_EQ(tidied, 0) << "nothing is tidied while the operation runs";
    }
    EXPECT_EQ(tidied, c.tidied) << "dismissed " << c.dismissed << ", newer run " << c.newerRun;
  }
}

}  // namespace
}  // namespace quillory
