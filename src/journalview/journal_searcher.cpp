#include "journalview/journal_searcher.h"

#include "journal/journal_search.h"
#include "journal/worker_journal.h"

namespace quillory {

// Lives on the search thread: its store, and so its connection, is made, used and closed there.
class JournalSearcher::Worker : public QObject {
 public:
  explicit Worker(const std::atomic<quint64>& latest) : latest_(latest) {}

  // Empty ticket when a newer search came before this one began.
  JournalSearchResult run(quint64 ticket, const QString& path, const JournalFilter& filter, int limit) {
    JournalSearchResult result;
    if (ticket != latest_.load()) return result;
    result.ticket = ticket;
    const SearchWords words = BoundedSearch(filter.text);
    result.cutTo = words.cut ? int(words.terms.size()) : 0;
    result.report = journal_.openOn(path);
    if (!result.report.ok) return result;
    result.report = journal_.store().list(filter, limit, 0, result.page);
    if (result.report.ok) result.report = journal_.store().count(filter, result.total);
    return result;
  }

 private:
  const std::atomic<quint64>& latest_;
  WorkerJournal journal_;
};

JournalSearcher::JournalSearcher(QObject* parent) : QObject(parent), worker_(new Worker(latest_)) {
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

JournalSearcher::~JournalSearcher() {
  cancel();
  thread_.quit();
  // A search under way is bounded, so waiting for it is short.
  thread_.wait();
}

quint64 JournalSearcher::search(const QString& journalPath, const JournalFilter& filter, int limit) {
  const quint64 ticket = ++latest_;
  Worker* worker = worker_;
  QMetaObject::invokeMethod(
      worker_,
      [this, worker, ticket, journalPath, filter, limit] {
        JournalSearchResult result = worker->run(ticket, journalPath, filter, limit);
        if (result.ticket == 0) return;
        // Queued to this object's thread; dropped there if the searcher is gone by then.
        QMetaObject::invokeMethod(
            this, [this, result] { deliver(result); }, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
  return ticket;
}

void JournalSearcher::cancel() { ++latest_; }

void JournalSearcher::deliver(const JournalSearchResult& result) {
  if (result.ticket != latest_.load()) return;
  emit found(result);
}

}  // namespace quillory
