/*
 * A sub-window for editing card data. It lists tarot buttons, and rune buttons on a panel shown
 * over them. It shows the selected card's text of one kind, centred, and one of four orientation
 * pictures, and writes texts, pictures and list captions back. editorKind_ (0 tarot, 1 rune),
 * selectedCard_, selectedText_ and selectedImage_ hold the selection. Each select method first
 * calls offerToSave, then reloads the text or picture and redraws the sunken frames. Pictures turn
 * row by row through a PictureRotation, and selection and image commands refuse while
 * rotationBusy() holds. A caption edit puts a line editor over a button; changed captions reach
 * the settings file at close.
 */
#include "editors/card_settings_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <cmath>
#include <functional>

#include "display/bevel_button.h"
#include "display/commit_line_edit.h"
#include "display/image_sets.h"
#include "display/text_area.h"
#include "platform/bitmap_files.h"
#include "platform/clipboard.h"
#include "platform/message_boxes.h"
#include "platform/pointer.h"
#include "platform/screen_units.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// All sizes here are twips, applied through PlaceTwips; every tab, command and rotation button has
// this one size.
constexpr int kTextButtonWidth = 1455;
constexpr int kTextButtonHeight = 225;
// The text column at left 360 and the picture column at 5460 share these tab tops, as they share
// kCommandTops for their commands.
constexpr int kTabTops[] = {2520, 2850, 3180, 3510};
constexpr int kCommandTops[] = {5130, 5460, 5790, 6120};
// The three rotation buttons sit between the image tabs and the image commands in the picture
// column.
constexpr int kRotationTops[] = {3840, 4170, 4500};
// Index k of each array is the k-th button of its column; selectTextTab and selectImageTab store
// that k as the selection.
const char* const kTextTabs[] = {QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "カード名称"),
                                 QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "正位置の意味"),
                                 QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "逆位置の意味"),
                                 QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "共通の意味")};
const char* const kTextCommands[] = {QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "貼り付け"),
                                     QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "コピー"),
                                     QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "クリア"),
                                     QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "意味保存")};
const char* const kImageTabs[] = {QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "縦置正位置画像"),
                                  QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "縦置逆位置画像"),
                                  QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "横置正位置画像"),
                                  QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "横置逆位置画像")};
// buildCommands casts index k to Rotation, so this order must stay Half, Right, Left.
const char* const kRotations[] = {QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "180°回転"),
                                  QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "右90°回転"),
                                  QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "左90°回転")};
const char* const kImageCommands[] = {QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "画像貼り付け"),
                                      QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "画像コピー"),
                                      QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "画像クリア"),
                                      QT_TRANSLATE_NOOP("quillory::CardSettingsWindow", "画像保存")};

}  // namespace

