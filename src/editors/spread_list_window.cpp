/*
 * Builds and runs the spread selection window: five page buttons in a top bar, a close button in a
 * bottom bar, and a grid of numbered entries in five columns that show the slot names of one page.
 * A page click changes ListPage, redraws the grid and refills the table's strip, so strip button i
 * keeps meaning slot 50·ListPage + i. A left press on an entry previews its group on the strip,
 * and the left release starts that spread and closes the window. A right press opens one shared
 * line editor over the entry; a commit writes the name to the entry, the strip button and the
 * settings, while presses elsewhere, bar clicks and closing discard it.
 */
#include "editors/spread_list_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "display/bar_buttons.h"
#include "display/bevel_button.h"
#include "display/colour_settings.h"
#include "display/commit_line_edit.h"
#include "display/image_sets.h"
#include "display/table_scene.h"
#include "engine/spread_start.h"
#include "engine/spread_strip.h"
#include "platform/fonts.h"
#include "platform/screen_units.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Window and control sizes are in twips and are turned into pixels by setOuterSizeTwips,
// PlaceTwips and TwipsToPixels.
constexpr int kWidth = 11595;
constexpr int kHeight = 4935;
constexpr int kBarHeight = 405;
constexpr int kEntryWidth = 1815;
constexpr int kEntryHeight = 225;
// Captions of the five page buttons, indexed by page 0-4; each names the fifty slots that
// showPage(p) lists.
const char* const kPageCaptions[] = {QT_TRANSLATE_NOOP("quillory::SpreadListWindow", "1 ～ 50"),
                                     QT_TRANSLATE_NOOP("quillory::SpreadListWindow", "51 ～ 100"),
                                     QT_TRANSLATE_NOOP("quillory::SpreadListWindow", "101 ～ 150"),
                                     QT_TRANSLATE_NOOP("quillory::SpreadListWindow", "151 ～ 200"),
                                     QT_TRANSLATE_NOOP("quillory::SpreadListWindow", "201 ～ 250")};

}  // namespace

