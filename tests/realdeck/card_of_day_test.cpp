/*
 * Tests the card of the day. DrawCardOfDay picks a card and orientation from a RandomGenerator.
 * CardOfDayReading turns a card into a journal reading. CardOfDayWindow shows the day's card and
 * lets the program draw one or the user enter one, recording it through a JournalRecorder whose
 * writes are finished by settle. The window reads the time from the Clock it is given, and
 * SetClock places that time where a test needs it, even just across midnight. The tests demand one
 * journal record per day even when another writer keeps it first. They also check the start-up
 * setting, runes, deck pictures and the layout on a small screen.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <set>

#include "datafiles/card_kind.h"
#include "datafiles/preferences_file.h"
#include "decks/open_deck.h"
#include "display/program_look.h"
#include "display/table_scene.h"
#include "journal/journal_store.h"
#include "journalview/journal_recorder.h"
#include "platform/clock.h"
#include "platform/random_generator.h"
#include "realdeck/card_of_day.h"
#include "realdeck/card_of_day_window.h"
#include "session/app_context.h"
#include "support/open_deck_fixture.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

TEST(CardOfDay, TheProgramDrawsEveryCardOfTheKindAndReversesOnlyWhatCanLieReversed) {
  // IsRune decides the kind's card count; 4000 reseeds with distinct seeds should reach every
  // card.
  for (const int kind : {0, 1}) {
    const int cards = IsRune(kind) ? kRuneCards : kTarotCards;
    RandomGenerator random;
    std::set<int> seen;
    std::set<int> reversed;
    for (int draw = 0; draw < 4000; ++draw) {
      random.reseed(draw * 0.37);
      const EnteredCard card = DrawCardOfDay(random, kind);
      ASSERT_GE(card.card, 1);
      ASSERT_LE(card.card, cards);
      seen.insert(card.card);
      if (card.orientation == 1) reversed.insert(card.card);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), cards) << kind;
    EXPECT_FALSE(reversed.empty()) << kind;
    // For runes, the listed card numbers must never come out reversed.
    if (IsRune(kind)) {
      for (const int symmetric : {7, 9, 11, 12, 13, 16, 22, 23, 25})
        EXPECT_EQ(reversed.count(symmetric), 0u) << symmetric;
    }
  }
}

TEST(CardOfDay, TheKeptReadingHoldsTheCardWithTheMeaningOfTheWayItLay) {
  CardMeanings cards;
  // Card 19 has a name, an upright and a reversed meaning, and a fourth text that follows either
  // meaning after a blank line.
  cards.Tarot[19] = {QStringLiteral("太陽"), QStringLiteral("明るい"), QStringLiteral("曇る"), QStringLiteral("光")};
  const QDateTime when(QDate(2026, 12, 14), QTime(8, 30));
  // A reversed card with the boolean true gives the reversed meaning and the kRealDeckTag tag; the
  // upright case with false has no tag.
  const JournalReading reversed = CardOfDayReading(cards, 0, {19, 1}, true, when, 2);
  EXPECT_EQ(reversed.source, JournalSource::CardOfDay);
  EXPECT_EQ(reversed.spreadName, kCardOfDayName);
  EXPECT_EQ(reversed.madeAt, when);
  EXPECT_EQ(reversed.tags, QStringList{kRealDeckTag});
  ASSERT_EQ(reversed.positions.size(), 1u);
  EXPECT_EQ(reversed.positions[0].cardName, QStringLiteral("太陽"));
  EXPECT_TRUE(reversed.positions[0].reversed);
  EXPECT_EQ(reversed.positions[0].meaning, QStringLiteral("曇る\n\n光"));
  const JournalReading upright = CardOfDayReading(cards, 0, {19, 0}, false, when, 2);
  EXPECT_TRUE(upright.tags.isEmpty());
  EXPECT_EQ(upright.positions[0].meaning, QStringLiteral("明るい\n\n光"));
}

// The time as the test sets it.
class SetClock : public Clock {
 public:
  // Returns whatever time the test last put in at.
  QDateTime now() const override { return at; }
  QDateTime at;
};

class CardOfDayWindowTest : public ::testing::Test {
 protected:
  CardOfDayWindowTest() {
    // Each tarot card gets "札N", "上N" upright and "下N" reversed, so the shown meaning names both
    // card and orientation.
    for (int card = 1; card <= kTarotCards; ++card) {
      context.cards.Tarot[size_t(card)] = {QStringLiteral("札%1").arg(card), QStringLiteral("上%1").arg(card),
                                           QStringLiteral("下%1").arg(card), QString()};
    }
  }

  // Sets the clock to noon of the day before making the window, and gives it the clock before
  // showDay so the shown day comes from the set time.
  std::unique_ptr<CardOfDayWindow> window(QDate day) {
    clock.at = QDateTime(day, QTime(12, 0));
    auto made = std::make_unique<CardOfDayWindow>(context, recorder);
    // Closing must not delete a window that the unique_ptr still owns.
    made->setAttribute(Qt::WA_DeleteOnClose, false);
    made->useClock(clock);
    made->showDay();
    return made;
  }

  // Counts the journal's card-of-the-day records; -1 stays only if count fails, and that failure
  // is also reported.
  qint64 cardsOfDay() {
    JournalFilter filter;
    filter.source = JournalSource::CardOfDay;
    qint64 count = -1;
    EXPECT_TRUE(recorder.store()->count(filter, count));
    return count;
  }

  testing::TempAppDir dir;
  testing::ScriptedMessageBoxes messages;
  // context needs dir's root and messages, and recorder needs context and table, so these members
  // are declared in that order.
  AppContext context{dir.root(), messages};
  TableScene table;
  JournalRecorder recorder{context, table};
  SetClock clock;
  const QDate today{2026, 12, 14};
};

TEST_F(CardOfDayWindowTest, OneCardADayIsKeptAndShownAgainForTheRestOfTheDay) {
  auto first = window(today);
  EXPECT_TRUE(first->drawButton()->isEnabled());
  ASSERT_TRUE(first->drawByProgram());
  // settle waits for the journal writer, after which the shown reading carries its journal id.
  ASSERT_TRUE(recorder.settle());
  ASSERT_TRUE(first->shown().has_value());
  EXPECT_NE(first->shown()->id, 0) << "the journal's id once it is written";
  const JournalPosition card = first->shown()->positions.front();
  // The label shows "下N" for a reversed card and "上N" for an upright one.
  EXPECT_EQ(first->meaning()->text(),
            (card.reversed ? QStringLiteral("下%1") : QStringLiteral("上%1")).arg(card.cardNo));
  EXPECT_FALSE(first->drawButton()->isEnabled());
  EXPECT_FALSE(first->drawByProgram()) << "the day has its card";
  EXPECT_EQ(cardsOfDay(), 1);

  // A new window on the same day finds the kept card in the journal instead of offering a draw.
  auto again = window(today);
  ASSERT_TRUE(again->shown().has_value());
  EXPECT_EQ(again->shown()->positions.front().cardNo, card.cardNo);
  EXPECT_EQ(again->shown()->madeAt.date(), today);
  EXPECT_FALSE(again->drawByProgram());
  EXPECT_EQ(cardsOfDay(), 1);

  auto tomorrow = window(today.addDays(1));
  EXPECT_FALSE(tomorrow->shown().has_value());
  // Card 33 entered reversed by the user is kept for the next day with kRealDeckTag.
  EXPECT_TRUE(tomorrow->takeEntered({33, 1}));
  ASSERT_TRUE(recorder.settle());
  EXPECT_EQ(cardsOfDay(), 2);
  std::optional<JournalReading> found;
  ASSERT_TRUE(CardOfDayOn(*recorder.store(), today.addDays(1), found));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->positions.front().cardNo, 33);
  EXPECT_TRUE(found->positions.front().reversed);
  EXPECT_EQ(found->tags, QStringList{kRealDeckTag});
}

// A window opened a minute before midnight: a card is of the day of the moment it is drawn, the
// window turns to the new day, and a day never keeps a second card, whoever kept its first.
TEST_F(CardOfDayWindowTest, OverMidnightTheDrawIsOfTheNewDayAndADayKeepsOneCard) {
  const QDateTime opened(today, QTime(23, 59));
  const QDateTime drawn(today.addDays(1), QTime(0, 0, 1));
  // Each case fixes when the window was opened, whether it drew the old day's card first, whether
  // another writer kept the new day's card, and whether the window turned to the new day before
  // drawing.
  const struct {
    const char* name;
    QDateTime windowOpened;
    std::optional<QDateTime> ownCardBefore;  // the window drew the old day's card
    std::optional<QDateTime> keptElsewhere;  // another window or program kept the new day's card
    bool followedFirst;                      // the window looked at the clock before the draw
  } cases[] = {
      {"nothing drawn before midnight", opened, std::nullopt, std::nullopt, false},
      {"the old day's card on show, drawn at once", opened, QDateTime(today, QTime(23, 59, 30)), std::nullopt, false},
      {"the old day's card on show, the window turned", opened, QDateTime(today, QTime(23, 59, 30)), std::nullopt,
       true},
      {"the new day's card kept elsewhere at midnight", opened, std::nullopt, QDateTime(drawn.date(), QTime(0, 0)),
       false},
      {"the new day's card kept elsewhere after the window looked", QDateTime(drawn.date(), QTime(0, 0)), std::nullopt,
       QDateTime(drawn.date(), QTime(0, 0, 0, 500)), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, message boxes, context and recorder, so no journal carries
    // over; the table and the clock are shared.
    testing::TempAppDir own;
    testing::ScriptedMessageBoxes told;
    AppContext ownContext(own.root(), told);
    JournalRecorder ownRecorder(ownContext, table);
    CardOfDayWindow shown(ownContext, ownRecorder);
    shown.setAttribute(Qt::WA_DeleteOnClose, false);
    shown.useClock(clock);
    clock.at = c.windowOpened;
    shown.showDay();
    if (c.ownCardBefore) {
      clock.at = *c.ownCardBefore;
      // The window keeps card 10 upright for the old day at half a minute before midnight.
      ASSERT_TRUE(shown.takeEntered({10, 0}));
      ASSERT_TRUE(ownRecorder.settle());
      EXPECT_FALSE(shown.drawButton()->isEnabled());
    }
    qint64 elsewhere = 0;
    if (c.keptElsewhere) {
      // A separate JournalStore on the same journal file plays the other writer that keeps card 20
      // for the new day.
      JournalStore other;
      ASSERT_TRUE(other.open(JournalPath(ownContext.appDir)));
      bool added = false;
      ASSERT_TRUE(other.addCardOfDay(CardOfDayReading(ownContext.cards, 0, {20, 0}, false, *c.keptElsewhere, 0),
                                     elsewhere, added));
      ASSERT_TRUE(added);
    }
    // The draw happens one second after midnight, whatever the window showed before.
    clock.at = drawn;
    if (c.followedFirst) {
      // followDay turns the window to the clock's day, clearing the old day's card and enabling
      // the draw again.
      shown.followDay();
      EXPECT_EQ(shown.day(), drawn.date());
      EXPECT_FALSE(shown.shown().has_value());
      EXPECT_TRUE(shown.drawButton()->isEnabled()) << "the new day offers its card";
    }
    const bool drew = shown.drawByProgram();
    // The journal's answer comes back from its writer: a card kept elsewhere replaces the one drawn.
    ASSERT_TRUE(ownRecorder.settle());
    ASSERT_TRUE(shown.shown().has_value());
    EXPECT_EQ(shown.day(), drawn.date());
    JournalStore* store = ownRecorder.store();
    ASSERT_NE(store, nullptr);
    qint64 dayCard = 0;
    ASSERT_TRUE(store->cardOfDay(drawn.date(), dayCard));
    EXPECT_EQ(shown.shown()->id, dayCard) << "the window shows the day's card";
    JournalFilter newDay;
    newDay.source = JournalSource::CardOfDay;
    newDay.from = newDay.to = drawn.date();
    qint64 records = 0;
    ASSERT_TRUE(store->count(newDay, records));
    // In every case the new day ends with exactly one record.
    EXPECT_EQ(records, 1);
    if (c.keptElsewhere) {
      EXPECT_EQ(dayCard, elsewhere);
      ASSERT_EQ(told.shown.size(), 1);
      // Exactly one message is shown, naming the new day, when its card was kept elsewhere.
      EXPECT_EQ(told.shown.front(), QStringLiteral("2026年12月15日の今日の一枚はもう引いてあります。"
                                                   "引いてあったカードを表示します。"));
    } else {
      EXPECT_TRUE(drew);
      EXPECT_EQ(shown.shown()->madeAt, drawn);
      EXPECT_TRUE(told.shown.isEmpty()) << told.shown.join(u'|').toStdString();
    }
    std::optional<JournalReading> oldDay;
    ASSERT_TRUE(CardOfDayOn(*store, today, oldDay));
    // The old day keeps a card only where the window drew one before midnight.
    EXPECT_EQ(oldDay.has_value(), c.ownCardBefore.has_value());
  }
}

TEST_F(CardOfDayWindowTest, TheStartSettingIsOffUntilTheUserTicksIt) {
  // With nothing saved, the start setting reads off.
  EXPECT_FALSE(CardOfDayAtStart(context.appDir));
  auto shown = window(today);
  EXPECT_FALSE(shown->atStartBox()->isChecked());
  // Ticking the box saves the setting at once, without the window closing.
  shown->atStartBox()->setChecked(true);
  EXPECT_TRUE(CardOfDayAtStart(context.appDir));
  // A fresh window reads the saved setting back into its box.
  EXPECT_TRUE(window(today)->atStartBox()->isChecked());
}

TEST_F(CardOfDayWindowTest, ARuneOfTheDayIsKeptAsARune) {
  // Rune names are set so a drawn rune has something to show.
  for (int card = 1; card <= kRuneCards; ++card)
    context.cards.Rune[size_t(card)].Name = QStringLiteral("ルーン%1").arg(card);
  auto shown = window(today);
  shown->runeButton()->setChecked(true);
  ASSERT_TRUE(shown->drawByProgram());
  // Stored maps CardKind::Rune to the value the journal keeps.
  EXPECT_EQ(shown->shown()->cardKind, Stored(CardKind::Rune));
  EXPECT_LE(shown->shown()->positions.front().cardNo, kRuneCards);
}

// The day's card from a chosen deck: drawn large from the deck's picture tall enough for it (kept in
// the journal at twice the shown size), named and described for a screen reader.
TEST_F(CardOfDayWindowTest, AChosenDecksCardIsShownLargeAndSharpWithItsDescription) {
  QTemporaryDir decks;
  test::OpenDeckFixtureOptions options;
  // The deck gets pictures at 750 and 1200 pixels, so the window must choose between them.
  options.rasterHeights = {750, 1200};
  OpenDeckRead read = ReadOpenDeck(test::WriteOpenDeckFixture(decks.filePath(QStringLiteral("deck")), options));
  ASSERT_TRUE(read.deck.has_value()) << read.error.toStdString();
  const OpenDeck deck = *read.deck;
  // The deck is copied before the read's optional is moved into the deck choice.
  context.decks.choose(std::move(read.deck));
  auto shown = window(today);
  ASSERT_TRUE(shown->takeEntered({5, 0}));
  EXPECT_EQ(shown->picture()->accessibleName(), QStringLiteral("札5"));
  EXPECT_EQ(shown->picture()->accessibleDescription(), deck.cardAltText(5, {QStringLiteral("ja")}));
  const QPixmap drawn = shown->picture()->pixmap();
  // The pixmap must be as tall as the label in device pixels, allowing 2 pixels for rounding.
  EXPECT_GE(drawn.height(), qRound(shown->picture()->height() * drawn.devicePixelRatio()) - 2);
  const QImage kept = QImage::fromData(shown->shown()->tablePng);
  // The kept picture must be at least 740 pixels tall.
  EXPECT_GE(kept.height(), 740);
  // From the 1200-pixel picture, not an enlarged small one.
  const QImage source = QImage(deck.folder + QStringLiteral("/h1200/major_arcana/05.png"))
                            .scaled(kept.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // The part compared is the scaled source's size, centred across and from the top of the kept
  // picture.
  const QImage part = kept.copy(QRect(QPoint((kept.width() - source.width()) / 2, 0), source.size()))
                          .convertToFormat(QImage::Format_RGB32);
  double difference = 0;
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      difference += std::abs(qGray(part.pixel(x, y)) - qGray(source.pixel(x, y)));
    }
  }
  // The average grey-level difference per pixel must stay below 3 out of 255, which matches a
  // smooth scaling of the 1200-pixel picture.
  EXPECT_LT(difference / (source.width() * source.height()), 3.0);
}

// The meaning reads as text on the window's paper, as tall as it is, beside a card of a size that
// leaves the window room on a 1280x800 screen (less its panel and title bar); a long meaning scrolls.
TEST_F(CardOfDayWindowTest, TheWindowFitsItsTextAndASmallScreen) {
  const QString paragraph = QStringLiteral("始まりの時。思い切って一歩を踏み出せば、道は開けていきます。");
  const struct {
    const char* name;
    int paragraphs;
  } cases[] = {{"three short paragraphs", 3}, {"a long meaning", 40}};
  for (const auto& c : cases) {
    QStringList text;
    for (int i = 0; i < c.paragraphs; ++i) text << paragraph;
    // Card 5's upright meaning is set before each window is made, so the window picks it up.
    context.cards.Tarot[5].Upright = text.join(QStringLiteral("\n\n"));
    // A different day per case means each window starts with no card kept.
    auto shown = window(today.addDays(c.paragraphs));
    // The program's look is applied before showing, so sizes are measured in the real style.
    ApplyProgramLook(shown.get());
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
    ASSERT_TRUE(shown->takeEntered({5, 0}));
    QApplication::processEvents();

    // 80 pixels are taken off the 800-pixel height for the panel and the title bar.
    const QSize screen(1280, 800 - 80);
    EXPECT_LE(shown->width(), screen.width()) << c.name;
    EXPECT_LE(shown->height(), screen.height()) << c.name;
    // The minimum size hint must fit too, so the layout cannot demand more than the screen.
    EXPECT_LE(shown->minimumSizeHint().height(), screen.height()) << c.name;
    // Nothing cut: every part lies inside the window, the buttons at least as wide as their text.
    const QRect inside = shown->rect();
    // Each part's rectangle, mapped into window coordinates, must lie wholly inside the window.
    for (QWidget* part :
         std::initializer_list<QWidget*>{shown->picture(), shown->caption(), shown->meaningArea(), shown->drawButton(),
                                         shown->enterButton(), shown->atStartBox()}) {
      const QRect placed(part->mapTo(shown.get(), QPoint(0, 0)), part->size());
      EXPECT_TRUE(inside.contains(placed)) << c.name << " " << part->metaObject()->className();
    }
    for (QPushButton* button : {shown->drawButton(), shown->enterButton()})
      EXPECT_GE(button->width(), button->sizeHint().width()) << c.name;

    const QLabel* meaning = shown->meaning();
    EXPECT_EQ(meaning->text(), context.cards.Tarot[5].Upright) << c.name;
    // heightForWidth gives the height of the whole text at the label's present width.
    const int textHeight = meaning->heightForWidth(meaning->width());
    const int areaHeight = shown->meaningArea()->height();
    // Three paragraphs must fit with no scroll range; forty must leave the area under half the
    // text's height and make it scroll.
    if (c.paragraphs < 10) {
      // No empty box under a short text.
      EXPECT_NEAR(areaHeight, textHeight, 4) << c.name;
      EXPECT_EQ(shown->meaningArea()->verticalScrollBar()->maximum(), 0) << c.name;
    } else {
      EXPECT_LT(areaHeight, textHeight / 2) << c.name;
      EXPECT_GT(shown->meaningArea()->verticalScrollBar()->maximum(), 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace quillory