CardSettingsWindow::CardSettingsWindow(AppContext& context, QWidget* parent) : SubWindow(parent), context_(context) {
  setObjectName(QStringLiteral("CARD_P"));
  setWindowTitle(tr("カード設定"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  const AppState& state = context_.state;
  // A stored sub-window size is used when positive; otherwise the window falls back to 10650 ×
  // 7485 twips.
  setOuterSizeTwips(state.SubWindowWidth > 0 ? state.SubWindowWidth : 10650,
                    state.SubWindowHeight > 0 ? state.SubWindowHeight : 7485);
  setAutoFillBackground(true);

  prompt_ = new QLabel(tr("編集するカードを選択して下さい。"), this);
  prompt_->setTextFormat(Qt::PlainText);
  prompt_->setObjectName(QStringLiteral("Label12"));
  prompt_->setAlignment(Qt::AlignCenter);
  PlaceTwips(prompt_, 3780, 30, 3195, 225);

  text_ = new QTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setAcceptRichText(false);
  text_->setFrameShape(QFrame::NoFrame);
  PlaceTwips(text_, 1980, 2490, 3195, 3885);

  pictureFrame_ = new QWidget(this);
  pictureFrame_->setObjectName(QStringLiteral("Picture1"));
  PlaceTwips(pictureFrame_, 7110, 2520, 3075, 3825);
  picture_ = new QLabel(pictureFrame_);
  picture_->setTextFormat(Qt::PlainText);
  picture_->setObjectName(QStringLiteral("Picture2"));

  //: Beside the picture's size in pixels: width, then height.
  const QString sizeCaptions[] = {QString(), QString(), tr("横"), tr("縦")};
  // Slots 0 and 1 show the picture's width and height as numbers and are wider, 855 twips. Slots 2
  // and 3 are the fixed captions beside them, 315 twips.
  const int sizeLefts[] = {8040, 9270, 7740, 8970};
  for (int k = 0; k < 4; ++k) {
    auto* label = new QLabel(sizeCaptions[k], this);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("Label2_%1").arg(k));
    PlaceTwips(label, sizeLefts[k], 2190, k < 2 ? 855 : 315, 225);
    sizeLabels_[k] = label;
  }

  // Lists and commands are built before the fonts, frames and tab order, which all work on the
  // children these create.
  buildLists();
  buildCommands();

  connect(&rotation_, &PictureRotation::rowDone, this,
          [this](const QImage& target) { picture_->setPixmap(QPixmap::fromImage(target)); });
  connect(&rotation_, &PictureRotation::finished, this, &CardSettingsWindow::finishRotation);

  // The frames of the picture and the text area, and the line above the bottom buttons.
  applyFonts();
  DrawWindowFrame(context_.messages, this, pictureFrame_, FrameState::Sunken, true);
  DrawWindowFrame(context_.messages, this, text_, FrameState::Sunken, true);
  DrawWindowFrame(context_.messages, this, QRect(0, 6600, PixelsToTwips(width()), 15), FrameState::Sunken, false);
  setTabOrderByColumns();
  centreOnScreen();
}

// Buttons inside the rune panel take Host::Box and the window's own take Host::Window. automatic
// is true for the command buttons and false for the list and tab buttons, whose frames
// drawSelection sets.
BevelButton* CardSettingsWindow::addButton(QWidget* parent, FramedWindow* host, const QString& caption, QRect twips,
                                           bool automatic) {
  auto* button = new BevelButton(context_.state, context_.messages, caption, parent);
  button->setFrameHost(host, host == this ? BevelButton::Host::Window : BevelButton::Host::Box);
  button->setAutomaticLook(automatic);
  button->setAlwaysOpaque(true);
  PlaceTwips(button, twips.x(), twips.y(), twips.width(), twips.height());
  return button;
}

void CardSettingsWindow::buildLists() {
  const Settings& settings = context_.settings;
  for (int n = 1; n <= kTarotListButtons; ++n) {
    // An empty stored caption counts as none, so the built-in one is used.
    const QString stored = settings.TarotListCaptions[n];
    BevelButton* button =
        addButton(this, this, stored.isEmpty() ? TarotBuiltInCaption(n) : stored, TarotButtonTwips(n), false);
    button->setObjectName(QStringLiteral("Label6_%1").arg(n));
    // A right press opens the caption editor over this button. A left press on any other button
    // drops an open edit without keeping it, while a left press on the button being edited leaves
    // the edit open.
    connect(button, &BevelButton::pressed, this, [this, n](Qt::MouseButton b) {
      if (b == Qt::RightButton) {
        beginCaptionEdit(false, n);
      } else if (b == Qt::LeftButton && n != tarotEditIndex_) {
        cancelCaptionEdit(false);
      }
    });
    // Selection waits for the full click, after the press handling above.
    connect(button, &BevelButton::clicked, this, [this, n] { selectTarot(n); });
    tarotButtons_[n - 1] = button;
  }
  // One line editor per list is moved over whichever button is edited; it commits or cancels
  // through these two callbacks.
  tarotEditor_ = new CommitLineEdit(
      this, [this] { commitCaptionEdit(false); }, [this] { cancelCaptionEdit(false); });
  tarotEditor_->setObjectName(QStringLiteral("Text2"));
  tarotEditor_->setFrame(false);
  tarotEditor_->hide();

  runePanel_ = new PictureFrame(this);
  runePanel_->setObjectName(QStringLiteral("Picture4"));
  runePanel_->setAutoFillBackground(true);
  PlaceTwips(runePanel_, 30, 270, 10515, 1905);
  runePanel_->hide();
  for (int n = 1; n <= kRuneListButtons; ++n) {
    // Only the first kRuneListCaptions buttons can have a stored caption; the rest keep their
    // built-in one.
    const QString stored = n <= kRuneListCaptions ? settings.RuneListCaptions[n] : QString();
    BevelButton* button =
        addButton(runePanel_, runePanel_, stored.isEmpty() ? RuneBuiltInCaption(n) : stored, RuneButtonTwips(n), false);
    button->setObjectName(QStringLiteral("Label7_%1").arg(n));
    connect(button, &BevelButton::pressed, this, [this, n](Qt::MouseButton b) {
      if (b == Qt::RightButton) {
        beginCaptionEdit(true, n);
      } else if (b == Qt::LeftButton && n != runeEditIndex_) {
        cancelCaptionEdit(true);
      }
    });
    connect(button, &BevelButton::clicked, this, [this, n] { selectRune(n); });
    runeButtons_[n - 1] = button;
  }
  runeEditor_ = new CommitLineEdit(
      runePanel_, [this] { commitCaptionEdit(true); }, [this] { cancelCaptionEdit(true); });
  runeEditor_->setObjectName(QStringLiteral("Text3"));
  runeEditor_->setFrame(false);
  runeEditor_->hide();
}

void CardSettingsWindow::buildCommands() {
  // Only left and top vary between the text and image buttons; width and height are fixed.
  const auto at = [](int left, int top) { return QRect(left, top, kTextButtonWidth, kTextButtonHeight); };
  for (int k = 0; k < 4; ++k) {
    textTabs_[k] = addButton(this, this, tr(kTextTabs[k]), at(360, kTabTops[k]), false);
    connect(textTabs_[k], &BevelButton::clicked, this, [this, k] { selectTextTab(k); });
    textCommands_[k] = addButton(this, this, tr(kTextCommands[k]), at(360, kCommandTops[k]), true);
    connect(textCommands_[k], &BevelButton::clicked, this, [this, k] { runTextCommand(k); });
    imageTabs_[k] = addButton(this, this, tr(kImageTabs[k]), at(5460, kTabTops[k]), false);
    connect(imageTabs_[k], &BevelButton::clicked, this, [this, k] { selectImageTab(k); });
    imageCommands_[k] = addButton(this, this, tr(kImageCommands[k]), at(5460, kCommandTops[k]), true);
    connect(imageCommands_[k], &BevelButton::clicked, this, [this, k] { runImageCommand(k); });
  }
  for (int k = 0; k < 3; ++k) {
    rotationCommands_[k] = addButton(this, this, tr(kRotations[k]), at(5460, kRotationTops[k]), true);
    connect(rotationCommands_[k], &BevelButton::clicked, this, [this, k] { rotate(static_cast<Rotation>(k)); });
  }
  // The toggle's caption names the kind it switches to, and toggleKind swaps it each time.
  kindToggle_ = addButton(this, this, tr("ルーン"), at(360, 6750), true);
  kindToggle_->setObjectName(QStringLiteral("Label8"));
  connect(kindToggle_, &BevelButton::clicked, this, &CardSettingsWindow::toggleKind);
  closeButton_ = addButton(this, this, tr("閉じる"), at(8880, 6750), true);
  closeButton_->setObjectName(QStringLiteral("Label1_0"));
  connect(closeButton_, &BevelButton::clicked, this, [this] {
    Settings& settings = context_.settings;
    // Tarot captions changed by an edit are written before closing. The flag is cleared so that
    // closeEvent, reached through close(), does not write them again; rune captions are left to
    // closeEvent.
    if (settings.TarotCaptionsIncomplete == 1) {
      for (int n = 1; n <= kTarotListButtons; ++n) settings.TarotListCaptions[n] = tarotButton(n)->text();
      context_.messages.tell(WriteSettings(context_.dataFiles(), settings));
      settings.TarotCaptionsIncomplete = 0;
    }
    close();
  });
}

void CardSettingsWindow::setTabOrderByColumns() {
  // The card lists read row by row; below them the text column and the picture column each read
  // top to bottom, as a user works down one of them.
  std::vector<QWidget*> chain = InReadingOrder({tarotButtons_.begin(), tarotButtons_.end()}, this);
  const std::vector<QWidget*> runes = InReadingOrder({runeButtons_.begin(), runeButtons_.end()}, this);
  chain.insert(chain.end(), runes.begin(), runes.end());
  chain.insert(chain.end(), textTabs_.begin(), textTabs_.end());
  chain.push_back(text_);
  chain.insert(chain.end(), textCommands_.begin(), textCommands_.end());
  chain.insert(chain.end(), imageTabs_.begin(), imageTabs_.end());
  chain.insert(chain.end(), rotationCommands_.begin(), rotationCommands_.end());
  chain.insert(chain.end(), imageCommands_.begin(), imageCommands_.end());
  chain.push_back(kindToggle_);
  chain.push_back(closeButton_);
  SetTabChain(chain);
}

void CardSettingsWindow::applyFonts() {
  const Settings& settings = context_.settings;
  // findChildren searches recursively, so the buttons and labels on the rune panel also get font
  // slot 0. The caption editors are not touched here; beginCaptionEdit copies a button's font
  // instead.
  for (QWidget* child : findChildren<QWidget*>()) {
    if (qobject_cast<BevelButton*>(child) != nullptr || qobject_cast<QLabel*>(child) != nullptr) {
      ApplySettingFont(settings, 0, child);
    }
  }
  // The text area alone takes font slot 15.
  ApplySettingFont(settings, 15, text_);
}

void CardSettingsWindow::open() {
  // Every opening starts on the tarot list with its back selected and on the first text and image
  // tabs.
  editorKind_ = 0;
  selectedCard_ = kTarotBack;
  selectedText_ = 0;
  selectedImage_ = 0;
  // A rotation still running from an earlier opening is stopped before the picture is reloaded.
  rotation_.cancel();
  runePanel_->hide();
  kindToggle_->setText(tr("ルーン"));
  pictureEdited_ = false;
  for (BevelButton* b : textCommands_) b->showPressed(false);
  for (BevelButton* b : imageCommands_) b->showPressed(false);
  for (BevelButton* b : rotationCommands_) b->showPressed(false);
  kindToggle_->showPressed(false);
  closeButton_->showPressed(false);
  showCardText();
  drawSelection();
  show();
  showCardPicture();
}

// Only the list matching editorKind_ can show a sunken button, because selectedCard_ numbers the
// current kind's list. One text tab and one image tab are always sunken.
void CardSettingsWindow::drawSelection() {
  for (int n = 1; n <= kTarotListButtons; ++n) {
    const bool selected = editorKind_ == 0 && n == selectedCard_;
    tarotButton(n)->drawFrame(selected ? FrameState::Sunken : FrameState::Raised);
  }
  for (int n = 1; n <= kRuneListButtons; ++n) {
    const bool selected = editorKind_ == 1 && n == selectedCard_;
    runeButton(n)->drawFrame(selected ? FrameState::Sunken : FrameState::Raised);
  }
  for (int k = 0; k < 4; ++k) {
    textTabs_[k]->drawFrame(k == selectedText_ ? FrameState::Sunken : FrameState::Raised);
    imageTabs_[k]->drawFrame(k == selectedImage_ ? FrameState::Sunken : FrameState::Raised);
  }
}

QString CardSettingsWindow::textAreaContents() const {
  // A cut text is shown read-only, so the uncut original kept in uncutText_ is returned. A
  // modified area, or one that was never cut, gives its own text with CR LF line breaks.
  if (uncutText_ && !text_->document()->isModified()) return *uncutText_;
  return FromTextArea(text_->toPlainText());
}

void CardSettingsWindow::setTextArea(const QString& text) {
  const bool cut = SetCentredText(text_, text);
  // A cut text is kept whole and the area made read-only, so copying or saving uses the full text
  // rather than the shortened one shown.
  uncutText_ = cut ? std::optional<QString>(text) : std::nullopt;
  text_->setReadOnly(cut);
}

// Paste and clear skip cutting and centring, and mark the area modified so that offerToSave asks
// about them and saveText writes them.
void CardSettingsWindow::replaceTextArea(const QString& text) {
  uncutText_.reset();
  text_->setReadOnly(false);
  text_->setPlainText(ForTextArea(text));
  text_->document()->setModified(true);
}

void CardSettingsWindow::showCardText() {
  QString text;
  // Text tab k maps to CardTextKind k + 1; for example, tab 0 reads kind 1.
  const auto kind = static_cast<CardTextKind>(selectedText_ + 1);
  // A back or any number outside the current kind's card range shows an empty text.
  if (editorKind_ == 0 && selectedCard_ >= 1 && selectedCard_ <= kTarotCards) {
    text = TextOfKind(context_.cards.Tarot[selectedCard_], kind);
  } else if (editorKind_ == 1 && selectedCard_ >= 1 && selectedCard_ <= kRuneCards) {
    text = TextOfKind(context_.cards.Rune[selectedCard_], kind);
  }
  setTextArea(text);
}

void CardSettingsWindow::showCardPicture() {
  // Image tab k picks orientation letter k and, for tarot, the image-set folder k.
  const QChar letter = QLatin1Char(kOrientationLetters[size_t(selectedImage_)]);
  QString stem;
  if (editorKind_ == 0) {
    // A folder stored in the state overrides the current image set's built-in folder for this
    // orientation.
    QString folder = context_.state.ImageSetFolders[size_t(selectedImage_)];
    if (folder.isEmpty()) folder = ImageSetFolderNames(context_.state.ImageSetIndex)[size_t(selectedImage_)];
    stem = TarotPictureStem(folder, letter, selectedCard_);
  } else {
    stem = RunePictureStem(letter, selectedCard_);
  }
  bool loaded = false;
  // The picture shown so far is passed in. When nothing loads, loaded stays false and shown_ keeps
  // the previous picture, though the size labels are still rewritten from it.
  const QPixmap picture =
      LoadPictureInOrder(context_.pictures, context_.appDir, stem, QPixmap::fromImage(shown_), &loaded);
  if (loaded) setShownPicture(picture.toImage());
  showPictureSize();
}

// The label is sized to the picture and centred in the frame, and a null picture hides it.
void CardSettingsWindow::setShownPicture(const QImage& picture) {
  shown_ = picture;
  picture_->setPixmap(QPixmap::fromImage(shown_));
  picture_->resize(shown_.size());
  centrePicture();
  picture_->setVisible(!shown_.isNull());
}

void CardSettingsWindow::centrePicture() {
  const QSize size = picture_->size();
  const auto half = [](int frame, int picture) {
    // Half the size difference, rounded to nearest; a picture larger than the frame gets a
    // negative offset and overhangs both sides alike. For example, frame 205 and picture 100 give
    // 52.5, which nearbyint's default mode rounds to 52.
    return static_cast<int>(std::nearbyint(frame / 2.0 - picture / 2.0));
  };
  picture_->move(half(pictureFrame_->width(), size.width()), half(pictureFrame_->height(), size.height()));
}

void CardSettingsWindow::showPictureSize() {
  sizeLabels_[0]->setText(QString::number(shown_.width()));
  sizeLabels_[1]->setText(QString::number(shown_.height()));
}

void CardSettingsWindow::selectTarot(int n) {
  // Ignored while rotating, while the rune list is active, or when the user chose to save and
  // saving failed.
  if (rotationBusy() || editorKind_ != 0 || !offerToSave(true, true)) return;
  // A row header, 80-84, keeps the current card but still reloads its text and picture, which
  // replaces any change the user declined to save.
  if (n >= 1 && n <= kTarotBack) selectedCard_ = n;
  showCardText();
  showCardPicture();
  drawSelection();
}

void CardSettingsWindow::selectRune(int n) {
  // The number is checked before offerToSave, so an out-of-range rune number asks nothing.
  if (rotationBusy() || editorKind_ != 1 || n < 1 || n > kRuneBack || !offerToSave(true, true)) return;
  selectedCard_ = n;
  showCardText();
  showCardPicture();
  drawSelection();
}

void CardSettingsWindow::selectTextTab(int k) {
  // Only the text is offered for saving, and a running rotation is not checked, because only the
  // text is reloaded here.
  if (!offerToSave(true, false)) return;
  selectedText_ = k;
  showCardText();
  drawSelection();
}

void CardSettingsWindow::selectImageTab(int k) {
  // Only the picture is offered for saving; an unsaved text stays in the area, since the text is
  // not reloaded.
  if (rotationBusy() || !offerToSave(false, true)) return;
  selectedImage_ = k;
  showCardPicture();
  drawSelection();
}

void CardSettingsWindow::toggleKind() {
  // While a rotation runs, only the text is offered for saving.
  if (!offerToSave(true, !rotationBusy())) return;
  // Both caption editors close without keeping their text, since the lists they cover are about to
  // be hidden or shown.
  cancelCaptionEdit(false);
  cancelCaptionEdit(true);
  if (editorKind_ == 0) {
    runePanel_->show();
    runePanel_->raise();
    kindToggle_->setText(tr("タロット"));
    editorKind_ = 1;
    // Each kind starts on its back.
    selectedCard_ = kRuneBack;
  } else {
    runePanel_->hide();
    kindToggle_->setText(tr("ルーン"));
    editorKind_ = 0;
    selectedCard_ = kTarotBack;
  }
  showCardPicture();
  drawSelection();
  // The area is emptied rather than reloaded, because a back has no text.
  setTextArea(QString());
}

void CardSettingsWindow::runTextCommand(int k) {
  // k is the index of the command button from buildCommands; any other value does nothing.
  switch (k) {
    case PasteText: replaceTextArea(ClipboardText()); break;
    // When the shown text was cut, copying takes the uncut text.
    case CopyText: SetClipboardText(textAreaContents()); break;
    case ClearText: replaceTextArea(QString()); break;
    case SaveText: saveText(); break;
    default: break;
  }
}

bool CardSettingsWindow::saveText() {
  const auto kind = static_cast<CardTextKind>(selectedText_ + 1);
  const DataFileContext files = context_.dataFiles();
  bool written = false;
  if (editorKind_ == 0 && selectedCard_ >= 1 && selectedCard_ <= kTarotCards) {
    // The card's text is set in memory and the whole kind is written, then read back, so that the
    // cards in memory hold what the file now gives.
    TextOfKind(context_.cards.Tarot[selectedCard_], kind) = textAreaContents();
    // Only the write decides the result; the read-back is reported but not returned.
    written = context_.messages.tell(WriteTarotMeanings(files, kind, context_.cards.Tarot));
    context_.messages.tell(ReadTarotMeanings(files, kind, context_.cards.Tarot));
  } else if (editorKind_ == 1 && selectedCard_ >= 1 && selectedCard_ <= kRuneCards) {
    TextOfKind(context_.cards.Rune[selectedCard_], kind) = textAreaContents();
    written = context_.messages.tell(WriteRuneMeanings(files, kind, context_.cards.Rune));
    context_.messages.tell(ReadRuneMeanings(files, kind, context_.cards.Rune));
  } else {
    return true;  // a back has no text to keep
  }
  // After a failed write the area stays modified, so the user is asked about it again later.
  if (written) text_->document()->setModified(false);
  return written;
}

bool CardSettingsWindow::offerToSave(bool text, bool picture) {
  // Backs and row headers lie beyond the card count, so a text change on them is never offered.
  const bool faceCard = editorKind_ == 0 ? selectedCard_ <= kTarotCards : selectedCard_ <= kRuneCards;
  if (text && faceCard && text_->document()->isModified()) {
    // Declining skips saving, yet the flag below is still cleared, so the caller goes on and its
    // reload drops the change. false comes back only when the user chose to save and saving
    // failed.
    if (context_.messages.confirm(tr("意味の変更が保存されていません。保存しますか？"), true)) {
      if (!saveText()) return false;
    }
    text_->document()->setModified(false);
  }
  if (picture && pictureEdited_) {
    if (context_.messages.confirm(tr("画像の変更が保存されていません。保存しますか？"), true)) {
      if (!savePicture()) return false;
    }
    pictureEdited_ = false;
  }
  return true;
}

void CardSettingsWindow::runImageCommand(int k) {
  // Image commands are refused while a rotation runs, so finishRotation does not overwrite a paste
  // or a clear.
  if (rotationBusy()) return;
  switch (k) {
    case PasteImage: {
      // A clipboard without a picture leaves the shown one.
      const QImage pasted = ClipboardImage();
      if (!pasted.isNull()) {
        setShownPicture(pasted);
        pictureEdited_ = true;
      }
      break;
    }
    // Copy takes the picture as shown, including an unsaved paste or rotation.
    case CopyImage: SetClipboardImage(shown_); break;
    case ClearImage:
      shown_ = QImage();
      picture_->clear();
      picture_->hide();
      // Clearing changes no file, so there is nothing left to offer for saving.
      pictureEdited_ = false;
      break;
    case SaveImage: savePicture(); break;
    default: break;
  }
}

bool CardSettingsWindow::savePicture() {
  // Saved into the first image set's folders whichever set is shown, as the picture tool draws them.
  const QChar letter = QLatin1Char(kOrientationLetters[size_t(selectedImage_)]);
  const QString stem = editorKind_ == 0
                           ? TarotPictureStem(ImageSetFolderNames(0)[size_t(selectedImage_)], letter, selectedCard_)
                           : RunePictureStem(letter, selectedCard_);
  // The stem is a folder path followed by a file name. For example, stem "A/B/C" gives folder
  // "A/B" and file "C.BMP".
  const QString folder = stem.section(QLatin1Char('/'), 0, -2);
  const QString file = stem.section(QLatin1Char('/'), -1) + QStringLiteral(".BMP");
  // An empty picture is refused with a message, and nothing is written.
  if (shown_.isNull()) {
    context_.messages.inform(tr("保存する画像がありません。"));
    return false;
  }
  // An existing file of another letter case is replaced, not doubled.
  QString path = context_.appDir.path(folder + QLatin1Char('/') + file);
  // With no file at the resolved full path, the new file goes into the resolved folder under the
  // upper-case .BMP name.
  if (!QFileInfo::exists(path)) path = context_.appDir.path(folder) + QLatin1Char('/') + file;
  const int error = SaveBitmapFile(path, shown_);
  // A non-zero result is an error code, which the message shows.
  if (error != 0) {
    context_.messages.inform(tr("画像ファイル ") + folder + QLatin1Char('/') + file +
                             tr(" を保存できませんでした。\r\nERROR CODE = ") + QString::number(error));
    return false;
  }
  pictureEdited_ = false;
  return true;
}

void CardSettingsWindow::rotate(Rotation rotation) {
  // A second rotation is refused while one runs.
  if (rotationBusy()) return;
  // The label is hidden, resized to the turned size and centred before any row arrives, so the
  // growing rows appear where the finished picture will be.
  picture_->hide();
  ShowBusyPointer();
  const QSize size = rotation == Rotation::Half ? shown_.size() : shown_.size().transposed();
  picture_->resize(size);
  centrePicture();
  // The rotation draws into a picture covered first in the window-text colour.
  rotation_.start(shown_, rotation, picture_->palette().color(QPalette::WindowText));
  // An empty picture has already finished inside start(), so the label is shown only for a
  // rotation still in progress.
  if (rotation_.running()) {
    picture_->setPixmap(QPixmap::fromImage(rotation_.target()));
    picture_->show();
  }
}

void CardSettingsWindow::finishRotation(const QImage& target) {
  // An empty target, from an empty source, leaves shown_ as it was and restores the label's size
  // and place, which undoes the resize made in rotate().
  if (!target.isNull() && !target.size().isEmpty()) {
    setShownPicture(target);
    pictureEdited_ = true;
  } else {
    setShownPicture(shown_);
  }
  ShowNormalPointer();
  showPictureSize();
  emit rotationFinished();
}

void CardSettingsWindow::beginCaptionEdit(bool rune, int n) {
  // The editor takes the button's geometry, font, caption and the focus. The index stored here is
  // what commit and the left-press check use; an edit already open on another button is not
  // committed by this.
  BevelButton* button = rune ? runeButton(n) : tarotButton(n);
  QLineEdit* editor = rune ? runeEditor_ : tarotEditor_;
  (rune ? runeEditIndex_ : tarotEditIndex_) = n;
  editor->setGeometry(button->geometry());
  editor->setFont(button->font());
  editor->setText(button->text());
  editor->show();
  editor->raise();
  editor->setFocus();
}

void CardSettingsWindow::commitCaptionEdit(bool rune) {
  const int n = rune ? runeEditIndex_ : tarotEditIndex_;
  // Index 0 means no edit is open, since list numbers start at 1.
  if (n == 0) return;
  BevelButton* button = rune ? runeButton(n) : tarotButton(n);
  QLineEdit* editor = rune ? runeEditor_ : tarotEditor_;
  // An unchanged caption sets no flag, so closing writes nothing for it.
  if (editor->text() != button->text()) {
    button->setText(editor->text());
    (rune ? context_.settings.RuneCaptionsIncomplete : context_.settings.TarotCaptionsIncomplete) = 1;
  }
  cancelCaptionEdit(rune);
}

void CardSettingsWindow::cancelCaptionEdit(bool rune) {
  int& index = rune ? runeEditIndex_ : tarotEditIndex_;
  // A second cancel finds index 0 and does nothing.
  if (index == 0) return;
  index = 0;
  (rune ? runeEditor_ : tarotEditor_)->hide();
}

void CardSettingsWindow::mousePressEvent(QMouseEvent* event) {
  // A press on the window itself drops only the tarot caption edit.
  cancelCaptionEdit(false);
  SubWindow::mousePressEvent(event);
}

void CardSettingsWindow::closeEvent(QCloseEvent* event) {
  // Closing is refused when the user chose to save and saving failed.
  if (!offerToSave(true, !rotationBusy())) {
    event->ignore();
    return;
  }
  Settings& settings = context_.settings;
  const bool tarot = settings.TarotCaptionsIncomplete == 1;
  const bool rune = settings.RuneCaptionsIncomplete == 1;
  if (tarot) {
    for (int n = 1; n <= kTarotListButtons; ++n) settings.TarotListCaptions[n] = tarotButton(n)->text();
  }
  if (rune) {
    // Rune captions stop at kRuneListCaptions, matching what buildLists read from the settings.
    for (int n = 1; n <= kRuneListCaptions; ++n) settings.RuneListCaptions[n] = runeButton(n)->text();
  }
  // Changed captions of both lists go out in one write of the settings, and then both flags are
  // cleared.
  if (tarot || rune) {
    context_.messages.tell(WriteSettings(context_.dataFiles(), settings));
    settings.TarotCaptionsIncomplete = 0;
    settings.RuneCaptionsIncomplete = 0;
  }
  // After cancel, finishRotation never runs, so the normal pointer it would restore is restored
  // here.
  rotation_.cancel();
  ShowNormalPointer();
  SubWindow::closeEvent(event);
}

}  // namespace quillory
