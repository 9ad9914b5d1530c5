#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <vector>

#include "journal/journal_filter.h"
#include "journal/journal_reading.h"
#include "platform/file_report.h"

namespace quillory {

// One page of a search and how many readings the filter takes in all.
struct JournalSearchResult {
  quint64 ticket = 0;
  FileReport report;
  std::vector<JournalSummary> page;
  qint64 total = 0;
  // How many of the user's words were searched for when the rest went beyond the search's limits;
  // 0 when all were.
  int cutTo = 0;
};

// Lists the journal on a thread of its own, with a connection of its own to the file (a connection
// serves only the thread that made it), so a long search never holds up the window. Only the
// newest search is answered: a search started later drops every earlier one, finished or not.
class JournalSearcher : public QObject {
  Q_OBJECT

 public:
  explicit JournalSearcher(QObject* parent = nullptr);
  ~JournalSearcher() override;
  JournalSearcher(const JournalSearcher&) = delete;
  JournalSearcher& operator=(const JournalSearcher&) = delete;

  // The first page of the readings of the journal file the filter takes; its ticket.
  quint64 search(const QString& journalPath, const JournalFilter& filter, int limit);
  // Drops every search started so far (the window lists the journal itself).
  void cancel();

 signals:
  // Only for the newest search, on the thread the searcher belongs to.
  void found(const JournalSearchResult& result);

 private:
  class Worker;

  void deliver(const JournalSearchResult& result);

  QThread thread_;
  Worker* worker_ = nullptr;
  std::atomic<quint64> latest_{0};
};

}  // namespace quillory
