#pragma once

#include <QImage>

#include <array>
#include <optional>

#include "display/barred_window.h"

class QTextEdit;

namespace quillory {

class AppContext;
class BevelButton;
class PictureFrame;

// DOC_P, "スプレッド説明": the two description sections of the spread on the table under the tabs
// "１項" and "２項", with the template, the clipboard and saving into the spread's file.
class DescriptionWindow : public BarredWindow {
  Q_OBJECT

 public:
  enum Button { Close = 0, Save = 1, Template = 2, Copy = 3, Paste = 4 };

  // The tab bar shows the table's lower bar picture, the command bar its upper one.
  DescriptionWindow(AppContext& context, const QImage& tabBarPicture, const QImage& commandBarPicture,
                    QWidget* parent = nullptr);

  // Shows the window with the current spread's sections.
  void open();
  // Another spread was loaded: both sections take its texts, replacing any edits.
  void showSpreadDescriptions();
  // ApplyFonts for this window: both sections, the tabs and the buttons.
  void applyFonts();

  // Shows section 1 or 2.
  void showSection(int section);
  int shownSection() const { return shown_; }
  QTextEdit* sectionText(int section) const { return texts_.at(section - 1); }
  QString sectionContents(int section) const;
  BevelButton* tab(int k) const { return tabs_.at(k); }
  BevelButton* button(Button b) const { return buttons_.at(b); }

  // The commands of the buttons.
  void fillTemplate();
  void copySection();
  void pasteIntoSection();
  // Stores both sections into the current spread's file; true when written.
  bool saveSections();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setSectionText(int section, const QString& text);
  void layOutTexts();
  bool edited() const;

  AppContext& context_;
  std::array<QTextEdit*, 2> texts_{};
  // The whole text of a section too long to show: its area holds it cut and read only, and a
  // save keeps the whole text while the area is untouched.
  std::array<std::optional<QString>, 2> uncutTexts_{};
  std::array<BevelButton*, 2> tabs_{};
  std::array<BevelButton*, 5> buttons_{};
  int shown_ = 1;
};

}  // namespace quillory
