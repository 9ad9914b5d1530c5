/*
 * Shows the two description sections of the current spread, lets the reader edit them and writes
 * them into the spread's file. The two tabs sit on the upper bar and the five command buttons on
 * the lower bar. Both text areas fill the same rectangle between the bars, and only one is visible
 * at a time. Text goes in through setSectionText, which keeps the whole text aside when the area
 * can only show it cut, and comes out through sectionContents. A successful saveSections updates
 * the in-memory spread and clears the modified flags that closeEvent checks before offering to
 * save.
 */
#include "editors/description_window.h"

#include <QCloseEvent>
#include <QTextEdit>

#include "datafiles/spread_file_writer.h"
#include "display/bevel_button.h"
#include "display/colour_value.h"
#include "display/text_area.h"
#include "editors/spread_template.h"
#include "platform/clipboard.h"
#include "platform/message_boxes.h"
#include "platform/screen_units.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Positions and sizes in twips for PlaceTwips; tabs and command buttons share the same top, width
// and height.
constexpr int kButtonTop = 90;
constexpr int kButtonWidth = 1305;
constexpr int kButtonHeight = 225;
const int kTabLefts[] = {3870, 5340};
// Indexed by the Button enum, so Close sits rightmost at 7800 and Paste leftmost at 1920;
// kButtonCaptions must keep this same order.
const int kButtonLefts[] = {7800, 6330, 4860, 3390, 1920};
const char* const kTabCaptions[] = {QT_TRANSLATE_NOOP("quillory::DescriptionWindow", "１項"),
                                    QT_TRANSLATE_NOOP("quillory::DescriptionWindow", "２項")};
const char* const kButtonCaptions[] = {QT_TRANSLATE_NOOP("quillory::DescriptionWindow", "閉じる"),
                                       QT_TRANSLATE_NOOP("quillory::DescriptionWindow", "保存"),
                                       QT_TRANSLATE_NOOP("quillory::DescriptionWindow", "雛形"),
                                       QT_TRANSLATE_NOOP("quillory::DescriptionWindow", "コピー"),
                                       QT_TRANSLATE_NOOP("quillory::DescriptionWindow", "貼り付け")};

}  // namespace

DescriptionWindow::DescriptionWindow(AppContext& context, const QImage& tabBarPicture, const QImage& commandBarPicture,
                                     QWidget* parent)
    : BarredWindow(context.state, tabBarPicture, commandBarPicture, parent), context_(context) {
  setObjectName(QStringLiteral("DOC_P"));
  setWindowTitle(tr("スプレッド説明"));
  const AppState& state = context_.state;
  PictureFrame* tabBar = upperBar();
  PictureFrame* commandBar = lowerBar();

  for (int k = 0; k < 2; ++k) {
    auto* tab = new BevelButton(state, context_.messages, tr(kTabCaptions[k]), tabBar);
    tab->setObjectName(QStringLiteral("Label2_%1").arg(k));
    tab->setFrameHost(tabBar, BevelButton::Host::Box);
    PlaceTwips(tab, kTabLefts[k], kButtonTop, kButtonWidth, kButtonHeight);
    // Tab k shows section k + 1, and only a left press switches sections.
    connect(tab, &BevelButton::pressed, this, [this, k](Qt::MouseButton button) {
      if (button == Qt::LeftButton) showSection(k + 1);
    });
    tabs_[k] = tab;
  }
  for (int b = 0; b < 5; ++b) {
    auto* button = new BevelButton(state, context_.messages, tr(kButtonCaptions[b]), commandBar);
    button->setObjectName(QStringLiteral("Label1_%1").arg(b));
    button->setFrameHost(commandBar, BevelButton::Host::Box);
    PlaceTwips(button, kButtonLefts[b], kButtonTop, kButtonWidth, kButtonHeight);
    buttons_[b] = button;
  }
  connect(buttons_[Close], &BevelButton::clicked, this, &QWidget::close);
  connect(buttons_[Save], &BevelButton::clicked, this, [this] { saveSections(); });
  connect(buttons_[Template], &BevelButton::clicked, this, &DescriptionWindow::fillTemplate);
  connect(buttons_[Copy], &BevelButton::clicked, this, &DescriptionWindow::copySection);
  connect(buttons_[Paste], &BevelButton::clicked, this, &DescriptionWindow::pasteIntoSection);

  // Both areas are later given the same geometry by layOutTexts, so showSection switches sections
  // only by visibility; without a horizontal scroll bar, long lines wrap.
  for (int s = 0; s < 2; ++s) {
    auto* text = new QTextEdit(this);
    text->setObjectName(s == 0 ? QStringLiteral("Text1") : QStringLiteral("Text2"));
    text->setAcceptRichText(false);
    text->setFrameShape(QFrame::NoFrame);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texts_[s] = text;
  }
  applyFonts();

  layOutTexts();
  // Buttons start drawn unpressed, and section 1 is shown first, matching the initial value of
  // shown_.
  for (BevelButton* tab : tabs_) tab->showPressed(false);
  for (BevelButton* button : buttons_) button->showPressed(false);
  SetReadingTabOrder(this);
  showSection(1);
  centreOnScreen();
}

void DescriptionWindow::applyFonts() {
  for (QTextEdit* text : texts_) ApplySettingFont(context_.settings, 17, text);
  for (BevelButton* tab : tabs_) ApplySettingFont(context_.settings, 0, tab);
  for (BevelButton* button : buttons_) ApplySettingFont(context_.settings, 0, button);
}

