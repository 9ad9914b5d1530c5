// Shows the statistics window over a small journal and saves a picture of each tab, to look at the
// charts by eye: statistics_gallery <output folder> [card text folder].
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include "datafiles/card_meaning_files.h"
#include "datafiles/settings_file.h"
#include "journal/journal_fixture.h"
#include "journalview/statistics_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Without an output folder it returns 2 before anything is written; a journal that cannot be
  // opened or filled returns 1 further on.
  if (argc < 2) return 2;
  using namespace quillory;
  using testing::At;
  using testing::Place;
  using testing::Reading;
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);

  testing::TempJournal journal;
  if (!journal.opened()) return 1;
  std::vector<JournalReading> readings;
  for (int i = 0; i < 60; ++i) {
    // The sixty readings are spread over months 1 to 9. For example, i = 2 gives 1 + 14 % 9 = 6,
    // so the reading falls in June.
    const int month = 1 + (i * 7) % 9;
    std::vector<JournalPosition> places;
    for (int k = 0; k < 5; ++k) {
      // The card number always stays in 1..78. A place is reversed when (i + k) % 3 is 0, so
      // roughly a third of the cards come up reversed.
      const int card = 1 + (i * 13 + k * 29 + (k * i) % 7) % 78;
      places.push_back(Place(k + 1, {}, card, QStringLiteral("カード%1").arg(card), (i + k) % 3 == 0));
    }
    // Every sixth reading gives its second card a long name with markup and an ampersand, so the
    // pictures show how such captions are drawn.
    if (i % 6 == 0) places[1].cardName = QStringLiteral("<b>太字</b> & とても長い名前のカード");
    readings.push_back(Reading(At(2026, month, 1 + i % 27), QStringLiteral("ケルト十字"), 0, places));
  }
  // Twelve rune readings in October, each with two places, keep the rune tab from being empty.
  for (int i = 0; i < 12; ++i) {
    readings.push_back(Reading(At(2026, 10, 1 + i), QStringLiteral("ルーン三枚"), 1,
                               {Place(1, {}, 1 + i % 25, QStringLiteral("ルーン%1").arg(1 + i % 25), i % 4 == 0),
                                Place(2, {}, 1 + (i * 3) % 25, QStringLiteral("ルーン%1").arg(1 + (i * 3) % 25))}));
  }
  if (!journal.store().addAll(readings)) return 1;

  Settings settings;
  CardMeanings cards;
  // Names are filled for every number from 1 up to each deck's size, in the same form the readings
  // store.
  for (int n = 1; n <= kTarotCards; ++n) cards.Tarot[size_t(n)].Name = QStringLiteral("カード%1").arg(n);
  for (int n = 1; n <= kRuneCards; ++n) cards.Rune[size_t(n)].Name = QStringLiteral("ルーン%1").arg(n);
  StatisticsWindow window(settings, cards, journal.store());
  window.show();
  for (int i = 0; i < window.tabs()->count(); ++i) {
    window.tabs()->setCurrentIndex(i);
    // The 300 ms wait lets the event loop lay out and draw the newly selected tab before it is
    // grabbed.
    QTest::qWait(300);
    window.grab().save(out + QStringLiteral("/statistics-%1.png").arg(i));
  }
  // A store that was never opened shows the window's state for a journal that is not open.
  JournalStore closed;
  StatisticsWindow empty(settings, cards, closed);
  empty.show();
  QApplication::processEvents();
  empty.grab().save(out + QStringLiteral("/statistics-closed.png"));
  return 0;
}
