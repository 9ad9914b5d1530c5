/*
 * Draws a spread's table, cards, labels, lines and boxes in a QGraphicsView, rebuilding the whole
 * scene from SpreadDesign's spread on every change. Each item gets an element and index through
 * setData, so a hit on any item maps back to a design element. A press selects, adds a position or
 * starts a drag, a move shifts only the scene items, and the release pushes one snapped move as an
 * undo edit. The arrow keys push nudge edits that can merge. Zoom either fits the viewport or
 * stays at a fixed fraction, with widget size following.
 */
#include "designer/design_canvas.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUndoStack>

#include "datafiles/card_kind.h"
#include "designer/design_commands.h"
#include "designer/design_edits.h"
#include "designer/spread_design.h"
#include "display/card_faces.h"

namespace quillory {
namespace {

// Data keys that Tag writes and TagOf reads.
constexpr int kElementKey = 0;
constexpr int kIndexKey = 1;
const QColor kTable(0x1E, 0x50, 0x32);
const QColor kSelected(0xFF, 0xD7, 0x00);
const QSize kPanelSize(240, 160);
const QSize kFallbackCard(72, 120);
// The smallest zoom that fitting allows.
constexpr double kSmallestFit = 0.05;
// Above the cards (10 + their number) and the labels (100).
constexpr qreal kMessageZ = 1000;

void Tag(QGraphicsItem* item, DesignElement element, int index) {
  item->setData(kElementKey, static_cast<int>(element));
  item->setData(kIndexKey, index);
}

// Items with no tag, such as the message and the lines, give a None selection, so elementAt looks
// past them.
DesignSelection TagOf(const QGraphicsItem* item) {
  const QVariant element = item->data(kElementKey);
  if (!element.isValid()) return {};
  return {static_cast<DesignElement>(element.toInt()), item->data(kIndexKey).toInt()};
}

// Rounds to the nearest multiple of step, with halves going up. With step 10, 14 gives 10 and 15
// gives 20. For -14, down is -20 and the remainder 6 reaches 5, so it gives -10; -15 also gives
// -10. A step of 0 leaves the value as it is.
int RoundTo(int value, int step) {
  if (step <= 0) return value;
  const int down = value >= 0 ? value / step * step : -((-value + step - 1) / step) * step;
  return value - down >= (step + 1) / 2 ? down + step : down;
}

// The stored point of an element, by reference, so a move changes the spread itself.
std::pair<qint32*, qint32*> StoredPoint(SpreadDef& s, DesignSelection e) {
  switch (e.element) {
    case DesignElement::Card: return {&s.Positions[e.index].CardX, &s.Positions[e.index].CardY};
    case DesignElement::Label: return {&s.Positions[e.index].LabelX, &s.Positions[e.index].LabelY};
    case DesignElement::MeaningCardBox: return {&s.MeaningCardBoxX, &s.MeaningCardBoxY};
    case DesignElement::SignificatorBox: return {&s.SignificatorBoxX, &s.SignificatorBoxY};
    case DesignElement::KeyCardBox: return {&s.KeyCardBoxX, &s.KeyCardBoxY};
    case DesignElement::MeaningPanel: return {&s.MeaningPanelX, &s.MeaningPanelY};
    case DesignElement::None: break;
  }
  // None gives null pointers, which elementPoint and moveElement treat as having no point.
  return {nullptr, nullptr};
}

// Only a Card or Label whose number is within 1..PositionCount counts; the boxes never do.
bool IsPosition(const SpreadDef& s, DesignSelection e) {
  return (e.element == DesignElement::Card || e.element == DesignElement::Label) && e.index >= 1 &&
         e.index <= s.PositionCount;
}

}  // namespace

DesignCanvas::DesignCanvas(SpreadDesign& design, QUndoStack& stack, DesignBacks backs, QWidget* parent)
    : QGraphicsView(parent), design_(design), stack_(stack), backs_(std::move(backs)) {
  scene_ = new QGraphicsScene(this);
  setScene(scene_);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  setAccessibleName(tr("スプレッドの配置"));
  setTableSize(QSize(800, 600));
  connect(&design_, &SpreadDesign::changed, this, &DesignCanvas::rebuild);
}

// Re-fits or re-applies the fixed zoom so the widget follows the new table size, then redraws so
// the message is centred again.
void DesignCanvas::setTableSize(QSize size) {
  table_ = size;
  scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
  if (fit_) {
    refit();
  } else {
    setZoom(zoom_);
  }
  rebuild();
}

// The zoom is clamped to 0.25..1.0 and the widget is fixed at table × zoom; an 800×600 table at
// 0.5 gives 400×300.
void DesignCanvas::setZoom(double zoom) {
  fit_ = false;
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  applyZoom(std::clamp(zoom, 0.25, 1.0));
  setFixedSize((QSizeF(table_) * zoom_).toSize());
}

void DesignCanvas::fitToWindow() {
  fit_ = true;
  // Fitted, the canvas takes the room it is given instead of asking for the table's.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setAlignment(Qt::AlignCenter);
  refit();
}

// Takes the smaller of the two ratios so the whole table shows. A 400×600 viewport on an 800×600
// table gives min(0.5, 1) = 0.5.
void DesignCanvas::refit() {
  if (table_.isEmpty()) return;
  const QSize room = viewport()->size();
  const double zoom = std::min(static_cast<double>(room.width()) / table_.width(),
                               static_cast<double>(room.height()) / table_.height());
  // A window squeezed to nothing still leaves a table to click on once it grows again.
  applyZoom(std::max(zoom, kSmallestFit));
}

// The transform is reset first so repeated scale calls don't multiply.
void DesignCanvas::applyZoom(double zoom) {
  zoom_ = zoom;
  resetTransform();
  scale(zoom_, zoom_);
}

void DesignCanvas::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (fit_) refit();
}

