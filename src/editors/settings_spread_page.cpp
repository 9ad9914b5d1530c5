/*
 * Shows the spread slots one page at a time as a grid of name labels, and keeps working copies of
 * every slot's name and protection mark: fill takes them from the settings and store puts them
 * back. A press on a name label selects its slot and copies the name into the name box. selected_
 * holds that slot number, or 0 for none. The protect, unprotect and erase commands act on the
 * selected slot, and copy acts on the slots chosen in the two copy lists. Every file operation
 * then surveys the spread files, stores and writes the settings through runStoreAndWrite and
 * refills the copy lists, so the page, the settings and the disk agree again.
 */
#include "editors/settings_spread_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "datafiles/spread_file.h"
#include "display/bevel_button.h"
#include "display/sub_window.h"
#include "display/table_items.h"
#include "display/table_scene.h"
#include "engine/spread_start.h"
#include "platform/file_operations.h"
#include "platform/message_boxes.h"
#include "platform/pointer.h"
#include "platform/text_files.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Sizes and places here are in twips, as PlaceTwips takes them. The five column lefts lie 2070
// twips apart, one for each column of the name grid.
constexpr int kSlotWidth = 1695;
constexpr int kSlotHeight = 225;
const int kColumnLefts[] = {390, 2460, 4530, 6600, 8670};
// Indexed by the Command enum: entries 0-3 are the four commands and entries 4-8 are the page
// buttons. Each entry pairs by index with kCommandPlaces.
const char* const kCommandCaptions[] = {QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "変更禁止"),
                                        QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "変更可能／更新"),
                                        QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "ファイル消去"),
                                        QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "スプレッド調査"),
                                        QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "1 ～ 50"),
                                        QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "51 ～ 100"),
                                        QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "101 ～ 150"),
                                        QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "151 ～ 200"),
                                        QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "201 ～ 250")};
const QPoint kCommandPlaces[] = {{6600, 630},  {8670, 630},  {390, 630},   {2460, 630}, {390, 1260},
                                 {2460, 1260}, {4530, 1260}, {6600, 1260}, {8670, 1260}};
// Indexed by the CopyCommand enum and paired by index with kCopyPlaces.
const char* const kCopyCaptions[] = {QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "コピー実行"),
                                     QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "コピー元"),
                                     QT_TRANSLATE_NOOP("quillory::SettingsSpreadPage", "コピー先")};
const QPoint kCopyPlaces[] = {{5490, 5700}, {360, 5340}, {2910, 5340}};
// The background of a name label whose slot carries mark 1; any other mark takes kFreeBack.
const QColor kProtectedBack(0xFF, 0x00, 0x00);
const QColor kFreeBack(0x40, 0x40, 0x40);

// The copy list text of slot n; for example, slot 3 named "A" gives "[3] A".
QString CopyListEntry(int n, const QString& name) { return QStringLiteral("[%1] ").arg(n) + name; }

}  // namespace

