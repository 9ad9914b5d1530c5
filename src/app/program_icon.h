#pragma once

#include <QIcon>

namespace quillory {

// The program's icon: the installed one of the desktop's icon theme, or the copy built into the
// program when the theme has none (run from the build tree).
QIcon ProgramIcon();

}  // namespace quillory
