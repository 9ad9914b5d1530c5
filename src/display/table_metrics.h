#pragma once

#include <QtGlobal>

namespace quillory {

// Where the table's cards gather and circle, in table pixels: the centre last measured from the
// window's outer size (ComputeTableMetrics) and half the back the shuffle's orbits centre by.
struct TableMetrics {
  qint32 centreX = 0;
  qint32 centreY = 0;
  qint32 halfCardWidth = 0;  // of the upright tarot back
  qint32 halfCardHeight = 0;
};

}  // namespace quillory
