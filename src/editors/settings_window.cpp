/*
 * Builds the settings window from three pages stacked at one place and a row of five buttons under
 * a separator, and shows one page at a time. open loads every page from the settings before
 * showing the spread page. save runs storeSettings, which takes every page's working copies into
 * the settings and applies the fonts; save then writes the settings and preferences and applies
 * the colours. The spread page's file operations reach the same store, write and colour steps
 * through its storeAndWrite hook, so they also store the other pages' working choices.
 */
#include "editors/settings_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "datafiles/preferences_file.h"
#include "display/bevel_button.h"
#include "display/colour_settings.h"
#include "display/image_sets.h"
#include "display/table_scene.h"
#include "editors/settings_parameters_page.h"
#include "editors/settings_screen_page.h"
#include "editors/settings_spread_page.h"
#include "engine/spread_strip.h"
#include "platform/message_boxes.h"
#include "platform/pointer.h"
#include "platform/screen_units.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// In twips: the buttons lie below the separator at 6600, and the pages fill the 6570 twips above
// it.
constexpr int kBottomButtonTop = 6780;
constexpr int kBottomButtonWidth = 1305;
constexpr int kBottomButtonHeight = 225;
constexpr int kSeparatorTop = 6600;
constexpr int kPageHeight = 6570;
// Indexed by the Button enum, as kButtonCaptions is: Save at 7680, Close at 9090, then the three
// page buttons further left.
const int kButtonLefts[] = {7680, 9090, 6270, 4860, 3450};
const char* const kButtonCaptions[] = {QT_TRANSLATE_NOOP("quillory::SettingsWindow", "保存"),
                                       QT_TRANSLATE_NOOP("quillory::SettingsWindow", "閉じる"),
                                       QT_TRANSLATE_NOOP("quillory::SettingsWindow", "画面設定"),
                                       QT_TRANSLATE_NOOP("quillory::SettingsWindow", "ﾊﾟﾗﾒｰﾀ設定"),
                                       QT_TRANSLATE_NOOP("quillory::SettingsWindow", "ｽﾌﾟﾚｯﾄﾞ登録")};
const QColor kWindowBack(0x40, 0x40, 0x40);
// The window's own labels: orange text on the window's grey.
const QColor kLabelText(0xFF, 0x80, 0x00);

}  // namespace

