/*
 * Counts the journal's readings under the filter bar's filter and shows the result on four tabs
 * (cards, tarot groups, months, runes), each a chart beside a table. refresh() fills statistics_
 * through ComputeJournalStatistics, then either shows one message in place of every tab or
 * rebuilds every tab from the new numbers. Each tab is a two-page stack built by chartPage: the
 * chart and table at index 0 and a "nothing here" line at index 1, which showFilled and emptyText
 * rely on. Every rebuild puts a fresh chart into each view and deletes the old one, so series and
 * axes never carry over between refreshes.
 */
#include "journalview/statistics_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <iterator>

#include "datafiles/card_kind.h"
#include "datafiles/settings_file.h"
#include "display/sub_window.h"
#include "journal/journal_choices.h"
#include "journal/journal_store.h"
#include "journalview/chart_look.h"
#include "journalview/journal_filter_bar.h"

namespace quillory {
namespace {

// The card chart shows at most this many tallies; the card table below it still lists every card.
constexpr int kTopCards = 20;
// Chart captions are cut here; the table beside the chart holds the whole name.
constexpr int kCaptionChars = 14;
constexpr int kButtonFont = 0;
constexpr int kListFont = 12;

// share is a fraction, so 0.237 becomes "23.7%".
QString Percent(double share) { return QString::number(share * 100.0, 'f', 1) + QStringLiteral("%"); }

// A kind that is neither tarot nor rune is shown by its number.
QString KindName(int kind) {
  if (IsTarot(kind)) return QCoreApplication::translate("quillory::StatisticsWindow", "タロット");
  if (IsRune(kind)) return QCoreApplication::translate("quillory::StatisticsWindow", "ルーン");
  return QString::number(kind);
}

// A blank or whitespace-only name falls back to the number, e.g. card 7 shows as "No.7".
QString CardName(const CardTally& t) {
  return t.cardName.trimmed().isEmpty() ? QStringLiteral("No.%1").arg(t.cardNo) : t.cardName;
}

QTableWidgetItem* TextItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // ItemIsEditable is left out, so cells can be selected but not typed into.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

QTableWidgetItem* NumberItem(int number) {
  auto* item = TextItem({});
  // Stored as an int under DisplayRole rather than as text, so the cell holds a number.
  item->setData(Qt::DisplayRole, number);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

QTableWidgetItem* ShareItem(double share) {
  auto* item = TextItem(Percent(share));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// The table takes ownership of the items; the row must already exist, so callers set the row count
// first.
void SetRow(QTableWidget* table, int row, const std::vector<QTableWidgetItem*>& items) {
  for (size_t column = 0; column < items.size(); ++column) table->setItem(row, int(column), items[column]);
}

// Chart texts are drawn as rich text by Qt Charts, so names from the journal are escaped; each
// category must also be unique or the axis drops it.
QStringList Captions(const QStringList& names) {
  QStringList out;
  QSet<QString> seen;
  // Duplicates are checked on the unescaped caption; escaping comes last, so "seen" never holds
  // escaped text.
  for (const QString& name : names) {
    // With kCaptionChars at 14, a 20-character name keeps its first 13 characters plus "…", 14 in
    // all.
    QString caption = name.size() > kCaptionChars ? name.left(kCaptionChars - 1) + QStringLiteral("…") : name;
    // A repeated caption becomes the first 14 characters plus " (2)", then " (3)" and so on until
    // it is unused; short names that repeat get the suffix too.
    for (int n = 2; seen.contains(caption); ++n)
      caption = QStringLiteral("%1 (%2)").arg(name.left(kCaptionChars)).arg(n);
    seen.insert(caption);
    out << caption.toHtmlEscaped();
  }
  return out;
}

// Whole-number ticks of 1, 2 or 5 times a power of ten, about ten of them.
QValueAxis* CountAxis(int largest, const QFont& font) {
  auto* axis = new QValueAxis;
  int step = 1;
  // Trace for largest 37: steps 1 and 2 leave 37 and 18 ticks' worth, above 10; step 5 leaves 7,
  // so the loops stop at 5. For largest 250 they go on through 10, 20 and stop at 50.
  for (int base = 1; largest / step > 10; base *= 10) {
    for (const int factor : {1, 2, 5}) {
      step = base * factor;
      if (largest / step <= 10) break;
    }
  }
  // Rounds the top up to a whole step: 37 with step 5 gives 40. With largest 0 the rounding gives
  // 0, and max with step keeps the range at 0 to 1.
  const int top = std::max(step, (largest + step - 1) / step * step);
  axis->setRange(0, top);
  axis->setTickType(QValueAxis::TicksDynamic);
  // Anchored at 0 with dynamic ticks, the ticks fall on multiples of step.
  axis->setTickAnchor(0);
  axis->setTickInterval(step);
  axis->setLabelFormat(QStringLiteral("%d"));
  axis->setLabelsFont(font);
  return axis;
}

}  // namespace

// Every chartPage call must come before the font loop and refresh(), since it is what sets the
// chart, table, stack and empty-line pointers they use.
StatisticsWindow::StatisticsWindow(const Settings& settings, const CardMeanings& cards, JournalStore& store,
                                   QWidget* parent)
    : QWidget(parent), store_(store) {
  // A window of its own even when a parent keeps it.
  setWindowFlag(Qt::Window);
  setWindowTitle(tr("統計"));
  setAccessibleName(tr("統計"));
  ApplySettingFont(settings, kButtonFont, this);

  filterBar_ = new JournalFilterBar(cards, this);
  summary_ = new QLabel(this);
  summary_->setTextFormat(Qt::PlainText);
  summary_->setAccessibleName(tr("逆位置の割合"));
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  pages_ = new QStackedWidget(this);
  message_ = new QLabel(pages_);
  message_->setTextFormat(Qt::PlainText);
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->setAccessibleName(tr("お知らせ"));
  tabs_ = new QTabWidget(pages_);
  // The number after the column list picks the column that stretches: here the card name, third.
  tabs_->addTab(chartPage(CardTab, cardChart_, cardTable_,
                          {tr("種類"), QStringLiteral("No."), tr("カード"), tr("正位置"), tr("逆位置"), tr("合計")}, 2,
                          tr("カード")),
                tr("カード"));
  tabs_->addTab(
      chartPage(GroupTab, groupChart_, groupTable_, {tr("区分"), tr("枚数"), tr("割合")}, 0, tr("大アルカナとスート")),
      tr("大アルカナとスート"));
  tabs_->addTab(chartPage(MonthTab, monthChart_, monthTable_, {tr("月"), tr("占いの数")}, 0, tr("月ごと")),
                tr("月ごと"));
  tabs_->addTab(
      chartPage(RuneTab, runeChart_, runeTable_,
                {QStringLiteral("No."), tr("ルーン"), tr("正位置"), tr("逆位置"), tr("合計")}, 1, tr("ルーン")),
      tr("ルーン"));
  for (QTableWidget* table : {cardTable_, groupTable_, monthTable_, runeTable_}) {
    ApplySettingFont(settings, kListFont, table);
    // Rows take the table font's height plus 6 pixels, set after the font so the metrics match it.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  }
  // The message takes the stack's first page and the tabs the second; showMessage and
  // showStatistics switch by widget, not by index.
  pages_->addWidget(message_);
  pages_->addWidget(tabs_);
  close_ = new QPushButton(tr("閉じる"), this);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(filterBar_);
  layout->addWidget(summary_);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);
  resize(980, 700);

  // Each change of the filter reruns refresh(), which also reoffers the bar's choices.
  connect(filterBar_, &JournalFilterBar::filterChanged, this, &StatisticsWindow::refresh);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  refresh();
}

// view and table are written through the references straight into the member pointers the caller
// passes.
QWidget* StatisticsWindow::chartPage(Tab tab, QChartView*& view, QTableWidget*& table, const QStringList& columns,
                                     int nameColumn, const QString& name) {
  auto* page = new QSplitter(Qt::Horizontal);
  // A chart of many cards grows taller than the page and scrolls.
  auto* scroll = new QScrollArea(page);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  view = new QChartView;
  view->setRenderHint(QPainter::Antialiasing);
  view->setAccessibleName(tr("%1のグラフ").arg(name));
  view->setMinimumSize(360, 300);
  scroll->setWidget(view);
  // The column count follows the header labels passed in.
  table = new QTableWidget(0, int(columns.size()), page);
  table->setHorizontalHeaderLabels(columns);
  table->setAccessibleName(tr("%1の表").arg(name));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setAlternatingRowColors(true);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The names take what the numbers leave and are cut at the end when longer.
  table->horizontalHeader()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
  table->setWordWrap(false);
  page->addWidget(scroll);
  page->addWidget(table);
  page->setStretchFactor(0, 3);
  page->setStretchFactor(1, 2);
  // A scroll area asks for little room: the chart gets its share from the start.
  scroll->setMinimumWidth(380);
  // Starting sizes in the same 3:2 ratio as the stretch factors.
  page->setSizes({600, 400});
  page->setChildrenCollapsible(false);
  // An empty chart would draw bare axes from 0 to 1: a line says there is nothing instead.
  auto* empty = new QLabel;
  empty->setTextFormat(Qt::PlainText);
  empty->setAlignment(Qt::AlignCenter);
  empty->setWordWrap(true);
  auto* stack = new QStackedWidget;
  stack->addWidget(page);
  stack->addWidget(empty);
  // Stored per tab so showFilled and emptyText can find the stack and its line later.
  tabPages_[size_t(tab)] = stack;
  emptyLines_[size_t(tab)] = empty;
  return stack;
}

void StatisticsWindow::showFilled(Tab tab, bool filled, const QString& nothing) {
  QLabel* empty = emptyLines_[size_t(tab)];
  // The line is cleared when there is something to show, so it never keeps an older message.
  empty->setText(filled ? QString() : nothing);
  // The accessible name follows the text, empty while the chart is shown.
  empty->setAccessibleName(empty->text());
  tabPages_[size_t(tab)]->setCurrentIndex(filled ? 0 : 1);
}

QString StatisticsWindow::emptyText(Tab tab) const {
  // Reads which page is current rather than trusting the label alone.
  return tabPages_[size_t(tab)]->currentIndex() == 0 ? QString() : emptyLines_[size_t(tab)]->text();
}

// Chooses between the "nothing matches" and "nothing yet" wording of the empty lines.
bool StatisticsWindow::filtered() const { return !filterBar_->filter().isEmpty(); }

bool StatisticsWindow::showsCharts() const { return pages_->currentWidget() == tabs_; }

void StatisticsWindow::refresh() {
  // Choices are offered before computing, so the bar's lists follow the store each time.
  filterBar_->offerChoicesOf(store_);
  const FileReport report = ComputeJournalStatistics(store_, filterBar_->filter(), statistics_);
  // A failed report shows its own message; a read that succeeds but counts no readings shows the
  // "no matching readings" line instead.
  if (!report) {
    showMessage(report.message);
  } else if (statistics_.readings == 0) {
    showMessage(tr("該当する占いはありません。"));
  } else {
    showStatistics();
  }
}

void StatisticsWindow::showMessage(const QString& text) {
  // Resets the numbers so statistics() does not keep the last successful counts after a failure or
  // an empty result.
  statistics_ = JournalStatistics();
  message_->setText(text);
  summary_->clear();
  // Tables are emptied; the charts are left as they were, hidden behind the message page.
  for (QTableWidget* table : {cardTable_, groupTable_, monthTable_, runeTable_}) table->setRowCount(0);
  pages_->setCurrentWidget(message_);
}

void StatisticsWindow::showStatistics() {
  const auto kindLine = [](const QString& kind, const KindTally& tally) {
    // A kind with no cards gets a plain "no cards" line instead of a share.
    if (tally.cards == 0) return tr("%1：カードなし").arg(kind);
    return tr("%1：%2枚のうち逆位置 %3枚（%4）")
        .arg(kind)
        .arg(tally.cards)
        .arg(tally.reversed)
        .arg(Percent(tally.reversedShare()));
  };
  summary_->setText(tr("占いの数：%1件\n").arg(statistics_.readings) + kindLine(tr("タロット"), statistics_.tarot) +
                    QStringLiteral("\n") + kindLine(tr("ルーン"), statistics_.rune));
  showCards();
  showGroups();
  showMonths();
  showRunes();
  // Applied after every show* call, because each of them replaced its view's chart with a new one.
  for (QChartView* view : {cardChart_, groupChart_, monthChart_, runeChart_}) ApplyChartLook(view->chart());
  pages_->setCurrentWidget(tabs_);
}

QChart* StatisticsWindow::freshChart(QChartView* view, const QString& title) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setTitleFont(font());
  // Escaped because the title is drawn as rich text.
  chart->setTitle(title.toHtmlEscaped());
  chart->legend()->setFont(font());
  // The previous chart is deleted only after the view holds the new one, taking its series and
  // axes with it.
  QChart* old = view->chart();
  view->setChart(chart);
  delete old;
  return chart;
}

QHorizontalStackedBarSeries* StatisticsWindow::cardBars(QChartView* view, const std::vector<const CardTally*>& tallies,
                                                        const QString& title) {
  QChart* chart = freshChart(view, title);
  auto* upright = new QBarSet(tr("正位置"));
  auto* reversed = new QBarSet(tr("逆位置"));
  QStringList names;
  int largest = 0;
  // The first category lies at the bottom: the most frequent card goes last so it stands on top.
  for (auto it = tallies.rbegin(); it != tallies.rend(); ++it) {
    upright->append((*it)->upright);
    reversed->append((*it)->reversed);
    names << CardName(**it);
    largest = std::max(largest, (*it)->total());
  }
  auto* series = new QHorizontalStackedBarSeries;
  series->append(upright);
  series->append(reversed);
  series->setBarWidth(0.7);
  chart->addSeries(series);
  auto* categories = new QBarCategoryAxis;
  categories->append(Captions(names));
  categories->setLabelsFont(font());
  chart->addAxis(categories, Qt::AlignLeft);
  series->attachAxis(categories);
  QValueAxis* counts = CountAxis(largest, font());
  chart->addAxis(counts, Qt::AlignBottom);
  series->attachAxis(counts);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // Qt Charts drops a category's caption to "…" when its row is lower than the text.
  const int row = QFontMetrics(font()).height() + 12;
  view->setMinimumHeight(std::max(300, int(tallies.size()) * row + 160));
  return series;
}

void StatisticsWindow::showCards() {
  const std::vector<CardTally>& cards = statistics_.cards;
  std::vector<const CardTally*> top;
  // Takes the first kTopCards tallies in the order statistics_ holds them; the rest appear only in
  // the table.
  for (size_t i = 0; i < cards.size() && i < size_t(kTopCards); ++i) top.push_back(&cards[i]);
  cardSeries_ =
      cardBars(cardChart_, top,
               cards.size() > size_t(kTopCards) ? tr("よく出たカード（上位%1枚）").arg(kTopCards) : tr("出たカード"));
  cardTable_->setRowCount(int(cards.size()));
  for (size_t i = 0; i < cards.size(); ++i) {
    const CardTally& t = cards[i];
    SetRow(cardTable_, int(i),
           {TextItem(KindName(t.cardKind)), NumberItem(t.cardNo), TextItem(CardName(t)), NumberItem(t.upright),
            NumberItem(t.reversed), NumberItem(t.total())});
  }
  // The kind tells which deck a number belongs to only when both decks are counted; one kind on
  // every row would say the same word over and over.
  const bool oneKind = std::all_of(cards.begin(), cards.end(), [&](const CardTally& t) {
    return IsRune(t.cardKind) == IsRune(cards.front().cardKind);
  });
  cardTable_->setColumnHidden(0, oneKind);
  showFilled(CardTab, !cards.empty(),
             filtered() ? tr("条件に合うカードの記録はありません。") : tr("カードの記録はまだありません。"));
}

void StatisticsWindow::showGroups() {
  const int tarotCards = statistics_.tarot.cards;
  QChart* chart = freshChart(groupChart_, tr("大アルカナとスートの割合"));
  groupSeries_ = new QPieSeries;
  // Five groups in a fixed order; the table always gets all five rows, zeros included.
  const TarotGroup groups[] = {TarotGroup::Major, TarotGroup::Swords, TarotGroup::Wands, TarotGroup::Cups,
                               TarotGroup::Coins};
  groupTable_->setRowCount(int(std::size(groups)));
  for (size_t i = 0; i < std::size(groups); ++i) {
    // The group's enum value indexes the per-group counts.
    const int count = statistics_.tarotGroups[size_t(groups[i])];
    const double share = statistics_.groupShare(groups[i]);
    SetRow(groupTable_, int(i), {TextItem(TarotGroupName(groups[i])), NumberItem(count), ShareItem(share)});
    // Groups with no cards get a table row but no pie slice.
    if (count == 0) continue;
    QPieSlice* slice = groupSeries_->append(TarotGroupName(groups[i]) + QStringLiteral(" ") + Percent(share), count);
    // The legend names the slices: captions beside a narrow pie would be cut.
    slice->setLabelVisible(false);
  }
  groupSeries_->setPieSize(0.8);
  chart->addSeries(groupSeries_);
  chart->legend()->setAlignment(Qt::AlignRight);
  showFilled(GroupTab, tarotCards > 0,
             filtered() ? tr("条件に合うタロットの記録はありません。") : tr("タロットの記録はまだありません。"));
}

void StatisticsWindow::showMonths() {
  QChart* chart = freshChart(monthChart_, tr("月ごとの占いの数"));
  // Months without readings are shown as such, so the bars keep the calendar's spacing.
  std::vector<MonthTally> months;
  for (const MonthTally& m : statistics_.months) {
    // Fills every gap between consecutive months with a zero row: a January followed by an April
    // gets February and March added with 0 readings.
    while (!months.empty() && months.back().month.addMonths(1) < m.month) {
      months.push_back({months.back().month.addMonths(1), 0});
    }
    months.push_back(m);
  }
  auto* readings = new QBarSet(tr("占いの数"));
  QStringList captions;
  int largest = 0;
  monthTable_->setRowCount(int(months.size()));
  for (size_t i = 0; i < months.size(); ++i) {
    const QString caption = months[i].month.toString(QStringLiteral("yyyy/MM"));
    readings->append(months[i].readings);
    captions << caption;
    largest = std::max(largest, months[i].readings);
    SetRow(monthTable_, int(i), {TextItem(caption), NumberItem(months[i].readings)});
  }
  monthSeries_ = new QBarSeries;
  monthSeries_->append(readings);
  chart->addSeries(monthSeries_);
  auto* axis = new QBarCategoryAxis;
  axis->append(captions);
  axis->setLabelsFont(font());
  // Upright, "yyyy/MM" fits under a bar only while there are few of them.
  if (captions.size() > 6) axis->setLabelsAngle(-90);
  chart->addAxis(axis, Qt::AlignBottom);
  monthSeries_->attachAxis(axis);
  QValueAxis* counts = CountAxis(largest, font());
  chart->addAxis(counts, Qt::AlignLeft);
  monthSeries_->attachAxis(counts);
  // A single bar set needs no legend.
  chart->legend()->hide();
  showFilled(MonthTab, !months.empty(),
             filtered() ? tr("条件に合う占いの記録はありません。") : tr("占いの記録はまだありません。"));
}

void StatisticsWindow::showRunes() {
  std::vector<const CardTally*> runes;
  // Picks runes from all card tallies, not only the top ones, so this chart can be taller than the
  // card chart and relies on its scroll area.
  for (const CardTally& t : statistics_.cards) {
    if (IsRune(t.cardKind)) runes.push_back(&t);
  }
  // The same stacked-bar builder as the cards, so runes are ordered and sized the same way.
  runeSeries_ = cardBars(runeChart_, runes, tr("出たルーン"));
  runeTable_->setRowCount(int(runes.size()));
  for (size_t i = 0; i < runes.size(); ++i) {
    const CardTally& t = *runes[i];
    SetRow(runeTable_, int(i),
           {NumberItem(t.cardNo), TextItem(CardName(t)), NumberItem(t.upright), NumberItem(t.reversed),
            NumberItem(t.total())});
  }
  showFilled(RuneTab, !runes.empty(),
             filtered() ? tr("条件に合うルーンの記録はありません。") : tr("ルーンの記録はまだありません。"));
}

}  // namespace quillory