void DesignCanvas::setBacks(DesignBacks backs) {
  backs_ = std::move(backs);
  rebuild();
}

void DesignCanvas::setTool(Tool tool) {
  tool_ = tool;
  lineStart_ = 0;
  rebuild();
}

// Negative spacing becomes 0, meaning no grid. The cached background is dropped so the dots are
// redrawn.
void DesignCanvas::setGrid(int spacing) {
  grid_ = std::max(0, spacing);
  resetCachedContent();
  viewport()->update();
}

QPoint DesignCanvas::snapped(QPoint point) const { return {RoundTo(point.x(), grid_), RoundTo(point.y(), grid_)}; }

void DesignCanvas::select(DesignSelection selection) {
  if (selection == selection_) return;
  selection_ = selection;
  rebuild();
  emit selectionChanged(selection_);
}

// backs_ is indexed by kind (0 tarot, 2 rune) plus 1 when placement is 1 (sideways). With no back
// image, the fallback is 72×120, or 120×72 sideways.
QSize DesignCanvas::cardSize(int placement) const {
  const int kind = IsRune(design_.spread().Kind) ? 2 : 0;
  const QPixmap& back = backs_[kind + (placement == 1 ? 1 : 0)];
  if (!back.isNull()) return ShownSize(back);
  return placement == 1 ? kFallbackCard.transposed() : kFallbackCard;
}

// Works on a copy because StoredPoint needs a spread it can write through.
QPoint DesignCanvas::elementPoint(DesignSelection element) const {
  SpreadDef copy = design_.spread();
  const auto [x, y] = StoredPoint(copy, element);
  if (x == nullptr) return {};
  return {*x, *y};
}

DesignSelection DesignCanvas::elementAt(QPoint point) const {
  for (const QGraphicsItem* item : scene_->items(QPointF(point))) {
    const DesignSelection tag = TagOf(item);
    if (tag.element != DesignElement::None) return tag;
  }
  return {};
}

// Dots are drawn only at a spacing of 4 or more, so smaller grids still snap but draw nothing.
void DesignCanvas::drawBackground(QPainter* painter, const QRectF& rect) {
  painter->fillRect(rect, Qt::darkGray);
  painter->fillRect(QRectF(QPointF(0, 0), QSizeF(table_)).intersected(rect), kTable);
  if (grid_ < 4) return;
  painter->setPen(QColor(0x3C, 0x78, 0x50));
  for (int x = 0; x <= table_.width(); x += grid_) {
    for (int y = 0; y <= table_.height(); y += grid_) painter->drawPoint(x, y);
  }
}

