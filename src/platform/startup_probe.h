#pragma once

class QWidget;

namespace quillory {

// For measuring start-up from outside: when QUILLORY_STARTUP_PROBE is set, the first paint of the
// widget writes "first-paint <monotonic clock in ns> peak-kb <peak resident memory>" to standard
// error. Without the variable nothing is watched.
void WatchFirstPaint(QWidget* widget);

}  // namespace quillory
