#pragma once

#include <QString>

#include <memory>

#include "journal/journal_store.h"

namespace quillory {

// A worker thread's own connection to the journal file (a connection serves only the thread that
// made it): kept open between calls, made anew for another file, and dropped when it does not open,
// so the next call tries again.
class WorkerJournal {
 public:
  // The journal at path, open; not ok, with the reason, when it does not open.
  FileReport openOn(const QString& path) {
    if (store_ && store_->isOpen() && store_->path() == path) return {true, {}};
    store_ = std::make_unique<JournalStore>();
    FileReport opened = store_->open(path);
    if (!opened.ok) store_.reset();
    return opened;
  }
  // Only after openOn said ok.
  JournalStore& store() { return *store_; }

 private:
  std::unique_ptr<JournalStore> store_;
};

}  // namespace quillory