// clear deletes every item, so the drag list must be emptied because it would point at deleted
// items. A selected card or label whose position no longer exists is dropped without emitting
// selectionChanged.
void DesignCanvas::rebuild() {
  scene_->clear();
  draggedItems_.clear();
  const SpreadDef& s = design_.spread();
  if (!IsPosition(s, selection_) &&
      (selection_.element == DesignElement::Card || selection_.element == DesignElement::Label)) {
    selection_ = {};
  }
  const QPen selectedPen(kSelected, 3);

  // The table message, centred as the table shows it.
  if (!s.Message.isEmpty()) {
    auto* message = scene_->addSimpleText(QString(s.Message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    message->setBrush(QColor(0xE0, 0xE0, 0xE0));
    message->setPos(table_.width() / 2.0 - message->boundingRect().width() / 2,
                    table_.height() / 2.0 - message->boundingRect().height() / 2);
    message->setOpacity(0.5);
    // The table shows its message over the cards laid out, so the preview does too.
    message->setZValue(kMessageZ);
  }

  // A line is drawn only when enabled is exactly 1 and both ends are existing positions. It sits
  // at z 1, below the boxes (2) and cards.
  const auto positionsValid = [&s](int n) { return n >= 1 && n <= s.PositionCount; };
  const int lineWidth = std::max<int>(1, s.LineWidth);
  for (int k = 0; k < kMaxLines; ++k) {
    if (s.LineEnabled[k] != 1 || !positionsValid(s.LineFrom[k]) || !positionsValid(s.LineTo[k])) continue;
    const SpreadPosition& a = s.Positions[s.LineFrom[k]];
    const SpreadPosition& b = s.Positions[s.LineTo[k]];
    scene_->addLine(a.CardX, a.CardY, b.CardX, b.CardY, QPen(Qt::white, lineWidth))->setZValue(1);
  }

  // Card-sized boxes are centred on their point; the meaning panel is placed by its top left.
  const auto box = [&](DesignElement element, qint32 x, qint32 y, const QString& caption, QSize size, bool centred) {
    const QPointF topLeft = centred ? QPointF(x - size.width() / 2.0, y - size.height() / 2.0) : QPointF(x, y);
    const bool selected = selection_ == DesignSelection{element, 0};
    auto* rect = scene_->addRect(QRectF(topLeft, QSizeF(size)),
                                 selected ? selectedPen : QPen(Qt::white, 1, Qt::DashLine), QColor(0, 0, 0, 60));
    Tag(rect, element, 0);
    rect->setZValue(2);
    auto* text = scene_->addSimpleText(caption);
    text->setBrush(Qt::white);
    text->setPos(topLeft + QPointF(4, 2));
    text->setZValue(2);
    Tag(text, element, 0);
  };
  box(DesignElement::MeaningPanel, s.MeaningPanelX, s.MeaningPanelY, tr("意味パネル"), kPanelSize, false);
  box(DesignElement::MeaningCardBox, s.MeaningCardBoxX, s.MeaningCardBoxY, tr("意味札"), cardSize(0), true);
  box(DesignElement::SignificatorBox, s.SignificatorBoxX, s.SignificatorBoxY, tr("象徴札"), cardSize(0), true);
  box(DesignElement::KeyCardBox, s.KeyCardBoxX, s.KeyCardBoxY, tr("鍵札"), cardSize(0), true);

  const int kind = IsRune(s.Kind) ? 2 : 0;
  for (int i = 1; i <= s.PositionCount; ++i) {
    const SpreadPosition& p = s.Positions[i];
    const int placement = p.Placement == 1 ? 1 : 0;
    const QSize size = cardSize(placement);
    // A card is centred on CardX/CardY.
    const QPointF topLeft(p.CardX - size.width() / 2.0, p.CardY - size.height() / 2.0);
    const QPixmap& back = backs_[kind + placement];
    QGraphicsItem* card = nullptr;
    if (back.isNull()) {
      card = scene_->addRect(QRectF(topLeft, QSizeF(size)), QPen(Qt::black), QColor(0x80, 0x20, 0x20));
    } else {
      auto* picture = scene_->addPixmap(back);
      picture->setPos(topLeft);
      card = picture;
    }
    // Later positions stack above earlier ones; the frame, badge and number share the card's z, so
    // they go with it.
    card->setZValue(10 + i);
    if (p.Excluded == 1) card->setOpacity(0.4);
    Tag(card, DesignElement::Card, i);
    // The pending line start is highlighted like a selection.
    const bool selected = selection_ == DesignSelection{DesignElement::Card, i} || lineStart_ == i;
    if (selected) {
      auto* frame = scene_->addRect(QRectF(topLeft, QSizeF(size)).adjusted(-3, -3, 3, 3), selectedPen);
      frame->setZValue(10 + i);
      Tag(frame, DesignElement::Card, i);
    }
    // The number shows the order the cards are drawn and laid out in.
    auto* badge = scene_->addEllipse(QRectF(p.CardX - 13, p.CardY - 13, 26, 26), QPen(Qt::black), QColor(Qt::white));
    badge->setZValue(10 + i);
    Tag(badge, DesignElement::Card, i);
    auto* number = scene_->addSimpleText(QString::number(i));
    number->setPos(p.CardX - number->boundingRect().width() / 2, p.CardY - number->boundingRect().height() / 2);
    number->setZValue(10 + i);
    Tag(number, DesignElement::Card, i);

    // Only the first LabelCount positions have labels.
    if (i > s.LabelCount) continue;
    auto* label = scene_->addSimpleText(p.LabelText.isEmpty() ? tr("（ラベルなし）") : p.LabelText);
    label->setBrush(p.LabelText.isEmpty() ? QColor(Qt::lightGray) : QColor(Qt::white));
    label->setPos(p.LabelX - label->boundingRect().width() / 2, p.LabelY - label->boundingRect().height() / 2);
    label->setZValue(100);
    Tag(label, DesignElement::Label, i);
    if (selection_ == DesignSelection{DesignElement::Label, i}) {
      auto* frame = scene_->addRect(label->sceneBoundingRect().adjusted(-2, -2, 2, 2), selectedPen);
      frame->setZValue(100);
      Tag(frame, DesignElement::Label, i);
    }
  }
}

// Key identifies the element for merging: Card (1) at position 3 gives 103. With
// DesignMerge::Nudge, arrow steps on one element share that key. A card goes through MovePosition;
// every other element is shifted through its stored point, and None pushes nothing.
void DesignCanvas::moveElement(DesignSelection element, QPoint delta, bool nudge) {
  if (delta.isNull() || readOnly_) return;
  const int key = static_cast<int>(element.element) * 100 + element.index;
  PushDesignEdit(
      stack_, design_, element.element == DesignElement::Card ? tr("位置の移動") : tr("移動"),
      [element, delta](SpreadDef& s) {
        if (element.element == DesignElement::Card) {
          MovePosition(s, element.index, delta);
          return true;
        }
        const auto [x, y] = StoredPoint(s, element);
        if (x == nullptr) return false;
        *x = Shifted(*x, delta.x());
        *y = Shifted(*y, delta.y());
        return true;
      },
      nudge ? DesignMerge::Nudge : DesignMerge::None, key);
}

// The line starts from the pending lineStart_, or when joining from the selected card, otherwise
// from nowhere. With no start, or read-only, the click only selects, and the line tool remembers i
// as the start. Otherwise the line from → i is toggled, with the undo title chosen by whether
// LineBetween finds it.
void DesignCanvas::clickPosition(int i, bool joining) {
  const int from = lineStart_ != 0                                          ? lineStart_
                   : (joining && selection_.element == DesignElement::Card) ? selection_.index
                                                                            : 0;
  if (from == 0 || readOnly_) {
    if (tool_ == Tool::Line) lineStart_ = i;
    select({DesignElement::Card, i});
    rebuild();
    return;
  }
  lineStart_ = 0;
  const bool joined = LineBetween(design_.spread(), from, i) >= 0;
  PushDesignEdit(stack_, design_, joined ? tr("線の削除") : tr("線の追加"),
                 [from, i](SpreadDef& s) { return ToggleLine(s, from, i); });
  select({DesignElement::Card, i});
  rebuild();
}

// A Card hit while joining goes to clickPosition. An empty-table click with the Place tool adds a
// position at the snapped point if it lies inside the table. Any other hit is selected and, unless
// read-only, starts a drag.
void DesignCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  const QPoint point = mapToScene(event->position().toPoint()).toPoint();
  const DesignSelection hit = elementAt(point);
  const bool joining = tool_ == Tool::Line || event->modifiers().testFlag(Qt::ShiftModifier);
  if (hit.element == DesignElement::Card && joining) {
    clickPosition(hit.index, true);
    return;
  }
  if (hit.element == DesignElement::None) {
    lineStart_ = 0;
    if (tool_ == Tool::Place && !readOnly_ && QRect(QPoint(0, 0), table_).contains(point)) {
      int added = 0;
      PushDesignEdit(stack_, design_, tr("位置の追加"), [&](SpreadDef& s) {
        added = AddPosition(s, snapped(point));
        return added != 0;
      });
      select(added != 0 ? DesignSelection{DesignElement::Card, added} : DesignSelection{});
    } else {
      select({});
    }
    return;
  }
  select(hit);
  if (readOnly_) return;
  dragged_ = hit;
  dragStart_ = point;
  dragNow_ = point;
  draggedItems_.clear();
  // The drag carries every item with the hit's tag and, for a card, its label too.
  for (QGraphicsItem* item : scene_->items()) {
    const DesignSelection tag = TagOf(item);
    const bool carried = tag == hit || (hit.element == DesignElement::Card && tag.element == DesignElement::Label &&
                                        tag.index == hit.index);
    if (carried) draggedItems_.append(item);
  }
}

// Only the scene items move here; the spread is unchanged until the release.
void DesignCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (dragged_.element == DesignElement::None) return;
  const QPoint point = mapToScene(event->position().toPoint()).toPoint();
  const QPoint step = point - dragNow_;
  dragNow_ = point;
  for (QGraphicsItem* item : draggedItems_) item->moveBy(step.x(), step.y());
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || dragged_.element == DesignElement::None) return;
  const DesignSelection dragged = dragged_;
  dragged_ = {};
  draggedItems_.clear();
  const QPoint point = mapToScene(event->position().toPoint()).toPoint();
  // A click without movement changes nothing.
  if (point == dragStart_) return;
  // The element lands on the grid, not its picked-up point.
  const QPoint from = elementPoint(dragged);
  // Snaps the element's new stored point rather than the cursor. With grid 20, an element at (105,
  // 200) dragged by (30, 0) goes to snapped (135, 200) = (140, 200), so delta is (35, 0).
  const QPoint delta = snapped(from + point - dragStart_) - from;
  moveElement(dragged, delta, false);
  // Puts the moved items back when snapping leaves a zero delta and nothing is pushed.
  rebuild();
}

// An arrow moves the selection by one grid step, or 1 pixel with no grid. Delete and Backspace
// remove a selected position. Escape cancels the line start and the selection.
void DesignCanvas::keyPressEvent(QKeyEvent* event) {
  const int step = grid_ > 0 ? grid_ : 1;
  QPoint delta;
  switch (event->key()) {
    case Qt::Key_Left: delta = {-step, 0}; break;
    case Qt::Key_Right: delta = {step, 0}; break;
    case Qt::Key_Up: delta = {0, -step}; break;
    case Qt::Key_Down: delta = {0, step}; break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      if (IsPosition(design_.spread(), selection_) && !readOnly_) {
        const int i = selection_.index;
        PushDesignEdit(stack_, design_, tr("位置の削除"), [i](SpreadDef& s) {
          RemovePosition(s, i);
          return true;
        });
        select({});
      }
      return;
    case Qt::Key_Escape:
      lineStart_ = 0;
      select({});
      return;
    default: QGraphicsView::keyPressEvent(event); return;
  }
  if (selection_.element == DesignElement::None) return;
  moveElement(selection_, delta, true);
}

}  // namespace quillory
