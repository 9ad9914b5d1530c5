#pragma once

#include <QString>

namespace quillory {

// Mode 1: HTML escapes (a CR becomes "<BR>" and stays); mode 2: each CR becomes a blank; mode 3:
// each LF goes. Any other mode leaves the text as it is.
QString ConvertText(const QString& text, int mode);

// The markup characters of mode 1 as entities, line breaks left as they are: for stored texts
// written into a page where no line break is wanted, so none of them can open or close markup.
QString EscapeMarkup(const QString& text);

}  // namespace quillory
