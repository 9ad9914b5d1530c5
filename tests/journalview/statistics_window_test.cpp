/*
 * Checks the statistics window against readings counted by hand in a temporary journal. Each test
 * builds a window over the fixture's store and reads its tables back through Rows, as maps keyed
 * by their naming columns. It reads the charts through their bar sets, pie slices and category
 * axes, and changes filters through the window's filter bar, which makes the window count again.
 * Other tests cover the look, meaning colours, fonts and escaping, and the messages shown for an
 * empty, unopened or failing journal.
 */
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>
#include <map>

#include "datafiles/card_meaning_files.h"
#include "datafiles/settings_file.h"
#include "display/program_look.h"
#include "journal/journal_fixture.h"
#include "journalview/journal_filter_bar.h"
#include "journalview/statistics_window.h"

namespace quillory {
namespace {

using testing::At;
using testing::Place;
using testing::Reading;
using testing::TempJournal;

// The table as rows of texts, keyed by the first columns that name a row.
std::map<QString, QStringList> Rows(const QTableWidget* table, int keyColumns) {
  // Each row's first keyColumns cells, joined with '/', form the key and the rest form the value.
  // For example, with two key columns the card table gives "タロット/1" -> name, upright, reversed,
  // total. Every cell must hold an item, and a later row with the same key replaces an earlier
  // one.
  std::map<QString, QStringList> rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList key;
    QStringList values;
    for (int c = 0; c < table->columnCount(); ++c) {
      (c < keyColumns ? key : values) << table->item(r, c)->text();
    }
    rows[key.join(u'/')] = values;
  }
  return rows;
}

// Adds up every value in the set, so the total matches what that set draws across all categories.
double Sum(const QBarSet* set) {
  double total = 0;
  for (int i = 0; i < set->count(); ++i) total += set->at(i);
  return total;
}

// Returns the labels of the first category axis attached to the series, or an empty list when none
// is attached.
QStringList Categories(QAbstractBarSeries* series) {
  for (QAbstractAxis* axis : series->attachedAxes()) {
    if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) return categories->categories();
  }
  return {};
}

// Three readings counted by hand:
//   A (2026-01-05, tarot, "ケルト十字", tag 恋愛): 1 up, 23 rev, 40 up, 60 rev but left out; meaning card 78 rev
//   B (2026-01-20, tarot, "三枚"): 1 rev, 22 up, 51 up, 65 rev
//   C (2026-03-02, rune, "ルーン三枚"): 1 up, 25 rev, 1 up
class StatisticsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops the test early, printing the journal's message, when the temporary journal did not
    // open.
    ASSERT_TRUE(journal.opened()) << journal.opened().message.toStdString();
    cards.Tarot[1].Name = QStringLiteral("魔術師");
    cards.Rune[1].Name = QStringLiteral("フェフ");
  }

  void addReadings() {
    JournalReading a = Reading(
        At(2026, 1, 5), QStringLiteral("ケルト十字"), 0,
        {Place(1, {}, 1, QStringLiteral("魔術師")), Place(2, {}, 23, QStringLiteral("剣のエース"), true),
         Place(3, {}, 40, QStringLiteral("棒の４")), Place(4, {}, 60, QStringLiteral("聖杯の１０"), true, true)});
    // The meaning card at place 0 is counted like any other card. It is why tarot 78 appears in
    // the tables as reversed.
    a.meaningCard = Place(0, {}, 78, QStringLiteral("金貨のキング"), true);
    a.tags = QStringList{QStringLiteral("恋愛")};
    const JournalReading b = Reading(
        At(2026, 1, 20), QStringLiteral("三枚"), 0,
        {Place(1, {}, 1, QStringLiteral("魔術師"), true), Place(2, {}, 22, QStringLiteral("世界")),
         Place(3, {}, 51, QStringLiteral("聖杯のエース")), Place(4, {}, 65, QStringLiteral("金貨のエース"), true)});
    const JournalReading c = Reading(
        At(2026, 3, 2), QStringLiteral("ルーン三枚"), 1,
        {Place(1, {}, 1, QStringLiteral("フェフ")), Place(2, {}, 25, QStringLiteral("<b>空白</b> & \"x\""), true),
         Place(3, {}, 1, QStringLiteral("フェフ"))});
    ASSERT_TRUE(journal.store().addAll({a, b, c}));
  }

  TempJournal journal;
  Settings settings;
  CardMeanings cards;
};

