/*
 * Converts decimal colour text or a 0x00BBGGRR number into a QColor.
 */
#include "display/colour_value.h"

#include "datafiles/field_numbers.h"

namespace quillory {

QColor ColourFromSetting(const QString& text) {
  qint64 value = 0;
  StoreNumberField(text, value);
  return ColourFromNumber(static_cast<qint32>(value & 0xFFFFFF));
}

// For example 0x0080FF gives red 255, green 128, blue 0.
QColor ColourFromNumber(qint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace quillory