SpreadListWindow::SpreadListWindow(AppContext& context, TableScene& table, SpreadStrip& strip, QWidget* parent)
    : SubWindow(parent), context_(context), table_(table), strip_(strip) {
  setObjectName(QStringLiteral("MENU_P"));
  setWindowTitle(tr("スプレッド一覧選択"));
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setOuterSizeTwips(kWidth, kHeight);
  setFont(FontFromSetting(QStringLiteral("ＭＳ Ｐ明朝"), 9.75));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(64, 64, 64));
  setPalette(palette);
  setAutoFillBackground(true);

  const AppState& state = context_.state;
  const int barHeight = TwipsToPixels(kBarHeight);
  topBar_ = new PictureFrame(this);
  topBar_->setGeometry(0, 0, width(), barHeight);
  bottomBar_ = new PictureFrame(this);
  bottomBar_->setGeometry(0, height() - barHeight, width(), barHeight);
  // The bars borrow the back pictures of the table's strip and menu bar only when those items
  // exist; otherwise the frame is left without a picture.
  if (table_.strip() != nullptr) topBar_->setPicture(table_.strip()->backPicture(), PictureFrame::Fit::TopLeft);
  if (table_.menuBar() != nullptr) bottomBar_->setPicture(table_.menuBar()->backPicture(), PictureFrame::Fit::TopLeft);

  // Page buttons sit 2250 twips apart starting at x = 390, so page 4's button starts at 390 +
  // 2250·4 = 9390.
  for (int p = 0; p < 5; ++p) {
    auto* button = new BevelButton(state, context_.messages, tr(kPageCaptions[p]), topBar_);
    button->setFrameHost(topBar_, BevelButton::Host::Box);
    PlaceTwips(button, 2250 * p + 390, 90, kEntryWidth, kEntryHeight);
    // Pressing any bar button first drops an open rename, so a pending name edit is discarded
    // rather than saved.
    connect(button, &BevelButton::pressed, this, [this](Qt::MouseButton) { cancelRename(); });
    // ListPage is stored before the redraw because refillStrip reads ListPage, not p.
    connect(button, &BevelButton::clicked, this, [this, p] {
      context_.state.ListPage = static_cast<qint16>(p);
      showPage(p);
      refillStrip();
    });
    pageButtons_[p] = button;
  }
  closeButton_ = new BevelButton(state, context_.messages, tr("閉じる"), bottomBar_);
  closeButton_->setFrameHost(bottomBar_, BevelButton::Host::Box);
  PlaceTwips(closeButton_, 4890, 90, kEntryWidth, kEntryHeight);
  connect(closeButton_, &BevelButton::pressed, this, [this](Qt::MouseButton) { cancelRename(); });
  connect(closeButton_, &BevelButton::clicked, this, [this] {
    // The close button restores the page the window opened on and refills the strip with it, so
    // pages browsed here are not left on the table.
    context_.state.ListPage = static_cast<qint16>(pageAtOpen_);
    refillStrip();
    close();
  });

  // Entries run five to a row: i = 7 gives r = 1 and c = 2, which places its number at x = 2250
  // and its button at x = 2640, both at y = 990.
  for (int i = 1; i <= kSpreadsPerPage; ++i) {
    const int r = (i - 1) / 5;
    const int c = (i - 1) % 5 + 1;
    auto* number = new QLabel(this);
    number->setTextFormat(Qt::PlainText);
    number->setAlignment(Qt::AlignCenter);
    QPalette yellow = number->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    number->setPalette(yellow);
    PlaceTwips(number, 2250 * (c - 1), 660 + 330 * r, 405, kEntryHeight);
    numbers_[i - 1] = number;

    auto* entry = new BevelButton(state, context_.messages, QString(), this);
    entry->setFrameHost(this, BevelButton::Host::Window);
    entry->setAutomaticLook(false);
    PlaceTwips(entry, 390 + 2250 * (c - 1), 660 + 330 * r, kEntryWidth, kEntryHeight);
    // Each entry captures its 1-based index i; the handlers use it both as entries_[i - 1] and as
    // the strip button number.
    connect(entry, &BevelButton::pressed, this, [this, i](Qt::MouseButton b) { pressEntry(i, b); });
    connect(entry, &BevelButton::released, this, [this, i](Qt::MouseButton b) { releaseEntry(i, b); });
    entries_[i - 1] = entry;
  }

  // A single hidden editor is reused for whichever entry is being renamed; the first callback
  // commits and the second cancels.
  editor_ = new CommitLineEdit(
      this, [this] { commitRename(); }, [this] { cancelRename(); });
  editor_->setFrame(false);
  editor_->hide();

  bool loaded = false;
  // The background picture is applied only when it loaded; otherwise the grey window colour set
  // above remains.
  const QPixmap background =
      LoadPictureInOrder(context_.pictures, context_.appDir, QStringLiteral("PICT/MENU_BK"), QPixmap(), &loaded);
  if (loaded) setPicture(background.toImage(), PictureFrame::Fit::Stretch);

  applyFonts();
  // Every button is drawn in its raised state before the window is first shown.
  for (BevelButton* button : pageButtons_) button->showPressed(false);
  closeButton_->showPressed(false);
  for (BevelButton* entry : entries_) entry->showPressed(false);
  SetReadingTabOrder(this);
  centreOnScreen();
}

// Setting font 0 styles the bar buttons and the numbers, and setting font 12 styles the slot
// entries.
void SpreadListWindow::applyFonts() {
  const Settings& settings = context_.settings;
  for (BevelButton* button : pageButtons_) ApplySettingFont(settings, 0, button);
  ApplySettingFont(settings, 0, closeButton_);
  for (QLabel* number : numbers_) ApplySettingFont(settings, 0, number);
  for (BevelButton* entry : entries_) ApplySettingFont(settings, 12, entry);
}

void SpreadListWindow::open() {
  // pageAtOpen_ is captured here so that the close button can return ListPage to it.
  pageAtOpen_ = context_.state.ListPage;
  showPage(context_.state.ListPage);
  context_.state.SpreadListOpen = true;
  show();
}

void SpreadListWindow::showPage(int page) {
  // Out-of-range pages are clamped to 0-4, so page 2 uses offset 100 and lists slots 101 to 150;
  // SpreadNames is indexed by slot number starting at 1.
  const int offset = kSpreadsPerPage * std::clamp(page, 0, 4);
  for (int i = 1; i <= kSpreadsPerPage; ++i) {
    entries_[i - 1]->setText(context_.settings.SpreadNames[offset + i]);
    numbers_[i - 1]->setText(QString::number(offset + i));
  }
}

