#include <gtest/gtest.h>

#include <QKeyEvent>

#include <algorithm>
#include <tuple>
#include <vector>

#include "display/card_pace.h"
#include "support/scenario.h"
#include "support/wav_bytes.h"

namespace quillory {
namespace {

using testing::ScenarioFixture;
using testing::ScenarioSpread;
using testing::Wav;

// What a user sees of a card box and what the program holds of the deck at one wait.
struct CardLook {
  bool shown = false;
  QPointF at;
  QSize size;
  QRgb corner = 0;
  bool operator==(const CardLook&) const = default;
};

struct Snapshot {
  std::vector<CardLook> cards;  // boxes 1-78, then the three piles
  std::vector<int> stacking;    // the shown boxes from the bottom up
  std::vector<int> deck;        // order, orientation, slot cards, orientations and sources
  QString caption;
  QString result;
  bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os) {
  *os << "caption " << s.caption.toStdString() << ", stacking";
  for (const int box : s.stacking) *os << ' ' << box;
}

// One reading, answered at every wait the same way whatever the tempo.
class TempoRun : public ScenarioFixture {
 public:
  using ScenarioFixture::clickCard;
  using ScenarioFixture::context;
  using ScenarioFixture::leftClickTable;
  using ScenarioFixture::pacing;
  using ScenarioFixture::pressStart;
  using ScenarioFixture::settleUntilItWaits;
  using ScenarioFixture::sounds;
  using ScenarioFixture::startCaption;
  using ScenarioFixture::table;

  explicit TempoRun(Tempo tempo, int stepBudget = 20'000) {
    context.motion.setPreferences(Preferences{tempo, false});
    for (const char* name : {"WAV/EF01.WAV", "WAV/EF02.WAV", "WAV/EF03.WAV"}) {
      dir.writeBytes(QString::fromLatin1(name), Wav(80));
    }
    context.settings.ShowCardOperations = 1;
    pacing->stepBudget = stepBudget;
  }
  void TestBody() override {}

  void begin(const QString& program) {
    writeSpread(1, ScenarioSpread(program));
    pickSpread(1);
  }

  // Answers the wait: the first cut at the row's middle (then on), a pile turned, the cards
  // offered taken, each card opened; otherwise the start button.
  void act() {
    const DeckModes& m = context.modes;
    const AppState& s = context.state;
    const bool cutting = m.SwapCut.active || m.ReverseCut.active || m.CutTwo.active || m.CutThree.active;
    if (!cutting) cuts_ = 0;
    if (s.ShuffleRunning) {
      leftClickTable();
    } else if (m.Significator.active) {
      clickCard(5);
    } else if (cutting && cuts_ < (m.CutThree.active ? 2 : 1)) {
      clickCard(++cuts_ == 1 ? 30 : 60);
    } else if (cutting && (m.CutTwo.active || m.CutThree.active) && !turned_) {
      turned_ = true;
      click(table.topBottomButton(2), Qt::LeftButton);
    } else if (m.Reverse.active && !turned_) {
      turned_ = true;
      click(table.reverseButton(), Qt::LeftButton);
    } else if (m.Interval.active) {
      clickCard(3);
    } else if (m.Chosen.active) {
      for (const int k : {2, 9, 20}) clickCard(k);
      pressStart();
    } else if (s.OpeningActive && s.ManualOpening) {
      for (int k = 1; k <= 3; ++k) click(table.cardBox(k), Qt::LeftButton);
      pressStart();
    } else {
      turned_ = false;
      pressStart();
    }
  }

  Snapshot snapshot() const {
    Snapshot s;
    std::vector<PictureBox*> boxes;
    for (int k = 1; k <= 78; ++k) boxes.push_back(table.cardBox(k));
    for (int p = 0; p < 3; ++p) boxes.push_back(table.pileBox(p));
    std::vector<std::pair<qreal, int>> shown;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const PictureBox* box = boxes[i];
      const QImage image = box->picture().toImage();
      s.cards.push_back(
          CardLook{box->isVisible(), box->pos(), box->picture().size(), image.isNull() ? 0u : image.pixel(0, 0)});
      if (box->isVisible()) shown.emplace_back(box->zValue(), int(i) + 1);
    }
    std::sort(shown.begin(), shown.end());
    for (const auto& entry : shown) s.stacking.push_back(entry.second);
    const DeckState& d = context.deck;
    for (int k = 1; k <= 78; ++k) s.deck.insert(s.deck.end(), {d.DeckOrder[k], d.DeckOrientation[k]});
    for (int k = 1; k <= 3; ++k) s.deck.insert(s.deck.end(), {d.SlotCard[k], d.SlotOrientation[k], d.SlotSource[k]});
    s.caption = startCaption();
    s.result = context.history.ResultText;
    return s;
  }

