#pragma once

#include <QColor>
#include <QString>

namespace quillory {

// A stored colour: the decimal text of a 0x00BBGGRR value, red in the low byte. Empty or
// unreadable text applies as 0, black.
QColor ColourFromSetting(const QString& text);

// A 0x00BBGGRR number as a colour.
QColor ColourFromNumber(qint32 bgr);

}  // namespace quillory
