#include "deck/table_drag.h"

#include <QGraphicsPixmapItem>
#include <QPainter>

#include <cmath>

#include "session/app_context.h"
#include "display/table_items.h"
#include "display/table_scene.h"

namespace quillory {
namespace {

constexpr qreal kGhostOpacity = 0.55;

bool Named(const QString& name, std::initializer_list<const char*> names) {
  for (const char* candidate : names) {
    if (name == QLatin1String(candidate)) return true;
  }
  return false;
}

}  // namespace

TableDrag::TableDrag(AppContext& context, TableScene& table, QObject* parent)
    : QObject(parent), context_(context), table_(table) {
  connect(&table_, &TableScene::pressed, this, &TableDrag::onPressed);
  connect(&table_, &TableScene::moved, this, &TableDrag::onMoved);
  connect(&table_, &TableScene::released, this, &TableDrag::onReleased);
}

TableDrag::~TableDrag() { endDrag(); }

QGraphicsItem* TableDrag::draggable(const QString& name, int index) const {
  const AppState& state = context_.state;
  const DeckModes& modes = context_.modes;
  const bool cardsMove = state.OpeningActive == 1 && state.MoveWhileOpening == 1;
  if (name == QLatin1String("Picture1") && index >= 1 && index <= kMaxPositions) {
    return cardsMove ? table_.cardBox(index) : nullptr;
  }
  if (name == QLatin1String("Label10") && index >= 1 && index <= kMaxPositions) {
    return cardsMove ? table_.positionLabel(index) : nullptr;
  }
  if (name == QLatin1String("Label3") && index >= 1 && index <= kMaxPositions) {
    return cardsMove ? table_.nameLabel(index) : nullptr;
  }
  if (name == QLatin1String("Label14")) return table_.operationLabel();
  if (Named(name, {"Picture4", "Label4"})) return table_.meaningPanel();
  if (name == QLatin1String("Picture9")) return table_.specialBox(kMeaningCardSlot);
  if (name == QLatin1String("Picture19")) return table_.specialBox(kSignificatorSlot);
  if (name == QLatin1String("Picture20")) return table_.specialBox(kKeyCardSlot);
  if (name == QLatin1String("Picture12") && index >= 0 && index <= 2 &&
      (modes.CutTwoMode == 1 || modes.CutThreeMode == 1)) {
    return table_.pileBox(index);
  }
  return nullptr;
}

void TableDrag::onPressed(const QString& name, int index, Qt::MouseButton button, QPointF point) {
  if (button != Qt::LeftButton) return;
  endDrag();
  QGraphicsItem* item = draggable(name, index);
  if (item == nullptr) return;
  source_ = item;
  const QPointF offset = point - item->scenePos();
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
  ghost_->setZValue(1e9);
  ghost_->setPos(area.topLeft());
  ghost_->setAcceptedMouseButtons(Qt::NoButton);
}

void TableDrag::onMoved(const QString&, int, Qt::MouseButtons buttons, QPointF point) {
  if (source_ == nullptr || ghost_ == nullptr || !buttons.testFlag(Qt::LeftButton)) return;
  ghost_->setPos(point - grab_ + (source_->sceneBoundingRect().topLeft() - source_->scenePos()));
}

bool TableDrag::acceptsDrop(const QGraphicsItem* target) const {
  const DeckModes& modes = context_.modes;
  if (target == nullptr) {
    // Piles stay on their slots: nothing lands on the bare table while they are shown.
    return modes.TopBottomMode != 1 && modes.CutTwoMode != 1 && modes.CutThreeMode != 1;
  }
  const QString name = TableItemName(*target);
  return Named(name, {"Picture1", "Label10", "Label3", "Label6", "Label14", "Label5", "Picture4", "Label4",
                      "Picture9", "Picture19", "Picture20"});
}

void TableDrag::onReleased(const QString&, int, Qt::MouseButton button, QPointF point) {
  if (button != Qt::LeftButton || source_ == nullptr) return;
  QGraphicsItem* source = source_;
  endDrag();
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
