#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace quillory {

// A font as the settings give it: a (Windows) family name and a size in points, laid out at 96
// pixels per inch whatever the screen reports, so the table looks the same everywhere.
QFont FontFromSetting(const QString& name, double points);

// The size a font is drawn at, in points: whole pixels at 96 per inch, so 10 points draw as 9.75.
double RealisedPoints(const QFont& font);

// The installed screen fonts in the font system's order, without the vertical-writing ones whose
// names begin with "@".
QStringList ScreenFontNames();

// The data files name Windows fonts; map each to the installed IPA font of the same design.
void RegisterFontSubstitutions();

}  // namespace quillory
