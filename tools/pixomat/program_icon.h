#pragma once

#include <QImage>

namespace quillory::pixomat {

// The program's icon at a square size: two cards under a crescent moon on a night-blue tile. Drawn
// as shapes at every size, so the small icons are as sharp as the large.
QImage DrawProgramIcon(int size);

}  // namespace quillory::pixomat
