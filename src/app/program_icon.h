#pragma once

#include <QIcon>

namespace quillory {

// The program's icon, from the pictures built into the program: the same pictures are installed
// into the desktop's icon theme for its menus, and searching the theme at every start found
// nothing run from the build tree and cost the start several milliseconds.
QIcon ProgramIcon();

}  // namespace quillory