void SpreadListWindow::refillStrip() {
  // ListPage is clamped the same way as in showPage. Only the strip button of the running spread
  // takes the selected look: with page 1 and CurrentSpread 57, that is button 7.
  const int page = std::clamp<int>(context_.state.ListPage, 0, 4);
  strip_.cancelRename();
  strip_.showPage(page);
  for (int i = 1; i <= kSpreadsPerPage; ++i) {
    TableLabel* button = table_.stripButton(i);
    if (button == nullptr) continue;
    if (context_.state.CurrentSpread == kSpreadsPerPage * page + i) {
      ShowButtonSelected(context_, *button);
    } else {
      ShowButtonNormal(context_, *button);
    }
  }
}

void SpreadListWindow::pressEntry(int i, Qt::MouseButton button) {
  // A right press only opens the rename. Mouse buttons other than left and right do nothing.
  if (button == Qt::RightButton) {
    beginRename(i);
    return;
  }
  if (button != Qt::LeftButton) return;
  // A left press previews the slot: the entry sinks and takes the selected look, and the strip
  // shows ListPage's captions. All strip buttons are then hidden and only the group of five
  // holding i is shown, so i = 12 shows group 2.
  cancelRename();
  BevelButton* pressed = entries_[i - 1];
  pressed->drawFrame(FrameState::Sunken);
  DrawStripButton(context_, table_, i, false);
  strip_.cancelRename();
  pressed->showSelectedLook();
  strip_.showPage(context_.state.ListPage);
  for (int k = 1; k <= kSpreadsPerPage; ++k) table_.stripButton(k)->hide();
  strip_.showGroup((i - 1) / 5);
}

void SpreadListWindow::releaseEntry(int i, Qt::MouseButton button) {
  // Only a left release starts the spread; a right release leaves the rename editor open.
  if (button != Qt::LeftButton) return;
  BevelButton* released = entries_[i - 1];
  released->drawFrame(FrameState::Raised);
  released->showNormalLook();
  // The start runs on by itself; a later start ends it.
  [[maybe_unused]] auto start = StartSpread(context_, table_, i);
  // The strip button is redrawn after the start and then the window closes; StartSpread is given
  // strip index i, which matches the entry because the strip shows ListPage.
  DrawStripButton(context_, table_, i, false);
  close();
}

void SpreadListWindow::beginRename(int i) {
  BevelButton* entry = entries_[i - 1];
  // renaming_ holds the 1-based entry being edited, with 0 meaning none. The editor copies the
  // entry's geometry and font so that it covers the entry exactly.
  renaming_ = i;
  editor_->setGeometry(entry->geometry());
  editor_->setFont(entry->font());
  editor_->setText(entry->text());
  editor_->show();
  // Raising puts the editor above the entry button, and selecting all lets typing replace the old
  // name at once.
  editor_->raise();
  editor_->setFocus();
  editor_->selectAll();
}

void SpreadListWindow::cancelRename() {
  // Cancelling does nothing when no rename is open, so every press, click and close handler can
  // call it without checking first.
  if (renaming_ == 0) return;
  renaming_ = 0;
  editor_->hide();
}

void SpreadListWindow::commitRename() {
  // The index is read first because cancelRename, called at the end, resets renaming_ to 0.
  const int i = renaming_;
  if (i == 0) return;
  const QString text = editor_->text();
  BevelButton* entry = entries_[i - 1];
  // Unchanged text writes nothing and leaves SettingsDirty as it was.
  if (text != entry->text()) {
    // The slot is derived from ListPage, the page the strip also shows, so entry 3 on page 4
    // renames slot 203 in the entry, the strip caption and the settings alike.
    const int slot = kSpreadsPerPage * context_.state.ListPage + i;
    entry->setText(text);
    if (TableLabel* stripButton = table_.stripButton(i)) stripButton->setCaption(text);
    context_.settings.SpreadNames[slot] = text;
    context_.state.SettingsDirty = true;
    // The strip's spreadRenamed hook is optional and is called only when set.
    if (strip_.spreadRenamed) strip_.spreadRenamed(slot, text);
  }
  cancelRename();
}

void SpreadListWindow::mousePressEvent(QMouseEvent* event) {
  // A click on the window's own background also discards an open rename.
  cancelRename();
  SubWindow::mousePressEvent(event);
}

void SpreadListWindow::closeEvent(QCloseEvent* event) {
  cancelRename();
  // Every way of closing, the title bar included, passes through here, so SpreadListOpen is
  // cleared and any rename is dropped.
  context_.state.SpreadListOpen = false;
  SubWindow::closeEvent(event);
}

}  // namespace quillory
