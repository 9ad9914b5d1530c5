#pragma once

#include <QImage>

namespace quillory::pixomat {

// The upright picture of rune 1-25 (25 the blank rune) or of the back (26): a stone tile the size
// of a card with the stave cut into it.
QImage DrawRunePicture(int number);

}  // namespace quillory::pixomat
