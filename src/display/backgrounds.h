#pragma once

namespace quillory {

class AppContext;
class TableScene;

// "PICT/BACK" + two digits, tried as GIF, JPG, BMP, shown plain or stretched as the settings say
// (actions 40-49, the start background, a spread's own background). n is 1-10.
void ShowBackgroundImage(AppContext& context, TableScene& table, int n);

// Starts decoding the start background the settings ask for beside the rest of the start, so the
// table's first picture need not wait for it.
void DecodeStartBackgroundAhead(AppContext& context);

// The start background "PICT/BACK" + two digits of the settings' choice at its own size, never
// stretched (the end of a spread).
void ShowPlainStartBackground(AppContext& context, TableScene& table);

// Removes the table's background picture (action 39, a spread start).
void RemoveBackgroundImage(TableScene& table);

// Stretches the held background picture (Picture16) over the table's inner area as it is now and
// makes it the table's picture.
void StretchToTable(AppContext& context, TableScene& table);

// The tiles behind the spread strip (BAR_U) and the menu bar (BAR_D), laid once for the full
// screen width; a built-in tile where no file exists.
void BuildBarBackgrounds(AppContext& context, TableScene& table);

}  // namespace quillory