// Tarot 1 is upright in A and reversed in B, giving 1, 1, 2. Upright totals 6 (tarot 1, 22, 40, 51
// and rune 1 twice). Reversed totals 5 (tarot 23, 1, 65, 78 and rune 25). Card 60, left out,
// appears nowhere.
TEST_F(StatisticsWindowTest, TablesAndChartsHoldTheHandCountedNumbers) {
  addReadings();
  QWidget owner;
  StatisticsWindow window(settings, cards, journal.store(), &owner);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("統計"));
  EXPECT_TRUE(window.isWindow());
  ASSERT_TRUE(window.showsCharts()) << window.messageLabel()->text().toStdString();
  QStringList tabs;
  for (int i = 0; i < window.tabs()->count(); ++i) tabs << window.tabs()->tabText(i);
  EXPECT_EQ(tabs, (QStringList{QStringLiteral("カード"), QStringLiteral("大アルカナとスート"), QStringLiteral("月ごと"),
                               QStringLiteral("ルーン")}));

  // kind/number -> name, upright, reversed, total
  const std::map<QString, QStringList> cardRows{
      {QStringLiteral("タロット/1"), {QStringLiteral("魔術師"), "1", "1", "2"}},
      {QStringLiteral("タロット/22"), {QStringLiteral("世界"), "1", "0", "1"}},
      {QStringLiteral("タロット/23"), {QStringLiteral("剣のエース"), "0", "1", "1"}},
      {QStringLiteral("タロット/40"), {QStringLiteral("棒の４"), "1", "0", "1"}},
      {QStringLiteral("タロット/51"), {QStringLiteral("聖杯のエース"), "1", "0", "1"}},
      {QStringLiteral("タロット/65"), {QStringLiteral("金貨のエース"), "0", "1", "1"}},
      {QStringLiteral("タロット/78"), {QStringLiteral("金貨のキング"), "0", "1", "1"}},
      {QStringLiteral("ルーン/1"), {QStringLiteral("フェフ"), "2", "0", "2"}},
      {QStringLiteral("ルーン/25"), {QStringLiteral("<b>空白</b> & \"x\""), "0", "1", "1"}},
  };
  EXPECT_EQ(Rows(window.cardTable(), 2), cardRows);
  // Most frequent first.
  EXPECT_EQ(window.cardTable()->item(0, 5)->text(), QStringLiteral("2"));
  EXPECT_EQ(window.cardTable()->item(1, 5)->text(), QStringLiteral("2"));

  // Only the eight counted tarot cards are grouped. Cards 1, 1 and 22 are major arcana, 3 of 8 =
  // 37.5%; 65 and 78 give 金貨 2 of 8 = 25.0%.
  const std::map<QString, QStringList> groupRows{{QStringLiteral("大アルカナ"), {"3", "37.5%"}},
                                                 {QStringLiteral("剣"), {"1", "12.5%"}},
                                                 {QStringLiteral("棒"), {"1", "12.5%"}},
                                                 {QStringLiteral("聖杯"), {"1", "12.5%"}},
                                                 {QStringLiteral("金貨"), {"2", "25.0%"}}};
  EXPECT_EQ(Rows(window.groupTable(), 1), groupRows);
  // A month without readings keeps its place.
  const std::map<QString, QStringList> monthRows{
      {QStringLiteral("2026/01"), {"2"}}, {QStringLiteral("2026/02"), {"0"}}, {QStringLiteral("2026/03"), {"1"}}};
  EXPECT_EQ(Rows(window.monthTable(), 1), monthRows);
  const std::map<QString, QStringList> runeRows{
      {QStringLiteral("1"), {QStringLiteral("フェフ"), "2", "0", "2"}},
      {QStringLiteral("25"), {QStringLiteral("<b>空白</b> & \"x\""), "0", "1", "1"}}};
  EXPECT_EQ(Rows(window.runeTable(), 1), runeRows);

  const QString summary = window.summaryLabel()->text();
  EXPECT_TRUE(summary.contains(QStringLiteral("占いの数：3件"))) << summary.toStdString();
  // Tarot has 8 cards with 4 reversed (23, 1 in B, 65, 78), which is 50.0%; runes have 3 with only
  // 25 reversed, which is 33.3%.
  EXPECT_TRUE(summary.contains(QStringLiteral("タロット：8枚のうち逆位置 4枚（50.0%）"))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("ルーン：3枚のうち逆位置 1枚（33.3%）"))) << summary.toStdString();

  // The charts draw the same numbers.
  QHorizontalStackedBarSeries* bars = window.cardSeries();
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->count(), 2);
  EXPECT_EQ(Sum(bars->barSets()[0]), 6);  // upright
  EXPECT_EQ(Sum(bars->barSets()[1]), 5);  // reversed
  // Nine categories, one for each row of the card table.
  EXPECT_EQ(Categories(bars).size(), 9);
  QPieSeries* pie = window.groupSeries();
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->count(), 5);
  // The pie adds up to the eight tarot cards grouped in the table.
  EXPECT_DOUBLE_EQ(pie->sum(), 8);
  ASSERT_EQ(window.monthSeries()->count(), 1);
  const QBarSet* months = window.monthSeries()->barSets()[0];
  ASSERT_EQ(months->count(), 3);
  EXPECT_EQ(months->at(0), 2);
  EXPECT_EQ(months->at(1), 0);
  EXPECT_EQ(months->at(2), 1);
  EXPECT_EQ(Sum(window.runeSeries()->barSets()[0]) + Sum(window.runeSeries()->barSets()[1]), 3);
}

