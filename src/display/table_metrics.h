#pragma once

#include <QtGlobal>

namespace quillory {

// Where the table's motions centre, in table pixels: measured from the window's outer size when an
// operation asks, so a motion under way keeps its centre while the window is resized.
struct TableMetrics {
  qint32 centreX = 0;
  qint32 centreY = 0;
  qint32 halfCardWidth = 0;  // of the upright tarot back
  qint32 halfCardHeight = 0;
};

}  // namespace quillory
