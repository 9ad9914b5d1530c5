/*
 * Queues journal writes as Jobs and runs them in rounds on a worker thread. queue() tickets each
 * job and appends it to pending_. send() hands a copy of pending_ to the Worker, whose run() opens
 * the journal for each job and writes it. landed(), back on the writer's thread, erases the jobs
 * that were done and emits a signal for each, then sends what is left or arms the retry timer if
 * some were refused. flush() and finish() run a round synchronously, while keeps_ and the Worker's
 * keptIds_ tie a Keep's ticket to a later Picture job.
 */
#include "results/journal_writer.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <map>

#include "display/shown_text.h"
#include "journal/worker_journal.h"

namespace quillory {
namespace {

// Long enough not to keep a second program's lock busy, short enough that a note lands soon after.
constexpr int kRetryMs = 3000;

// The reading was deleted after the write was asked for: the write goes with it. The store tells
// this only in its message.
bool ReadingGone(const FileReport& report, qint64 id) {
  // The test compares against the translated message, so this text must match the store's exactly
  // for such a write to be dropped rather than retried.
  return report.message.contains(QCoreApplication::translate("JournalStore", "記録 %1 はありません。").arg(id));
}

bool SameEdit(const JournalEdit& a, const JournalEdit& b) {
  return a.id == b.id && a.field == b.field && a.text == b.text && a.tags == b.tags;
}

QString ReadingTime(const QDateTime& at) { return at.toString(QStringLiteral("yyyy/MM/dd HH:mm")); }

}  // namespace

// Lives on the writer's thread: its store, and so its connection, is made, used and closed there.
class JournalWriter::Worker : public QObject {
 public:
  // Stops at the first refusal of a writable journal: the rest would only wait out the same lock.
  Outcome run(const std::vector<Job>& jobs) {
    Outcome outcome;
    // Every vector is sized to the job count up front, so indexes line up with jobs even when the
    // loop stops early.
    outcome.ids.assign(jobs.size(), 0);
    outcome.added.assign(jobs.size(), false);
    outcome.gone.assign(jobs.size(), false);
    bool goOn = true;
    for (size_t i = 0; i < jobs.size() && goOn; ++i) {
      FileReport report = journal_.openOn(jobs[i].path);
      if (report.ok) {
        outcome.readOnly = journal_.store().isReadOnly();
        report = write(jobs[i], outcome.ids[i], outcome.added, i);
      }
      outcome.gone[i] = gone(report, jobs[i]);
      // The loop goes on after a success, after a refusal by a read-only journal, or after a write
      // that can never be done; any other failure ends the round.
      goOn = report.ok || outcome.readOnly || outcome.gone[i];
      outcome.reports.push_back(report);
    }
    // Pads the reports so that each job not tried still has an entry at its index for landed().
    outcome.reports.resize(jobs.size());
    return outcome;
  }

 private:
  // A write that can never be done: its reading is gone, or the reading of its picture was never kept.
  bool gone(const FileReport& report, const Job& job) const {
    if (report.ok) return false;
    switch (job.kind) {
      case Job::Edit: return ReadingGone(report, job.edit.id);
      case Job::FollowUp: return ReadingGone(report, job.followUp.id);
      // A Picture counts as gone when no Keep with its ticket succeeded on this worker.
      case Job::Picture: return keptIds_.count(job.ticket) == 0;
      default: return false;
    }
  }

  FileReport write(const Job& job, qint64& id, std::vector<bool>& added, size_t at) {
    switch (job.kind) {
      case Job::Edit:
        switch (job.edit.field) {
          case JournalEdit::Question: return journal_.store().setQuestion(job.edit.id, job.edit.text);
          case JournalEdit::Tags: return journal_.store().setTags(job.edit.id, job.edit.tags);
          case JournalEdit::Notes: return journal_.store().setNotes(job.edit.id, job.edit.text);
        }
        break;
      case Job::FollowUp: return journal_.store().addFollowUp(job.followUp.id, job.followUp.text, job.followUp.at);
      case Job::Remove: return journal_.store().remove(job.ids);
      case Job::Keep: {
        JournalReading reading = job.reading;
        bool known = false;
        // A record key the journal already holds is cleared, so the key stays only on the first
        // reading kept with it.
        if (!reading.recordKey.isEmpty() && journal_.store().hasRecordKey(reading.recordKey, known) && known)
          reading.recordKey.clear();
        const FileReport report = journal_.store().add(reading, &id);
        // Records the new id under the ticket, so a Picture job in the same round or a later one
        // can find it.
        if (report.ok) keptIds_[job.ticket] = id;
        return report;
      }
      case Job::Picture: {
        const auto kept = keptIds_.find(job.ticket);
        // Its reading was refused for good: there is nothing to put the picture on.
        if (kept == keptIds_.end()) return {false, {}};
        id = kept->second;
        return journal_.store().setPicture(id, job.png);
      }
      case Job::CardOfDay: {
        bool wasAdded = false;
        const FileReport report = journal_.store().addCardOfDay(job.reading, id, wasAdded);
        // Stored by job index so landed() can report it through cardOfDayKept.
        added[at] = wasAdded;
        return report;
      }
    }
    return {false, {}};
  }

