/*
 * Graphics items the table scene is built from. PictureBox shows a picture, TableLabel a caption,
 * and DrawingSurface a background with lines and strokes painted into an image. Items are tagged
 * through QGraphicsItem::setData with an element kind, an index and a decoration flag, which the
 * lookup functions read back. An item's size follows its content unless fixed. Each setter that
 * changes the size calls prepareGeometryChange first, so the scene's index stays right. Focus
 * marks are drawn only when a view paints.
 */
#include "display/table_items.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "display/card_faces.h"

#include "display/shown_text.h"
#include "platform/fonts.h"

namespace quillory {
namespace {

// These are separate data keys, so the element, the index and the decoration flag never overwrite
// one another.
constexpr int kElementKey = 0;
constexpr int kIndexKey = 1;
constexpr int kDecorationKey = 2;

QString DisplayText(const QString& caption) {
  QString text = caption;
  // CR LF pairs are replaced first, so "a\r\nb" gives one line break rather than two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  return text;
}

// A dotted rectangle just inside the box. Only a view passes a widget: a picture rendered from the
// scene (the HTML export) leaves the mark out.
void DrawFocusMark(QPainter* painter, const QWidget* widget, const QRectF& box, const QColor& colour,
                   Qt::PenStyle style = Qt::DotLine) {
  // Boxes under 6 pixels are skipped because the inset rectangle would have almost no size left.
  if (widget == nullptr || box.width() < 6 || box.height() < 6) return;
  painter->save();
  painter->setPen(QPen(colour, 1, style));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(box.adjusted(1.5, 1.5, -2.5, -2.5));
  painter->restore();
}

}  // namespace

void MarkTableItem(QGraphicsItem& item, TableElement element, int index) {
  item.setData(kElementKey, static_cast<int>(element));
  item.setData(kIndexKey, index);
}

std::optional<TableElement> TableItemElement(const QGraphicsItem& item) {
  const QVariant element = item.data(kElementKey);
  // An item that was never tagged gives no element, and its index reads as -1.
  if (!element.isValid()) return std::nullopt;
  return static_cast<TableElement>(element.toInt());
}

void MarkDecoration(QGraphicsItem& item) { item.setData(kDecorationKey, true); }

bool IsDecoration(const QGraphicsItem& item) { return item.data(kDecorationKey).toBool(); }

int TableItemIndex(const QGraphicsItem& item) {
  const QVariant index = item.data(kIndexKey);
  return index.isValid() ? index.toInt() : -1;
}

// ---- PictureBox

void PictureBox::setPicture(const QPixmap& picture) {
  // The size comes from the picture, so the scene is told before it changes. The spoken texts are
  // cleared, so setSpoken must follow setPicture.
  prepareGeometryChange();
  picture_ = picture;
  spokenName_.clear();
  spokenDescription_.clear();
  update();
}

void PictureBox::setSpoken(const QString& name, const QString& description) {
  spokenName_ = name;
  spokenDescription_ = description;
}

void PictureBox::setFocusMark(bool shown) {
  if (focusMark_ == shown) return;
  focusMark_ = shown;
  update();
}

void PictureBox::setFixedSize(QSize size) {
  prepareGeometryChange();
  fixedSize_ = size;
  update();
}

void PictureBox::setFill(const QColor& colour) {
  fill_ = colour;
  update();
}

// A picture drawn sharp on a scaled screen has more pixels than the box it fills.
int PictureBox::width() const { return fixedSize_.isEmpty() ? ShownSize(picture_).width() : fixedSize_.width(); }
// A non-empty fixed size wins over the picture's shown size, for both width and height.
int PictureBox::height() const { return fixedSize_.isEmpty() ? ShownSize(picture_).height() : fixedSize_.height(); }

QRectF PictureBox::boundingRect() const { return QRectF(0, 0, width(), height()); }

void PictureBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget) {
  if (fill_.isValid()) painter->fillRect(boundingRect(), fill_);
  if (picture_.isNull()) return;
  // On a screen scaled by a fraction, pixels doubled by turns would make a card's lines uneven;
  // a whole-number scale keeps the crisp doubled pixels.
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  // A device ratio of 1.5 turns smoothing on; 2.0 leaves it off.
  painter->setRenderHint(QPainter::SmoothPixmapTransform, ratio != std::floor(ratio));
  painter->drawPixmap(0, 0, picture_);
  if (focusMark_) DrawFocusMark(painter, widget, boundingRect(), Qt::yellow);
}

