/*
 * Builds bevelled button frames as lists of edge strokes and draws them straight onto a
 * DrawingSurface or into a FramedWindow that keeps them. FrameStrokes picks the colours and
 * corners in pixels or twips; twip strokes pass through InPixels before a FramedWindow stores
 * them, replacing any stroke on the same edge, and its paintEvent fills the pixel rectangle
 * StrokePixels gives for each. The Draw routines check their targets, report a failure under a
 * routine name where they have one, and place the element's rectangle in the target's coordinates.
 */
#include "display/control_look.h"

#include <QPainter>

#include <algorithm>

#include "display/table_items.h"
#include "display/table_scene.h"
#include "platform/message_boxes.h"
#include "platform/screen_units.h"

namespace quillory {
namespace {

// Four connected strokes from the top left corner: left and top take the lit colour, bottom and
// right the shaded one.
void AddRectangle(std::vector<FrameStroke>& strokes, QPoint topLeft, QPoint bottomRight, const QColor& lit,
                  const QColor& shaded) {
  const QPoint bottomLeft(topLeft.x(), bottomRight.y());
  const QPoint topRight(bottomRight.x(), topLeft.y());
  strokes.push_back({topLeft, bottomLeft, lit});
  strokes.push_back({bottomLeft, bottomRight, shaded});
  strokes.push_back({bottomRight, topRight, shaded});
  strokes.push_back({topRight, topLeft, lit});
}

QPoint ToPixels(QPoint twips) { return QPoint(TwipsToPixels(twips.x()), TwipsToPixels(twips.y())); }

std::vector<FrameStroke> InPixels(std::vector<FrameStroke> twipStrokes) {
  for (FrameStroke& stroke : twipStrokes) {
    stroke.from = ToPixels(stroke.from);
    stroke.to = ToPixels(stroke.to);
  }
  return twipStrokes;
}

// The pixels a stroke covers: its start up to, not including, its end.
QRect StrokePixels(const FrameStroke& stroke) {
  const QPoint from = stroke.from;
  const QPoint to = stroke.to;
  // Zero-length and diagonal strokes give an empty rectangle, which paintEvent skips.
  if (from == to || (from.x() != to.x() && from.y() != to.y())) return QRect();
  if (from.x() == to.x()) {
    // A stroke down from y=10 to y=20 covers 10 to 19, and one up from 20 to 10 covers 11 to 20,
    // so the end pixel is left out either way.
    const int first = std::min(from.y(), to.y() + 1);
    const int last = std::max(from.y(), to.y() - 1);
    return QRect(QPoint(from.x(), first), QPoint(from.x(), last));
  }
  const int first = std::min(from.x(), to.x() + 1);
  const int last = std::max(from.x(), to.x() - 1);
  return QRect(QPoint(first, from.y()), QPoint(last, from.y()));
}

// The element's rectangle in the units of a widget that contains it; empty when it does not.
bool ElementTwips(const QWidget* container, const QWidget* element, QRect& twips) {
  // Gives false and leaves twips untouched when either widget is null or the element does not lie
  // inside the container.
  if (container == nullptr || element == nullptr || !container->isAncestorOf(element)) return false;
  const QPoint topLeft = element->mapTo(container, QPoint(0, 0));
  twips = QRect(PixelsToTwips(topLeft.x()), PixelsToTwips(topLeft.y()), PixelsToTwips(element->width()),
                PixelsToTwips(element->height()));
  return true;
}

void DrawOnSurface(DrawingSurface& surface, QRect element, FrameState state, bool doubled) {
  for (const FrameStroke& stroke : FrameStrokes(element, state, doubled, FrameUnits::Pixels)) {
    surface.drawStroke(stroke.from, stroke.to, stroke.colour);
  }
}

QRect WholePixels(QPointF topLeft, const TableLabel& element) {
  // The scene position is rounded to whole pixels; width and height come from the element as they
  // are.
  return QRect(qRound(topLeft.x()), qRound(topLeft.y()), element.width(), element.height());
}

}  // namespace

std::vector<FrameStroke> FrameStrokes(QRect element, FrameState state, bool doubled, FrameUnits units) {
  const bool sunken = state == FrameState::Sunken;
  // Sunken swaps the two colours, putting the dark one on the left and top edges.
  const QColor& lit = sunken ? kFrameDark : kFrameLight;
  const QColor& shaded = sunken ? kFrameLight : kFrameDark;
  // The second frame's lit side goes deep when pressed, so a pressed button looks pushed in further.
  const QColor& secondLit = sunken ? kFrameDeep : lit;

  const int l = element.x();
  const int t = element.y();
  const int r = element.x() + element.width();
  const int b = element.y() + element.height();

  std::vector<FrameStroke> strokes;
  if (units == FrameUnits::Pixels) {
    // In pixels the frame sits one pixel outside the left and top and at x+width and y+height, the
    // first pixels past the element; the doubled frame runs over the same edges again and repaints
    // them in secondLit.
    AddRectangle(strokes, QPoint(l - 1, t - 1), QPoint(r, b), lit, shaded);
    if (doubled) AddRectangle(strokes, QPoint(l - 1, t - 1), QPoint(r, b), secondLit, shaded);
  } else {
    // For an element at (100, 200) sized 300 by 150 twips the frame runs from (90, 190) to (400,
    // 350), and the doubled one from (70, 170) to (410, 360).
    AddRectangle(strokes, QPoint(l - 10, t - 10), QPoint(r, b), lit, shaded);
    if (doubled) AddRectangle(strokes, QPoint(l - 30, t - 30), QPoint(r + 10, b + 10), secondLit, shaded);
  }
  return strokes;
}

// ---- FramedWindow

void FramedWindow::addStrokes(const std::vector<FrameStroke>& pixelStrokes) {
  for (const FrameStroke& stroke : pixelStrokes) {
    // A later stroke over the same edge hides the earlier one completely.
    std::erase_if(strokes_, [&](const FrameStroke& old) { return old.from == stroke.from && old.to == stroke.to; });
    strokes_.push_back(stroke);
  }
  update();
}

void FramedWindow::clearFrames() {
  strokes_.clear();
  update();
}

void FramedWindow::paintEvent(QPaintEvent* event) {
  // The strokes are painted after the widget's own background, and child widgets paint over them.
  QWidget::paintEvent(event);
  QPainter painter(this);
  for (const FrameStroke& stroke : strokes_) {
    const QRect pixels = StrokePixels(stroke);
    if (!pixels.isEmpty()) painter.fillRect(pixels, stroke.colour);
  }
}

// ---- The frame routines

bool DrawTableFrame(MessageBoxes& messages, TableScene& table, const TableLabel* element, FrameState state,
                    bool doubled) {
  DrawingSurface* surface = table.surface();
  if (element == nullptr || surface == nullptr) {
    ShowInternalError(messages, QStringLiteral("BEV_M"));
    return false;
  }
  // The element's scene position is mapped into the surface's own coordinates, so the frame lands
  // where the surface shows the element.
  const QPointF onSurface = surface->mapFromScene(element->scenePos());
  DrawOnSurface(*surface, WholePixels(onSurface, *element), state, doubled);
  return true;
}

bool DrawBarFrame(MessageBoxes& messages, DrawingSurface* bar, const TableLabel* element, FrameState state,
                  bool doubled) {
  if (bar == nullptr || element == nullptr) {
    ShowInternalError(messages, QStringLiteral("BEV_BAR"));
    return false;
  }
  const QPointF onBar = bar->mapFromScene(element->scenePos());
  DrawOnSurface(*bar, WholePixels(onBar, *element), state, doubled);
  return true;
}

bool DrawWindowFrame(MessageBoxes& messages, FramedWindow* window, QRect elementTwips, FrameState state, bool doubled) {
  if (window == nullptr) {
    ShowInternalError(messages, QStringLiteral("BEV_C"));
    return false;
  }
  window->addStrokes(InPixels(FrameStrokes(elementTwips, state, doubled, FrameUnits::Twips)));
  return true;
}

bool DrawWindowFrame(MessageBoxes& messages, FramedWindow* window, const QWidget* element, FrameState state,
                     bool doubled) {
  QRect twips;
  if (!ElementTwips(window, element, twips)) {
    ShowInternalError(messages, QStringLiteral("BEV_C"));
    return false;
  }
  return DrawWindowFrame(messages, window, twips, state, doubled);
}

void DrawDialogFrame(FramedWindow* box, QRect elementTwips, FrameState state, bool doubled) {
  // The dialog routines report nothing: a null box returns here, and the widget overload skips an
  // element outside the box.
  if (box == nullptr) return;
  box->addStrokes(InPixels(FrameStrokes(elementTwips, state, doubled, FrameUnits::Twips)));
}

void DrawDialogFrame(FramedWindow* box, const QWidget* element, FrameState state, bool doubled) {
  QRect twips;
  if (ElementTwips(box, element, twips)) DrawDialogFrame(box, twips, state, doubled);
}

}  // namespace quillory
