#pragma once

#include <array>
#include <functional>

#include "display/sub_window.h"

namespace quillory {

class AppContext;
class BevelButton;
class SettingsParametersPage;
class SettingsScreenPage;
class SettingsSpreadPage;
class SpreadStrip;
class TableScene;

// SET_P, "基本設定": the spread file page, the basic parameters and the screen colours and fonts,
// one page at a time above a row of five buttons. The pages work on copies; "保存" stores them
// into the settings, writes TAROT.DAT and gives every open window the new look.
class SettingsWindow : public SubWindow {
  Q_OBJECT

 public:
  enum Button { Save = 0, Close = 1, ScreenPageButton = 2, ParametersPageButton = 3, SpreadPageButton = 4 };
  enum class Page { Spread, Parameters, Screen };

  SettingsWindow(AppContext& context, TableScene& table, SpreadStrip& strip, QWidget* parent = nullptr);

  // SET_P_LOAD: the pages from the settings, the spread file page shown.
  void open();
  // EDIT_SET_MW: every page into the settings and the fonts applied; false (after the internal-
  // error message) when a step fails.
  bool storeSettings();
  // "保存".
  void save();
  // ApplyFonts for this window: every label, check box, text box and list takes entry 0.
  void applyFonts();
  // The bottom buttons and the page buttons take the button colours held in the state again.
  void refreshButtonLooks();
  void showPage(Page page);
  Page shownPage() const { return page_; }

  // The other open windows take their fonts (EDIT_SET_MW); set by the main window.
  std::function<void()> applyFontsToOtherWindows;
  // The colour settings on the table and every window; ApplyTableColours when unset.
  std::function<void()> applyColours;

  BevelButton* button(Button b) const { return buttons_.at(b); }
  SettingsParametersPage* parametersPage() const { return parameters_; }
  SettingsScreenPage* screenPage() const { return screen_; }
  SettingsSpreadPage* spreadPage() const { return spread_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void load();
  void drawFrames();
  void applyColourSettings();
  // The tempo and motion choices into the program's own settings file; a failed write is told.
  void savePreferences();

  AppContext& context_;
  TableScene& table_;
  SpreadStrip& strip_;
  std::array<BevelButton*, 5> buttons_{};
  SettingsParametersPage* parameters_ = nullptr;
  SettingsScreenPage* screen_ = nullptr;
  SettingsSpreadPage* spread_ = nullptr;
  Page page_ = Page::Spread;
};

}  // namespace quillory