// ---- TableLabel

TableLabel::TableLabel(QGraphicsItem* parent)
    : QGraphicsItem(parent), font_(FontFromSetting(QStringLiteral("ＭＳ Ｐゴシック"), 9)) {
  // Marks the label for measuring with the default font before any caption is set.
  resizeToCaption();
}

void TableLabel::setCaption(const QString& caption) {
  // The fitted caption depends on the text, the font and the box size, so it is dropped whenever
  // any of them changes.
  fitted_.reset();
  // Measured and drawn whole on every paint: a caption of megabytes would freeze the table.
  caption_ = CutForShowing(caption, kMaxLabelLength);
  resizeToCaption();
  update();
}

void TableLabel::setLabelFont(const QFont& font) {
  fitted_.reset();
  font_ = font;
  resizeToCaption();
  update();
}

void TableLabel::setForeColour(const QColor& colour) {
  fore_ = colour;
  update();
}

void TableLabel::setBackColour(const QColor& colour) {
  back_ = colour;
  update();
}

void TableLabel::setOpaque(bool opaque) {
  opaque_ = opaque;
  update();
}

void TableLabel::setFixedSize(QSize size) {
  fitted_.reset();
  prepareGeometryChange();
  // A fixed size ends auto-sizing, so later captions keep this size. measured_ is set so
  // measuredSize returns size_ unchanged.
  autoSize_ = false;
  size_ = size;
  measured_ = true;
  update();
}

void TableLabel::setPadding(int pixels) {
  // Negative padding is treated as 0.
  padding_ = std::max(0, pixels);
  resizeToCaption();
  update();
}

void TableLabel::setAlignment(int flags) {
  alignment_ = flags;
  update();
}

void TableLabel::resizeToCaption() {
  if (!autoSize_) return;
  prepareGeometryChange();
  // Measuring is put off until the size is next asked for.
  measured_ = false;
}

