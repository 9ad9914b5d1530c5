/*
 * Marks each day of the shown calendar page that has a kept card of the day. The marks come from
 * the journal store, which is asked for again on every reload. Clicking or activating a marked day
 * emits readingChosen with that reading's id. days_ maps each marked day to its reading id and
 * card name; reload fills it, and readingOn, cardOn and paintCell only read it.
 */
#include "journalview/card_of_day_calendar.h"

#include <QPainter>
#include <QTextCharFormat>

#include "display/shown_text.h"
#include "journal/journal_store.h"

namespace quillory {

// The store is fetched through the callable at each reload, so a null callable or null store
// leaves every day unmarked.
CardOfDayCalendar::CardOfDayCalendar(std::function<JournalStore*()> store, QWidget* parent)
    : QCalendarWidget(parent), store_(std::move(store)) {
  setObjectName(QStringLiteral("CardOfDayCalendar"));
  setAccessibleName(tr("今日の一枚のカレンダー"));
  setGridVisible(true);
  setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  connect(this, &QCalendarWidget::currentPageChanged, this, [this](int, int) { reload(); });
  const auto choose = [this](QDate day) {
    if (const qint64 id = readingOn(day); id != 0) emit readingChosen(id);
  };
  connect(this, &QCalendarWidget::clicked, this, choose);
  connect(this, &QCalendarWidget::activated, this, choose);
}

void CardOfDayCalendar::reload() {
  // Old marks are reset before days_ is cleared; otherwise days from the previous page would keep
  // their bold background.
  for (auto it = days_.constBegin(); it != days_.constEnd(); ++it) setDateTextFormat(it.key(), QTextCharFormat());
  days_.clear();
  JournalStore* store = store_ ? store_() : nullptr;
  if (store != nullptr) {
    const QDate first(yearShown(), monthShown(), 1);
    JournalFilter filter;
    filter.source = JournalSource::CardOfDay;
    // The days of the next and last months that the grid shows too.
    filter.from = first.addDays(-7);
    filter.to = first.addMonths(1).addDays(13);
    std::vector<JournalSummary> kept;
    // A limit of 64 is more than the roughly 51 days in this range. When list fails, the page
    // stays unmarked.
    if (store->list(filter, 64, 0, kept)) {
      // Newest first: the day keeps its first card of the day, as the window shows it.
      for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        const QDate day = it->madeAt.date();
        if (days_.contains(day)) continue;
        const QString card = it->cardNames.isEmpty() ? QString() : CutForShowing(it->cardNames.front(), 64);
        days_.insert(day, {it->id, card});
        QTextCharFormat marked;
        marked.setFontWeight(QFont::Bold);
        marked.setBackground(QColor(0xF3, 0xE6, 0xC8));
        marked.setToolTip(card);
        setDateTextFormat(day, marked);
      }
    }
  }
  updateCells();
}

// An unmarked day yields the default entry with id 0, which choose ignores.
qint64 CardOfDayCalendar::readingOn(QDate day) const { return days_.value(day).id; }

QString CardOfDayCalendar::cardOn(QDate day) const { return days_.value(day).card; }

void CardOfDayCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
  const auto found = days_.constFind(date);
  if (found == days_.constEnd()) {
    QCalendarWidget::paintCell(painter, rect, date);
    return;
  }
  painter->save();
  painter->fillRect(rect, date == selectedDate() ? palette().color(QPalette::Highlight) : QColor(0xF3, 0xE6, 0xC8));
  painter->setPen(date == selectedDate() ? palette().color(QPalette::HighlightedText)
                                         : palette().color(QPalette::Text));
  QFont font = painter->font();
  font.setBold(true);
  painter->setFont(font);
  const QRect top(rect.left(), rect.top() + 1, rect.width(), rect.height() / 2);
  painter->drawText(top, Qt::AlignCenter, QString::number(date.day()));
  font.setBold(false);
  // Scales the font to three quarters, never below 6 points; for example, 10 points gives 7.5.
  font.setPointSizeF(std::max(6.0, font.pointSizeF() * 0.75));
  painter->setFont(font);
  const QRect bottom(rect.left() + 2, rect.top() + rect.height() / 2, rect.width() - 4, rect.height() / 2);
  painter->drawText(bottom, Qt::AlignHCenter | Qt::AlignTop,
                    QFontMetrics(font).elidedText(found->card, Qt::ElideRight, bottom.width()));
  painter->restore();
}

}  // namespace quillory
