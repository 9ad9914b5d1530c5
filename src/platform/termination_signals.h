#pragma once

#include <functional>

class QObject;

namespace quillory {

// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C in a terminal) end the program the
// ordinary way, so that it saves what it keeps before it goes.

// From now on the signals are caught; one that arrives is held until the event loop runs.
void CatchTerminationSignals();

// Once an event loop runs (a message box's too), a caught signal calls noted and ends the main
// loop, for as long as scope lives.
void QuitOnTerminationSignals(QObject& scope, std::function<void()> noted = {});

}  // namespace quillory
