#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "journal/journal_reading.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QTabWidget;
class QThread;
class QTimer;

namespace quillory {

class AppContext;
class CardOfDayCalendar;
class JournalFilterBar;
class JournalRecorder;
class JournalSearcher;
class JournalStore;
class JournalWriter;
struct FileReport;
struct JournalSearchResult;

// The journal: every kept reading, newest first, searched and filtered; the chosen reading shown
// with its picture and texts, its question, notes, tags and later notes edited in place; readings
// deleted (after asking) and exported as a page, PDF or CSV.
class JournalWindow : public QWidget {
  Q_OBJECT

 public:
  enum Command { Import = 0, Delete, ExportHtml, ExportPdf, ExportCsv, Statistics, Close, CommandCount };
  enum class ExportKind { Html, Pdf, Csv };

  JournalWindow(AppContext& context, JournalRecorder& recorder, QWidget* parent = nullptr);
  ~JournalWindow() override;
  JournalWindow(const JournalWindow&) = delete;
  JournalWindow& operator=(const JournalWindow&) = delete;

  // Shows the window on the newest readings; the list follows the journal while it is open.
  void open();
  // Lists the readings the filter takes again, keeping the chosen one where it still is.
  void refresh();
  // Writes the chosen readings; not ok, and told, when nothing is chosen, the path is not a regular
  // file (nothing is opened then) or the file fails. A PDF is made beside the window: true then means
  // it began, and exportFinished tells how it ended; not ok while another PDF is being made.
  bool exportChosen(ExportKind kind, const QString& path);
  // The PDF export's progress, cancelled by its button; null when no PDF is being made.
  QProgressDialog* exportProgress() const { return exportProgress_; }
  // Deletes the chosen readings after asking.
  bool deleteChosen();

  // Asks where an export goes; empty for cancel. A test puts its own here.
  std::function<QString(ExportKind kind)> askExportPath;

  JournalFilterBar* filterBar() const { return filter_; }
  QListWidget* list() const { return list_; }
  // The list and the cards of the day's calendar, as tabs.
  QTabWidget* pages() const { return pages_; }
  CardOfDayCalendar* calendar() const { return calendar_; }
  QLabel* picture() const { return picture_; }
  QLabel* heading() const { return heading_; }
  QLineEdit* questionEdit() const { return question_; }
  QLineEdit* tagsEdit() const { return tags_; }
  QPlainTextEdit* notesEdit() const { return notes_; }
  QPlainTextEdit* resultText() const { return result_; }
  QListWidget* followUps() const { return followUps_; }
  QLineEdit* followUpEdit() const { return newFollowUp_; }
  QPushButton* addFollowUpButton() const { return addFollowUp_; }
  QPushButton* moreButton() const { return more_; }
  QPushButton* command(Command c) const { return commands_.at(size_t(c)); }
  QLabel* status() const { return status_; }
  // The id of the reading shown, 0 for none.
  qint64 shownReading() const { return shown_; }
  // Saves what is being edited now (the window does it on every change of reading and on close). The
  // writes go on the writer's thread; one the busy journal refused waits there for the next try.
  void saveEdits();
  JournalWriter* writer() const { return writer_; }

 signals:
  void statisticsWanted();
  // Readings of the PDF export made ready so far, of total.
  void exportStepped(int done, int total);
  // The PDF export ended: written, or failed (and told) or stopped (written nothing).
  void exportFinished(bool written);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  JournalStore* store();
  void buildLayout();
  void applyLook();
  void loadPage(bool more);
  // The filter bar's search, listed when the search thread answers.
  void search();
  void showFound(const JournalSearchResult& found);
  // cutTo: how many of the user's words were searched for when not all were; 0 when all were.
  void fillList(const std::vector<JournalSummary>& page, qint64 total, bool more, int cutTo);
  void showChosen();
  void showReading(const JournalReading& reading);
  void showReadingOf(qint64 id);
  void clearReading();
  void addFollowUp();
  std::vector<qint64> chosenIds() const;
  void refreshChoices();
  void startPdfExport(std::vector<JournalReading> readings, const QString& path);
  void finishPdfExport(const FileReport& report);

  AppContext& context_;
  JournalRecorder& recorder_;
  JournalFilterBar* filter_ = nullptr;
  QListWidget* list_ = nullptr;
  QTabWidget* pages_ = nullptr;
  CardOfDayCalendar* calendar_ = nullptr;
  QPushButton* more_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* heading_ = nullptr;
  QLineEdit* question_ = nullptr;
  QLineEdit* tags_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QPlainTextEdit* result_ = nullptr;
  QListWidget* followUps_ = nullptr;
  QLineEdit* newFollowUp_ = nullptr;
  QPushButton* addFollowUp_ = nullptr;
  std::array<QPushButton*, CommandCount> commands_{};
  QTimer* notesPause_ = nullptr;
  JournalSearcher* searcher_ = nullptr;
  JournalWriter* writer_ = nullptr;
  std::unique_ptr<QThread> exportThread_;
  std::shared_ptr<std::atomic<bool>> exportStop_;
  QProgressDialog* exportProgress_ = nullptr;
  QPixmap shownPicture_;
  qint64 shown_ = 0;
  // The journal file of the reading shown.
  QString shownPath_;
  int loaded_ = 0;
  bool notesEdited_ = false;
};

}  // namespace quillory
