#pragma once

#include <optional>

#include <QImage>

#include <array>

#include "display/sub_window.h"
#include "editors/card_grid.h"
#include "editors/card_rotation.h"

class QLabel;
class QLineEdit;
class QTextEdit;

namespace quillory {

class AppContext;
class BevelButton;

// CARD_P, "カード設定": names, meanings and the four pictures of every tarot and rune card and of
// the backs, and the captions of the window's own card lists.
class CardSettingsWindow : public SubWindow {
  Q_OBJECT

 public:
  enum TextCommand { PasteText = 0, CopyText = 1, ClearText = 2, SaveText = 3 };
  enum ImageCommand { PasteImage = 0, CopyImage = 1, ClearImage = 2, SaveImage = 3 };

  explicit CardSettingsWindow(AppContext& context, QWidget* parent = nullptr);

  // Shows the window in tarot mode with the back selected.
  void open();
  // ApplyFonts for this window: its buttons and labels, and the meaning text.
  void applyFonts();

  int editorKind() const { return editorKind_; }
  int selectedCard() const { return selectedCard_; }
  int selectedText() const { return selectedText_; }
  int selectedImage() const { return selectedImage_; }
  bool rotationBusy() const { return rotation_.running(); }

  BevelButton* tarotButton(int n) const { return tarotButtons_.at(n - 1); }
  BevelButton* runeButton(int n) const { return runeButtons_.at(n - 1); }
  BevelButton* textTab(int k) const { return textTabs_.at(k); }
  BevelButton* imageTab(int k) const { return imageTabs_.at(k); }
  BevelButton* textCommand(TextCommand k) const { return textCommands_.at(k); }
  BevelButton* imageCommand(ImageCommand k) const { return imageCommands_.at(k); }
  BevelButton* rotationCommand(Rotation r) const { return rotationCommands_.at(static_cast<int>(r)); }
  BevelButton* kindToggle() const { return kindToggle_; }
  BevelButton* closeButton() const { return closeButton_; }
  QWidget* runePanel() const { return runePanel_; }
  QWidget* pictureFrame() const { return pictureFrame_; }
  QLabel* shownPictureBox() const { return picture_; }
  QImage shownPicture() const { return shown_; }
  QLabel* sizeValue(int k) const { return sizeLabels_.at(k); }
  QTextEdit* textArea() const { return text_; }
  QString textAreaContents() const;
  QLineEdit* tarotCaptionEditor() const { return tarotEditor_; }
  QLineEdit* runeCaptionEditor() const { return runeEditor_; }

 signals:
  void rotationFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void buildLists();
  void buildCommands();
  void setTabOrderByColumns();
  BevelButton* addButton(QWidget* parent, FramedWindow* host, const QString& caption, QRect twips, bool automatic);

  void selectTarot(int n);
  void selectRune(int n);
  void selectTextTab(int k);
  void selectImageTab(int k);
  void toggleKind();
  void runTextCommand(int k);
  void runImageCommand(int k);
  void rotate(Rotation rotation);
  void finishRotation(const QImage& target);

  // The card's text of the selected kind into the text area (empty for a back).
  void showCardText();
  // Shows a stored text (cut and read only when too long); replaces it with the user's own.
  void setTextArea(const QString& text);
  void replaceTextArea(const QString& text);
  void showCardPicture();
  void setShownPicture(const QImage& picture);
  void centrePicture();
  void showPictureSize();
  // The selection bevels: the selected tabs and list buttons sunken, the others raised.
  void drawSelection();

  void beginCaptionEdit(bool rune, int n);
  void commitCaptionEdit(bool rune);
  void cancelCaptionEdit(bool rune);
  // Before the text area or the shown picture is replaced, edits not yet saved are offered for
  // saving; false when the user wanted one saved and it could not be.
  bool offerToSave(bool text, bool picture);
  bool saveText();
  bool savePicture();

  AppContext& context_;
  int editorKind_ = 0;
  int selectedCard_ = kTarotBack;
  int selectedText_ = 0;
  int selectedImage_ = 0;
  int tarotEditIndex_ = 0;
  int runeEditIndex_ = 0;
  bool pictureEdited_ = false;

  std::array<BevelButton*, kTarotListButtons> tarotButtons_{};
  std::array<BevelButton*, kRuneListButtons> runeButtons_{};
  std::array<BevelButton*, 4> textTabs_{};
  std::array<BevelButton*, 4> textCommands_{};
  std::array<BevelButton*, 4> imageTabs_{};
  std::array<BevelButton*, 3> rotationCommands_{};
  std::array<BevelButton*, 4> imageCommands_{};
  std::array<QLabel*, 4> sizeLabels_{};
  BevelButton* kindToggle_ = nullptr;
  BevelButton* closeButton_ = nullptr;
  PictureFrame* runePanel_ = nullptr;
  QWidget* pictureFrame_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* prompt_ = nullptr;
  QTextEdit* text_ = nullptr;
  // The whole text of a meaning too long to show: the area holds it cut and read only, and a save
  // while it is so keeps the whole text.
  std::optional<QString> uncutText_;
  QLineEdit* tarotEditor_ = nullptr;
  QLineEdit* runeEditor_ = nullptr;
  QImage shown_;
  PictureRotation rotation_;
};

}  // namespace quillory
