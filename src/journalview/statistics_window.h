#pragma once

#include <QWidget>

#include <array>

#include "journal/journal_statistics.h"

class QChart;
class QChartView;
class QHorizontalStackedBarSeries;
class QBarSeries;
class QLabel;
class QPieSeries;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;

namespace quillory {

struct CardMeanings;
struct Settings;
class JournalFilterBar;
class JournalStore;

// How often the cards came up in the readings the filter takes: the cards with their orientations,
// the major arcana and the suits, the readings per month and the runes, each as a chart with its
// numbers in a table beside it; a tab with nothing to count says so instead. Computed again whenever
// the filter changes.
class StatisticsWindow : public QWidget {
  Q_OBJECT

 public:
  enum Tab { CardTab, GroupTab, MonthTab, RuneTab, TabCount };

  StatisticsWindow(const Settings& settings, const CardMeanings& cards, JournalStore& store, QWidget* parent = nullptr);

  // Reads the journal again under the bar's filter, the choices of spreads and tags with it.
  void refresh();

  JournalFilterBar* filterBar() const { return filterBar_; }
  const JournalStatistics& statistics() const { return statistics_; }
  QTabWidget* tabs() const { return tabs_; }
  // The summary: how many readings, and the reversed share of tarot and runes apart.
  QLabel* summaryLabel() const { return summary_; }
  // Shown instead of the charts when nothing matches or the journal cannot be read.
  QLabel* messageLabel() const { return message_; }
  bool showsCharts() const;
  // The line a tab shows in place of its chart and table when it has nothing to count; empty while
  // it shows them.
  QString emptyText(Tab tab) const;
  QPushButton* closeButton() const { return close_; }

  QTableWidget* cardTable() const { return cardTable_; }
  QTableWidget* groupTable() const { return groupTable_; }
  QTableWidget* monthTable() const { return monthTable_; }
  QTableWidget* runeTable() const { return runeTable_; }
  QHorizontalStackedBarSeries* cardSeries() const { return cardSeries_; }
  QPieSeries* groupSeries() const { return groupSeries_; }
  QBarSeries* monthSeries() const { return monthSeries_; }
  QHorizontalStackedBarSeries* runeSeries() const { return runeSeries_; }
  QChartView* cardChart() const { return cardChart_; }
  QChartView* groupChart() const { return groupChart_; }
  QChartView* monthChart() const { return monthChart_; }
  QChartView* runeChart() const { return runeChart_; }

 private:
  QWidget* chartPage(Tab tab, QChartView*& view, QTableWidget*& table, const QStringList& columns, int nameColumn,
                     const QString& name);
  // Shows the tab's chart and table, or the line that it has nothing of what it counts.
  void showFilled(Tab tab, bool filled, const QString& nothing);
  // Whether the filter leaves out some readings, which the tabs with nothing to show say.
  bool filtered() const;
  void showMessage(const QString& text);
  void showStatistics();
  void showCards();
  void showGroups();
  void showMonths();
  void showRunes();
  // A fresh chart in the view, in the window's font.
  QChart* freshChart(QChartView* view, const QString& title);
  QHorizontalStackedBarSeries* cardBars(QChartView* view, const std::vector<const CardTally*>& tallies,
                                        const QString& title);

  JournalStore& store_;
  JournalStatistics statistics_;
  JournalFilterBar* filterBar_ = nullptr;
  QLabel* summary_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QLabel* message_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::array<QStackedWidget*, TabCount> tabPages_{};
  std::array<QLabel*, TabCount> emptyLines_{};
  QPushButton* close_ = nullptr;
  QChartView* cardChart_ = nullptr;
  QChartView* groupChart_ = nullptr;
  QChartView* monthChart_ = nullptr;
  QChartView* runeChart_ = nullptr;
  QTableWidget* cardTable_ = nullptr;
  QTableWidget* groupTable_ = nullptr;
  QTableWidget* monthTable_ = nullptr;
  QTableWidget* runeTable_ = nullptr;
  QHorizontalStackedBarSeries* cardSeries_ = nullptr;
  QPieSeries* groupSeries_ = nullptr;
  QBarSeries* monthSeries_ = nullptr;
  QHorizontalStackedBarSeries* runeSeries_ = nullptr;
};

}  // namespace quillory
