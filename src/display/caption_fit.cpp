#include "display/caption_fit.h"

#include <QFontMetricsF>

#include <algorithm>

namespace quillory {
namespace {

constexpr qreal kEndRoom = 3;
constexpr qreal kSmallest = 0.7;

}  // namespace

FittedCaption FitCaption(const QString& text, const QFont& font, qreal width) {
  const qreal room = width - 2 * kEndRoom;
  const qreal needed = QFontMetricsF(font).horizontalAdvance(text);
  if (text.contains(QChar('\n')) || room <= 0 || needed <= room) return {font, text};
  QFont smaller = font;
  const auto scaleTo = [&font, &smaller](qreal scale) {
    if (font.pointSizeF() > 0) {
      smaller.setPointSizeF(font.pointSizeF() * scale);
    } else {
      smaller.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale)));
    }
  };
  // Glyph widths do not shrink quite in step with the size: a few small steps more where needed.
  qreal scale = std::max(kSmallest, room / needed);
  scaleTo(scale);
  while (scale > kSmallest && QFontMetricsF(smaller).horizontalAdvance(text) > room) {
    scale = std::max(kSmallest, scale - 0.02);
    scaleTo(scale);
  }
  return {smaller, QFontMetricsF(smaller).elidedText(text, Qt::ElideRight, room)};
}

}  // namespace quillory