SettingsWindow::SettingsWindow(AppContext& context, TableScene& table, SpreadStrip& strip, QWidget* parent)
    : SubWindow(parent), context_(context), table_(table), strip_(strip) {
  setObjectName(QStringLiteral("SET_P"));
  setWindowTitle(tr("基本設定"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  const AppState& state = context_.state;
  // A stored size counts only when it is positive; zero or less takes the default of 10650 by 7485
  // twips.
  setOuterSizeTwips(state.SubWindowWidth > 0 ? state.SubWindowWidth : 10650,
                    state.SubWindowHeight > 0 ? state.SubWindowHeight : 7485);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kWindowBack);
  palette.setColor(QPalette::WindowText, kLabelText);
  palette.setColor(QPalette::ButtonText, kLabelText);
  setPalette(palette);
  setAutoFillBackground(true);

  spread_ = new SettingsSpreadPage(context_, table_, this);
  parameters_ = new SettingsParametersPage(this);
  screen_ = new SettingsScreenPage(state, context_.messages, this);
  // All three pages share one rectangle, as wide as the window is at this point; showPage makes
  // one of them visible.
  for (QWidget* page : std::initializer_list<QWidget*>{spread_, parameters_, screen_}) {
    page->setGeometry(0, 0, width(), TwipsToPixels(kPageHeight));
  }
  // A file operation on the spread page stores every page, not only that one, before the settings
  // are written.
  spread_->storeAndWrite = [this] {
    storeSettings();
    context_.messages.tell(WriteSettings(context_.dataFiles(), context_.settings));
    applyColourSettings();
  };
  // The combo boxes drop their lists in the system's colours, not the window's orange.
  for (QComboBox* list : findChildren<QComboBox*>()) list->setPalette(QPalette());
  // The deck chooser's button is a system button like them; its caption is not one of the window's
  // orange labels, so its colours are set, not inherited.
  QPalette system = QApplication::palette();
  // Setting each role to its own colour marks the role as set in this palette, so the window's
  // orange does not reach the button.
  for (const auto role : {QPalette::ButtonText, QPalette::Button, QPalette::WindowText}) {
    system.setColor(role, system.color(role));
  }
  parameters_->chooseDeckButton()->setPalette(system);

  for (int b = 0; b < 5; ++b) {
    auto* button = new BevelButton(state, context_.messages, tr(kButtonCaptions[b]), this);
    button->setObjectName(QStringLiteral("Label4_%1").arg(b));
    button->setFrameHost(this, BevelButton::Host::Window);
    button->setAlwaysOpaque(true);
    PlaceTwips(button, kButtonLefts[b], kBottomButtonTop, kBottomButtonWidth, kBottomButtonHeight);
    buttons_[b] = button;
  }
  connect(buttons_[Save], &BevelButton::clicked, this, &SettingsWindow::save);
  // Close goes through close(), so closeEvent runs for it as well.
  connect(buttons_[Close], &BevelButton::clicked, this, &QWidget::close);
  connect(buttons_[ScreenPageButton], &BevelButton::clicked, this, [this] { showPage(Page::Screen); });
  connect(buttons_[ParametersPageButton], &BevelButton::clicked, this, [this] { showPage(Page::Parameters); });
  connect(buttons_[SpreadPageButton], &BevelButton::clicked, this, [this] { showPage(Page::Spread); });
  // The three pages lie on one another; Tab skips the hidden ones.
  SetReadingTabOrder(this);
  centreOnScreen();
}

void SettingsWindow::open() {
  // The pages are loaded before show, so the window first appears already filled.
  load();
  show();
  showPage(Page::Spread);
}

void SettingsWindow::load() {
  ShowBusyPointer();
  const Settings& settings = context_.settings;
  // A stored background or image set outside the lists is reported; the page leaves that choice
  // open and a save keeps the stored value.
  const bool inRange = parameters_->fill(settings);
  // Tempo and motion come from the program's preferences, and the language from its own stored
  // choice, not from the settings.
  parameters_->fillMotion(context_.motion.preferences());
  parameters_->fillLanguage(LoadUiLanguageChoice(context_.appDir));
  screen_->fill(settings);
  // The fonts come from the stored settings, entry 0, not from the screen page's working copies.
  applyFonts();
  drawFrames();
  spread_->fill(settings);
  spread_->drawFrames();
  ShowNormalPointer();
  // The error appears only after the normal pointer is back.
  if (!inRange) ShowInternalError(context_.messages, QStringLiteral("SET_P_LOAD"));
}

void SettingsWindow::drawFrames() {
  clearFrames();
  for (BevelButton* button : buttons_) button->drawFrame(FrameState::Raised);
  // A sunken strip 15 twips tall across the full width draws the separator above the buttons.
  DrawWindowFrame(context_.messages, this, QRect(0, kSeparatorTop, PixelsToTwips(width()), 15), FrameState::Sunken,
                  false);
  screen_->drawFrames();
  parameters_->clearFrames();
  // Every line edit and text edit among the parameters page's descendants gets a sunken frame,
  // however deeply it is nested.
  for (QWidget* boxed : parameters_->findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(boxed) != nullptr || qobject_cast<QTextEdit*>(boxed) != nullptr) {
      DrawDialogFrame(parameters_, boxed, FrameState::Sunken, false);
    }
  }
}

void SettingsWindow::showPage(Page page) {
  page_ = page;
  // Exactly one page is visible at a time, and focus goes to a field on that page.
  spread_->setVisible(page == Page::Spread);
  parameters_->setVisible(page == Page::Parameters);
  screen_->setVisible(page == Page::Screen);
  switch (page) {
    case Page::Spread: spread_->nameBox()->setFocus(); break;
    case Page::Parameters: parameters_->startMessageBox()->setFocus(); break;
    case Page::Screen: screen_->colourList()->setFocus(); break;
  }
}

