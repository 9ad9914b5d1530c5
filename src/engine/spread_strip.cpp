/*
 * Drives the row of spread buttons across the top of the table. load sizes the fifty buttons, puts
 * the ten groups of five on the same five columns, fills the captions of page ListPage and shows
 * group 0. Clicks arrive through TableScene's pressed and released signals. A left click on a
 * button starts its spread; a right click lays a single line editor, shared by every button, over
 * that button. renamingButton_, which is 0 when idle, tells which button a commit writes to.
 */
#include "engine/spread_strip.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

#include "display/bar_buttons.h"
#include "display/commit_line_edit.h"
#include "display/table_scene.h"
#include "engine/spread_start.h"
#include "session/app_context.h"

namespace quillory {
int BarColumnLeft(int screenWidth, int k) {
  // On a 1920-wide screen the column is 320 and the half 160, so column 1 starts at 160 and column
  // 5 at 1440. Halves round to even, so a 213 column has a half of 106.
  const int column = static_cast<int>(std::nearbyint(screenWidth / 6.0));
  const int half = static_cast<int>(std::nearbyint(column / 2.0));
  return column * k - half;
}

SpreadStrip::SpreadStrip(AppContext& context, TableScene& table, QObject* parent)
    : QObject(parent), context_(context), table_(table) {
  // The editor commits through commitRename and cancels through cancelRename; it sits in the scene
  // through editorItem_, hidden until a rename begins.
  editor_ = new CommitLineEdit(
      nullptr, [this] { commitRename(); }, [this] { cancelRename(); });
  editor_->setFrame(false);
  editorItem_ = table_.addWidget(editor_);
  editorItem_->hide();
  connect(&table_, &TableScene::pressed, this, &SpreadStrip::onPressed);
  connect(&table_, &TableScene::released, this, &SpreadStrip::onReleased);
}

void SpreadStrip::load(int screenWidth) {
  for (int i = 0; i <= kSpreadsPerPage; ++i) {
    TableLabel* button = table_.stripButton(i);
    button->setFixedSize(QSize(kButtonWidth, kButtonHeight));
    button->hide();
    // Button 0 is sized and hidden, but never placed here and never shown by showGroup.
    if (i == 0) continue;
    // All ten groups share the five column places.
    button->moveTo(BarColumnLeft(screenWidth, (i - 1) % 5 + 1), kButtonTop);
  }
  showPage(context_.state.ListPage);
  showGroup(0);
}

void SpreadStrip::showPage(int page) {
  // Pages are clamped to 0..4, e.g. page 7 shows page 4's names (offset 200).
  const int offset = kSpreadsPerPage * std::clamp(page, 0, 4);
  for (int i = 1; i <= kSpreadsPerPage; ++i) {
    table_.stripButton(i)->setCaption(context_.settings.SpreadNames[offset + i]);
  }
}

void SpreadStrip::showGroup(int group) {
  group_ = std::clamp(group, 0, 9);
  // Group 3 shows buttons 16 to 20; every other button is hidden.
  const int first = 5 * group_ + 1;
  for (int i = 1; i <= kSpreadsPerPage; ++i) table_.stripButton(i)->setVisible(i >= first && i < first + 5);
}

void SpreadStrip::cycleGroup() {
  // An open rename is dropped first, since its editor lies over a button that may now be hidden.
  cancelRename();
  showGroup(group_ >= 9 ? 0 : group_ + 1);
}

void SpreadStrip::beginRename(int i) {
  if (i < 1 || i > kSpreadsPerPage) return;
  TableLabel* button = table_.stripButton(i);
  renamingButton_ = i;
  editor_->setText(button->caption());
  editor_->setFont(button->labelFont());
  // The editor covers the button exactly, in scene coordinates.
  editorItem_->setGeometry(QRectF(button->scenePos(), QSizeF(button->width(), button->height())));
  editorItem_->show();
  table_.bringToFront(editorItem_);
  table_.setFocusItem(editorItem_);
  editor_->setFocus();
  editor_->selectAll();
}

void SpreadStrip::cancelRename() {
  if (renamingButton_ == 0) return;
  renamingButton_ = 0;
  editorItem_->hide();
}

bool SpreadStrip::renaming() const { return renamingButton_ != 0; }

void SpreadStrip::commitRename() {
  const int i = renamingButton_;
  if (i == 0) return;
  TableLabel* button = table_.stripButton(i);
  const QString text = editor_->text();
  // An unchanged caption stores nothing and leaves the settings clean. Otherwise the name goes to
  // spread 50·ListPage + i, e.g. button 3 on page 1 renames spread 53.
  if (text != button->caption()) {
    const int spread = kSpreadsPerPage * context_.state.ListPage + i;
    button->setCaption(text);
    context_.settings.SpreadNames[spread] = text;
    context_.state.SettingsDirty = true;
    // Only a spreadRenamed callback that has been set is told.
    if (spreadRenamed) spreadRenamed(spread, text);
  }
  cancelRename();
}

void SpreadStrip::onPressed(TableElement element, int index, Qt::MouseButton button, QPointF) {
  const bool onStrip = element == TableElement::Strip || element == TableElement::StripButton;
  if (!onStrip) {
    // A click anywhere else on the table ends a rename without storing it.
    cancelRename();
    return;
  }
  // Any press on the strip raises it above the other table items.
  table_.bringToFront(table_.strip());
  if (element == TableElement::Strip) {
    cancelRename();
    if (button == Qt::RightButton) {
      cycleGroup();
    } else if (button == Qt::LeftButton && openSpreadList) {
      openSpreadList();
    }
    return;
  }
  if (button == Qt::RightButton) {
    beginRename(index);
    return;
  }
  if (button != Qt::LeftButton) return;
  const AppState& state = context_.state;
  // Starting is refused while a shuffle runs or a motion is busy.
  if (state.ShuffleRunning || context_.run.MotionBusy) return;
  if (closeSpreadList) closeSpreadList();
  cancelRename();
  // The start runs on by itself; a later start ends it.
  [[maybe_unused]] auto start = StartSpread(context_, table_, index);
}

void SpreadStrip::onReleased(TableElement element, int index, Qt::MouseButton button, QPointF) {
  // Redraws the button unpressed, undoing the pressed look that StartSpread gave it.
  if (element == TableElement::StripButton && button == Qt::LeftButton) DrawStripButton(context_, table_, index, false);
}

}  // namespace quillory