void DescriptionWindow::open() {
  showSpreadDescriptions();
  show();
}

void DescriptionWindow::showSpreadDescriptions() {
  setSectionText(1, context_.spread.Description1);
  setSectionText(2, context_.spread.Description2);
}

void DescriptionWindow::setSectionText(int section, const QString& text) {
  QTextEdit* edit = sectionText(section);
  // SetCentredText returns true when the text had to be cut to fit. The whole text is then kept
  // and the area is made read only, so no edit can be saved over the part not shown. Otherwise any
  // text kept from an earlier spread is cleared.
  const bool cut = SetCentredText(edit, text);
  uncutTexts_.at(section - 1) = cut ? std::optional<QString>(text) : std::nullopt;
  edit->setReadOnly(cut);
}

QString DescriptionWindow::sectionContents(int section) const {
  // While a cut area is unmodified, the whole kept text is returned instead of the cut text shown.
  const std::optional<QString>& uncut = uncutTexts_.at(section - 1);
  if (uncut && !sectionText(section)->document()->isModified()) return *uncut;
  return FromTextArea(sectionText(section)->toPlainText());
}

void DescriptionWindow::showSection(int section) {
  // Any value other than 2 shows section 1; for example, showSection(0) shows section 1.
  shown_ = section == 2 ? 2 : 1;
  texts_[0]->setVisible(shown_ == 1);
  texts_[1]->setVisible(shown_ == 2);
}

void DescriptionWindow::layOutTexts() {
  const QRect between = layOutBars();
  for (QTextEdit* text : texts_) text->setGeometry(between);
}

void DescriptionWindow::resizeEvent(QResizeEvent* event) {
  BarredWindow::resizeEvent(event);
  // texts_ starts as nulls, so a resize arriving before the constructor has made the areas skips
  // the layout.
  if (texts_[0] != nullptr) layOutTexts();
}

bool DescriptionWindow::edited() const {
  return texts_[0]->document()->isModified() || texts_[1]->document()->isModified();
}

void DescriptionWindow::fillTemplate() {
  QTextEdit* edit = sectionText(shown_);
  // Confirmation is asked only when the shown section has edits and is not empty. If no template
  // is composed, the section is left as it is.
  if (edit->document()->isModified() && !edit->toPlainText().isEmpty() &&
      !context_.messages.confirm(tr("編集中の説明を雛形で置き換えます。よろしいですか？"), false)) {
    return;
  }
  const std::optional<QString> composed = ComposeSpreadTemplate(context_);
  if (!composed) return;
  setSectionText(shown_, *composed);
  // Marking the section modified makes closing the window offer to save the template.
  edit->document()->setModified(true);
}

void DescriptionWindow::copySection() { SetClipboardText(sectionContents(shown_)); }

void DescriptionWindow::pasteIntoSection() {
  // Pasted at the cursor, as typing would; the area's undo takes it back.
  QTextEdit* edit = sectionText(shown_);
  // A section shown cut takes no paste: saving it would drop the part not shown.
  if (edit->isReadOnly()) return;
  edit->insertPlainText(ForTextArea(ClipboardText()));
}

bool DescriptionWindow::saveSections() {
  const AppState& state = context_.state;
  const int n = state.CurrentSpread;
  // CurrentSpread must lie in 1..kSpreadSlots, and the same number indexes SpreadProtected and
  // SpreadNames.
  if (n < 1 || n > kSpreadSlots) {
    context_.messages.inform(tr("スプレッドが選択されていません。"));
    return false;
  }
  if (context_.settings.SpreadProtected[n] == 1) {
    context_.messages.inform(context_.settings.SpreadNames[n] + tr("は変更禁止になっています。説明は保存できません。"));
    return false;
  }
  const QString description1 = sectionContents(1);
  const QString description2 = sectionContents(2);
  switch (context_.messages.tell(WriteSpreadDescriptions(context_.dataFiles(), n, description1, description2))) {
    case SpreadWriteResult::Written:
      context_.spread.Description1 = description1;
      context_.spread.Description2 = description2;
      // After a successful write, the in-memory spread takes the texts and both flags are cleared,
      // so closing no longer asks to save.
      for (QTextEdit* text : texts_) text->document()->setModified(false);
      return true;
    case SpreadWriteResult::Absent:
      context_.messages.inform(tr("スプレッド設定ファイルが存在しません。"));
      return false;
    case SpreadWriteResult::Refused:
      context_.messages.inform(tr("スプレッド用データ [ SP") + QString::number(n) +
                               tr(".DAT ] のバージョンが違います。"));
      return false;
    // Failed adds no message of its own here.
    case SpreadWriteResult::Failed: return false;
  }
  // Reached only for a result value not listed above.
  return false;
}

void DescriptionWindow::closeEvent(QCloseEvent* event) {
  // Edits not yet saved are offered for saving; a save that fails keeps the window open.
  if (edited() && context_.messages.confirm(tr("スプレッド説明が変更されています。保存しますか？"), true) &&
      !saveSections()) {
    event->ignore();
    return;
  }
  // Reached when nothing was edited, when the reader declines to save (the edits are dropped), or
  // when the save succeeds.
  BarredWindow::closeEvent(event);
}

}  // namespace quillory
