#pragma once

#include <QByteArray>
#include <QSize>

namespace quillory::pixomat {

// What Qt's SVG generator writes, made several times smaller and drawing the same: numbers to a
// hundredth of a user unit (far below a pixel of the largest face drawn), path data in relative
// commands, no identity transforms, no attributes at their default, no font on a group (the
// painters write text as outlines), no empty groups, and a group of one shape turned into that
// shape. The document's own size becomes `size` pixels, so a viewer's natural size is the card's.
QByteArray CompactSvg(const QByteArray& svg, QSize size);

}  // namespace quillory::pixomat