  // The whole reading: the table and the deck at every wait, until the program has run.
  std::vector<Snapshot> read(const QString& program) {
    begin(program);
    std::vector<Snapshot> seen;
    for (int action = 0; action < 40; ++action) {
      // A running shuffle never waits: the user stops it, and the table is seen once it has.
      for (int round = 0; round < 1000 && pacing->paused() > 0 && !context.state.ShuffleRunning; ++round) {
        pacing->settle();
      }
      if (!context.state.ShuffleRunning) seen.push_back(snapshot());
      if (action > 0 && runner.runsUnderWay() == 0) break;
      act();
    }
    return seen;
  }

 private:
  int cuts_ = 0;
  bool turned_ = false;
};

// Programs whose every card falls the same way on every run: the order is set, not shuffled.
class EveryTempoEndsAsTheWrittenOne : public ::testing::TestWithParam<std::tuple<const char*, Tempo>> {};

TEST_P(EveryTempoEndsAsTheWrittenOne, AtEveryWait) {
  const QString program = QString::fromLatin1(std::get<0>(GetParam()));
  TempoRun written(Tempo::Written);
  TempoRun timed(std::get<1>(GetParam()));
  const std::vector<Snapshot> expected = written.read(program);
  const std::vector<Snapshot> seen = timed.read(program);
  ASSERT_GT(expected.size(), 3u);
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], expected[i]) << "at wait " << i;
  EXPECT_FALSE(timed.context.motion.underWay());
  EXPECT_FALSE(timed.context.run.MotionBusy);
  // The written tempo waits every effect sound out; the timed one plays them beside the motion,
  // draws its glides frame by frame and never waits a sound out.
  EXPECT_GT(written.pacing->slept.count(), 0);
  EXPECT_EQ(timed.pacing->slept.count(), 0);
  EXPECT_GT(timed.pacing->frames, 0);
  EXPECT_LT(timed.pacing->clock, written.pacing->clock);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, EveryTempoEndsAsTheWrittenOne,
    ::testing::Combine(::testing::Values("221423043127",       // swap cut, a draw at intervals, open all
                                         "22131524053128",     // reverse, reverse round a cut, chosen cards
                                         "2220192306312737",   // two piles turned, the pile alone, names
                                         "1822212308312838"),  // significator, three piles, open one by one
                       ::testing::Values(Tempo::Fast, Tempo::Standard)));

TEST(TempoScenario, TheShuffleGathersTheDeckOnThePileAsTheWrittenOneDoes) {
  TempoRun written(Tempo::Written);
  TempoRun timed(Tempo::Fast);
  // The order a shuffle leaves differs with the clock; only the table is compared.
  const auto tables = [](std::vector<Snapshot> seen) {
    for (Snapshot& s : seen) s.deck.clear();
    return seen;
  };
  EXPECT_EQ(tables(timed.read(QStringLiteral("1004"))), tables(written.read(QStringLiteral("1004"))));
}

TEST(TempoScenario, WholeDeckOperationsTakeTheTemposTimeWhateverTheDeck) {
  for (const Tempo tempo : {Tempo::Fast, Tempo::Standard}) {
    TempoRun run(tempo);
    run.begin(QStringLiteral("2214"));
    run.pressStart();
    const auto dealt = run.pacing->clock;
    run.clickCard(30);
    const auto cut = run.pacing->clock - dealt;
    // The cut takes the 78 cards up, puts them away and deals the row again: three operations.
    EXPECT_LE(cut, 3 * std::chrono::nanoseconds(TimesOf(tempo).deckTime) + 6 * testing::ScenarioPacing::kFrame);
    EXPECT_GE(cut, 2 * std::chrono::nanoseconds(TimesOf(tempo).deckTime) / 3) << "the cards are still seen to move";
  }
}

// Clicks and keys during a motion: the motion ends at once where it would have ended, and the
// click is spent on that, not taken as the next command.
struct FinishCase {
  const char* name;
  Tempo tempo;
  int input;  // 0 a left click on the table, 1 the start button, 2 Space, 3 Escape, 4 a card of the row
};