TEST_F(StatisticsWindowTest, EveryChartIsInTheProgramsColours) {
  addReadings();
  StatisticsWindow window(settings, cards, journal.store());
  ASSERT_TRUE(window.showsCharts());
  const ProgramColours& look = LookColours();
  // Each chart is checked for paper background, ink title and ink axis labels, with the view's
  // accessible name identifying the failing chart.
  for (const QChartView* view : {window.cardChart(), window.groupChart(), window.monthChart(), window.runeChart()}) {
    const QChart* chart = view->chart();
    EXPECT_EQ(chart->backgroundBrush().color(), look.paper) << view->accessibleName().toStdString();
    EXPECT_EQ(chart->titleBrush().color(), look.ink) << view->accessibleName().toStdString();
    for (const QAbstractAxis* axis : chart->axes()) EXPECT_EQ(axis->labelsBrush().color(), look.ink);
  }
  // Upright and reversed in the first two series colours, the months in the first.
  for (QHorizontalStackedBarSeries* bars : {window.cardSeries(), window.runeSeries()}) {
    EXPECT_EQ(bars->barSets()[0]->color(), look.series[0]);
    EXPECT_EQ(bars->barSets()[1]->color(), look.series[1]);
  }
  EXPECT_EQ(window.monthSeries()->barSets()[0]->color(), look.series[0]);
  // The five parts of the pie in the series' hues, none printing as another's grey.
  const QList<QPieSlice*> slices = window.groupSeries()->slices();
  ASSERT_EQ(slices.size(), 5);
  for (qsizetype i = 0; i < slices.size(); ++i) {
    // A slice's hue must be within 0.01 of its series colour. Every pair of slices must also
    // differ by at least 20 grey levels, so they stay distinguishable when printed without colour.
    EXPECT_NEAR(slices[i]->color().hslHueF(), look.series[size_t(i)].hslHueF(), 0.01) << i;
    for (qsizetype j = 0; j < i; ++j)
      EXPECT_GE(std::abs(qGray(slices[i]->color().rgb()) - qGray(slices[j]->color().rgb())), 20) << i << " " << j;
  }

  // Charts drawn again for a new filter keep the look.
  window.filterBar()->kindBox()->setCurrentIndex(window.filterBar()->kindBox()->findText(QStringLiteral("ルーン")));
  EXPECT_EQ(window.cardChart()->chart()->backgroundBrush().color(), look.paper);
  EXPECT_EQ(window.cardSeries()->barSets()[1]->color(), look.series[1]);
}

