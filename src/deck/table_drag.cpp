/*
 * Lets the user move table items with the left button, using the scene's press, move and release
 * signals. A press picks the item allowed to move now, raises it, and lays a translucent snapshot
 * of it above everything. Moves carry the snapshot along. The release removes the snapshot and, if
 * the spot under the pointer takes a drop, puts the item there. source_, grab_ and ghost_ hold the
 * drag between the three signals, and endDrag clears them.
 */
#include "deck/table_drag.h"

#include <QGraphicsPixmapItem>
#include <QPainter>

#include <cmath>

#include "display/table_items.h"
#include "display/table_scene.h"
#include "session/app_context.h"

namespace quillory {
namespace {

constexpr qreal kGhostOpacity = 0.55;

// What a dragged item may land on.
bool TakesDrop(TableElement element) {
  // Any element not listed, pile boxes among them, refuses a drop.
  switch (element) {
    case TableElement::CardBox:
    case TableElement::PositionLabel:
    case TableElement::NameLabel:
    case TableElement::Message:
    case TableElement::OperationLabel:
    case TableElement::SelectedNumber:
    case TableElement::MeaningPanel:
    case TableElement::PanelLabel:
    case TableElement::MeaningCardBox:
    case TableElement::SignificatorBox:
    case TableElement::KeyCardBox: return true;
    default: return false;
  }
}

}  // namespace

TableDrag::TableDrag(AppContext& context, TableScene& table, QObject* parent)
    : QObject(parent), context_(context), table_(table) {
  connect(&table_, &TableScene::pressed, this, &TableDrag::onPressed);
  connect(&table_, &TableScene::moved, this, &TableDrag::onMoved);
  connect(&table_, &TableScene::released, this, &TableDrag::onReleased);
}

TableDrag::~TableDrag() { endDrag(); }

QGraphicsItem* TableDrag::draggable(TableElement element, int index) const {
  const AppState& state = context_.state;
  const DeckModes& modes = context_.modes;
  // Cards and their labels move only while an opening is under way and moving is allowed.
  const bool cardsMove = state.OpeningActive && state.MoveWhileOpening;
  const bool onPosition = index >= 1 && index <= kMaxPositions;
  switch (element) {
    case TableElement::CardBox: return cardsMove && onPosition ? table_.cardBox(index) : nullptr;
    case TableElement::PositionLabel: return cardsMove && onPosition ? table_.positionLabel(index) : nullptr;
    case TableElement::NameLabel: return cardsMove && onPosition ? table_.nameLabel(index) : nullptr;
    case TableElement::OperationLabel: return table_.operationLabel();
    case TableElement::MeaningPanel:
    case TableElement::PanelLabel: return table_.meaningPanel();
    case TableElement::MeaningCardBox: return table_.specialBox(kMeaningCardSlot);
    case TableElement::SignificatorBox: return table_.specialBox(kSignificatorSlot);
    case TableElement::KeyCardBox: return table_.specialBox(kKeyCardSlot);
    case TableElement::PileBox: {
      const bool cutPiles = modes.CutTwo.active || modes.CutThree.active;
      // Pile indices run from 0 to 2, and piles move only during a two- or three-way cut.
      return index >= 0 && index <= 2 && cutPiles ? table_.pileBox(index) : nullptr;
    }
    default: return nullptr;
  }
}

void TableDrag::onPressed(TableElement element, int index, Qt::MouseButton button, QPointF point) {
  if (button != Qt::LeftButton) return;
  // Any earlier drag's snapshot is removed first, so at most one ghost exists.
  endDrag();
  QGraphicsItem* item = draggable(element, index);
  if (item == nullptr) return;
  source_ = item;
  const QPointF offset = point - item->scenePos();
  // The grab point is rounded to whole pixels and measured from the item's scene position.
  grab_ = QPointF(std::nearbyint(offset.x()), std::nearbyint(offset.y()));
  table_.bringToFront(item);
  // The faint copy is drawn from the table as it shows the item now.
  const QRectF area = item->sceneBoundingRect();
  QPixmap picture(area.size().toSize());
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  table_.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
  painter.end();
  ghost_ = table_.addPixmap(picture);
  ghost_->setOpacity(kGhostOpacity);
  // A very high z value keeps the snapshot above every other item, and accepting no buttons stops
  // it from catching presses.
  ghost_->setZValue(1e9);
  ghost_->setPos(area.topLeft());
  ghost_->setAcceptedMouseButtons(Qt::NoButton);
}

void TableDrag::onMoved(TableElement, int, Qt::MouseButtons buttons, QPointF point) {
  if (source_ == nullptr || ghost_ == nullptr || !buttons.testFlag(Qt::LeftButton)) return;
  // grab_ is measured from scenePos, but the ghost is placed by the bounding rectangle. Adding the
  // gap between the two keeps the snapshot held at the point it was grabbed.
  ghost_->setPos(point - grab_ + (source_->sceneBoundingRect().topLeft() - source_->scenePos()));
}

bool TableDrag::acceptsDrop(const QGraphicsItem* target) const {
  const DeckModes& modes = context_.modes;
  if (target == nullptr) {
    // Piles stay on their slots: nothing lands on the bare table while they are shown.
    return !modes.TopBottom.active && !modes.CutTwo.active && !modes.CutThree.active;
  }
  const std::optional<TableElement> element = TableItemElement(*target);
  return element && TakesDrop(*element);
}

void TableDrag::onReleased(TableElement, int, Qt::MouseButton button, QPointF point) {
  if (button != Qt::LeftButton || source_ == nullptr) return;
  QGraphicsItem* source = source_;
  // The ghost is removed before the hit test so the test cannot find the snapshot instead of what
  // lies under it.
  endDrag();
  // A refused drop leaves the item where it was.
  if (acceptsDrop(table_.elementAt(point))) source->setPos(point - grab_);
}

void TableDrag::endDrag() {
  source_ = nullptr;
  if (ghost_ != nullptr) {
    table_.removeItem(ghost_);
    delete ghost_;
    ghost_ = nullptr;
  }
}

}  // namespace quillory
