/*
 * Checks the chart palette and how it is put on a chart. ChartColours(n) must give n colours that
 * keep the hues of LookColours().series while each pair differs by kGreyApart in qGray.
 * ApplyChartLook must paint a QChart's background, title, legend and axes from the program
 * colours. It must also number the parts of every series in one row, so a bar series with two sets
 * and a pie with three slices use five colours between them.
 */
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <cstdlib>

#include "display/program_look.h"
#include "journalview/chart_look.h"

namespace quillory {
namespace {

// Two parts a grey printout keeps apart differ by at least this much in Qt's own grey.
constexpr int kGreyApart = 20;

TEST(ChartLook, EveryPartKeepsItsSeriesHueAndPrintsInAGreyOfItsOwn) {
  const auto& series = LookColours().series;
  // Every count from one to the size of the series list is checked on its own, so the rule holds
  // however many parts a chart has.
  for (int n = 1; n <= int(series.size()); ++n) {
    const std::vector<QColor> colours = ChartColours(n);
    ASSERT_EQ(colours.size(), size_t(n));
    for (size_t i = 0; i < colours.size(); ++i) {
      // Hue is compared as a fraction of the colour circle, within 0.01, so lightness may move but
      // the hue may not.
      EXPECT_NEAR(colours[i].hslHueF(), series[i].hslHueF(), 0.01) << n << " parts, part " << i;
      for (size_t j = 0; j < i; ++j) {
        // Each pair is compared once (j below i); qGray folds red, green and blue into one 0–255
        // grey, and the two greys must be at least 20 apart.
        EXPECT_GE(std::abs(qGray(colours[i].rgb()) - qGray(colours[j].rgb())), kGreyApart)
            << n << " parts: " << colours[i].name().toStdString() << " and " << colours[j].name().toStdString();
      }
    }
  }
  // Colours that print apart as they are stay the program's own.
  EXPECT_EQ(ChartColours(2), (std::vector<QColor>{series[0], series[1]}));
}

// Parts of all series count in one row, so a second series never repeats the first one's colours.
TEST(ChartLook, AChartTakesThePaperTheInkAndOneRowOfColours) {
  const ProgramColours& look = LookColours();
  QChart chart;
  auto* bars = new QBarSeries;
  bars->append(new QBarSet(QStringLiteral("a")));
  bars->append(new QBarSet(QStringLiteral("b")));
  bars->barSets()[0]->append({1, 2});
  bars->barSets()[1]->append({2, 1});
  chart.addSeries(bars);
  auto* pie = new QPieSeries;
  pie->append(QStringLiteral("x"), 1);
  pie->append(QStringLiteral("y"), 2);
  pie->append(QStringLiteral("z"), 3);
  chart.addSeries(pie);
  auto* categories = new QBarCategoryAxis;
  categories->append({QStringLiteral("1"), QStringLiteral("2")});
  chart.addAxis(categories, Qt::AlignBottom);
  bars->attachAxis(categories);
  auto* values = new QValueAxis;
  chart.addAxis(values, Qt::AlignLeft);
  bars->attachAxis(values);

  // Called once every series and axis is on the chart, so the checks below see what it set on each
  // of them.
  ApplyChartLook(&chart);

  EXPECT_EQ(chart.backgroundBrush().color(), look.paper);
  EXPECT_EQ(chart.titleBrush().color(), look.ink);
  EXPECT_EQ(chart.legend()->labelColor(), look.ink);
  for (QAbstractAxis* axis : chart.axes()) {
    EXPECT_EQ(axis->labelsBrush().color(), look.ink);
    EXPECT_EQ(axis->linePenColor(), look.quietInk);
    EXPECT_FALSE(axis->shadesVisible());
  }
  // Five parts in all: the bar sets take colours 0 and 1, and the slices go on from there, so
  // slice 0 is colours[2] and slice 2 is colours[4].
  const std::vector<QColor> colours = ChartColours(5);
  EXPECT_EQ(bars->barSets()[0]->color(), colours[0]);
  EXPECT_EQ(bars->barSets()[1]->color(), colours[1]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pie->slices()[i]->color(), colours[size_t(i) + 2]) << i;
}

}  // namespace
}  // namespace quillory
