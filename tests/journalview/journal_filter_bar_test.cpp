/*
 * Exercises JournalFilterBar, whose controls are a search box, ticked from and to dates, spread,
 * card, tag and kind boxes, and a clear button. The bar turns what these controls show into a
 * JournalFilter and emits filterChanged. The fixture builds the bar over card names numbered in
 * order, with one empty tarot name and one blank rune name, then gives it two spreads and two
 * tags. The tests cover the card list's order and fallbacks, one signal per user change, typing
 * that waits for a pause while Return does not, the tie between card and kind, setFilter showing a
 * filter without a signal, clearing, and keyboard reach.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "datafiles/card_meaning_files.h"
#include "journalview/journal_filter_bar.h"
#include "support/keyboard.h"

namespace quillory {
namespace {

// Entries are filled from index 1 up to kTarotCards and kRuneCards; tarot 5 is left nameless and
// rune 3 holds only spaces, to reach the fallback to a number.
CardMeanings Cards() {
  CardMeanings cards;
  for (int n = 1; n <= kTarotCards; ++n) cards.Tarot[size_t(n)].Name = QStringLiteral("タロット%1").arg(n);
  for (int n = 1; n <= kRuneCards; ++n) cards.Rune[size_t(n)].Name = QStringLiteral("ルーン%1").arg(n);
  cards.Tarot[5].Name.clear();
  cards.Rune[3].Name = QStringLiteral("  ");
  return cards;
}

// Typed as a keyboard types it, one character at a time; QTest::keyClicks knows only ASCII.
void Type(QWidget* widget, const QString& text) {
  // Each character is its own key click with Key_unknown and the character as text, so the line
  // edit inserts it like a typed key.
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Compared field by field, so a failure names the field that differs.
void ExpectSameFilter(const JournalFilter& a, const JournalFilter& b) {
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.from, b.from);
  EXPECT_EQ(a.to, b.to);
  EXPECT_EQ(a.spreadName, b.spreadName);
  EXPECT_EQ(a.cardKind, b.cardKind);
  EXPECT_EQ(a.cardNo, b.cardNo);
  EXPECT_EQ(a.tag, b.tag);
}

class JournalFilterBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second spread name holds HTML tags; a case below expects it back in the filter exactly
    // as given.
    bar.setChoices({QStringLiteral("ケルト十字"), QStringLiteral("<b>三枚</b>")},
                   {QStringLiteral("恋愛"), QStringLiteral("仕事")});
  }
  CardMeanings cards = Cards();
  JournalFilterBar bar{cards};
};

TEST_F(JournalFilterBarTest, CardChoicesAreTheTarotThenTheRunesByNumber) {
  QComboBox* box = bar.cardBox();
  // One "all cards" entry, then tarot 1 to 78 at indexes 1 to 78, then rune k at index kTarotCards
  // + k.
  ASSERT_EQ(box->count(), 1 + kTarotCards + kRuneCards);
  EXPECT_EQ(box->itemText(0), QStringLiteral("すべてのカード"));
  EXPECT_EQ(box->itemText(1), QStringLiteral("タロット1"));
  EXPECT_EQ(box->itemText(kTarotCards), QStringLiteral("タロット78"));
  EXPECT_EQ(box->itemText(kTarotCards + 1), QStringLiteral("ルーン1"));
  EXPECT_EQ(box->itemText(kTarotCards + kRuneCards), QStringLiteral("ルーン25"));
  // A card without a name is still there, by its number.
  EXPECT_EQ(box->itemText(5), QStringLiteral("No.5"));
  EXPECT_EQ(box->itemText(kTarotCards + 3), QStringLiteral("No.3"));
  EXPECT_EQ(bar.spreadBox()->itemText(0), QStringLiteral("すべてのスプレッド"));
  EXPECT_EQ(bar.tagBox()->itemText(0), QStringLiteral("すべてのタグ"));
  // Three kinds; in the cases below, index 2 gives cardKind 1, the kind a rune card also sets.
  EXPECT_EQ(bar.kindBox()->count(), 3);
  EXPECT_EQ(bar.searchBox()->placeholderText(), QStringLiteral("検索（質問・メモ・タグ・カード名・結果）"));
}

// Each control on its own: one filterChanged, and the filter says what the control shows.
TEST_F(JournalFilterBarTest, EveryControlChangesTheFilterOnce) {
  const struct {
    const char* name;
    std::function<void(JournalFilterBar&)> act;
    std::function<void(const JournalFilter&)> check;
  } cases[] = {
      {"from on",
       [](JournalFilterBar& b) {
         // The date is set while the box is unticked, which tells nothing, so ticking gives the
         // single change.
         b.fromEdit()->setDate(QDate(2026, 1, 10));
         b.fromCheck()->setChecked(true);
       },
       [](const JournalFilter& f) {
         EXPECT_EQ(f.from, QDate(2026, 1, 10));
         // Only the ticked end is set; the other stays empty.
         EXPECT_FALSE(f.to);
       }},
      {"to on",
       [](JournalFilterBar& b) {
         b.toEdit()->setDate(QDate(2026, 2, 28));
         b.toCheck()->setChecked(true);
       },
       [](const JournalFilter& f) {
         EXPECT_EQ(f.to, QDate(2026, 2, 28));
         EXPECT_FALSE(f.from);
       }},
      {"spread", [](JournalFilterBar& b) { b.spreadBox()->setCurrentIndex(2); },
       [](const JournalFilter& f) { EXPECT_EQ(f.spreadName, QStringLiteral("<b>三枚</b>")); }},
      {"tag", [](JournalFilterBar& b) { b.tagBox()->setCurrentIndex(1); },
       [](const JournalFilter& f) { EXPECT_EQ(f.tag, QStringLiteral("恋愛")); }},
      {"kind", [](JournalFilterBar& b) { b.kindBox()->setCurrentIndex(2); },
       [](const JournalFilter& f) {
         EXPECT_EQ(f.cardKind, 1);
         EXPECT_FALSE(f.cardNo);
       }},
      {"tarot card", [](JournalFilterBar& b) { b.cardBox()->setCurrentIndex(22); },
       [](const JournalFilter& f) {
         EXPECT_EQ(f.cardNo, 22);
         EXPECT_EQ(f.cardKind, 0);
       }},
      {"rune card", [](JournalFilterBar& b) { b.cardBox()->setCurrentIndex(kTarotCards + 25); },
       [](const JournalFilter& f) {
         EXPECT_EQ(f.cardNo, 25);
         EXPECT_EQ(f.cardKind, 1);
       }},
      {"return in the search box",
       [](JournalFilterBar& b) {
         b.searchBox()->setFocus();
         // The spaces around the text are trimmed, so "  塔 " becomes "塔"; Return tells at once, so
         // the count is already 1 without waiting.
         Type(b.searchBox(), QStringLiteral("  塔 "));
         QTest::keyClick(b.searchBox(), Qt::Key_Return);
       },
       [](const JournalFilter& f) { EXPECT_EQ(f.text, QStringLiteral("塔")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset before the spy is made, so the reset is not counted.
    bar.setFilter({});
    QSignalSpy spy(&bar, &JournalFilterBar::filterChanged);
    c.act(bar);
    EXPECT_EQ(spy.count(), 1);
    c.check(bar.filter());
  }
}

TEST_F(JournalFilterBarTest, DatesCountOnlyWhileTheirBoxIsTicked) {
  QSignalSpy spy(&bar, &JournalFilterBar::filterChanged);
  // While unticked the date edit is disabled and its changes are not told.
  bar.fromEdit()->setDate(QDate(2025, 5, 5));
  EXPECT_EQ(spy.count(), 0);
  EXPECT_FALSE(bar.fromEdit()->isEnabled());
  bar.fromCheck()->setChecked(true);
  EXPECT_TRUE(bar.fromEdit()->isEnabled());
  bar.fromEdit()->setDate(QDate(2025, 6, 6));
  // Two changes: the tick, then the new date while ticked.
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(bar.filter().from, QDate(2025, 6, 6));
  bar.fromCheck()->setChecked(false);
  // Unticking is a change of its own and empties from.
  EXPECT_EQ(spy.count(), 3);
  EXPECT_FALSE(bar.filter().from);
}

TEST_F(JournalFilterBarTest, TypingIsToldOnceAfterAPauseAndReturnAtOnce) {
  QSignalSpy spy(&bar, &JournalFilterBar::filterChanged);
  bar.searchBox()->setFocus();
  Type(bar.searchBox(), QStringLiteral("星 月"));
  EXPECT_EQ(spy.count(), 0);
  // Nothing right after typing; within 2 s the pause ends and one change carries the whole text,
  // not one change per character.
  EXPECT_TRUE(spy.wait(2000));
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(bar.filter().text, QStringLiteral("星 月"));

  Type(bar.searchBox(), QStringLiteral(" 太陽"));
  QTest::keyClick(bar.searchBox(), Qt::Key_Return);
  // Typing more starts the pause again, but Return tells at once and makes the second change.
  EXPECT_EQ(spy.count(), 2);
  // The pause that was running is over: nothing more is told.
  EXPECT_FALSE(spy.wait(600));
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(JournalFilterBarTest, ACardTakesItsKindAndAnotherKindLetsGoOfTheCard) {
  QSignalSpy spy(&bar, &JournalFilterBar::filterChanged);
  // Rune 2 sits at index kTarotCards + 2; the kind box follows to rune within the same single
  // change.
  bar.cardBox()->setCurrentIndex(kTarotCards + 2);
  EXPECT_EQ(bar.kindBox()->currentText(), QStringLiteral("ルーン"));
  EXPECT_EQ(spy.count(), 1);
  // Another kind returns the card box to "all cards", still one change, leaving only cardKind 0 in
  // the filter.
  bar.kindBox()->setCurrentIndex(bar.kindBox()->findText(QStringLiteral("タロット")));
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(bar.cardBox()->currentIndex(), 0);
  JournalFilter tarotOnly;
  tarotOnly.cardKind = 0;
  ExpectSameFilter(bar.filter(), tarotOnly);
}

TEST_F(JournalFilterBarTest, AGivenFilterIsShownWithoutBeingToldAndReadsBackTheSame) {
  QSignalSpy spy(&bar, &JournalFilterBar::filterChanged);
  JournalFilter f;
  f.text = QStringLiteral("恋人");
  f.from = QDate(2026, 1, 1);
  f.to = QDate(2026, 3, 31);
  f.spreadName = QStringLiteral("もう無いスプレッド");
  f.tag = QStringLiteral("仕事");
  f.cardKind = 1;
  f.cardNo = 7;
  bar.setFilter(f);
  EXPECT_EQ(spy.count(), 0);
  ExpectSameFilter(bar.filter(), f);
  // cardKind 1 with cardNo 7 is shown as rune 7, whose name is ルーン7.
  EXPECT_EQ(bar.cardBox()->currentText(), QStringLiteral("ルーン7"));

  // New choices keep what is chosen, even a name the journal no longer holds.
  bar.setChoices({QStringLiteral("ケルト十字")}, {QStringLiteral("仕事")});
  EXPECT_EQ(spy.count(), 0);
  ExpectSameFilter(bar.filter(), f);
  EXPECT_TRUE(spy.isEmpty());
}

TEST_F(JournalFilterBarTest, ClearEmptiesEveryConditionWithOneChange) {
  JournalFilter f;
  f.text = QStringLiteral("x");
  f.from = QDate(2026, 1, 1);
  f.spreadName = QStringLiteral("ケルト十字");
  f.cardKind = 0;
  f.cardNo = 3;
  bar.setFilter(f);
  QSignalSpy spy(&bar, &JournalFilterBar::filterChanged);
  // One click empties text, date, spread and card together in one change; a second click on an
  // empty filter tells nothing.
  QTest::mouseClick(bar.clearButton(), Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(bar.filter().isEmpty());
  EXPECT_FALSE(bar.fromEdit()->isEnabled());
  QTest::mouseClick(bar.clearButton(), Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(JournalFilterBarTest, EveryControlIsNamedForScreenReadersAndTakesTheKeyboard) {
  const QWidget* controls[] = {bar.searchBox(), bar.fromCheck(), bar.fromEdit(), bar.toCheck(), bar.toEdit(),
                               bar.spreadBox(), bar.cardBox(),   bar.tagBox(),   bar.kindBox(), bar.clearButton()};
  for (const QWidget* w : controls) {
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
    // focusPolicy is a set of flags; TabFocus must be among its bits, as it is in StrongFocus.
    EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << w->accessibleName().toStdString();
  }
  // Tab walks from the search box through every control that is on.
  ASSERT_TRUE(testing::ActivateForKeys(&bar));
  // The bar is activated first so focus can move; the walk is given 12, above the ten controls
  // listed.
  const std::vector<QWidget*> walked = testing::TabWalk(bar.searchBox(), 12);
  const QSet<const QWidget*> reached(walked.begin(), walked.end());
  for (const QWidget* w : controls) {
    // Disabled controls, such as an unticked date edit, are not required on the walk.
    if (w->isEnabled()) {
      EXPECT_TRUE(reached.contains(w)) << w->accessibleName().toStdString();
    }
  }
}

}  // namespace
}  // namespace quillory
