/*
 * Checks JournalWindow over a journal filled through a JournalRecorder: the fixture adds three
 * readings and opens the window, which lists them newest first and shows the chosen one. Searches
 * and filter changes answer later, while edits, later notes and deletes go through
 * window.writer(), which keeps them pending while a JournalLock holds the file and writes them
 * once it is free; idle() and flush() are where the tests expect them written. Other tests cover
 * CSV, HTML and cancellable PDF exports made on another thread, the card-of-the-day calendar,
 * source marks in the list and heading, and a journal that can only be read.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "display/table_scene.h"
#include "journal/journal_fixture.h"
#include "journal/journal_store.h"
#include "journalview/card_of_day_calendar.h"
#include "journalview/journal_filter_bar.h"
#include "journalview/journal_lock.h"
#include "journalview/journal_recorder.h"
#include "journalview/journal_window.h"
#include "results/journal_writer.h"
#include "session/app_context.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

using testing::JournalLock;
using testing::ScriptedMessageBoxes;
using testing::TempAppDir;

// Builds a reading with one position, order 1 and label 現在, whose texts follow the card number:
// card 3 gives カード3, 意味3 and 結果3. The source is left as JournalReading sets it.
JournalReading Reading(const QDateTime& at, const QString& spread, const QString& question, int card) {
  JournalReading r;
  r.madeAt = at;
  r.spreadName = spread;
  r.question = question;
  JournalPosition p;
  p.order = 1;
  p.label = QStringLiteral("現在");
  p.cardNo = card;
  p.cardName = QStringLiteral("カード%1").arg(card);
  p.meaning = QStringLiteral("意味%1").arg(card);
  r.positions.push_back(p);
  r.resultText = QStringLiteral("結果%1").arg(card);
  return r;
}

// Typed as key events with their text, as an input method delivers Japanese.
void Type(QWidget* widget, const QString& text) {
  // Each character goes as a click of Key_unknown carrying that character as text, so the widget
  // inserts the text rather than acting on a key code.
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Members are built in declaration order: context before recorder and recorder before window,
// which holds both.
class JournalWindowTest : public ::testing::Test {
 protected:
  JournalWindowTest() {
    // Only names are filled, enough for rows that list cards, such as カード3.
    for (int n = 1; n <= 78; ++n) context.cards.Tarot[size_t(n)].Name = QStringLiteral("カード%1").arg(n);
    // EXPECT records a failure and lets construction go on.
    EXPECT_TRUE(recorder.open());
    const QDate day(2026, 11, 1);
    // 1 November 09:00, 4 November 09:00 and 10 November 21:30; the third has no question, so its
    // row ends with its card.
    const JournalReading readings[] = {
        Reading(QDateTime(day, QTime(9, 0)), QStringLiteral("ワンオラクル"), QStringLiteral("仕事の行方"), 1),
        Reading(QDateTime(day.addDays(3), QTime(9, 0)), QStringLiteral("ケルト十字"), QStringLiteral("恋愛の相談"), 2),
        Reading(QDateTime(day.addDays(9), QTime(21, 30)), QStringLiteral("スリーカード"), QString(), 3),
    };
    for (const JournalReading& r : readings) {
      qint64 id = 0;
      EXPECT_TRUE(recorder.store()->add(r, &id));
      // ids keep insertion order, so ids[2], the newest, is row 0 and ids[0] is row 2.
      ids.push_back(id);
    }
    // Opened after the readings are added, so the first listing holds all three.
    window.open();
  }

  QStringList rows() const {
    QStringList texts;
    // Item texts in the order shown, row 0 first.
    for (int i = 0; i < window.list()->count(); ++i) texts << window.list()->item(i)->text();
    return texts;
  }
  void choose(int row) {
    // Clearing first keeps a selection left by an earlier step, such as selectAll, from carrying
    // over.
    window.list()->clearSelection();
    window.list()->setCurrentRow(row);
  }
  JournalReading stored(qint64 id) {
    JournalReading r;
    // Read straight from the store, so it shows what was written, not what the window shows.
    EXPECT_TRUE(recorder.store()->reading(id, r));
    return r;
  }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  TableScene table;
  JournalRecorder recorder{context, table};
  JournalWindow window{context, recorder};
  std::vector<qint64> ids;
};

TEST_F(JournalWindowTest, ListsNewestFirstShowsTheChosenOneAndTheFiltersNarrowTheList) {
  ASSERT_EQ(rows().size(), 3);
  // A row is date, time, two spaces and spread on its first line, then the question or the cards.
  EXPECT_TRUE(rows()[0].startsWith(QStringLiteral("2026/11/10 21:30  スリーカード\n"))) << rows()[0].toStdString();
  EXPECT_TRUE(rows()[0].endsWith(QStringLiteral("カード3"))) << "no question: the cards";
  EXPECT_TRUE(rows()[2].endsWith(QStringLiteral("仕事の行方")));
  EXPECT_EQ(window.shownReading(), ids[2]);
  EXPECT_EQ(window.resultText()->toPlainText(), QStringLiteral("結果3"));
  // Shown out of total, here 3 of 3.
  EXPECT_EQ(window.status()->text(), QStringLiteral("3 件中 3 件を表示"));

  Type(window.filterBar()->searchBox(), QStringLiteral("恋愛"));
  QTest::keyClick(window.filterBar()->searchBox(), Qt::Key_Return);
  // The filtered list comes later, so the test polls until one row is left.
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows().size() == 1; }));
  EXPECT_TRUE(rows()[0].contains(QStringLiteral("ケルト十字")));
  EXPECT_EQ(window.shownReading(), ids[1]);

  window.filterBar()->searchBox()->clear();
  QTest::keyClick(window.filterBar()->searchBox(), Qt::Key_Return);
  QComboBox* spreads = window.filterBar()->spreadBox();
  // The search box was cleared first so that only the spread filter narrows the list.
  spreads->setCurrentIndex(spreads->findText(QStringLiteral("ワンオラクル")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows().size() == 1 && rows()[0].contains(QStringLiteral("仕事の行方")); }))
      << rows().join(u'|').toStdString();
}

TEST_F(JournalWindowTest, SearchesAnswerLaterAndOnlyTheNewestIsListed) {
  QStringList listed;
  // Every row ever inserted is recorded, so an older search's answer listed even briefly would
  // show up here.
  QObject::connect(window.list()->model(), &QAbstractItemModel::rowsInserted, &window,
                   [&](const QModelIndex&, int first, int last) {
                     for (int row = first; row <= last; ++row) listed << window.list()->item(row)->text();
                   });
  QLineEdit* box = window.filterBar()->searchBox();
  const auto search = [&](const QString& words) {
    box->setText(words);
    QTest::keyClick(box, Qt::Key_Return);
  };

  search(QStringLiteral("仕事"));
  // Right after the first search the list still holds all three rows.
  EXPECT_EQ(rows().size(), 3) << "the window does not wait for the search";
  search(QStringLiteral("恋愛"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows().size() == 1; }));
  EXPECT_TRUE(rows()[0].contains(QStringLiteral("恋愛の相談")));
  // A further wait gives the first search's answer time to arrive and be dropped.
  QTest::qWait(100);
  EXPECT_EQ(listed, rows()) << "the older search's answer is never listed";

  // Pasted as a flood: its first sixteen distinct words are searched for, and the window says so.
  const QString sixteen = QStringLiteral("恋 愛 の 相 談 恋愛 相談 愛の の相 ケ ル ト 十 字 ケルト 十字");
  search(QStringLiteral("恋愛 ").repeated(8000) + sixteen + QStringLiteral(" 仕事"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.status()->text().contains(QStringLiteral("検索語")); }));
  ASSERT_EQ(rows().size(), 1);
  EXPECT_TRUE(rows()[0].contains(QStringLiteral("恋愛の相談")));
  EXPECT_EQ(window.status()->text(),
            QStringLiteral("1 件中 1 件を表示　検索語が多すぎるため、最初の 16 語で検索しました。"));
}

TEST_F(JournalWindowTest, QuestionTagsNotesAndLaterNotesAreKeptAsTheyAreEdited) {
  choose(1);
  ASSERT_EQ(window.shownReading(), ids[1]);
  window.questionEdit()->setFocus();
  // Selecting all first makes the typed text replace the question rather than add to it.
  window.questionEdit()->selectAll();
  Type(window.questionEdit(), QStringLiteral("新しい質問"));
  QTest::keyClick(window.questionEdit(), Qt::Key_Return);
  // The ideographic comma and the space are separators, giving the two tags 恋 and 再会.
  Type(window.tagsEdit(), QStringLiteral("恋、 再会"));
  QTest::keyClick(window.tagsEdit(), Qt::Key_Return);
  // No Return here: the notes are saved by choosing another reading.
  Type(window.notesEdit(), QStringLiteral("一行目"));
  // Choosing another reading keeps the notes being typed.
  choose(0);
  // The writer works beside the window, so the test waits until nothing is pending before reading
  // the store.
  ASSERT_TRUE(QTest::qWaitFor([this] { return window.writer()->idle(); }));
  JournalReading r = stored(ids[1]);
  EXPECT_EQ(r.question, QStringLiteral("新しい質問"));
  EXPECT_EQ(r.tags, (QStringList{QStringLiteral("恋"), QStringLiteral("再会")}));
  EXPECT_EQ(r.notes, QStringLiteral("一行目"));
  EXPECT_GE(window.filterBar()->tagBox()->findText(QStringLiteral("再会")), 0) << "the tag is offered";

  choose(1);
  Type(window.followUpEdit(), QStringLiteral("その通りになった"));
  QTest::mouseClick(window.addFollowUpButton(), Qt::LeftButton);
  // The later note is listed at once; flush then has to write it.
  ASSERT_EQ(window.followUps()->count(), 1);
  ASSERT_TRUE(window.writer()->flush());
  r = stored(ids[1]);
  ASSERT_EQ(r.followUps.size(), 1u);
  EXPECT_EQ(r.followUps[0].text, QStringLiteral("その通りになった"));
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

TEST_F(JournalWindowTest, ANoteTypedWhileAnotherProgramHoldsTheJournalWaitsAndIsWrittenOnceItIsFree) {
  choose(1);
  JournalLock lock(JournalPath(context.appDir));
  ASSERT_TRUE(lock.locked());
  Type(window.notesEdit(), QStringLiteral("使用中に書いたメモ"));
  window.saveEdits();
  // pending finds the queued Notes edit for the reading; non-null means saveEdits returned without
  // the write.
  const JournalEdit* waiting = window.writer()->pending(ids[1], JournalEdit::Notes);
  ASSERT_NE(waiting, nullptr) << "the edit returned before the journal took it";
  // Past the journal's own wait for the lock: refused, and still kept.
  QTest::qWait(4000);
  ASSERT_NE(window.writer()->pending(ids[1], JournalEdit::Notes), nullptr);
  EXPECT_TRUE(stored(ids[1]).notes.isEmpty());
  // Going away and back must show the pending text, not the empty notes still in the store.
  choose(0);
  choose(1);
  EXPECT_EQ(window.notesEdit()->toPlainText(), QStringLiteral("使用中に書いたメモ")) << "shown as typed";

  lock.release();
  // Up to 15 seconds for the writer to retry once the lock is gone.
  ASSERT_TRUE(QTest::qWaitFor([this] { return window.writer()->idle(); }, 15000));
  EXPECT_EQ(stored(ids[1]).notes, QStringLiteral("使用中に書いたメモ"));
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(u'|').toStdString();
}

// A later note and a delete asked for while another program holds the journal return at once, wait
// beside the window, and are done in the order asked once the journal is free.
TEST_F(JournalWindowTest, ALaterNoteAndADeleteWhileAnotherProgramHoldsTheJournalAreDoneOnceItIsFree) {
  JournalLock lock(JournalPath(context.appDir));
  ASSERT_TRUE(lock.locked());
  // The later note is asked for with the lock already held, so it queues at once.
  choose(1);
  Type(window.followUpEdit(), QStringLiteral("使用中に書いた後日の記録"));
  QTest::mouseClick(window.addFollowUpButton(), Qt::LeftButton);
  ASSERT_EQ(window.followUps()->count(), 1);
  ASSERT_EQ(window.writer()->pendingFollowUps(ids[1]).size(), 1u) << "it returned before the journal took it";
  choose(0);
  messages.answers = {true};
  // Row 0 is ids[2]; the scripted yes answers the confirmation, which is the one message expected
  // at the end.
  EXPECT_TRUE(window.deleteChosen());
  EXPECT_FALSE(window.writer()->flush()) << "the journal is still held";
  // The row stays listed until the queued delete has been done.
  EXPECT_EQ(rows().size(), 3) << "listed until it is gone";
  choose(1);
  // The list of later notes shows the queued note as if written.
  ASSERT_EQ(window.followUps()->count(), 1) << "shown as written";
  EXPECT_TRUE(window.followUps()->item(0)->text().endsWith(QStringLiteral("使用中に書いた後日の記録")));

  lock.release();
  // Both queued changes are done in the order asked once the writer is idle.
  ASSERT_TRUE(QTest::qWaitFor([this] { return window.writer()->idle(); }, 15000));
  ASSERT_EQ(stored(ids[1]).followUps.size(), 1u);
  JournalReading gone;
  EXPECT_FALSE(recorder.store()->reading(ids[2], gone));
  EXPECT_TRUE(QTest::qWaitFor([this] { return rows().size() == 2; }));
  EXPECT_EQ(messages.shown.size(), 1) << messages.shown.join(u'|').toStdString();
}

TEST_F(JournalWindowTest, ANoteStillUnwrittenWhenTheWindowGoesIsNamedInAMessage) {
  JournalLock lock(JournalPath(context.appDir));
  ASSERT_TRUE(lock.locked());
  QString heading;
  {
    // A second window, destroyed at the block's end while the journal is still held.
    JournalWindow other(context, recorder);
    other.open();
    other.list()->setCurrentRow(1);
    ASSERT_EQ(other.shownReading(), ids[1]);
    // The heading names the reading in the lost-changes message, so it is kept before the window
    // goes.
    heading = other.heading()->text();
    Type(other.notesEdit(), QStringLiteral("閉じる前のメモ"));
    Type(other.followUpEdit(), QStringLiteral("閉じる前の後日の記録"));
    QTest::mouseClick(other.addFollowUpButton(), Qt::LeftButton);
    other.list()->setCurrentRow(2);
    messages.answers = {true};
    EXPECT_TRUE(other.deleteChosen());
  }
  // The first message is the delete's confirmation; the second lists what went unsaved.
  ASSERT_EQ(messages.shown.size(), 2) << messages.shown.join(u'|').toStdString();
  const QString& told = messages.shown[1];
  EXPECT_TRUE(told.startsWith(QStringLiteral("ジャーナルに書き込めなかったため、次の変更は保存されていません。")));
  for (const QString& line :
       {heading + QStringLiteral(" のメモ: 閉じる前のメモ"),
        heading + QStringLiteral(" の後日の記録: 閉じる前の後日の記録"), QStringLiteral("1 件の占いの削除")})
    EXPECT_TRUE(told.contains(line)) << told.toStdString();
  lock.release();
  // Changes named as lost are not written after the lock is released.
  EXPECT_TRUE(stored(ids[1]).notes.isEmpty());
}

TEST_F(JournalWindowTest, DeletingAsksFirstAndNoKeepsEverything) {
  window.list()->selectAll();
  messages.answers = {false};
  // A no answer keeps every reading, and the question counts the three chosen.
  EXPECT_FALSE(window.deleteChosen());
  EXPECT_EQ(rows().size(), 3);
  EXPECT_EQ(messages.shown.back(), QStringLiteral("選んだ 3 件の占いをジャーナルから削除します。よろしいですか？"));
  choose(0);
  messages.answers = {true};
  EXPECT_TRUE(window.deleteChosen());
  // Row 0 is ids[2], so that is the reading gone after the flush.
  ASSERT_TRUE(window.writer()->flush());
  EXPECT_EQ(rows().size(), 2);
  JournalReading gone;
  EXPECT_FALSE(recorder.store()->reading(ids[2], gone));
}

TEST_F(JournalWindowTest, TheChosenReadingsAreExportedAndNothingChosenIsTold) {
  window.list()->clearSelection();
  const QString csv = dir.path(QStringLiteral("out.csv"));
  // With nothing chosen, export is refused with a message and no file is made.
  EXPECT_FALSE(window.exportChosen(JournalWindow::ExportKind::Csv, csv));
  EXPECT_EQ(messages.shown.back(), QStringLiteral("書き出す占いを一覧から選んでください。"));
  EXPECT_FALSE(QFile::exists(csv));

  // Rows 0 and 2 are ids[2] and ids[0], so the CSV holds 仕事の行方 and スリーカード but not the middle
  // reading's question.
  window.list()->item(0)->setSelected(true);
  window.list()->item(2)->setSelected(true);
  ASSERT_TRUE(window.exportChosen(JournalWindow::ExportKind::Csv, csv));
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("仕事の行方")));
  EXPECT_TRUE(text.contains(QStringLiteral("スリーカード")));
  EXPECT_FALSE(text.contains(QStringLiteral("恋愛の相談")));

  const QString html = dir.path(QStringLiteral("out.html"));
  ASSERT_TRUE(window.exportChosen(JournalWindow::ExportKind::Html, html));
  EXPECT_TRUE(QFile::exists(html));
}

// The PDF is made beside the window; what it ends in comes with exportFinished.
TEST_F(JournalWindowTest, APdfIsWrittenBesideTheWindowWithItsProgressAndAFailedOneIsTold) {
  window.list()->selectAll();
  std::vector<int> steps;
  std::vector<bool> ends;
  // One step per reading: with three chosen, done runs 1, 2, 3 with total 3.
  QObject::connect(&window, &JournalWindow::exportStepped, [&](int done, int total) {
    EXPECT_EQ(total, 3);
    steps.push_back(done);
  });
  QObject::connect(&window, &JournalWindow::exportFinished, [&](bool written) { ends.push_back(written); });

  const QString pdf = dir.path(QStringLiteral("out.pdf"));
  ASSERT_TRUE(window.exportChosen(JournalWindow::ExportKind::Pdf, pdf));
  ASSERT_NE(window.exportProgress(), nullptr);
  EXPECT_EQ(window.exportProgress()->labelText(), QStringLiteral("書き出しています…"));
  // While a PDF is being made, a second is refused and its command is disabled.
  EXPECT_FALSE(window.exportChosen(JournalWindow::ExportKind::Pdf, pdf)) << "one PDF at a time";
  EXPECT_FALSE(window.command(JournalWindow::ExportPdf)->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ends.empty(); }, 60000));
  EXPECT_EQ(ends, (std::vector<bool>{true}));
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("%PDF"));
  // When the export ends, the progress dialog is gone and the command is enabled again.
  EXPECT_EQ(window.exportProgress(), nullptr);
  EXPECT_TRUE(window.command(JournalWindow::ExportPdf)->isEnabled());
  EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QStringLiteral("\n")).toStdString();

  // A read-only file is never replaced, not even by root.
  const QString blocked = dir.path(QStringLiteral("kept.pdf"));
  QFile kept(blocked);
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.write("kept");
  kept.close();
  ASSERT_TRUE(kept.setPermissions(QFileDevice::ReadOwner));
  // The export still starts; the failure comes later, through exportFinished(false) and a message
  // naming the path in native separators.
  ASSERT_TRUE(window.exportChosen(JournalWindow::ExportKind::Pdf, blocked));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() == 2; }, 60000));
  EXPECT_FALSE(ends.back());
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_TRUE(messages.shown[0].contains(QDir::toNativeSeparators(blocked))) << messages.shown[0].toStdString();
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  // The refused export leaves the file's bytes as they were.
  EXPECT_EQ(kept.readAll(), QByteArray("kept"));
}

TEST_F(JournalWindowTest, ACancelledPdfLeavesNoFileAndNoTemporaryFile) {
  window.list()->selectAll();
  bool ended = false;
  bool written = true;
  QObject::connect(&window, &JournalWindow::exportFinished, [&](bool ok) {
    ended = true;
    written = ok;
  });
  const QString pdf = dir.path(QStringLiteral("out.pdf"));
  ASSERT_TRUE(window.exportChosen(JournalWindow::ExportKind::Pdf, pdf));
  // The progress's button, pressed while the pages are being made: the thread stops at its next
  // reading, or before writing at the latest.
  auto* cancel = window.exportProgress()->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), QStringLiteral("やめる"));
  cancel->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 60000));
  EXPECT_FALSE(written);
  EXPECT_FALSE(QFileInfo::exists(pdf));
  // The pattern covers the target and any hidden or suffixed file beside it, so a leftover
  // temporary file would be found.
  const QStringList beside =
      QDir(QFileInfo(pdf).path()).entryList({QStringLiteral("out.pdf*")}, QDir::AllEntries | QDir::Hidden);
  EXPECT_TRUE(beside.isEmpty()) << beside.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(messages.shown.isEmpty()) << "a cancel is no failure";
}

TEST_F(JournalWindowTest, TheCardsOfTheDayShowOnTheMonthsCalendarAndADayOpensItsCard) {
  const QDate first(2026, 11, 1);
  std::vector<qint64> days;
  // Offsets from 1 November give 2 November, 5 November and 1 December; each card is 10 plus the
  // offset, so 4 gives card 14.
  for (const int offset : {1, 4, 30}) {  // the last one lies in the next month
    JournalReading card =
        Reading(QDateTime(first.addDays(offset), QTime(7, 0)), QStringLiteral("今日の一枚"), QString(), 10 + offset);
    // Only this source marks a reading as a card of the day for the calendar.
    card.source = JournalSource::CardOfDay;
    qint64 id = 0;
    ASSERT_TRUE(recorder.store()->add(card, &id));
    days.push_back(id);
  }
  CardOfDayCalendar* calendar = window.calendar();
  window.pages()->setCurrentWidget(calendar);
  calendar->setCurrentPage(2026, 11);
  EXPECT_EQ(calendar->readingOn(first.addDays(1)), days[0]);
  EXPECT_EQ(calendar->cardOn(first.addDays(4)), QStringLiteral("カード14"));
  EXPECT_EQ(calendar->readingOn(first.addDays(3)), 0) << "a spread's reading is no card of the day";
  // 1 and 4 November hold the fixture's spread readings, so neither has a card of the day.
  EXPECT_EQ(calendar->readingOn(first), 0);

  calendar->setSelectedDate(first.addDays(4));
  // setSelectedDate emits no clicked, so the signal is emitted by hand to make the window open the
  // day's reading.
  emit calendar->clicked(first.addDays(4));
  EXPECT_EQ(window.shownReading(), days[1]);
  EXPECT_EQ(window.resultText()->toPlainText(), QStringLiteral("結果14"));

  calendar->setCurrentPage(2026, 12);
  EXPECT_EQ(calendar->readingOn(first.addDays(30)), days[2]) << "the next month reads its own";
}

TEST_F(JournalWindowTest, TheListAndTheHeadingTellWhereAReadingCameFrom) {
  const struct {
    JournalSource source;
    QString mark;
  } cases[] = {
      {JournalSource::RealDeck, QStringLiteral("  （実物のカード）")},
      {JournalSource::History, QStringLiteral("  （履歴から）")},
      {JournalSource::Program, QString()},
  };
  for (const auto& c : cases) {
    // Dated 1 December 10:00, after the fixture's readings, so after refresh it is row 0.
    JournalReading r = Reading(QDateTime(QDate(2026, 12, 1), QTime(10, 0)), QStringLiteral("ケルト十字"), QString(), 9);
    r.source = c.source;
    ASSERT_TRUE(recorder.store()->add(r));
    window.refresh();
    choose(0);
    EXPECT_TRUE(rows()[0].startsWith(QStringLiteral("2026/12/01 10:00  ケルト十字") + c.mark + QStringLiteral("\n")))
        << rows()[0].toStdString();
    EXPECT_EQ(window.heading()->text(), QStringLiteral("2026/12/01 10:00  ケルト十字") + c.mark);
    // Removed again so the next case's reading is the one at row 0.
    ASSERT_TRUE(recorder.store()->remove({window.shownReading()}));
  }
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  // An empty array when the file cannot be opened, which the read-only test checks against.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A journal that cannot be written (its file or its folder) is still listed and read. That is said
// once; a note typed into it and a new reading are refused with a message, and the file stays as it was.
TEST(JournalWindowReadOnly, AJournalThatCannotBeWrittenIsListedAndRefusesChangesWithAMessage) {
  // Both variants run: first only the journal file, then its folder, made read-only.
  for (const bool wholeFolder : {false, true}) {
    SCOPED_TRACE(wholeFolder ? "read-only folder" : "read-only file");
    TempAppDir dir;
    ScriptedMessageBoxes messages;
    AppContext context{dir.root(), messages};
    for (int n = 1; n <= 78; ++n) context.cards.Tarot[size_t(n)].Name = QStringLiteral("カード%1").arg(n);
    TableScene table;
    table.setTableSize(QSize(400, 300), QSize(400, 300));
    const QString path = JournalPath(context.appDir);
    {
      JournalRecorder writer(context, table);
      ASSERT_TRUE(writer.open());
      for (const int card : {1, 2, 3}) {
        ASSERT_TRUE(
            writer.store()->add(Reading(QDateTime(QDate(2026, 11, card), QTime(9, 0)), QStringLiteral("ワンオラクル"),
                                        QStringLiteral("質問%1").arg(card), card)));
      }
    }
    const QByteArray before = FileBytes(path);
    ASSERT_FALSE(before.isEmpty());
    testing::ReadOnlyPath readOnly(wholeFolder ? QFileInfo(path).absolutePath() : path);
    // Skipped where the file system cannot take the read-only mode.
    if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a file read-only";
    {
      JournalRecorder recorder(context, table);
      JournalWindow window(context, recorder);
      window.open();
      ASSERT_EQ(window.list()->count(), 3) << messages.shown.join(u'|').toStdString();
      EXPECT_TRUE(window.list()->item(0)->text().endsWith(QStringLiteral("質問3")));
      EXPECT_EQ(window.status()->text(), QStringLiteral("3 件中 3 件を表示"));
      EXPECT_EQ(window.resultText()->toPlainText(), QStringLiteral("結果3"));
      // A refresh after opening must not tell the read-only state again: the count stays at one.
      window.refresh();
      ASSERT_EQ(messages.shown.size(), 1) << messages.shown.join(u'|').toStdString();
      EXPECT_TRUE(messages.shown.front().startsWith(
          QStringLiteral("ジャーナルを読み取り専用で開きました。見ることはできますが、変更は保存されません。")))
          << messages.shown.front().toStdString();

      Type(window.notesEdit(), QStringLiteral("書き足し"));
      window.saveEdits();
      // The message comes later, after the writer tries and is refused.
      ASSERT_TRUE(QTest::qWaitFor([&messages] { return messages.shown.size() == 2; }));
      EXPECT_TRUE(window.writer()->idle()) << "a journal that is read only is told, not tried again";
      EXPECT_TRUE(messages.shown.back().startsWith(QStringLiteral("ジャーナルに書き込めませんでした。")));
      EXPECT_TRUE(
          messages.shown.back().contains(QStringLiteral("読み取り専用で開いているため、変更は保存されません。")))
          << messages.shown.back().toStdString();

      // A reading of the table: the history has it; the journal says it could not keep it.
      const QString record = QStringLiteral(
          "[14,Dec,2026 / Monday 05:23 AM][ワンオラクル][78][1][0][現在][0][19][0][1][0]"
          "\r\n[0][0][0][0][0][0][0][0][0][0][0][0][0][73][0][0][0][0]");
      context.history.HistoryIndex = 1;
      context.history.Entries[1] = record;
      emit context.events.readingRecorded();
      emit context.events.readingOpened();
      // settle is true because the refused reading is told, not queued for another try.
      EXPECT_TRUE(recorder.settle()) << "a journal that is read only is told, not tried again";
      ASSERT_EQ(messages.shown.size(), 3) << messages.shown.join(u'|').toStdString();
      EXPECT_TRUE(messages.shown.back().startsWith(QStringLiteral("ジャーナルに書き込めませんでした。")));
      // The history keeps the record though the journal could not.
      EXPECT_EQ(context.history.Entries[1], record);
      window.refresh();
      EXPECT_EQ(window.list()->count(), 3);
    }
    // Compared after the window and recorder are gone: the journal file's bytes are unchanged.
    EXPECT_EQ(FileBytes(path), before);
  }
}

}  // namespace
}  // namespace quillory