SettingsSpreadPage::SettingsSpreadPage(AppContext& context, TableScene& table, QWidget* parent)
    : FramedWindow(parent), context_(context), table_(table) {
  setObjectName(QStringLiteral("Picture4"));
  const AppState& state = context_.state;
  // Every command and copy button comes from here: opaque, framed by this window and one slot
  // high, with only the width varying.
  const auto makeButton = [&](const QString& caption, QPoint place, int width) {
    auto* button = new BevelButton(state, context_.messages, caption, this);
    button->setFrameHost(this, BevelButton::Host::Window);
    button->setAlwaysOpaque(true);
    PlaceTwips(button, place.x(), place.y(), width, kSlotHeight);
    return button;
  };
  for (int k = 0; k < 9; ++k) {
    BevelButton* button = makeButton(tr(kCommandCaptions[k]), kCommandPlaces[k], kSlotWidth);
    button->setObjectName(QStringLiteral("Label2_%1").arg(k));
    commands_[k] = button;
  }
  connect(commands_[Protect], &BevelButton::clicked, this, &SettingsSpreadPage::protect);
  connect(commands_[Unprotect], &BevelButton::clicked, this, &SettingsSpreadPage::unprotect);
  connect(commands_[Erase], &BevelButton::clicked, this, &SettingsSpreadPage::erase);
  connect(commands_[Survey], &BevelButton::clicked, this, &SettingsSpreadPage::survey);
  // Page button p shows page p; the lambda keeps p by value, so each button keeps its own page.
  for (int p = 0; p < 5; ++p) {
    connect(commands_[FirstPage + p], &BevelButton::clicked, this, [this, p] { showPage(p); });
  }

  heading_ = new QLabel(tr("スプレッド名称"), this);
  heading_->setTextFormat(Qt::PlainText);
  heading_->setObjectName(QStringLiteral("Label1_0"));
  heading_->setAlignment(Qt::AlignCenter);
  PlaceTwips(heading_, 4620, 330, 1515, 225);
  nameBox_ = new QLineEdit(this);
  nameBox_->setObjectName(QStringLiteral("Text1"));
  nameBox_->setFrame(false);
  nameBox_->setAlignment(Qt::AlignCenter);
  PlaceTwips(nameBox_, 4500, 630, 1755, 270);

  // Name label i (1-based) sits at row (i-1)/5 and column (i-1)%5; for i = 7 that is row 1, column
  // 1, at left 2460 and top 2010.
  for (int i = 1; i <= kSpreadsPerPage; ++i) {
    const int r = (i - 1) / 5;
    const int c = (i - 1) % 5;
    auto* label = new BevelButton(state, context_.messages, QString(), this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setFrameHost(this, BevelButton::Host::Window);
    label->setAutomaticLook(false);
    PlaceTwips(label, kColumnLefts[c], 1710 + 300 * r, kSlotWidth, kSlotHeight);
    // Only a left press selects a slot; presses with other mouse buttons are ignored.
    connect(label, &BevelButton::pressed, this, [this, i](Qt::MouseButton button) {
      if (button == Qt::LeftButton) pressName(i);
    });
    labels_[i - 1] = label;
    // The hidden number label holds the slot number that showPage writes into it for the shown
    // page.
    auto* number = new QLabel(QString::number(i), this);
    number->setTextFormat(Qt::PlainText);
    number->setObjectName(QStringLiteral("Label7_%1").arg(i - 1));
    number->hide();
    numbers_[i - 1] = number;
  }

  for (int k = 0; k < 3; ++k) {
    BevelButton* button = makeButton(tr(kCopyCaptions[k]), kCopyPlaces[k], 1305);
    button->setObjectName(QStringLiteral("Label17_%1").arg(k));
    copyCommands_[k] = button;
  }
  connect(copyCommands_[RunCopy], &BevelButton::clicked, this, &SettingsSpreadPage::copy);
  connect(copyCommands_[TakeSource], &BevelButton::clicked, this, &SettingsSpreadPage::takeCopySource);
  connect(copyCommands_[TakeTarget], &BevelButton::clicked, this, &SettingsSpreadPage::takeCopyTarget);
  sourceList_ = new QComboBox(this);
  sourceList_->setObjectName(QStringLiteral("Combo2"));
  targetList_ = new QComboBox(this);
  targetList_->setObjectName(QStringLiteral("Combo3"));
  for (QComboBox* list : {sourceList_, targetList_}) list->setMaxVisibleItems(20);
  PlaceTwips(sourceList_, 360, 5670, 2385, 300);
  PlaceTwips(targetList_, 2910, 5670, 2385, 300);
}

void SettingsSpreadPage::fill(const Settings& settings) {
  // The working copies are replaced wholesale; showPage(0) then drops any selection and empties
  // the name box.
  names_ = settings.SpreadNames;
  protected_ = settings.SpreadProtected;
  showPage(0);
  fillCopyLists();
}

void SettingsSpreadPage::store(Settings& settings) const {
  settings.SpreadNames = names_;
  settings.SpreadProtected = protected_;
}

void SettingsSpreadPage::drawFrames() {
  clearFrames();
  for (BevelButton* button : commands_) button->drawFrame(FrameState::Raised);
  for (BevelButton* button : copyCommands_) button->drawFrame(FrameState::Raised);
  for (int i = 1; i <= kSpreadsPerPage; ++i) {
    // Only the selected slot's label is drawn sunken, and only while its page is shown.
    nameLabel(i)->drawFrame(selected_ == pageOffset_ + i ? FrameState::Sunken : FrameState::Raised);
  }
  DrawDialogFrame(this, nameBox_, FrameState::Sunken, false);
  DrawDialogFrame(this, sourceList_, FrameState::Sunken, true);
  DrawDialogFrame(this, targetList_, FrameState::Sunken, true);
}

void SettingsSpreadPage::fillCopyLists() {
  for (QComboBox* list : {sourceList_, targetList_}) {
    list->clear();
    // The entries come from the stored names in the settings, not from the working copies, so a
    // name changed on this page shows here only after it is stored. Entry n-1 is slot n.
    for (int n = 1; n <= kSpreadSlots; ++n) list->addItem(CopyListEntry(n, context_.settings.SpreadNames[n]));
    // With index -1 nothing is chosen, and copy reads that as slot 0.
    list->setCurrentIndex(-1);
  }
}

void SettingsSpreadPage::colourLabel(int i) {
  BevelButton* label = nameLabel(i);
  QPalette palette = label->palette();
  // i is the place on the page; the mark is looked up for slot pageOffset_ + i.
  palette.setColor(QPalette::Window, protected_[pageOffset_ + i] == 1 ? kProtectedBack : kFreeBack);
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  // Auto-fill is needed for the Window colour to be painted behind the label's text.
  label->setAutoFillBackground(true);
}

void SettingsSpreadPage::refreshLooks() {
  for (BevelButton* button : commands_) button->showNormalLook();
  for (BevelButton* button : copyCommands_) button->showNormalLook();
  for (int i = 1; i <= kSpreadsPerPage; ++i) colourLabel(i);
}

void SettingsSpreadPage::followRename(int slot, const QString& name) {
  // Slots outside 1..kSpreadSlots are ignored, and the label changes only when the slot lies on
  // the shown page.
  if (slot < 1 || slot > kSpreadSlots) return;
  names_[slot] = name;
  if (slot > pageOffset_ && slot <= pageOffset_ + kSpreadsPerPage) nameLabel(slot - pageOffset_)->setText(name);
  for (QComboBox* list : {sourceList_, targetList_}) {
    // The lists may hold fewer entries before fillCopyLists has run, so entry slot-1 is rewritten
    // only when it exists.
    if (list->count() >= slot) list->setItemText(slot - 1, CopyListEntry(slot, name));
  }
}

int SettingsSpreadPage::shownPage() const { return pageOffset_ / kSpreadsPerPage; }

void SettingsSpreadPage::showPage(int page) {
  // Pages outside 0-4 are clamped. With fifty slots a page, page 2 gives offset 100, so label 1
  // stands for slot 101.
  page = std::clamp(page, 0, 4);
  pageOffset_ = kSpreadsPerPage * page;
  nameBox_->clear();
  // Changing page drops the selection, so no command can act on a slot that is no longer shown.
  selected_ = 0;
  for (int i = 1; i <= kSpreadsPerPage; ++i) {
    nameLabel(i)->drawFrame(FrameState::Raised);
    colourLabel(i);
    numberLabel(i)->setText(QString::number(pageOffset_ + i));
    nameLabel(i)->setText(names_[pageOffset_ + i]);
  }
}

void SettingsSpreadPage::pressName(int i) {
  if (i < 1 || i > kSpreadsPerPage) return;
  // The previous label is raised again only when its slot is on the shown page; with nothing
  // selected (0), the test fails.
  if (selected_ > pageOffset_ && selected_ <= pageOffset_ + kSpreadsPerPage) {
    nameLabel(selected_ - pageOffset_)->drawFrame(FrameState::Raised);
  }
  nameBox_->setText(nameLabel(i)->text());
  // This stores the slot number, not the place on the page: label 4 on page 1 selects slot 54.
  selected_ = pageOffset_ + i;
  nameLabel(i)->drawFrame(FrameState::Sunken);
}

void SettingsSpreadPage::protect() {
  // With nothing selected, the command does nothing. Only the mark changes; the name stays.
  if (selected_ == 0) return;
  protected_[selected_] = 1;
  colourLabel(selected_ - pageOffset_);
}

void SettingsSpreadPage::unprotect() {
  if (selected_ == 0) return;
  const int i = selected_ - pageOffset_;
  // This command is also the rename: the name box text becomes the slot's name, both on the label
  // and in the working copy, and the mark is cleared.
  nameLabel(i)->setText(nameBox_->text());
  names_[selected_] = nameBox_->text();
  protected_[selected_] = 0;
  colourLabel(i);
}

QString SettingsSpreadPage::spreadPath(int n) const { return context_.appDir.path(SpreadFilePath(n)); }

void SettingsSpreadPage::runStoreAndWrite() {
  // The window's hook stores every page; without the hook, only this page's names and marks are
  // stored before the write.
  if (storeAndWrite) {
    storeAndWrite();
  } else {
    store(context_.settings);
    context_.messages.tell(WriteSettings(context_.dataFiles(), context_.settings));
  }
}

void SettingsSpreadPage::erase() {
  const int n = selected_;
  const QString path = spreadPath(n);
  MessageBoxes& messages = context_.messages;
  // A missing file, a declined question and a failed removal all end at the store and write below,
  // just as a successful removal ends in its own.
  if (!FileExists(path)) {
    messages.inform(tr("ファイルの存在を確認できません。"));
  } else {
    // The question is worded more strongly when the slot carries the protection mark.
    const QString question = names_[n] + (protected_[n] == 1 ? tr("は変更禁止になっています。削除してよろしいですか？")
                                                             : tr("を削除します。よろしいですか？"));
    if (messages.confirm(question, false)) {
      if (RemoveFile(path)) {
        ShowBusyPointer();
        const int i = n - pageOffset_;
        // After a removal, the slot is emptied everywhere: its label, the strip button, its
        // working name and its mark. The survey then reads every slot's file head again.
        nameLabel(i)->setText(QString());
        // The strip's button i stands for the same slot only while it shows the same page.
        if (shownPage() == context_.state.ListPage) {
          if (TableLabel* button = table_.stripButton(i)) button->setCaption(QString());
        }
        names_[n].clear();
        protected_[n] = 0;
        colourLabel(i);
        surveyFiles();
        runStoreAndWrite();
        fillCopyLists();
        ShowNormalPointer();
        commands_[Erase]->drawFrame(FrameState::Raised);
        // The success path has already done its own store and write, so it returns before the
        // shared ending.
        return;
      }
      messages.inform(tr("ファイルを削除できませんでした。\r\n") + path +
                      tr("\r\nファイルの属性が読み取り専用になっていない事を確認して下さい。"));
    }
  }
  // Reached after every path that removed nothing.
  ShowBusyPointer();
  runStoreAndWrite();
  ShowNormalPointer();
  commands_[Erase]->drawFrame(FrameState::Raised);
}

void SettingsSpreadPage::surveyFiles() {
  const DataFileContext files = context_.dataFiles();
  for (int n = 1; n <= kSpreadSlots; ++n) {
    // Absent clears the working name, Refused keeps it and Loaded takes the name from the head;
    // protection marks are never touched here.
    const SpreadHeader header = ReadSpreadHeader(files, n);
    const bool shown = n > pageOffset_ && n <= pageOffset_ + kSpreadsPerPage;
    switch (header.result) {
      case SpreadFileResult::Absent: names_[n].clear(); break;
      case SpreadFileResult::Refused: break;
      case SpreadFileResult::Loaded: names_[n] = header.name; break;
    }
    // A label on the shown page shows the head's label text in every case, and that text need not
    // equal the name kept.
    if (shown) nameLabel(n - pageOffset_)->setText(header.label);
  }
}

void SettingsSpreadPage::survey() {
  ShowBusyPointer();
  surveyFiles();
  runStoreAndWrite();
  fillCopyLists();
  ShowNormalPointer();
}

// The selected slot's entry becomes the choice: slot 57 picks index 56, "[57] …". With nothing
// selected, the index is -1 and the choice is cleared.
void SettingsSpreadPage::takeCopySource() { sourceList_->setCurrentIndex(selected_ - 1); }
void SettingsSpreadPage::takeCopyTarget() { targetList_->setCurrentIndex(selected_ - 1); }

void SettingsSpreadPage::copy() {
  MessageBoxes& messages = context_.messages;
  // The list index plus one gives the slot, so no choice gives 0.
  const int s = sourceList_->currentIndex() + 1;
  const int t = targetList_->currentIndex() + 1;
  const QString source = spreadPath(s);
  const QString target = spreadPath(t);
  BevelButton* button = copyCommands_[RunCopy];
  // Without a source choice, the command ends silently; if a source is chosen but its file is
  // missing, the user is told.
  if (s == 0 || !FileExists(source)) {
    if (s != 0) messages.inform(tr("コピー元のファイルが存在しません。"));
    button->drawFrame(FrameState::Raised);
    return;
  }
  // This decides only the wording of the question: an overwrite or a fresh copy.
  const bool targetExists = t != 0 && FileExists(target);
  if (t == 0) {
    messages.inform(tr("コピー先のファイルを指定してください。"));
    button->drawFrame(FrameState::Raised);
    return;
  }
  // A protected slot's file may not be replaced without the user's word, as for erasing.
  bool agreed =
      protected_[t] != 1 ||
      messages.confirm(targetList_->currentText() + tr("は変更禁止になっています。コピーしてよろしいですか？"), false);
  // Both questions must be answered yes, and a protected target adds one more question before
  // them.
  if (agreed) {
    const QString action = targetExists ? tr("に上書きコピーします。") : tr("にコピーします。");
    agreed = messages.confirm(
        sourceList_->currentText() + tr(" を ") + targetList_->currentText() + action + tr("よろしいですか？"), false);
  }
  // A copy the file system refuses changes nothing; the survey shows what is on disk.
  if (agreed) CopyFileOver(source, target);
  // The survey, the write and the refill run even when a question was declined.
  ShowBusyPointer();
  surveyFiles();
  runStoreAndWrite();
  fillCopyLists();
  // fillCopyLists cleared both choices, so they are set back to the slots just used and the copy
  // can be run again at once.
  sourceList_->setCurrentIndex(s - 1);
  targetList_->setCurrentIndex(t - 1);
  ShowNormalPointer();
  button->drawFrame(FrameState::Raised);
}

}  // namespace quillory
