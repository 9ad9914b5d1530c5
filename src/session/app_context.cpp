#include "session/app_context.h"

#include "platform/qt_pacing.h"
#include "platform/qt_sound_player.h"
#include "session/run_control.h"

namespace quillory {

AppContext::AppContext(const QString& dir, MessageBoxes& boxes)
    : appDir(dir), messages(boxes), sounds_(std::make_unique<QtSoundPlayer>()), pacing_(std::make_unique<QtPacing>()) {
  state.AppDir = appDir.root();
}

AppContext::~AppContext() {
  // Runs still suspended end here, while the state they look at is still alive.
  StopAllRuns(run, *pacing_);
  pacing_.reset();
}

}  // namespace quillory