// A tab with nothing to count shows a line saying so, not bare axes from 0 to 1; the line tells a
// journal without any from a filter that leaves them out.
TEST_F(StatisticsWindowTest, ATabWithNothingToCountSaysSoInsteadOfAnEmptyChart) {
  // One tarot reading leaves nothing for the rune tab, while the card, group and month tabs still
  // have counts.
  ASSERT_TRUE(journal.store().addAll(
      {Reading(At(2026, 1, 5), QStringLiteral("一枚"), 0, {Place(1, {}, 1, QStringLiteral("魔術師"))})}));
  StatisticsWindow window(settings, cards, journal.store());
  ASSERT_TRUE(window.showsCharts());
  const auto chartShown = [&window](StatisticsWindow::Tab tab, const QChartView* chart) {
    // Visibility is judged against the tab's page, so it holds without showing the window.
    return chart->isVisibleTo(window.tabs()->widget(tab));
  };
  EXPECT_EQ(window.emptyText(StatisticsWindow::RuneTab), QStringLiteral("ルーンの記録はまだありません。"));
  EXPECT_FALSE(chartShown(StatisticsWindow::RuneTab, window.runeChart()));
  EXPECT_FALSE(window.runeTable()->isVisibleTo(window.tabs()->widget(StatisticsWindow::RuneTab)));
  const std::pair<StatisticsWindow::Tab, const QChartView*> counted[] = {
      {StatisticsWindow::CardTab, window.cardChart()},
      {StatisticsWindow::GroupTab, window.groupChart()},
      {StatisticsWindow::MonthTab, window.monthChart()}};
  for (const auto& [tab, chart] : counted) {
    EXPECT_EQ(window.emptyText(tab), QString()) << tab;
    EXPECT_TRUE(chartShown(tab, chart)) << tab;
  }

  ASSERT_TRUE(journal.store().addAll(
      {Reading(At(2026, 1, 6), QStringLiteral("一枚"), 1, {Place(1, {}, 1, QStringLiteral("フェフ"))})}));
  // refresh() recounts the journal after readings were added to it behind the window's back.
  window.refresh();
  EXPECT_EQ(window.emptyText(StatisticsWindow::RuneTab), QString());
  EXPECT_TRUE(chartShown(StatisticsWindow::RuneTab, window.runeChart()));
  window.filterBar()->kindBox()->setCurrentIndex(window.filterBar()->kindBox()->findText(QStringLiteral("タロット")));
  // With a filter excluding runes, the message names the filter rather than saying the journal has
  // none.
  EXPECT_EQ(window.emptyText(StatisticsWindow::RuneTab), QStringLiteral("条件に合うルーンの記録はありません。"));
  EXPECT_FALSE(chartShown(StatisticsWindow::RuneTab, window.runeChart()));
}

// The kind tells apart a tarot card and a rune of one number; over one kind it would only repeat.
TEST_F(StatisticsWindowTest, TheKindColumnShowsOnlyWhileBothKindsAreCounted) {
  addReadings();
  StatisticsWindow window(settings, cards, journal.store());
  const struct {
    QString kind;
    bool shown;
  } cases[] = {{QStringLiteral("タロット"), false}, {QStringLiteral("ルーン"), false}, {QString(), true}};
  for (const auto& c : cases) {
    QComboBox* kinds = window.filterBar()->kindBox();
    kinds->setCurrentIndex(c.kind.isEmpty() ? 0 : kinds->findText(c.kind));
    ASSERT_TRUE(window.showsCharts()) << c.kind.toStdString();
    // Column 0 is the kind column.
    EXPECT_EQ(window.cardTable()->isColumnHidden(0), !c.shown) << c.kind.toStdString();
  }
}

TEST_F(StatisticsWindowTest, CloseAtTheBottomRightClosesTheWindow) {
  StatisticsWindow window(settings, cards, journal.store());
  window.show();
  QPushButton* close = window.closeButton();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
  ASSERT_TRUE(close->isVisible());
  const QRect placed(close->mapTo(&window, QPoint(0, 0)), close->size());
  // The button must sit right of the middle and in the bottom quarter of the window.
  EXPECT_GT(placed.left(), window.width() / 2);
  EXPECT_GT(placed.top(), window.height() * 3 / 4);
  QTest::mouseClick(close, Qt::LeftButton);
  // Clicking close hides the window.
  EXPECT_FALSE(window.isVisible());
}

