#include "display/colour_value.h"

#include "datafiles/field_numbers.h"

namespace quillory {

QColor ColourFromSetting(const QString& text) {
  qint64 value = 0;
  StoreNumberField(text, value);
  const auto bgr = static_cast<quint32>(value & 0xFFFFFF);
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace quillory
