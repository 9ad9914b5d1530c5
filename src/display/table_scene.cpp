#include "display/table_scene.h"

#include <QAccessible>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>

#include <algorithm>

#include "display/bar_buttons.h"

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
  // The meaning bars dock on the table side of the strip and the menu bar, as docked bars stack:
  // lying over them, a bar brought forward by a card's meaning hid their buttons from the pointer.
  const int meaningBarHeight = TwipsToPixels(kMeaningBarHeightTwips);
  upperBar_->setFixedSize(QSize(width, meaningBarHeight));
  lowerBar_->setFixedSize(QSize(width, meaningBarHeight));
  upperBar_->setPos(0, kBarHeight);
  lowerBar_->setPos(0, inner_.height() - kBarHeight - meaningBarHeight);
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
  // The mouse takes over: Space goes back to the start button.
  setKeyFocus(nullptr);
  event->accept();
  QGraphicsItem* item = elementAt(event->scenePos());
  if (finishesMotion(item) && finishMotion && finishMotion()) {
    pressSpent_ = true;
    return;
  }
  pressSpent_ = false;
  pressedOn_ = item;
  emit pressed(item ? TableItemName(*item) : QStringLiteral("MAIN_P"), item ? TableItemIndex(*item) : -1,
               event->button(), event->scenePos());
}

void TableScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (BelongsToEditor(*this, surface_, event->scenePos()) && pressedOn_ == nullptr) {
    QGraphicsScene::mouseReleaseEvent(event);
    return;
  }
  if (pressSpent_) {
    pressSpent_ = false;
    pressedOn_ = nullptr;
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
  if (finishesMotion(item) && finishMotion && finishMotion()) {
    pressSpent_ = true;
    return;
  }
  pressSpent_ = false;
  pressedOn_ = item;
  // The start button's caption changes with each press (シャッフルスタート, then シャッフルストップ),
  // so a quick second press is a second command, not a double click.
  if (item == menuButtons_[kStartButtonIndex]) {
    emit pressed(TableItemName(*item), TableItemIndex(*item), event->button(), event->scenePos());
    return;
  }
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

// ---- The keyboard

namespace {

const QString kNoFocusName = QStringLiteral("テーブル");

void SetMark(QGraphicsItem* item, bool shown) {
  if (auto* label = dynamic_cast<TableLabel*>(item)) label->setFocusMark(shown);
  if (auto* surface = dynamic_cast<DrawingSurface*>(item)) surface->setFocusMark(shown);
}

bool ReadsBefore(const QGraphicsItem* a, const QGraphicsItem* b) {
  const QPointF pa = a->scenePos();
  const QPointF pb = b->scenePos();
  return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
}

bool IsPlain(const QKeyEvent& event) { return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace

std::vector<QGraphicsItem*> TableScene::keyStops() const {
  std::vector<QGraphicsItem*> stops;
  const auto addVisible = [&stops](std::vector<QGraphicsItem*> items) {
    std::erase_if(items, [](const QGraphicsItem* item) { return !item->isVisible(); });
    std::stable_sort(items.begin(), items.end(), ReadsBefore);
    stops.insert(stops.end(), items.begin(), items.end());
  };
  addVisible({strip_});
  addVisible({stripButtons_.begin(), stripButtons_.end()});
  std::vector<QGraphicsItem*> operations{reverseButton_, selectButton_};
  operations.insert(operations.end(), topBottomButtons_.begin(), topBottomButtons_.end());
  operations.insert(operations.end(), rangeLabels_.begin(), rangeLabels_.end());
  addVisible(operations);
  addVisible({menuBar_});
  addVisible({menuButtons_.begin(), menuButtons_.end()});
  return stops;
}

void TableScene::setKeyFocus(QGraphicsItem* item) {
  if (item == keyFocus_) return;
  SetMark(keyFocus_, false);
  keyFocus_ = item;
  SetMark(keyFocus_, true);
  announceKeyFocus();
}

QString TableScene::spokenName(const QGraphicsItem* item) {
  if (item == nullptr) return kNoFocusName;
  const QString name = TableItemName(*item);
  if (name == QStringLiteral("Picture2")) return QStringLiteral("スプレッド一覧");
  if (name == QStringLiteral("Picture3")) return QStringLiteral("メニュー切り替え");
  if (const auto* label = dynamic_cast<const TableLabel*>(item)) {
    QString caption = label->caption();
    caption.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    caption.replace(QChar('\r'), QChar(' '));
    caption.replace(QChar('\n'), QChar(' '));
    return caption.trimmed();
  }
  return name;
}

void TableScene::announceKeyFocus() {
  const QString name = spokenName(keyFocus_);
  for (QGraphicsView* view : views()) {
    view->setAccessibleName(name);  // sends the name change itself
    if (view->hasFocus()) {
      QAccessibleEvent focus(view, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    }
  }
}

void TableScene::clickElement(QGraphicsItem* item, Qt::MouseButton button) {
  if (item == nullptr) return;
  // The middle of what the table shows of it: the bars run on past the window's edge.
  QRectF shown = item->sceneBoundingRect().intersected(sceneRect());
  if (shown.isEmpty()) shown = item->sceneBoundingRect();
  const QPointF point = shown.center();
  const QString name = TableItemName(*item);
  const int index = TableItemIndex(*item);
  setFocusItem(nullptr);
  pressedOn_ = item;
  emit pressed(name, index, button, point);
  pressedOn_ = nullptr;
  emit released(name, index, button, point);
}

bool TableScene::focusNextPrevChild(bool next) {
  // An editor on the table keeps Tab to itself.
  if (focusItem() != nullptr) return QGraphicsScene::focusNextPrevChild(next);
  const std::vector<QGraphicsItem*> stops = keyStops();
  if (stops.empty()) return false;
  const auto at = std::find(stops.begin(), stops.end(), keyFocus_);
  const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t k = 0;
  if (at == stops.end()) {
    k = next ? 0 : count - 1;
  } else {
    k = ((at - stops.begin()) + (next ? 1 : count - 1)) % count;
  }
  setKeyFocus(stops[static_cast<size_t>(k)]);
  return true;
}

bool TableScene::finishesMotion(const QGraphicsItem* item) const {
  if (item == nullptr || item == menuButtons_[kStartButtonIndex]) return true;
  if (item == strip_ || item == menuBar_) return false;
  return std::find(stripButtons_.begin(), stripButtons_.end(), item) == stripButtons_.end() &&
         std::find(menuButtons_.begin(), menuButtons_.end(), item) == menuButtons_.end();
}

void TableScene::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool finishingKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                            key == Qt::Key_F5 || key == Qt::Key_Escape;
  if (finishingKey && IsPlain(*event) && focusItem() == nullptr && finishMotion && finishMotion()) {
    event->accept();
    return;
  }
  if (key == Qt::Key_F5 && IsPlain(*event)) {
    event->accept();
    if (!event->isAutoRepeat()) clickElement(menuButtons_[kStartButtonIndex], Qt::LeftButton);
    announceKeyFocus();
    return;
  }
  if (focusItem() != nullptr) {
    QGraphicsScene::keyPressEvent(event);
    return;
  }
  QGraphicsItem* focused = keyFocus_ != nullptr && keyFocus_->isVisible() ? keyFocus_ : nullptr;
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && IsPlain(*event)) {
    event->accept();
    if (event->isAutoRepeat()) return;
    clickElement(focused != nullptr ? focused : menuButtons_[kStartButtonIndex], Qt::LeftButton);
    // The caption may have changed with the press (the start button's does).
    announceKeyFocus();
    return;
  }
  const bool menuKey = (key == Qt::Key_Menu && IsPlain(*event)) ||
                       (key == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier);
  if (menuKey && focused != nullptr) {
    event->accept();
    if (!event->isAutoRepeat()) clickElement(focused, Qt::RightButton);
    announceKeyFocus();
    return;
  }
  if (key == Qt::Key_Escape && keyFocus_ != nullptr && IsPlain(*event)) {
    event->accept();
    setKeyFocus(nullptr);
    return;
  }
  QGraphicsScene::keyPressEvent(event);
}

}  // namespace quillory
