#include "results/journal_writer.h"

#include <algorithm>
#include <memory>

#include "display/shown_text.h"
#include "journal/journal_store.h"

namespace quillory {
namespace {

// Long enough not to keep a second program's lock busy, short enough that a note lands soon after.
constexpr int kRetryMs = 3000;

bool SameSlot(const JournalEdit& a, const JournalEdit& b) { return a.id == b.id && a.field == b.field; }

// The reading was deleted after the edit was made: its edit goes with it. The store tells this only
// in its message.
bool ReadingGone(const FileReport& report, qint64 id) {
  return report.message.contains(QStringLiteral("記録 %1 はありません。").arg(id));
}

bool SameEdit(const JournalEdit& a, const JournalEdit& b) {
  return SameSlot(a, b) && a.text == b.text && a.tags == b.tags;
}

}  // namespace

// Lives on the writer's thread: its store, and so its connection, is made, used and closed there.
class JournalWriter::Worker : public QObject {
 public:
  // Stops at the first refusal of a writable journal: the rest would only wait out the same lock.
  Outcome run(const QString& path, const std::vector<JournalEdit>& edits) {
    Outcome outcome;
    if (!store_ || !store_->isOpen() || store_->path() != path) {
      store_ = std::make_unique<JournalStore>();
      const FileReport opened = store_->open(path);
      if (!opened.ok) {
        store_.reset();
        outcome.reports.assign(edits.size(), opened);
        return outcome;
      }
    }
    outcome.readOnly = store_->isReadOnly();
    for (const JournalEdit& e : edits) {
      FileReport report;
      if (outcome.readOnly || outcome.reports.empty() || outcome.reports.back().ok) {
        switch (e.field) {
          case JournalEdit::Question: report = store_->setQuestion(e.id, e.text); break;
          case JournalEdit::Tags: report = store_->setTags(e.id, e.tags); break;
          case JournalEdit::Notes: report = store_->setNotes(e.id, e.text); break;
        }
      }
      outcome.reports.push_back(report);
    }
    return outcome;
  }

 private:
  std::unique_ptr<JournalStore> store_;
};

JournalWriter::JournalWriter(QObject* parent) : QObject(parent), worker_(new Worker) {
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, &JournalWriter::send);
}

JournalWriter::~JournalWriter() {
  thread_.quit();
  thread_.wait();
}

void JournalWriter::write(const QString& journalPath, const JournalEdit& edit) {
  path_ = journalPath;
  std::erase_if(pending_, [&edit](const JournalEdit& p) { return SameSlot(p, edit); });
  pending_.push_back(edit);
  if (!retry_.isActive()) send();
}

const JournalEdit* JournalWriter::pending(qint64 id, JournalEdit::Field field) const {
  for (const JournalEdit& p : pending_) {
    if (p.id == id && p.field == field) return &p;
  }
  return nullptr;
}

void JournalWriter::send() {
  if (sending_ || pending_.empty()) return;
  sending_ = true;
  Worker* worker = worker_;
  const QString path = path_;
  const std::vector<JournalEdit> edits = pending_;
  QMetaObject::invokeMethod(
      worker_,
      [this, worker, path, edits] {
        const Outcome outcome = worker->run(path, edits);
        // Queued to this object's thread; dropped there if the writer is gone by then.
        QMetaObject::invokeMethod(
            this, [this, edits, outcome] { landed(edits, outcome); }, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void JournalWriter::landed(const std::vector<JournalEdit>& sent, const Outcome& outcome) {
  sending_ = false;
  bool busy = false;
  for (size_t i = 0; i < sent.size(); ++i) {
    const FileReport& report = outcome.reports[i];
    // An edit typed again while this one was on its way stays for the next round.
    const auto still =
        std::find_if(pending_.begin(), pending_.end(), [&](const JournalEdit& p) { return SameEdit(p, sent[i]); });
    if (report.ok) {
      if (still != pending_.end()) pending_.erase(still);
      emit written(sent[i].id, sent[i].field);
    } else if (outcome.readOnly || ReadingGone(report, sent[i].id)) {
      if (still != pending_.end()) pending_.erase(still);
      if (outcome.readOnly && !report.message.isEmpty()) emit refused(report);
    } else {
      busy = true;
    }
  }
  if (busy) {
    retry_.start();
  } else {
    send();
  }
}

std::vector<JournalEdit> JournalWriter::finish() {
  retry_.stop();
  if (pending_.empty()) return {};
  Outcome outcome;
  const std::vector<JournalEdit> edits = pending_;
  Worker* worker = worker_;
  const QString path = path_;
  // A round still on its way runs first on the worker's thread; what it wrote is written again,
  // which changes nothing.
  QMetaObject::invokeMethod(
      worker_, [&outcome, worker, path, edits] { outcome = worker->run(path, edits); }, Qt::BlockingQueuedConnection);
  std::vector<JournalEdit> lost;
  for (size_t i = 0; i < edits.size(); ++i) {
    const FileReport& report = outcome.reports[i];
    if (!report.ok && !ReadingGone(report, edits[i].id)) lost.push_back(edits[i]);
  }
  pending_.clear();
  return lost;
}

QString JournalWriter::unwrittenMessage(const std::vector<JournalEdit>& lost) {
  QStringList lines;
  for (const JournalEdit& e : lost) {
    const QString what = e.field == JournalEdit::Question ? tr("質問")
                         : e.field == JournalEdit::Tags   ? tr("タグ")
                                                          : tr("メモ");
    const QString text = e.field == JournalEdit::Tags ? e.tags.join(QStringLiteral("、")) : e.text;
    lines << tr("%1 の%2: %3").arg(e.about, what, CutForShowing(text, kMaxLabelLength));
  }
  return tr("ジャーナルに書き込めなかったため、次の変更は保存されていません。\n%1").arg(lines.join(u'\n'));
}

}  // namespace quillory
