#include "app/program_icon.h"

// The pictures live in a static library, whose resources must be registered by hand.
static void RegisterIconResources() { Q_INIT_RESOURCE(app); }

namespace quillory {

QIcon ProgramIcon() {
  RegisterIconResources();
  QIcon builtIn;
  for (const int size : {16, 32, 48, 256}) builtIn.addFile(QStringLiteral(":/quillory/icon-%1.png").arg(size));
  return QIcon::fromTheme(QStringLiteral("quillory"), builtIn);
}

}  // namespace quillory