  WorkerJournal journal_;
  // The id each kept reading's ticket came to, for its pictures.
  std::map<quint64, qint64> keptIds_;
};

JournalWriter::JournalWriter(QObject* parent) : QObject(parent), worker_(new Worker) {
  worker_->moveToThread(&thread_);
  // The worker is deleted on its own thread once that thread finishes.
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

quint64 JournalWriter::queue(Job job) {
  if (finished_) return 0;
  // Tickets start at 1, so a returned 0 means the writer is finished.
  job.ticket = ++tickets_;
  pending_.push_back(std::move(job));
  // While the retry timer runs, new jobs wait for it instead of starting a round early.
  if (!retry_.isActive()) send();
  return tickets_;
}

void JournalWriter::write(const QString& journalPath, const JournalEdit& edit) {
  // Only the newest edit of a reading's field is kept waiting; an older one still queued is
  // removed.
  std::erase_if(pending_, [&edit](const Job& p) {
    return p.kind == Job::Edit && p.edit.id == edit.id && p.edit.field == edit.field;
  });
  queue({.kind = Job::Edit, .path = journalPath, .edit = edit});
}

void JournalWriter::addFollowUp(const QString& journalPath, const JournalFollowUpWrite& followUp) {
  queue({.kind = Job::FollowUp, .path = journalPath, .followUp = followUp});
}

void JournalWriter::remove(const QString& journalPath, const std::vector<qint64>& ids) {
  const auto ofThem = [&ids](qint64 id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  // Edits and follow-ups of the readings being deleted are dropped, since their reading will be
  // gone.
  std::erase_if(pending_, [&](const Job& p) {
    return (p.kind == Job::Edit && ofThem(p.edit.id)) || (p.kind == Job::FollowUp && ofThem(p.followUp.id));
  });
  queue({.kind = Job::Remove, .path = journalPath, .ids = ids});
}

quint64 JournalWriter::keep(const QString& journalPath, const JournalReading& reading) {
  const quint64 ticket = queue({.kind = Job::Keep, .path = journalPath, .reading = reading});
  // Remembered so that a picture arriving after this Keep has gone out still knows its path,
  // spread name and time.
  if (ticket != 0) keeps_[ticket] = {journalPath, reading.spreadName, reading.madeAt};
  return ticket;
}

void JournalWriter::setPicture(quint64 keepTicket, const QByteArray& png) {
  const auto keeping = std::find_if(pending_.begin(), pending_.end(), [keepTicket](const Job& p) {
    return p.kind == Job::Keep && p.ticket == keepTicket;
  });
  // Not yet on its way: the reading goes with this picture in one write.
  if (keeping != pending_.end() && !sending_) {
    keeping->reading.tablePng = png;
    return;
  }
  // A newer picture for the same ticket replaces one still waiting.
  std::erase_if(pending_, [keepTicket](const Job& p) { return p.kind == Job::Picture && p.ticket == keepTicket; });
  const auto keptAs = keeps_.find(keepTicket);
  if (finished_ || keptAs == keeps_.end()) return;
  Job job;
  job.kind = Job::Picture;
  job.ticket = keepTicket;
  job.png = png;
  job.path = keptAs->second.path;
  job.reading.spreadName = keptAs->second.spreadName;
  job.reading.madeAt = keptAs->second.madeAt;
  pending_.push_back(std::move(job));
  if (!retry_.isActive()) send();
}

quint64 JournalWriter::keepCardOfDay(const QString& journalPath, const JournalReading& reading) {
  return queue({.kind = Job::CardOfDay, .path = journalPath, .reading = reading});
}

const JournalEdit* JournalWriter::pending(qint64 id, JournalEdit::Field field) const {
  for (const Job& p : pending_) {
    if (p.kind == Job::Edit && p.edit.id == id && p.edit.field == field) return &p.edit;
  }
  return nullptr;
}

std::vector<JournalFollowUpWrite> JournalWriter::pendingFollowUps(qint64 id) const {
  std::vector<JournalFollowUpWrite> waiting;
  for (const Job& p : pending_) {
    if (p.kind == Job::FollowUp && p.followUp.id == id) waiting.push_back(p.followUp);
  }
  return waiting;
}

bool JournalWriter::idle() const { return pending_.empty(); }

void JournalWriter::send() {
  if (sending_ || pending_.empty()) return;
  sending_ = true;
  Worker* worker = worker_;
  // The worker gets a copy; pending_ stays as it is until landed() removes what was done.
  const std::vector<Job> jobs = pending_;
  QMetaObject::invokeMethod(
      worker_,
      [this, worker, jobs] {
        const Outcome outcome = worker->run(jobs);
        // Queued to this object's thread; dropped there if the writer is gone by then.
        QMetaObject::invokeMethod(
            this, [this, jobs, outcome] { landed(jobs, outcome, true); }, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void JournalWriter::landed(const std::vector<Job>& sent, const Outcome& outcome, bool goOn) {
  sending_ = false;
  bool busy = false;
  bool told = false;
  for (size_t i = 0; i < sent.size(); ++i) {
    const Job& job = sent[i];
    const FileReport& report = outcome.reports[i];
    // An edit typed again while this one was on its way stays for the next round.
    const auto still = std::find_if(pending_.begin(), pending_.end(), [&job](const Job& p) {
      return p.kind == job.kind && p.ticket == job.ticket && (p.kind != Job::Edit || SameEdit(p.edit, job.edit));
    });
    // A job is done when it was written, refused for good by a read-only journal, or cannot be
    // done at all; only those leave the queue.
    const bool done = report.ok || outcome.readOnly || outcome.gone[i];
    if (!done) {
      busy = true;
      continue;
    }
    if (still != pending_.end()) pending_.erase(still);
    if (!report.ok) {
      // A journal that is read only says so once a round.
      if (outcome.readOnly && !told && !report.message.isEmpty()) emit refused(report);
      // Any refusal by a read-only journal sets told, so at most one refused signal goes out per
      // round.
      told = told || outcome.readOnly;
      continue;
    }
    switch (job.kind) {
      case Job::Edit: emit written(job.edit.id, job.edit.field); break;
      case Job::FollowUp: emit followUpAdded(job.followUp.id); break;
      case Job::Remove: emit removed(job.ids); break;
      case Job::Keep: emit kept(job.ticket, outcome.ids[i]); break;
      case Job::Picture: emit pictureSet(job.ticket); break;
      case Job::CardOfDay: emit cardOfDayKept(job.ticket, outcome.ids[i], outcome.added[i]); break;
    }
  }
  // A last try from flush() neither retries nor sends more.
  if (!goOn) return;
  if (busy) {
    retry_.start();
  } else {
    send();
  }
}

void JournalWriter::awaitRound() {
  // Loops because landed() may send the next round at once, which sets sending_ again.
  while (sending_) {
    // The worker's thread takes calls in order: once this one ran, the round before it is done and
    // its answer is posted here.
    QMetaObject::invokeMethod(
        worker_, [] {}, Qt::BlockingQueuedConnection);
    // Delivers the landed() call that the finished round posted to this object.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  }
}

bool JournalWriter::flush() {
  awaitRound();
  // Stopped so the timer cannot start a round while this one is sent by hand.
  retry_.stop();
  if (pending_.empty()) return true;
  const std::vector<Job> jobs = pending_;
  Worker* worker = worker_;
  Outcome outcome;
  // Marks a round as out, so setPicture() does not fold a picture into a Keep being written now.
  sending_ = true;
  QMetaObject::invokeMethod(
      worker_, [&outcome, worker, &jobs] { outcome = worker->run(jobs); }, Qt::BlockingQueuedConnection);
  landed(jobs, outcome, false);
  // A refusal that remains keeps retrying in the background unless the writer is finished.
  if (!pending_.empty() && !finished_) retry_.start();
  return pending_.empty();
}

QStringList JournalWriter::finish() {
  flush();
  finished_ = true;
  retry_.stop();
  QStringList lost;
  for (const Job& job : pending_) {
    lost << lostLine(job);
    lostReadings_ = lostReadings_ || job.kind == Job::Keep;
  }
  pending_.clear();
  return lost;
}

QString JournalWriter::lostLine(const Job& job) const {
  switch (job.kind) {
    case Job::Edit: {
      const JournalEdit& e = job.edit;
      const QString what = e.field == JournalEdit::Question ? tr("質問")
                           : e.field == JournalEdit::Tags   ? tr("タグ")
                                                            : tr("メモ");
      // Tags are joined with the ideographic comma for the message; a question or notes show their
      // text.
      const QString text = e.field == JournalEdit::Tags ? e.tags.join(QStringLiteral("、")) : e.text;
      return tr("%1 の%2: %3").arg(e.about, what, CutForShowing(text, kMaxLabelLength));
    }
    case Job::FollowUp:
      return tr("%1 の後日の記録: %2").arg(job.followUp.about, CutForShowing(job.followUp.text, kMaxLabelLength));
    // A removal names only how many readings it covered.
    case Job::Remove: return tr("%1 件の占いの削除").arg(job.ids.size());
    case Job::Keep:
      return tr("%1 の占い「%2」")
          .arg(ReadingTime(job.reading.madeAt), CutForShowing(job.reading.spreadName, kMaxLabelLength));
    case Job::Picture:
      return tr("%1 の占い「%2」の開いたテーブルの絵")
          .arg(ReadingTime(job.reading.madeAt), CutForShowing(job.reading.spreadName, kMaxLabelLength));
    case Job::CardOfDay: return tr("%1 の今日の一枚").arg(job.reading.madeAt.toString(QStringLiteral("yyyy/MM/dd")));
  }
  return {};
}

QString JournalWriter::unwrittenMessage(const QStringList& lost) {
  return tr("ジャーナルに書き込めなかったため、次の変更は保存されていません。\n%1").arg(lost.join(u'\n'));
}

}  // namespace quillory
