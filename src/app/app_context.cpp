/*
 * Binds the context to a data folder and copies its root into the state.
 */
#include "app/app_context.h"

namespace quillory {

AppContext::AppContext(const QString& dir, MessageBoxes& boxes) : appDir(dir), messages(boxes) {
  state.AppDir = appDir.root();
}

}  // namespace quillory
