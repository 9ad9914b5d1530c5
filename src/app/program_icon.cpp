#include "app/program_icon.h"

#include "app/app_resources.h"

namespace quillory {

QIcon ProgramIcon() {
  RegisterAppResources();
  QIcon builtIn;
  for (const int size : {16, 32, 48, 256}) builtIn.addFile(QStringLiteral(":/quillory/icon-%1.png").arg(size));
  return QIcon::fromTheme(QStringLiteral("quillory"), builtIn);
}

}  // namespace quillory
