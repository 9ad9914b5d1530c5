#pragma once

#include <QCalendarWidget>
#include <QMap>

#include <functional>

class QPainter;

namespace quillory {

class JournalStore;

// The cards of the day as a month calendar: each day that has one shows its card's name, and
// choosing the day asks for that reading.
class CardOfDayCalendar : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit CardOfDayCalendar(std::function<JournalStore*()> store, QWidget* parent = nullptr);

  // Reads the shown month's cards from the journal again.
  void reload();
  // The reading of the card of a day, 0 when the day has none.
  qint64 readingOn(QDate day) const;
  // The card's name shown on a day, empty when the day has none.
  QString cardOn(QDate day) const;

 signals:
  void readingChosen(qint64 id);

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

 private:
  struct Day {
    qint64 id = 0;
    QString card;
  };
  std::function<JournalStore*()> store_;
  QMap<QDate, Day> days_;
};

}  // namespace quillory