class FinishingAMotion : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishingAMotion, EndsItInItsEndStateAndTakesNoCommand) {
  const QString program = QStringLiteral("221423043127");
  TempoRun whole(GetParam().tempo);
  const std::vector<Snapshot> expected = whole.read(program);

  TempoRun run(GetParam().tempo, 60);
  run.begin(program);
  run.settleUntilItWaits();
  run.pressStart();  // the row is dealt
  run.settleUntilItWaits();
  run.clickCard(30);  // the cut: 78 cards go up, away, and the row comes again
  ASSERT_TRUE(run.context.motion.underWay()) << "the run paused in the middle of the motion";
  const quint64 runs = run.context.run.RunsStarted;
  switch (GetParam().input) {
    case 0: run.leftClickTable(); break;
    case 1: run.pressStart(); break;
    case 4: run.clickCard(10); break;
    default: {
      QKeyEvent key(QEvent::KeyPress, GetParam().input == 2 ? Qt::Key_Space : Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(&run.table, &key);
      run.pacing->settle();
    }
  }
  run.settleUntilItWaits();
  EXPECT_FALSE(run.context.motion.underWay());
  EXPECT_FALSE(run.pacing->hurried()) << "the next motion is painted again";
  EXPECT_EQ(run.context.run.RunsStarted, runs);
  EXPECT_TRUE(run.context.modes.SwapCut.active) << "still cutting: the click did not proceed";
  ASSERT_GT(expected.size(), 3u);
  // The wait after the cut, before the user went on: the same as without the interruption.
  EXPECT_EQ(run.snapshot(), [&] {
    TempoRun again(GetParam().tempo);
    again.begin(program);
    again.settleUntilItWaits();
    again.pressStart();
    again.settleUntilItWaits();
    again.clickCard(30);
    again.settleUntilItWaits();
    return again.snapshot();
  }());
}

INSTANTIATE_TEST_SUITE_P(Inputs, FinishingAMotion,
                         ::testing::Values(FinishCase{"FastTableClick", Tempo::Fast, 0},
                                           FinishCase{"FastStartButton", Tempo::Fast, 1},
                                           FinishCase{"FastSpace", Tempo::Fast, 2},
                                           FinishCase{"FastEscape", Tempo::Fast, 3},
                                           FinishCase{"FastCardOfTheRow", Tempo::Fast, 4},
                                           FinishCase{"WrittenTableClick", Tempo::Written, 0},
                                           FinishCase{"WrittenStartButton", Tempo::Written, 1},
                                           FinishCase{"WrittenCardOfTheRow", Tempo::Written, 4}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(TempoScenario, AStopClickInsideTheDoubleClickTimeStopsTheShuffle) {
  TempoRun run(Tempo::Fast);
  run.begin(QStringLiteral("100437"));
  run.pressStart();
  ASSERT_EQ(run.startCaption(), QStringLiteral("シャッフルスタート"));
  run.pressStart();
  ASSERT_TRUE(run.context.state.ShuffleRunning);
  // The second press of a quick pair comes as a double click.
  const QPointF start = run.table.menuButton(kStartButtonIndex)->sceneBoundingRect().center();
  QGraphicsSceneMouseEvent twice(QEvent::GraphicsSceneMouseDoubleClick);
  twice.setScenePos(start);
  twice.setButton(Qt::LeftButton);
  twice.setButtons(Qt::LeftButton);
  QCoreApplication::sendEvent(&run.table, &twice);
  QGraphicsSceneMouseEvent up(QEvent::GraphicsSceneMouseRelease);
  up.setScenePos(start);
  up.setButton(Qt::LeftButton);
  QCoreApplication::sendEvent(&run.table, &up);
  run.pacing->settle();
  run.settleUntilItWaits();
  EXPECT_FALSE(run.context.state.ShuffleRunning);
  EXPECT_EQ(run.startCaption(), QStringLiteral("次へ"));
}

TEST(TempoScenario, EffectSoundsBesideTheMotionComeOneForAGroupOfCards) {
  TempoRun run(Tempo::Fast);
  run.begin(QStringLiteral("2214"));
  run.pressStart();
  run.sounds->played.clear();
  run.clickCard(30);
  // 78 cards up, 78 away, 78 dealt again: a sound for each short group, not for every card.
  EXPECT_GE(run.sounds->played.size(), 6);
  EXPECT_LE(run.sounds->played.size(), 40);
  EXPECT_EQ(run.pacing->slept.count(), 0);
}

}  // namespace
}  // namespace quillory