void SettingsWindow::applyFonts() {
  const Settings& settings = context_.settings;
  for (QWidget* child : findChildren<QWidget*>()) {
    // The font sample keeps the font that the screen page sets on it.
    if (child == screen_->fontSample()) continue;
    if (qobject_cast<QLabel*>(child) != nullptr || qobject_cast<QAbstractButton*>(child) != nullptr ||
        qobject_cast<QLineEdit*>(child) != nullptr || qobject_cast<QTextEdit*>(child) != nullptr ||
        qobject_cast<QListWidget*>(child) != nullptr || qobject_cast<QComboBox*>(child) != nullptr) {
      // Entry 0 of the stored fonts reaches every label, button, text box, list and combo box,
      // including those on the pages.
      ApplySettingFont(settings, 0, child);
    }
  }
}

void SettingsWindow::refreshButtonLooks() {
  for (BevelButton* button : buttons_) button->showNormalLook();
  for (BevelButton* button : {screen_->upButton(), screen_->downButton(), screen_->surveyButton()}) {
    button->showNormalLook();
  }
  spread_->refreshLooks();
}

bool SettingsWindow::storeSettings() {
  ShowBusyPointer();
  Settings& settings = context_.settings;
  AppState& state = context_.state;
  spread_->store(settings);
  // The strip always shows the page its buttons start spreads from.
  strip_.showPage(state.ListPage);
  parameters_->store(settings);
  screen_->store(settings);
  // The fonts are applied only after all three pages are stored, since every font step reads the
  // settings.
  if (applyFontsToOtherWindows) applyFontsToOtherWindows();
  // Switched without the completeness check and without new backs: face-down cards keep theirs.
  SetImageSetFolders(state, settings.ImageSet);
  ApplyTableFonts(context_, table_);
  applyFonts();
  ShowNormalPointer();
  return true;
}

void SettingsWindow::applyColourSettings() {
  // The main window's hook covers every window; without it, only the table and this window's
  // button looks change.
  if (applyColours) {
    applyColours();
  } else {
    ApplyTableColours(context_, table_);
    refreshButtonLooks();
  }
}

void SettingsWindow::save() {
  if (!storeSettings()) return;
  // The write comes after the store, so the file holds every page's choices.
  context_.messages.tell(WriteSettings(context_.dataFiles(), context_.settings));
  savePreferences();
  applyColourSettings();
  // The copy lists are refilled last, from the names just stored.
  spread_->fillCopyLists();
}

void SettingsWindow::savePreferences() {
  Preferences preferences = context_.motion.preferences();
  parameters_->storeMotion(preferences);
  context_.motion.setPreferences(preferences);
  // The new preferences are already in use; a failed write only means they are not kept for the
  // next run.
  if (!SavePreferences(context_.appDir, preferences)) {
    context_.messages.inform(tr("設定ファイル [ %1 ] に書き込めませんでした。カードの速さは今回だけ使われます。")
                                 .arg(QDir::toNativeSeparators(PreferencesPath(context_.appDir))));
  }
  const UiLanguageChoice language = parameters_->chosenLanguage();
  // An unchanged language choice is not written again and brings no message.
  if (language == LoadUiLanguageChoice(context_.appDir)) return;
  if (!SaveUiLanguageChoice(context_.appDir, language)) {
    context_.messages.inform(tr("設定ファイル [ %1 ] に書き込めませんでした。表示言語は変わりません。")
                                 .arg(QDir::toNativeSeparators(PreferencesPath(context_.appDir))));
    return;
  }
  context_.messages.inform(tr("表示言語は次に起動したときから変わります。"));
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
  // Any busy pointer left by an operation is reset when the window closes.
  ShowNormalPointer();
  SubWindow::closeEvent(event);
}

}  // namespace quillory
