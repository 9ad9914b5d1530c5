#pragma once

#include <array>

#include "display/sub_window.h"

class QLabel;
class QLineEdit;

namespace quillory {

class AppContext;
class BevelButton;
class SpreadStrip;
class TableScene;

// The spread selection window, "スプレッド一覧選択" (MENU_P): the 250 slots in five pages of fifty.
// Pressing an entry fills the table's strip with its page, releasing starts the spread and closes
// the window; the right button renames the slot in place.
//
// The strip always shows the page in ListPage: a page button refills it at once and "閉じる"
// refills it with the page the window opened with. So whichever way the window closes, strip
// button i, StartSpread(i) and a rename of button i all mean slot 50·ListPage + i.
class SpreadListWindow : public SubWindow {
  Q_OBJECT

 public:
  SpreadListWindow(AppContext& context, TableScene& table, SpreadStrip& strip, QWidget* parent = nullptr);

  // OpenSpreadList: shows the window on ListPage and sets SpreadListOpen.
  void open();
  // Page p (0-4): entries and numbers for slots 50·p + 1 to 50·p + 50.
  void showPage(int page);
  // ApplyFonts for this window: the fifty entries take the strip's font, the rest entry 0.
  void applyFonts();

  BevelButton* pageButton(int p) const { return pageButtons_.at(p); }
  BevelButton* closeButton() const { return closeButton_; }
  BevelButton* entry(int i) const { return entries_.at(i - 1); }
  QLabel* numberLabel(int i) const { return numbers_.at(i - 1); }
  QLineEdit* renameEditor() const { return editor_; }
  int pageAtOpen() const { return pageAtOpen_; }

  void beginRename(int i);
  void cancelRename();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void pressEntry(int i, Qt::MouseButton button);
  void releaseEntry(int i, Qt::MouseButton button);
  void commitRename();
  // The strip's captions for ListPage, the running spread's button in the selected look.
  void refillStrip();

  AppContext& context_;
  TableScene& table_;
  SpreadStrip& strip_;
  PictureFrame* topBar_ = nullptr;
  PictureFrame* bottomBar_ = nullptr;
  std::array<BevelButton*, 5> pageButtons_{};
  BevelButton* closeButton_ = nullptr;
  std::array<BevelButton*, 50> entries_{};
  std::array<QLabel*, 50> numbers_{};
  QLineEdit* editor_ = nullptr;
  int renaming_ = 0;
  int pageAtOpen_ = 0;
};

}  // namespace quillory