QSize TableLabel::measuredSize() const {
  // The width is the widest line plus padding on both sides. The height is the line count times
  // the line height plus one padding. For example, lines of 40 and 55 pixels at height 12 with
  // padding 3 give 61x27.
  if (!measured_) {
    measured_ = true;
    const QFontMetrics metrics(font_);
    const QStringList lines = DisplayText(caption_).split(QChar('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    size_ = QSize(width + 2 * padding_, metrics.height() * static_cast<int>(lines.size()) + padding_);
  }
  return size_;
}

QRectF TableLabel::boundingRect() const {
  const QSize size = measuredSize();
  return QRectF(0, 0, size.width(), size.height());
}

void TableLabel::setFocusMark(bool shown) {
  if (focusMark_ == shown) return;
  focusMark_ = shown;
  update();
}

void TableLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget) {
  const QRectF box = boundingRect();
  if (opaque_) painter->fillRect(box, back_);
  const QString text = DisplayText(caption_);
  painter->setPen(fore_);
  if (autoSize_) {
    painter->setFont(font_);
    // The inset matches the measurement: the full padding on each side, and half of it above and
    // below.
    painter->drawText(box.adjusted(padding_, padding_ / 2.0, -padding_, -padding_ / 2.0), alignment_, text);
  } else {
    // A fixed-size label fits its caption to the box width once and reuses the result until
    // something it depends on changes.
    if (!fitted_) fitted_ = FitCaption(text, font_, box.width());
    painter->setFont(fitted_->font);
    painter->drawText(box, alignment_, fitted_->text);
  }
  if (focusMark_) DrawFocusMark(painter, widget, box, fore_);
}

// ---- DrawingSurface

DrawingSurface::DrawingSurface(QGraphicsItem* parent) : QGraphicsItem(parent) {}

void DrawingSurface::ensureSize(QSize size) {
  // The surface only grows. Lines already drawn are copied onto a background of the new size.
  const QSize grown = size.expandedTo(size_);
  if (grown == size_) return;
  prepareGeometryChange();
  size_ = grown;
  if (!image_.isNull()) {
    QImage larger = composedBackground();
    QPainter painter(&larger);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = std::move(larger);
  }
  update();
}

void DrawingSurface::setBackColour(const QColor& colour) {
  backColour_ = colour;
  repaintBackground();
}

void DrawingSurface::setBackPicture(const QImage& picture) {
  backPicture_ = picture;
  repaintBackground();
}

void DrawingSurface::eraseDrawings() { repaintBackground(); }

void DrawingSurface::repaintBackground() {
  // A null image means nothing is drawn, so paint shows the background directly until the first
  // line or stroke.
  image_ = QImage();
  update();
}

void DrawingSurface::paintBackground(QPainter& painter) const {
  const QRect area(QPoint(0, 0), size_);
  const QRect pictured = area.intersected(backPicture_.rect());
  // The colour shows where the picture does not reach or lets it through.
  if (pictured != area || backPicture_.hasAlphaChannel()) painter.fillRect(area, backColour_);
  // Only the part of the picture inside the surface is drawn, at the same position.
  if (!pictured.isEmpty()) painter.drawImage(pictured.topLeft(), backPicture_, pictured);
}

QImage DrawingSurface::composedBackground() const {
  QImage composed(size_, QImage::Format_RGB32);
  QPainter painter(&composed);
  paintBackground(painter);
  painter.end();
  return composed;
}

QImage& DrawingSurface::drawingImage() {
  // The background is copied into the image only when the first line or stroke needs a place to
  // go.
  if (image_.isNull()) image_ = composedBackground();
  return image_;
}

// Reading the image never creates the drawing image; without drawings it returns a freshly
// composed background.
QImage DrawingSurface::image() const { return image_.isNull() ? composedBackground() : image_; }

void DrawingSurface::drawLine(QPointF from, QPointF to, const QColor& colour, int width, DrawMode mode) {
  QPainter painter(&drawingImage());
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(colour);
  pen.setWidth(std::max(1, width));
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  // The inverting mode ignores the pen colour and flips the pixels under the line.
  if (mode == DrawMode::Invert) painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.drawLine(from, to);
  painter.end();
  update();
}

void DrawingSurface::drawStroke(QPoint from, QPoint to, const QColor& colour) {
  DrawStrokeInto(drawingImage(), from, to, colour);
  update();
}

QRectF DrawingSurface::boundingRect() const { return QRectF(QPointF(0, 0), QSizeF(size_)); }

void DrawingSurface::setFocusMark(bool shown) {
  if (focusMark_ == shown) return;
  focusMark_ = shown;
  update();
}

void DrawingSurface::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget) {
  if (!image_.isNull()) {
    painter->drawImage(0, 0, image_);
  } else {
    paintBackground(*painter);
  }
  if (!focusMark_) return;
  // The bars are laid for the whole screen; the mark goes round the part the table shows.
  QRectF box = boundingRect();
  // The mark's width is limited to the scene rect, so it stays inside what the table shows.
  if (scene() != nullptr) box.setWidth(std::min(box.width(), scene()->sceneRect().width()));
  // A bar shows a picture of any brightness: white dots on a black line show on every one.
  DrawFocusMark(painter, widget, box, Qt::black, Qt::SolidLine);
  DrawFocusMark(painter, widget, box, Qt::white);
}

void DrawStrokeInto(QImage& image, QPoint from, QPoint to, const QColor& colour) {
  const QRgb pixel = colour.rgb();
  // dx and dy are each -1, 0 or 1.
  const int dx = (to.x() > from.x()) - (to.x() < from.x());
  const int dy = (to.y() > from.y()) - (to.y() < from.y());
  if (dx != 0 && dy != 0) return;  // frames are made of straight edges only
  QPoint p = from;
  // The end point itself is never set, and equal points set nothing. For example, (2,5) to (5,5)
  // sets x = 2, 3 and 4. Pixels outside the image are skipped.
  while (p != to) {
    if (image.rect().contains(p)) image.setPixel(p, pixel);
    p += QPoint(dx, dy);
  }
}

}  // namespace quillory
