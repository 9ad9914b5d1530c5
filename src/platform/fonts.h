#pragma once

#include <QFont>
#include <QString>

namespace quillory {

// A font as the settings give it: a (Windows) family name and a size in points, laid out at 96
// pixels per inch whatever the screen reports, so the table looks the same everywhere.
QFont FontFromSetting(const QString& name, double points);

// The data files name Windows fonts; map each to the installed IPA font of the same design.
void RegisterFontSubstitutions();

}  // namespace quillory
