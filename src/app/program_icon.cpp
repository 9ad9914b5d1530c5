/*
 * Builds the program icon from pictures built into the program at four sizes, registering the
 * resources first.
 */
#include "app/program_icon.h"

#include "app/app_resources.h"

namespace quillory {

QIcon ProgramIcon() {
  RegisterAppResources();
  QIcon icon;
  for (const int size : {16, 32, 48, 256}) icon.addFile(QStringLiteral(":/quillory/icon-%1.png").arg(size));
  return icon;
}

}  // namespace quillory
