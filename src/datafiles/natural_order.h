#pragma once

#include <QCollator>
#include <QString>

namespace quillory {

// Whether a sorts before b with their digits compared as numbers ("スプレッド2" before "スプレッド10",
// "9.png" before "10.png") whatever the locale: the collator's own numeric mode needs ICU and a
// locale, and is ignored in the C locale. The rest compares by the collator.
bool NaturalLess(const QCollator& collator, const QString& a, const QString& b);

}  // namespace quillory
