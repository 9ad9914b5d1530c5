/*
 * When the QUILLORY_STARTUP_PROBE variable is set, the first paint of a widget writes the
 * monotonic time in nanoseconds and the peak resident memory to standard error, once.
 * WatchFirstPaint creates a watcher owned by the widget, so it is deleted with it; after the first
 * paint the watcher stops filtering and reports from a zero-delay timer.
 */
#include "platform/startup_probe.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace quillory {
namespace {

long PeakResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // VmHWM is given in kB: "VmHWM:    12345 kB" trims and splits to 12345. Without /proc or the
    // line the result is -1.
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

class FirstPaintWatcher : public QObject {
 public:
  explicit FirstPaintWatcher(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      watched->removeEventFilter(this);
      // Reported once the paint has been handled and flushed.
      QTimer::singleShot(0, this, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "first-paint %lld peak-kb %ld\n",
                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, PeakResidentKb());
        std::fflush(stderr);
      });
    }
    // Returning false lets the paint, and every other event, still reach the widget.
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

void WatchFirstPaint(QWidget* widget) {
  if (widget == nullptr || qEnvironmentVariableIsEmpty("QUILLORY_STARTUP_PROBE")) return;
  new FirstPaintWatcher(widget);
}

}  // namespace quillory
