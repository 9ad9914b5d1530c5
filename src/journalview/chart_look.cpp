#include "journalview/chart_look.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "display/program_look.h"

namespace quillory {
namespace {

// Parts closer than this in grey (0 black, 255 white) look alike on a black-and-white printout.
constexpr double kGreyStep = 36.0;
// The darkest and lightest a spread part may be: the lightest still stands off the paper.
constexpr double kDarkest = 60.0;
constexpr double kLightest = 210.0;

// The grey a printer or a greyscale conversion makes of the colour (the video luma weights).
double Lightness(const QColor& colour) { return 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue(); }

// The colour's hue and saturation at the grey asked for, which grows with HSL lightness.
QColor AtLightness(const QColor& colour, double lightness) {
  const QColor hsl = colour.toHsl();
  double low = 0.0;
  double high = 1.0;
  for (int i = 0; i < 30; ++i) {
    const double middle = (low + high) / 2;
    (Lightness(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(middle))) < lightness ? low : high) = middle;
  }
  return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float((low + high) / 2)).toRgb();
}

QColor Mixed(const QColor& a, const QColor& b, double share) {
  const auto mix = [share](int x, int y) { return int(std::lround(x * (1 - share) + y * share)); };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

}  // namespace

std::vector<QColor> ChartColours(int n) {
  const auto& series = LookColours().series;
  std::vector<QColor> colours;
  for (int i = 0; i < n; ++i) colours.push_back(series[size_t(i) % series.size()]);
  if (n < 2) return colours;
  std::vector<size_t> order(colours.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::vector<double> lightness;
  for (const QColor& colour : colours) lightness.push_back(Lightness(colour));
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lightness[a] < lightness[b]; });
  bool apart = true;
  for (size_t k = 1; k < order.size(); ++k) apart = apart && lightness[order[k]] - lightness[order[k - 1]] >= kGreyStep;
  if (apart) return colours;
  // Each keeps its hue and its place from dark to light, on even steps from the darkest.
  const double darkest = std::min(lightness[order.front()], kDarkest);
  const double lightestNow = lightness[order.back()];
  const double lightest =
      std::min(std::max(darkest + kGreyStep * double(n - 1), lightestNow), std::max(kLightest, lightestNow));
  for (size_t k = 0; k < order.size(); ++k) {
    colours[order[k]] = AtLightness(colours[order[k]], darkest + (lightest - darkest) * double(k) / double(n - 1));
  }
  return colours;
}

void ApplyChartLook(QChart* chart) {
  const ProgramColours& look = LookColours();
  chart->setBackgroundBrush(look.paper);
  chart->setBackgroundPen(Qt::NoPen);
  // Square and to the view's edges, so no other colour shows around it.
  chart->setBackgroundRoundness(0);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setPlotAreaBackgroundVisible(false);
  chart->setTitleBrush(look.ink);
  chart->legend()->setLabelColor(look.ink);
  chart->legend()->setBackgroundVisible(false);

  const QColor grid = Mixed(look.paper, look.quietInk, 0.25);
  for (QAbstractAxis* axis : chart->axes()) {
    axis->setLabelsBrush(look.ink);
    axis->setTitleBrush(look.ink);
    axis->setLinePenColor(look.quietInk);
    axis->setGridLineColor(grid);
    axis->setMinorGridLineColor(grid);
    axis->setShadesVisible(false);
  }

  // Every part of the chart in one row of colours, so two series never share one.
  int parts = 0;
  for (QAbstractSeries* series : chart->series()) {
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
      parts += int(bars->count());
    } else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
      parts += int(pie->count());
    } else {
      ++parts;
    }
  }
  const std::vector<QColor> colours = ChartColours(parts);
  size_t next = 0;
  for (QAbstractSeries* series : chart->series()) {
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
      for (QBarSet* set : bars->barSets()) {
        set->setColor(colours[next++]);
        // A paper edge between stacked parts keeps them apart where two greys come near.
        set->setBorderColor(look.paper);
        set->setLabelColor(look.ink);
      }
    } else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
      for (QPieSlice* slice : pie->slices()) {
        slice->setColor(colours[next++]);
        slice->setBorderColor(look.paper);
        slice->setBorderWidth(2);
        slice->setLabelColor(look.ink);
      }
    } else if (auto* line = qobject_cast<QXYSeries*>(series)) {
      line->setColor(colours[next++]);
    } else {
      ++next;
    }
  }
}

}  // namespace quillory
