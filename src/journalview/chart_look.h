#pragma once

#include <QColor>

#include <vector>

class QChart;

namespace quillory {

// The colours of n parts of one chart (bar sets, pie slices), in the order they are added: the
// program's series colours in their order, their lightness spread apart when two of them would
// print as the same grey, so a chart still reads on a black-and-white printout.
std::vector<QColor> ChartColours(int n);

// Gives a chart the program's look: the paper behind it, its title, legend and axis texts in ink,
// quiet axis lines and grid, and its parts in ChartColours. Called once its series and axes are
// in, since a chart colours what is added to it later by its own theme.
void ApplyChartLook(QChart* chart);

}  // namespace quillory
