#pragma once

class QCoreApplication;

namespace quillory {

// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C in a terminal) end the program the
// ordinary way, so that it saves what it keeps before it goes.

// From now on the signals are caught; one that arrives is held until the event loop runs.
void CatchTerminationSignals();

// Once the event loop runs, a caught signal ends it.
void QuitOnTerminationSignals(QCoreApplication& application);

}  // namespace quillory