TEST_F(StatisticsWindowTest, TheTopTwentyCardsAreChartedAndEveryCardIsListed) {
  // Card n of 25 comes up n times, so the chart's order is known.
  std::vector<JournalReading> readings;
  // Card n is drawn n times, 325 readings in all. Odd i is reversed, so card 25 comes up 13 times
  // upright and 12 times reversed.
  for (int n = 1; n <= 25; ++n) {
    for (int i = 0; i < n; ++i) {
      readings.push_back(Reading(At(2026, 4, 1), QStringLiteral("一枚"), 0,
                                 {Place(1, {}, n, QStringLiteral("カード%1").arg(n), i % 2 == 1)}));
    }
  }
  ASSERT_TRUE(journal.store().addAll(readings));
  StatisticsWindow window(settings, cards, journal.store());
  // The table lists all 25 cards, while the chart keeps only the twenty most frequent, cards 6 to
  // 25.
  EXPECT_EQ(window.cardTable()->rowCount(), 25);
  const QStringList categories = Categories(window.cardSeries());
  ASSERT_EQ(categories.size(), 20);
  // The most frequent stands on top, the last of the chart's categories.
  EXPECT_EQ(categories.back(), QStringLiteral("カード25"));
  EXPECT_EQ(categories.front(), QStringLiteral("カード6"));
  const QBarSet* upright = window.cardSeries()->barSets()[0];
  const QBarSet* reversed = window.cardSeries()->barSets()[1];
  // Index 19, the last category, is card 25: 13 upright and 12 reversed.
  EXPECT_EQ(upright->at(19), 13);
  EXPECT_EQ(reversed->at(19), 12);
}

TEST_F(StatisticsWindowTest, ChartCaptionsFromTheJournalAreEscaped) {
  addReadings();
  StatisticsWindow window(settings, cards, journal.store());
  const QStringList categories = Categories(window.runeSeries());
  ASSERT_EQ(categories.size(), 2);
  for (const QString& caption : categories) EXPECT_FALSE(caption.contains(u'<')) << caption.toStdString();
  // Cut to fit beside the chart, then escaped: Qt Charts draws axis texts as rich text.
  EXPECT_TRUE(categories.contains(QStringLiteral("&lt;b&gt;空白&lt;/b&gt; &amp; &quot;…")))
      << categories.join(u'|').toStdString();
  // The labels show journal text as plain text, so it is never read as markup.
  EXPECT_EQ(window.summaryLabel()->textFormat(), Qt::PlainText);
  EXPECT_EQ(window.messageLabel()->textFormat(), Qt::PlainText);
}

TEST_F(StatisticsWindowTest, ChangingTheFilterCountsAgain) {
  addReadings();
  StatisticsWindow window(settings, cards, journal.store());
  // The journal's spreads and tags are offered.
  EXPECT_GE(window.filterBar()->spreadBox()->findText(QStringLiteral("三枚")), 1);
  EXPECT_GE(window.filterBar()->tagBox()->findText(QStringLiteral("恋愛")), 1);

  // With runes only, reading C remains: two card rows, an empty pie with the tarot filter message,
  // and a month table holding only March.
  window.filterBar()->kindBox()->setCurrentIndex(window.filterBar()->kindBox()->findText(QStringLiteral("ルーン")));
  EXPECT_EQ(window.statistics().readings, 1);
  EXPECT_EQ(window.cardTable()->rowCount(), 2);
  EXPECT_EQ(window.groupSeries()->count(), 0);
  EXPECT_EQ(window.emptyText(StatisticsWindow::GroupTab), QStringLiteral("条件に合うタロットの記録はありません。"));
  EXPECT_TRUE(window.summaryLabel()->text().contains(QStringLiteral("タロット：カードなし")));
  EXPECT_EQ(Rows(window.monthTable(), 1), (std::map<QString, QStringList>{{QStringLiteral("2026/03"), {"1"}}}));

  // From 10 January: B and C.
  window.filterBar()->kindBox()->setCurrentIndex(0);
  window.filterBar()->fromEdit()->setDate(QDate(2026, 1, 10));
  // From 10 January only B and C count, so tarot 1 is reversed once and card 23 from A disappears.
  window.filterBar()->fromCheck()->setChecked(true);
  EXPECT_EQ(window.statistics().readings, 2);
  const auto rows = Rows(window.cardTable(), 2);
  EXPECT_EQ(rows.at(QStringLiteral("タロット/1")), (QStringList{QStringLiteral("魔術師"), "0", "1", "1"}));
  EXPECT_EQ(rows.count(QStringLiteral("タロット/23")), 0u);

  // A tag: A alone.
  window.filterBar()->fromCheck()->setChecked(false);
  window.filterBar()->tagBox()->setCurrentIndex(window.filterBar()->tagBox()->findText(QStringLiteral("恋愛")));
  EXPECT_EQ(window.statistics().readings, 1);
  EXPECT_EQ(window.cardTable()->rowCount(), 4);
  EXPECT_EQ(Rows(window.groupTable(), 1).at(QStringLiteral("大アルカナ")), (QStringList{"1", "25.0%"}));
}

