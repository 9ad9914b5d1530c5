#pragma once

#include <QString>

namespace quillory {

// Texts come from files and the user and may be of any length, but laying out a long text costs
// time that grows with it, and a long line without a place to break costs its square (a line of
// 256K characters takes Qt over ten seconds). What is shown stops at bounds far beyond what a
// reader reads, with a marker saying so; the texts themselves are kept whole.
// One field of a scrolling text: a card's meaning, a label, a spread name.
inline constexpr qsizetype kMaxShownFieldLength = 128 * 1024;
// A whole scrolling text area.
inline constexpr qsizetype kMaxShownTextLength = 512 * 1024;
// One line of a text area.
inline constexpr qsizetype kMaxShownLineLength = 16 * 1024;
// A label or bar: more than the largest of them holds in any font.
inline constexpr qsizetype kMaxLabelLength = 4 * 1024;

// "……（長すぎるため、ここから先は表示していません）", ending a line that was cut.
QString LineCutMarker();
// The same marker on a line of its own, ending a text that was cut.
QString CutMarker();

// The text, or its first `limit` characters (never half a surrogate pair) and the marker.
QString CutForShowing(const QString& text, qsizetype limit);

// Each line (ended by LF) beyond `limit` characters cut and ended by the line marker.
QString CutLongLines(const QString& text, qsizetype limit);

}  // namespace quillory
