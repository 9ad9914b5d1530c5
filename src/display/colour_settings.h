#pragma once

#include <QColor>

class QWidget;

namespace quillory {

class AppContext;
class TableLabel;
class TableScene;

// The colour settings on the table: back colour, labels, meaning panel and bars, and the two button
// looks (held in the state for every window); strip and menu buttons get the normal look.
void ApplyTableColours(AppContext& context, TableScene& table);

// A button label in the normal or the selected look held in the state.
void ShowButtonNormal(const AppContext& context, TableLabel& button);
void ShowButtonSelected(const AppContext& context, TableLabel& button);

// The font settings on one window: 5 the table; 1 version, 2 card settings, 3 results,
// 4 description, 6 spread selection and 9 settings windows once they exist; others nothing.
void ApplyTableFonts(AppContext& context, TableScene& table);

}  // namespace quillory
