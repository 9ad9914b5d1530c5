#include "platform/qt_pacing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace quillory {

using Clock = std::chrono::steady_clock;

class QtPacing::Suspension {
 public:
  Suspension(QtPacing& pacing, WaitKind kind, int milliseconds)
      : pacing_(pacing), kind_(kind), milliseconds_(milliseconds) {}
  bool await_ready() const noexcept { return pacing_.closing_ || (kind_ == WaitKind::Timed && pacing_.hurried()); }
  void await_suspend(std::coroutine_handle<> handle) { pacing_.park(handle, kind_, milliseconds_); }
  void await_resume() const noexcept {}

 private:
  QtPacing& pacing_;
  WaitKind kind_;
  int milliseconds_;
};

QtPacing::~QtPacing() { closeDown(); }

QCoro::Task<> QtPacing::yield() { co_await Suspension(*this, WaitKind::Timed, 0); }

QCoro::Task<> QtPacing::nextFrame() {
  // The primary screen's refresh rate, 60 per second where it reports none that makes sense.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate =
      screen != nullptr && screen->refreshRate() >= 30 && screen->refreshRate() <= 240 ? screen->refreshRate() : 60.0;
  const auto frame = std::chrono::nanoseconds(static_cast<qint64>(1e9 / rate));
  const Clock::time_point now = Clock::now();
  // A motion that fell behind by more than a frame goes on from now instead of rushing.
  if (frameClock_ < now - frame) frameClock_ = now;
  frameClock_ += frame;
  const auto ahead = std::chrono::duration_cast<std::chrono::milliseconds>(frameClock_ - now);
  co_await Suspension(*this, WaitKind::Timed, static_cast<int>(std::max<qint64>(0, ahead.count())));
}

QCoro::Task<> QtPacing::busyWait(qint64 count) {
  const Clock::time_point now = Clock::now();
  // A motion that fell far behind (a wait for the user, a slow frame) starts afresh instead of
  // hurrying to catch up.
  if (motionClock_ < now - std::chrono::milliseconds(50)) motionClock_ = now;
  if (count > 0) motionClock_ += std::chrono::nanoseconds(count * kNanosecondsPerCount);
  const auto ahead = std::chrono::duration_cast<std::chrono::milliseconds>(motionClock_ - now);
  co_await Suspension(*this, WaitKind::Timed, static_cast<int>(std::max<qint64>(0, ahead.count())));
}

QCoro::Task<> QtPacing::sleep(std::chrono::milliseconds length) {
  co_await Suspension(*this, WaitKind::Timed, static_cast<int>(std::max<qint64>(0, length.count())));
}

QCoro::Task<> QtPacing::waitForUser() { co_await Suspension(*this, WaitKind::User, -1); }

void QtPacing::wake() {
  for (const auto& [id, waiter] : waiters_) {
    if (waiter.kind == WaitKind::User) resumeLater(id);
  }
}

void QtPacing::interrupt() {
  for (const auto& entry : waiters_) resumeLater(entry.first);
}

void QtPacing::setHurried(bool hurried) {
  Pacing::setHurried(hurried);
  if (!hurried) return;
  // The motion's pending delay ends now instead of at its timer.
  for (const auto& [id, waiter] : waiters_) {
    if (waiter.kind == WaitKind::Timed) resumeLater(id);
  }
}

void QtPacing::startTicks(std::chrono::milliseconds interval, std::function<void()> tick) {
  tick_ = std::move(tick);
  ticks_.disconnect();
  connect(&ticks_, &QTimer::timeout, this, [this] {
    if (tick_) tick_();
  });
  ticks_.start(interval);
}

void QtPacing::stopTicks() { ticks_.stop(); }

void QtPacing::closeDown() {
  ticks_.stop();
  closing_ = true;
  while (!waiters_.empty()) resume(waiters_.begin()->first);
}

void QtPacing::park(std::coroutine_handle<> handle, WaitKind kind, int milliseconds) {
  const quint64 id = nextId_++;
  waiters_.emplace(id, Waiter{handle, kind});
  if (kind == WaitKind::Timed) {
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, this, [this, id] { resume(id); });
  }
}

void QtPacing::resumeLater(quint64 id) {
  ++dueNow_;
  QTimer::singleShot(0, Qt::PreciseTimer, this, [this, id] {
    --dueNow_;
    resume(id);
  });
}

bool QtPacing::waitsForUserOnly() const {
  if (dueNow_ > 0) return false;
  for (const auto& entry : waiters_) {
    if (entry.second.kind != WaitKind::User) return false;
  }
  return true;
}

void QtPacing::resume(quint64 id) {
  // A waiter may be due twice (its timer and an interrupt); only the first resumes it.
  const auto found = waiters_.find(id);
  if (found == waiters_.end()) return;
  const std::coroutine_handle<> handle = found->second.handle;
  waiters_.erase(found);
  handle.resume();
}

}  // namespace quillory
