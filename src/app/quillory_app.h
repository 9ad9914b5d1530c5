#pragma once

class QApplication;

namespace quillory {

// The program from its start to its end: refuses a second instance, reads the data files behind
// the splash window, opens the table and runs the event loop.
int RunQuillory(QApplication& application);

}  // namespace quillory
