#pragma once

#include "datafiles/settings_file.h"

namespace quillory::testing {

// Settings as the program saves them after a start: every default of the reader and of the main
// window's load already applied, so reading and writing them back changes nothing.
Settings SavedSettings();

}  // namespace quillory::testing
