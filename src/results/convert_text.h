#pragma once

#include <QString>

namespace quillory {

// Mode 1: HTML escapes (a CR becomes "<BR>" and stays); mode 2: each CR becomes a blank; mode 3:
// each LF goes. Any other mode leaves the text as it is.
QString ConvertText(const QString& text, int mode);

}  // namespace quillory
