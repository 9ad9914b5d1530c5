#pragma once

#include <QColor>
#include <QString>

#include <optional>

#include "display/colour_value.h"

namespace quillory {

class AppContext;
class TableLabel;
class TableScene;

// A stored colour as a 0x00BBGGRR number, or a back style 0/1. Empty text is 0, as a settings
// file that never held the value shows black; text that is not a number or lies out of range is
// nothing, and whoever applies it leaves the element as it was.
std::optional<qint32> ColourNumberFromSetting(const QString& text);
std::optional<qint16> BackStyleFromSetting(const QString& text);

// The colour settings on the table: back colour, labels, meaning panel and bars, and the two button
// looks (held in the state for every window); strip and menu buttons get the normal look.
void ApplyTableColours(AppContext& context, TableScene& table);

// A button label in the normal or the selected look held in the state.
void ShowButtonNormal(const AppContext& context, TableLabel& button);
void ShowButtonSelected(const AppContext& context, TableLabel& button);

// The font settings on the table, the main window's share of the font entries; the sub-windows
// apply their own. An empty name or a size that is not positive keeps that part as it was.
void ApplyTableFonts(AppContext& context, TableScene& table);

}  // namespace quillory
