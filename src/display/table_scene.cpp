#include "display/table_scene.h"

#include <QGraphicsSceneMouseEvent>

#include "platform/screen_units.h"

namespace quillory {
namespace {

constexpr qreal kSurfaceZ = -1.0e9;

template <typename Item>
Item* AddNamed(QGraphicsScene& scene, const QString& name, int index = -1, bool visible = false) {
  auto* item = new Item();
  NameTableItem(*item, name, index);
  item->setVisible(visible);
  scene.addItem(item);
  return item;
}

template <typename Item>
Item* AddChild(QGraphicsItem* parent, const QString& name, int index = -1, bool visible = false) {
  auto* item = new Item(parent);
  NameTableItem(*item, name, index);
  item->setVisible(visible);
  return item;
}

}  // namespace

TableScene::TableScene(QObject* parent) : QGraphicsScene(parent) {
  surface_ = new DrawingSurface();
  surface_->setZValue(kSurfaceZ);
  addItem(surface_);

  for (int i = 1; i <= 81; ++i) cards_[i] = AddNamed<PictureBox>(*this, QStringLiteral("Picture1"), i);
  for (int i = 1; i <= 78; ++i) {
    positionLabels_[i] = AddNamed<TableLabel>(*this, QStringLiteral("Label10"), i);
    positionLabels_[i]->setCaption(QStringLiteral("ラベル"));
    nameLabels_[i] = AddNamed<TableLabel>(*this, QStringLiteral("Label3"), i);
    nameLabels_[i]->setCaption(QStringLiteral("名称"));
  }
  message_ = AddNamed<TableLabel>(*this, QStringLiteral("Label6"));
  message_->setCaption(QStringLiteral("メッセージ"));
  startMessage_ = AddNamed<TableLabel>(*this, QStringLiteral("Label15"));
  operationLabel_ = AddNamed<TableLabel>(*this, QStringLiteral("Label14"));
  selectedNumber_ = AddNamed<TableLabel>(*this, QStringLiteral("Label5"));
  for (int i = 0; i < 3; ++i) {
    piles_[i] = AddNamed<PictureBox>(*this, QStringLiteral("Picture12"), i);
    topBottomButtons_[i] = AddNamed<TableLabel>(*this, QStringLiteral("Label17"), i);
    rangeLabels_[i] = AddNamed<TableLabel>(*this, QStringLiteral("Label18"), i);
  }
  reverseButton_ = AddNamed<TableLabel>(*this, QStringLiteral("Label19"));
  selectButton_ = AddNamed<TableLabel>(*this, QStringLiteral("Label20"));
  meaningCardBox_ = AddNamed<PictureBox>(*this, QStringLiteral("Picture9"));
  significatorBox_ = AddNamed<PictureBox>(*this, QStringLiteral("Picture19"));
  keyCardBox_ = AddNamed<PictureBox>(*this, QStringLiteral("Picture20"));

  meaningPanel_ = AddNamed<PictureBox>(*this, QStringLiteral("Picture4"));
  for (int i = 0; i < 4; ++i) {
    panelLabels_[i] = AddChild<TableLabel>(meaningPanel_, QStringLiteral("Label4"), i, true);
  }
  upperBar_ = AddNamed<PictureBox>(*this, QStringLiteral("Picture8"));
  lowerBar_ = AddNamed<PictureBox>(*this, QStringLiteral("Picture10"));
  barCaptions_[0] = AddChild<TableLabel>(upperBar_, QStringLiteral("Label21"), -1, true);
  barCaptions_[1] = AddChild<TableLabel>(lowerBar_, QStringLiteral("Label22"), -1, true);
  upperBarText_ = AddChild<TableLabel>(upperBar_, QStringLiteral("Label16"), 0, true);
  lowerBarText_ = AddChild<TableLabel>(lowerBar_, QStringLiteral("Label16"), 1, true);

  strip_ = AddNamed<DrawingSurface>(*this, QStringLiteral("Picture2"), -1, true);
  menuBar_ = AddNamed<DrawingSurface>(*this, QStringLiteral("Picture3"), -1, true);
  for (int i = 0; i <= 50; ++i) {
    stripButtons_[i] = AddChild<TableLabel>(strip_, QStringLiteral("Label1"), i);
  }
  for (int i = 0; i < 15; ++i) {
    menuButtons_[i] = AddChild<TableLabel>(menuBar_, QStringLiteral("Label2"), i);
  }
  setTableSize(QSize(640, 480), QSize(640, 480));
}

PictureBox* TableScene::specialBox(int slot) const {
  switch (slot) {
    case 79:
      return meaningCardBox_;
    case 80:
      return significatorBox_;
    case 81:
      return keyCardBox_;
    default:
      return nullptr;
  }
}

void TableScene::setTableSize(QSize inner, QSize outer) {
  inner_ = inner;
  outer_ = outer;
  setSceneRect(0, 0, inner.width(), inner.height());
  surface_->ensureSize(inner);
  dockBars();
}

void TableScene::setScreenWidth(int width) {
  screenWidth_ = width;
  dockBars();
}

void TableScene::dockBars() {
  const int width = std::max(inner_.width(), screenWidth_);
  strip_->ensureSize(QSize(width, kBarHeight));
  menuBar_->ensureSize(QSize(width, kBarHeight));
  strip_->setPos(0, 0);
  menuBar_->setPos(0, inner_.height() - kBarHeight);
  // The meaning bars are lower than the strip and the menu bar they lie over, so a pointer coming
  // from the table still touches those and brings them forward.
  const int meaningBarHeight = TwipsToPixels(kMeaningBarHeightTwips);
  upperBar_->setFixedSize(QSize(width, meaningBarHeight));
  lowerBar_->setFixedSize(QSize(width, meaningBarHeight));
  upperBar_->setPos(0, 0);
  lowerBar_->setPos(0, inner_.height() - meaningBarHeight);
}

void TableScene::bringToFront(QGraphicsItem* item) {
  // Already on top (the bars on every pointer move): nothing to repaint.
  if (item == nullptr || (item->zValue() == topZ_ && topZ_ != 0)) return;
  item->setZValue(++topZ_);
}

void TableScene::sendToBack(QGraphicsItem* item) {
  if (item != nullptr) item->setZValue(--bottomZ_);
}

QGraphicsItem* TableScene::elementAt(QPointF point) const {
  for (QGraphicsItem* item : items(point, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
    if (item == surface_ || !item->isVisible()) continue;
    if (!TableItemName(*item).isEmpty()) return item;
  }
  return nullptr;
}

QGraphicsItem* TableScene::element(const QString& name, int index) const {
  for (QGraphicsItem* item : items()) {
    if (TableItemName(*item) == name && TableItemIndex(*item) == index) return item;
  }
  return nullptr;
}

namespace {

// The topmost visible item under the pointer that is not one of the table's named elements
// (an editor placed on the table) gets the event itself.
bool BelongsToEditor(const QGraphicsScene& scene, const QGraphicsItem* surface, QPointF point) {
  for (QGraphicsItem* item : scene.items(point, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
    if (item == surface || !item->isVisible()) continue;
    return TableItemName(*item).isEmpty();
  }
  return false;
}

}  // namespace

void TableScene::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (BelongsToEditor(*this, surface_, event->scenePos())) {
    QGraphicsScene::mousePressEvent(event);
    return;
  }
  // Editors placed on the table lose the focus to a click elsewhere.
  setFocusItem(nullptr);
  event->accept();
  QGraphicsItem* item = elementAt(event->scenePos());
  pressedOn_ = item;
  emit pressed(item ? TableItemName(*item) : QStringLiteral("MAIN_P"), item ? TableItemIndex(*item) : -1,
               event->button(), event->scenePos());
}

void TableScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (BelongsToEditor(*this, surface_, event->scenePos()) && pressedOn_ == nullptr) {
    QGraphicsScene::mouseReleaseEvent(event);
    return;
  }
  // The release belongs to the element the button went down on, as a window system's capture does.
  QGraphicsItem* item = pressedOn_ != nullptr ? pressedOn_ : elementAt(event->scenePos());
  pressedOn_ = nullptr;
  emit released(item ? TableItemName(*item) : QStringLiteral("MAIN_P"), item ? TableItemIndex(*item) : -1,
                event->button(), event->scenePos());
}

void TableScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  if (BelongsToEditor(*this, surface_, event->scenePos())) {
    QGraphicsScene::mouseDoubleClickEvent(event);
    return;
  }
  QGraphicsItem* item = elementAt(event->scenePos());
  pressedOn_ = item;
  emit doubleClicked(item ? TableItemName(*item) : QStringLiteral("MAIN_P"), item ? TableItemIndex(*item) : -1,
                     event->button(), event->scenePos());
}

void TableScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  if (BelongsToEditor(*this, surface_, event->scenePos())) {
    QGraphicsScene::mouseMoveEvent(event);
    return;
  }
  QGraphicsItem* item = pressedOn_ != nullptr ? pressedOn_ : elementAt(event->scenePos());
  emit moved(item ? TableItemName(*item) : QStringLiteral("MAIN_P"), item ? TableItemIndex(*item) : -1,
             event->buttons(), event->scenePos());
}

}  // namespace quillory
