/*
 * Builds and runs the table: one graphics scene holding a drawing surface, the cards, labels,
 * piles, meaning boxes and bars, each marked with its element and index. Mouse events become
 * pressed, released, doubleClicked and moved signals naming the element under the pointer, unless
 * an unmarked item (an editor) lies on top, which gets Qt's own handling. A press may instead be
 * spent on the finishMotion callback, and then its release is swallowed too. The keyboard walks a
 * focus mark through keyStops, announces it to screen readers through the views, and clicks
 * elements by emitting the same signals as the mouse.
 */
#include "display/table_scene.h"

#include <QAccessible>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

#include "display/bar_buttons.h"

#include "platform/screen_units.h"

namespace quillory {
namespace {

// Far below any z that sendToBack hands out, so the surface stays under every item, the program's
// note included.
constexpr qreal kSurfaceZ = -1.0e9;

template <typename Item>
Item* AddNamed(QGraphicsScene& scene, TableElement element, int index = -1, bool visible = false) {
  // Once added, the scene owns the item and deletes it with itself.
  auto* item = new Item();
  MarkTableItem(*item, element, index);
  // Items start hidden unless asked otherwise.
  item->setVisible(visible);
  scene.addItem(item);
  return item;
}

template <typename Item>
Item* AddChild(QGraphicsItem* parent, TableElement element, int index = -1, bool visible = false) {
  // A child joins its parent's scene and moves and hides with it, so it is never added to the
  // scene on its own.
  auto* item = new Item(parent);
  MarkTableItem(*item, element, index);
  item->setVisible(visible);
  return item;
}

}  // namespace

TableScene::TableScene(QObject* parent) : QGraphicsScene(parent) {
  surface_ = new DrawingSurface();
  surface_->setZValue(kSurfaceZ);
  addItem(surface_);

  // Slots 1 to 81 each get a box; index 0 is left unset here, and keyStops starts from 1 to match.
  for (int i = 1; i <= 81; ++i) cards_[i] = AddNamed<PictureBox>(*this, TableElement::CardBox, i);
  for (int i = 1; i <= 78; ++i) {
    positionLabels_[i] = AddNamed<TableLabel>(*this, TableElement::PositionLabel, i);
    // Each label starts with a placeholder caption, so it has a caption to measure before anything
    // else writes it.
    positionLabels_[i]->setCaption(tr("ラベル"));
    nameLabels_[i] = AddNamed<TableLabel>(*this, TableElement::NameLabel, i);
    nameLabels_[i]->setCaption(tr("名称"));
  }
  message_ = AddNamed<TableLabel>(*this, TableElement::Message);
  message_->setCaption(tr("メッセージ"));
  startMessage_ = AddNamed<TableLabel>(*this, TableElement::StartMessage);
  startMessage_->setPadding(12);
  operationLabel_ = AddNamed<TableLabel>(*this, TableElement::OperationLabel);
  selectedNumber_ = AddNamed<TableLabel>(*this, TableElement::SelectedNumber);
  for (int i = 0; i < 3; ++i) {
    piles_[i] = AddNamed<PictureBox>(*this, TableElement::PileBox, i);
    topBottomButtons_[i] = AddNamed<TableLabel>(*this, TableElement::TopBottomButton, i);
    rangeLabels_[i] = AddNamed<TableLabel>(*this, TableElement::RangeLabel, i);
  }
  reverseButton_ = AddNamed<TableLabel>(*this, TableElement::ReverseButton);
  selectButton_ = AddNamed<TableLabel>(*this, TableElement::SelectButton);
  meaningCardBox_ = AddNamed<PictureBox>(*this, TableElement::MeaningCardBox);
  significatorBox_ = AddNamed<PictureBox>(*this, TableElement::SignificatorBox);
  keyCardBox_ = AddNamed<PictureBox>(*this, TableElement::KeyCardBox);

  meaningPanel_ = AddNamed<PictureBox>(*this, TableElement::MeaningPanel);
  for (int i = 0; i < 4; ++i) {
    // The panel's labels start visible, so they show and hide with the panel alone.
    panelLabels_[i] = AddChild<TableLabel>(meaningPanel_, TableElement::PanelLabel, i, true);
  }
  upperBar_ = AddNamed<PictureBox>(*this, TableElement::UpperBar);
  lowerBar_ = AddNamed<PictureBox>(*this, TableElement::LowerBar);
  barCaptions_[0] = AddChild<TableLabel>(upperBar_, TableElement::UpperBarCaption, -1, true);
  barCaptions_[1] = AddChild<TableLabel>(lowerBar_, TableElement::LowerBarCaption, -1, true);
  // Both bars' texts share one element, told apart by index 0 on the upper bar and 1 on the lower.
  upperBarText_ = AddChild<TableLabel>(upperBar_, TableElement::BarText, 0, true);
  lowerBarText_ = AddChild<TableLabel>(lowerBar_, TableElement::BarText, 1, true);

  // The strip and the menu bar are the only top-level items shown from the start.
  strip_ = AddNamed<DrawingSurface>(*this, TableElement::Strip, -1, true);
  menuBar_ = AddNamed<DrawingSurface>(*this, TableElement::MenuBar, -1, true);
  for (int i = 0; i <= 50; ++i) {
    stripButtons_[i] = AddChild<TableLabel>(strip_, TableElement::StripButton, i);
  }
  for (int i = 0; i < int(menuButtons_.size()); ++i) {
    menuButtons_[i] = AddChild<TableLabel>(menuBar_, TableElement::MenuButton, i);
  }
  // A starting size, so the bars are docked and the surface sized before any real size arrives.
  setTableSize(QSize(640, 480), QSize(640, 480));
}

PictureBox* TableScene::specialBox(int slot) const {
  // Slots 79 to 81 name the meaning, significator and key card boxes; any other slot gives
  // nullptr.
  switch (slot) {
    case 79: return meaningCardBox_;
    case 80: return significatorBox_;
    case 81: return keyCardBox_;
    default: return nullptr;
  }
}

QString TableScene::messageNote() const {
  // The recorded note counts only while the label still shows exactly it; once something else is
  // written there or the label is hidden, the answer is empty.
  const bool stillShown = !messageNote_.isEmpty() && message_->isVisible() && message_->caption() == messageNote_;
  return stillShown ? messageNote_ : QString();
}

void TableScene::setTableSize(QSize inner, QSize outer) {
  inner_ = inner;
  outer_ = outer;
  setSceneRect(0, 0, inner.width(), inner.height());
  // The surface only grows, so drawings beyond a smaller new size survive to a later growth.
  surface_->ensureSize(inner);
  dockBars();
}

void TableScene::setScreenWidth(int width) {
  screenWidth_ = width;
  dockBars();
}

void TableScene::dockBars() {
  // The bars span the wider of the table and the screen, so a widened window does not uncover
  // their ends; clickElement aims at the part inside the scene.
  const int width = std::max(inner_.width(), screenWidth_);
  strip_->ensureSize(QSize(width, kBarHeight));
  menuBar_->ensureSize(QSize(width, kBarHeight));
  strip_->setPos(0, 0);
  // The menu bar's top sits kBarHeight above the table's bottom, so it follows every height
  // change.
  menuBar_->setPos(0, inner_.height() - kBarHeight);
  // The meaning bars dock on the table side of the strip and the menu bar, as docked bars stack:
  // lying over them, a bar brought forward by a card's meaning hid their buttons from the pointer.
  const int meaningBarHeight = TwipsToPixels(kMeaningBarHeightTwips);
  upperBar_->setFixedSize(QSize(width, meaningBarHeight));
  lowerBar_->setFixedSize(QSize(width, meaningBarHeight));
  upperBar_->setPos(0, kBarHeight);
  // Stacked inward from the edges: the upper bar starts where the strip ends, the lower bar ends
  // where the menu bar starts.
  lowerBar_->setPos(0, inner_.height() - kBarHeight - meaningBarHeight);
}

void TableScene::bringToFront(QGraphicsItem* item) {
  // Already on top (the bars on every pointer move): nothing to repaint.
  if (item == nullptr || (item->zValue() == topZ_ && topZ_ != 0)) return;
  item->setZValue(++topZ_);
}

void TableScene::sendToBack(QGraphicsItem* item) {
  // Each call goes one below the last, so the item sent back latest lies lowest among them.
  if (item != nullptr) item->setZValue(--bottomZ_);
}

QGraphicsItem* TableScene::elementAt(QPointF point) const {
  // Items come topmost first and are hit by bounding rectangle, not shape; the first visible,
  // marked, non-decoration item wins, so a decoration passes the click to what lies beneath.
  for (QGraphicsItem* item : items(point, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
    if (item == surface_ || !item->isVisible() || IsDecoration(*item)) continue;
    if (TableItemElement(*item)) return item;
  }
  return nullptr;
}

QGraphicsItem* TableScene::element(TableElement element, int index) const {
  // A linear search over every item; with the default index -1 it finds elements that are not in
  // an array. The first match is returned, nullptr when none.
  for (QGraphicsItem* item : items()) {
    if (TableItemElement(*item) == element && TableItemIndex(*item) == index) return item;
  }
  return nullptr;
}

namespace {

// The topmost visible item under the pointer that is not one of the table's named elements
// (an editor placed on the table) gets the event itself.
bool BelongsToEditor(const QGraphicsScene& scene, const QGraphicsItem* surface, QPointF point) {
  for (QGraphicsItem* item : scene.items(point, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
    if (item == surface || !item->isVisible() || IsDecoration(*item)) continue;
    // Only the topmost qualifying item decides: a marked element lying over an editor keeps the
    // event for the table.
    return !TableItemElement(*item);
  }
  return false;
}

// What the signals carry for an element under the pointer, or for the bare table (nullptr).
TableElement ElementOf(const QGraphicsItem* item) {
  // An unmarked item is reported as the bare table, the same as no item.
  return item != nullptr ? TableItemElement(*item).value_or(TableElement::Table) : TableElement::Table;
}

int IndexOf(const QGraphicsItem* item) { return item != nullptr ? TableItemIndex(*item) : -1; }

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
  // A press on the bare table, the start button or any item outside the strip and menu bar first
  // gives finishMotion its chance; when it finishes something, no signal goes out. With the
  // callback empty every press is emitted.
  if (finishesMotion(item) && finishMotion && finishMotion()) {
    // Marks the release of this press to be swallowed as well.
    pressSpent_ = true;
    return;
  }
  pressSpent_ = false;
  // Kept as the capture target for the moves and the release that follow.
  pressedOn_ = item;
  emit pressed(ElementOf(item), IndexOf(item), event->button(), event->scenePos());
}

void TableScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // An editor gets the release only when the press went to no table element; a drag begun on a
  // card and ended over an editor still reports to the card.
  if (BelongsToEditor(*this, surface_, event->scenePos()) && pressedOn_ == nullptr) {
    QGraphicsScene::mouseReleaseEvent(event);
    return;
  }
  if (pressSpent_) {
    // Both are cleared so the next press starts fresh.
    pressSpent_ = false;
    pressedOn_ = nullptr;
    return;
  }
  // The release belongs to the element the button went down on, as a window system's capture does.
  QGraphicsItem* item = pressedOn_ != nullptr ? pressedOn_ : elementAt(event->scenePos());
  pressedOn_ = nullptr;
  emit released(ElementOf(item), IndexOf(item), event->button(), event->scenePos());
}

void TableScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  // Qt delivers this in place of the second press of a quick pair, so it runs the same finishing
  // and capture steps as mousePressEvent and is followed by an ordinary release.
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
    emit pressed(ElementOf(item), IndexOf(item), event->button(), event->scenePos());
    return;
  }
  emit doubleClicked(ElementOf(item), IndexOf(item), event->button(), event->scenePos());
}

void TableScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  if (BelongsToEditor(*this, surface_, event->scenePos())) {
    QGraphicsScene::mouseMoveEvent(event);
    return;
  }
  // While a press is captured, moves report the pressed element even off it; otherwise whatever
  // lies under the pointer. buttons() gives every button held, not one that changed.
  QGraphicsItem* item = pressedOn_ != nullptr ? pressedOn_ : elementAt(event->scenePos());
  emit moved(ElementOf(item), IndexOf(item), event->buttons(), event->scenePos());
}

// ---- The keyboard

namespace {

void SetMark(QGraphicsItem* item, bool shown) {
  // Each cast yields nullptr for a null item or one of another type, so those get no mark.
  if (auto* label = dynamic_cast<TableLabel*>(item)) label->setFocusMark(shown);
  if (auto* box = dynamic_cast<PictureBox*>(item)) box->setFocusMark(shown);
  if (auto* surface = dynamic_cast<DrawingSurface*>(item)) surface->setFocusMark(shown);
}

bool ReadsBefore(const QGraphicsItem* a, const QGraphicsItem* b) {
  const QPointF pa = a->scenePos();
  const QPointF pb = b->scenePos();
  // Reading order by the item's scene position: items on exactly the same y go left to right,
  // others by y alone. Example: (300,10) reads before (10,20).
  return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
}

// The keypad flag is ignored, so keypad Enter counts as a plain key.
bool IsPlain(const QKeyEvent& event) { return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace

std::vector<QGraphicsItem*> TableScene::keyStops() const {
  std::vector<QGraphicsItem*> stops;
  // Each group is filtered to visible items and sorted by reading order on its own; groups follow
  // in the fixed order below, and stable_sort keeps ties in the given order.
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
  // The cards lying face up, so their names and pictures can be heard and a card opened from the keys.
  std::vector<QGraphicsItem*> faceUp;
  for (size_t i = 1; i < cards_.size(); ++i) {
    // A card counts as face up when it has a spoken name.
    if (!cards_[i]->spokenName().isEmpty()) faceUp.push_back(cards_[i]);
  }
  addVisible(faceUp);
  addVisible({menuBar_});
  addVisible({menuButtons_.begin(), menuButtons_.end()});
  return stops;
}

void TableScene::setKeyFocus(QGraphicsItem* item) {
  // The same item again neither re-marks nor re-announces.
  if (item == keyFocus_) return;
  // SetMark ignores nullptr, so leaving or reaching no focus needs no check.
  SetMark(keyFocus_, false);
  keyFocus_ = item;
  SetMark(keyFocus_, true);
  announceKeyFocus();
}

QString TableScene::spokenName(const QGraphicsItem* item) {
  if (item == nullptr) return tr("テーブル");
  const std::optional<TableElement> element = TableItemElement(*item);
  if (element == TableElement::Strip) return tr("スプレッド一覧");
  if (element == TableElement::MenuBar) return tr("メニュー切り替え");
  if (const auto* box = dynamic_cast<const PictureBox*>(item); box != nullptr && !box->spokenName().isEmpty()) {
    return box->spokenName();
  }
  if (const auto* label = dynamic_cast<const TableLabel*>(item)) {
    QString caption = label->caption();
    // The pair goes first so a CR LF break becomes one space rather than two; lone breaks then
    // become single spaces, before trimming.
    caption.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    caption.replace(QChar('\r'), QChar(' '));
    caption.replace(QChar('\n'), QChar(' '));
    return caption.trimmed();
  }
  // Only labels and the bars take the keyboard focus; anything else says what it is.
  return element ? QString::fromLatin1(TableElementName(*element)) : QString();
}

void TableScene::announceKeyFocus() {
  const QString name = spokenName(keyFocus_);
  const auto* box = dynamic_cast<const PictureBox*>(keyFocus_);
  const QString description = box != nullptr ? box->spokenDescription() : QString();
  for (QGraphicsView* view : views()) {
    view->setAccessibleName(name);  // sends the name change itself
    view->setAccessibleDescription(description);
    // The focus event goes only to a view holding the focus, so a screen reader re-reads the new
    // name where the user is.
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
  // A box lying wholly outside the scene rect is still aimed at its own centre.
  if (shown.isEmpty()) shown = item->sceneBoundingRect();
  const QPointF point = shown.center();
  const TableElement element = ElementOf(item);
  const int index = IndexOf(item);
  // Like a mouse press, the click takes the focus from any editor.
  setFocusItem(nullptr);
  // The press is emitted with pressedOn_ set, as a real press would leave it, and cleared before
  // the release, so the pair reaches handlers as one click on one element; finishMotion is not
  // consulted here.
  pressedOn_ = item;
  emit pressed(element, index, button, point);
  pressedOn_ = nullptr;
  emit released(element, index, button, point);
}

bool TableScene::focusNextPrevChild(bool next) {
  // An editor on the table keeps Tab to itself.
  if (focusItem() != nullptr) return QGraphicsScene::focusNextPrevChild(next);
  const std::vector<QGraphicsItem*> stops = keyStops();
  if (stops.empty()) return false;
  const auto at = std::find(stops.begin(), stops.end(), keyFocus_);
  const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t k = 0;
  // Focus outside the list starts at the first stop going forward or the last going back;
  // otherwise the step wraps, adding count - 1 to keep the sum non-negative. Example: 5 stops,
  // focus at index 0, going back: (0 + 4) % 5 = 4, the last stop.
  if (at == stops.end()) {
    k = next ? 0 : count - 1;
  } else {
    k = ((at - stops.begin()) + (next ? 1 : count - 1)) % count;
  }
  setKeyFocus(stops[static_cast<size_t>(k)]);
  return true;
}

bool TableScene::finishesMotion(const QGraphicsItem* item) const {
  // The bare table and the start button finish a motion; the strip, the menu bar and their buttons
  // do not, so a press on them during a motion is emitted; every other element finishes it.
  if (item == nullptr || item == menuButtons_[kStartButtonIndex]) return true;
  if (item == strip_ || item == menuBar_) return false;
  return std::find(stripButtons_.begin(), stripButtons_.end(), item) == stripButtons_.end() &&
         std::find(menuButtons_.begin(), menuButtons_.end(), item) == menuButtons_.end();
}

void TableScene::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool finishingKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                            key == Qt::Key_F5 || key == Qt::Key_Escape;
  // These keys, unmodified and with no editor focused, first give finishMotion its chance; a
  // finished motion uses the key up.
  if (finishingKey && IsPlain(*event) && focusItem() == nullptr && finishMotion && finishMotion()) {
    event->accept();
    return;
  }
  // F5 is checked before the editor test, so it reaches the start button even while an editor has
  // the focus; a held key clicks only once.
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
  // A focus on an item hidden since does not count.
  QGraphicsItem* focused = keyFocus_ != nullptr && keyFocus_->isVisible() ? keyFocus_ : nullptr;
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && IsPlain(*event)) {
    event->accept();
    if (event->isAutoRepeat()) return;
    // With no visible focus, Space and Enter press the start button.
    clickElement(focused != nullptr ? focused : menuButtons_[kStartButtonIndex], Qt::LeftButton);
    // The caption may have changed with the press (the start button's does).
    announceKeyFocus();
    return;
  }
  // The Menu key or Shift+F10 acts as a right click on the focused element.
  const bool menuKey = (key == Qt::Key_Menu && IsPlain(*event)) ||
                       (key == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier);
  if (menuKey && focused != nullptr) {
    event->accept();
    if (!event->isAutoRepeat()) clickElement(focused, Qt::RightButton);
    announceKeyFocus();
    return;
  }
  // Escape only drops the focus mark when there is one; otherwise it goes on to the base handler.
  if (key == Qt::Key_Escape && keyFocus_ != nullptr && IsPlain(*event)) {
    event->accept();
    setKeyFocus(nullptr);
    return;
  }
  QGraphicsScene::keyPressEvent(event);
}

}  // namespace quillory