TEST_F(StatisticsWindowTest, NothingToCountShowsTheMessageInsteadOfCharts) {
  addReadings();
  StatisticsWindow window(settings, cards, journal.store());
  ASSERT_TRUE(window.showsCharts());
  window.filterBar()->searchBox()->setText(QStringLiteral("どこにも無い言葉"));
  // Return applies the search text. No reading contains it, so the charts give way to the message
  // and the tables and summary empty.
  QTest::keyClick(window.filterBar()->searchBox(), Qt::Key_Return);
  EXPECT_FALSE(window.showsCharts());
  EXPECT_EQ(window.messageLabel()->text(), QStringLiteral("該当する占いはありません。"));
  EXPECT_EQ(window.cardTable()->rowCount(), 0);
  EXPECT_TRUE(window.summaryLabel()->text().isEmpty());
  // Clearing brings the charts back.
  QTest::mouseClick(window.filterBar()->clearButton(), Qt::LeftButton);
  // Clear resets the filter and the nine card rows return.
  EXPECT_TRUE(window.showsCharts());
  EXPECT_EQ(window.cardTable()->rowCount(), 9);
}

TEST_F(StatisticsWindowTest, AnEmptyOrFailingJournalIsToldInTheWindow) {
  {
    StatisticsWindow empty(settings, cards, journal.store());
    EXPECT_FALSE(empty.showsCharts());
    // A journal with no readings gives the same message as a filter that matches nothing.
    EXPECT_EQ(empty.messageLabel()->text(), QStringLiteral("該当する占いはありません。"));
  }
  {
    // A default store is never opened, which gives its own message.
    JournalStore closed;
    StatisticsWindow window(settings, cards, closed);
    EXPECT_FALSE(window.showsCharts());
    EXPECT_EQ(window.messageLabel()->text(), QStringLiteral("ジャーナルが開いていません。"));
  }
  addReadings();
  StatisticsWindow window(settings, cards, journal.store());
  ASSERT_TRUE(window.showsCharts());
  // Dropping the positions table makes the next count fail. The window then shows the failure
  // message and empties its tables.
  ASSERT_TRUE(QSqlQuery(journal.store().database()).exec(QStringLiteral("DROP TABLE positions")));
  window.refresh();
  EXPECT_FALSE(window.showsCharts());
  EXPECT_TRUE(window.messageLabel()->text().startsWith(QStringLiteral("ジャーナルの統計を出せませんでした。")))
      << window.messageLabel()->text().toStdString();
  EXPECT_EQ(window.cardTable()->rowCount(), 0);
}

TEST_F(StatisticsWindowTest, FollowsTheProgramsFonts) {
  addReadings();
  settings.FontSizes[0] = 15.0f;
  settings.FontSizes[12] = 12.0f;
  StatisticsWindow window(settings, cards, journal.store());
  // Points at 96 dpi: 15 points draw at 20 pixels, 12 at 16.
  EXPECT_EQ(window.font().pixelSize(), 20);
  EXPECT_EQ(window.filterBar()->searchBox()->font().pixelSize(), 20);
  EXPECT_EQ(window.cardTable()->font().pixelSize(), 16);
  EXPECT_EQ(window.cardChart()->chart()->titleFont().pixelSize(), 20);
  const auto* categories = qobject_cast<QBarCategoryAxis*>(window.cardSeries()->attachedAxes().value(0));
  ASSERT_NE(categories, nullptr);
  EXPECT_EQ(categories->labelsFont().pixelSize(), 20);
}

}  // namespace
}  // namespace quillory
