/*
 * Holds the card table, a scene shown in a frameless view, and wires the strip, menu bar, step
 * runner, deck handlers, drag and journal recorder to that one table and context. Menu commands,
 * keyboard shortcuts and table signals open the sub-windows; each is kept in a member, so a second
 * request brings the same window forward instead of making another. load() must run once after
 * construction: it restores the geometry, dresses the table, shows the window and then defers the
 * journal and the card of the day. Every way of ending the program passes through saveOnce, which
 * saves at most once.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

#include "app/help_window.h"
#include "app/program_shortcuts.h"
#include "app/splash_window.h"
#include "datafiles/field_numbers.h"
#include "datafiles/preferences_file.h"
#include "deck/table_drag.h"
#include "deck/table_handlers.h"
#include "designer/designer_window.h"
#include "display/backgrounds.h"
#include "display/bar_buttons.h"
#include "display/bevel_button.h"
#include "display/colour_settings.h"
#include "display/colour_value.h"
#include "display/deck_selection.h"
#include "display/image_sets.h"
#include "display/program_look.h"
#include "display/spread_display.h"
#include "display/table_scene.h"
#include "display/window_manners.h"
#include "editors/card_settings_window.h"
#include "editors/deck_chooser_window.h"
#include "editors/description_window.h"
#include "editors/settings_parameters_page.h"
#include "editors/settings_spread_page.h"
#include "editors/settings_window.h"
#include "editors/spread_list_window.h"
#include "editors/version_window.h"
#include "engine/menu_bar.h"
#include "engine/spread_start.h"
#include "engine/spread_strip.h"
#include "engine/step_runner.h"
#include "journal/journal_store.h"
#include "journalview/journal_recorder.h"
#include "journalview/journal_window.h"
#include "journalview/statistics_window.h"
#include "platform/message_boxes.h"
#include "platform/pointer.h"
#include "platform/screen_units.h"
#include "platform/startup_probe.h"
#include "realdeck/card_of_day_window.h"
#include "realdeck/real_deck_window.h"
#include "results/meaning_panel.h"
#include "results/result_image.h"
#include "results/results_window.h"
#include "session/app_context.h"
#include "session/run_control.h"

namespace quillory {
namespace {

// Windows font name the table falls back to; it maps to the installed IPA gothic.
const QString kWindowFontName = QStringLiteral("ＭＳ Ｐゴシック");
// The size assumed when no screen is known, and the default window size before it is shrunk to fit
// the available area.
const QSize kDefaultTableSize(1280, 800);
// The strip and menu buttons that drawBarButtonsReleased redraws in their released look.
constexpr int kVisibleStripButtons = 5;
constexpr int kFramedMenuButtons = 10;

// Falls back to the primary screen; that can still be null, so each caller checks the result.
QScreen* ScreenOf(const QWidget* widget) {
  if (QScreen* screen = widget->screen()) return screen;
  return QGuiApplication::primaryScreen();
}

// Example: with no screen at all the width is taken as 1280.
int ScreenWidth(const QWidget* widget) {
  const QScreen* screen = ScreenOf(widget);
  return screen ? screen->geometry().width() : kDefaultTableSize.width();
}

// The table's contents, as against its bars and their captions: moving over them brings the spread
// list back.
bool IsTableContent(TableElement element) {
  // Every element not listed here, such as the bars and their captions, returns false.
  switch (element) {
    case TableElement::Table:
    case TableElement::MeaningCardBox:
    case TableElement::SignificatorBox:
    case TableElement::KeyCardBox:
    case TableElement::MeaningPanel:
    case TableElement::PositionLabel:
    case TableElement::NameLabel:
    case TableElement::Message:
    case TableElement::OperationLabel:
    case TableElement::SelectedNumber:
    case TableElement::TopBottomButton:
    case TableElement::RangeLabel:
    case TableElement::ReverseButton:
    case TableElement::SelectButton:
    case TableElement::CardBox:
    case TableElement::PileBox: return true;
    default: return false;
  }
}

}  // namespace

MainWindow::MainWindow(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("MAIN_P"));
  table_ = new TableScene(this);
  view_ = new QGraphicsView(table_, this);
  view_->setFrameShape(QFrame::NoFrame);
  // With no scroll bars and top-left alignment the scene is never scrolled, and its origin stays
  // at the viewport's top-left corner.
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  WatchFirstPaint(view_->viewport());
  view_->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
  // Pointer moves with no button held are delivered too.
  view_->setMouseTracking(true);
  // The table's buttons are reached with Tab; a screen reader hears the focused one's caption.
  view_->setAccessibleName(TableScene::spokenName(nullptr));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);

  // All six helpers share the context and the table and are children of this window, so Qt deletes
  // them with it; connectMenuCommands below needs them to exist already, since it sets their
  // callbacks.
  strip_ = new SpreadStrip(context_, *table_, this);
  menuBar_ = new MenuBar(context_, *table_, this);
  runner_ = new StepRunner(context_, *table_, this);
  deckHandlers_ = new DeckTableHandlers(context_, *table_, this);
  drag_ = new TableDrag(context_, *table_, this);
  journal_ = new JournalRecorder(context_, *table_, this);
  connectMenuCommands();
  // Lets the table ask for any running motion to finish at once; the destructor clears it again.
  table_->finishMotion = [this] { return context_.motion.finishNow(context_.pacing()); };

  // F1 opens the help from every window of the program, and so do the fourth row's keys their windows.
  shortcuts_ = new ProgramShortcuts(this);
  shortcuts_->add(QKeySequence(Qt::Key_F1), [this] { showHelp(); });
  // Each pair binds a key sequence to a member function; the lambda below captures that pointer
  // and calls it on this window.
  const std::pair<QKeySequence, void (MainWindow::*)()> fourthRowKeys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_J), &MainWindow::showJournal},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J), &MainWindow::showStatistics},
      {QKeySequence(Qt::CTRL | Qt::Key_R), &MainWindow::readWithRealDeck},
      {QKeySequence(Qt::CTRL | Qt::Key_D), &MainWindow::showCardOfTheDay},
      {QKeySequence(Qt::CTRL | Qt::Key_E), &MainWindow::showDesigner},
      {QKeySequence(Qt::CTRL | Qt::Key_K), &MainWindow::showDeckChooser}};
  for (const auto& [keys, show] : fourthRowKeys) shortcuts_->add(keys, [this, show] { (this->*show)(); });

  // However the program is asked to end (a session logging out included), what is to be kept is saved.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { saveOnce(ExitRoute::WindowClose); });
  // Both signals can fire during one shutdown; saveOnce makes the second call do nothing.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { saveOnce(ExitRoute::WindowClose); });
}

MainWindow::~MainWindow() {
  // Cleared first, so the table cannot call back into a window that is being destroyed.
  table_->finishMotion = nullptr;
  // A reading still waiting for a click ends now, while the table it works on still exists.
  StopAllRuns(context_.run, context_.pacing());
  // The pacing is closed down only after the runs it paces have been stopped.
  context_.pacing().closeDown();
}

void MainWindow::connectMenuCommands() {
  MenuCommands& commands = menuBar_->commands;
  commands.exitProgram = [this] { exitProgram(); };
  commands.showHelp = [this] { showHelp(); };
  commands.start = [this] { runner_->startCommand(); };
  commands.selectImageSet = [this](int deckSet) { SelectImageSet(context_, *table_, deckSet); };
  commands.showDescription = [this] { showDescription(); };
  // The step runner has its own hook for the description, separate from the menu command.
  runner_->windows.showDescription = [this] { showDescription(); };
  connect(&context_.events, &ReadingEvents::spreadLoaded, this, &MainWindow::refreshDescription);
  commands.showResults = [this] { showResults(); };
  runner_->windows.showResults = [this] {
    // A request from the runner opens the results only while a spread is current (CurrentSpread
    // not 0); the menu command opens them regardless.
    if (context_.state.CurrentSpread != 0) showResults();
  };
  connect(&context_.events, &ReadingEvents::resultTextComposed, this, [this] {
    // Newly composed text is pushed only to a results window that is open and visible.
    if (results_ && results_->isVisible()) results_->showComposedText();
  });
  connect(&context_.events, &ReadingEvents::resultPictureWanted, this, [this] { SaveResultImage(context_, *table_); });
  commands.showCardSettings = [this] { showCardSettings(); };
  commands.showVersion = [this] { showVersion(); };
  commands.showSettings = [this] { showSettings(); };
  commands.showJournal = [this] { showJournal(); };
  commands.showStatistics = [this] { showStatistics(); };
  commands.readWithRealDeck = [this] { readWithRealDeck(); };
  commands.showCardOfTheDay = [this] { showCardOfTheDay(); };
  commands.designSpread = [this] { showDesigner(); };
  // The settings window's names follow a rename on the strip or in the spread list.
  strip_->spreadRenamed = [this](int spread, const QString& name) {
    // A rename changes nothing here while no settings window exists.
    if (settings_) settings_->spreadPage()->followRename(spread, name);
  };
  strip_->openSpreadList = [this] { showSpreadList(); };
  strip_->closeSpreadList = [this] { closeSpreadList(); };
  // While the spread list is open, the mouse moving over the table's contents brings it forward.
  connect(table_, &TableScene::moved, this, [this](TableElement element, int, Qt::MouseButtons, QPointF) {
    // A maximised list is left as it is, and so is a move over the bars. A minimised list loses
    // only its minimised flag, so any other state bits it has are kept.
    if (!spreadList_ || spreadList_->isMaximized() || !IsTableContent(element)) return;
    if (spreadList_->isMinimized()) spreadList_->setWindowState(spreadList_->windowState() & ~Qt::WindowMinimized);
    spreadList_->raise();
  });
}

// A second request for an open window raises it, unless it is maximised, and returns. Otherwise
// make() builds the window, Escape is set to close it, and menu button menuButton is drawn
// selected while it is open and normal again once it closes; -1 means no button. For example,
// showVersion passes 9 and showSpreadList passes -1.
template <typename Window, typename Make>
void MainWindow::openSubWindow(QPointer<Window>& window, int menuButton, Make make) {
  if (window) {
    if (!window->isMaximized()) BringForward(window);
    return;
  }
  window = make();
  CloseOnEscape(window);
  TableLabel* entry = menuButton >= 0 ? table_->menuButton(menuButton) : nullptr;
  if (entry != nullptr) ShowButtonSelected(context_, *entry);
  Window* opened = window;
  QPointer<Window>* held = &window;
  // The handler captures the address of the member pointer; that member lives as long as this
  // window, and the connection's context is this window too.
  connect(opened, &SubWindow::closed, this, [this, opened, held, menuButton] {
    if (TableLabel* button = menuButton >= 0 ? table_->menuButton(menuButton) : nullptr) {
      ShowButtonNormal(context_, *button);
    }
    // Gone at once for the menu: a command right after the close opens a fresh window.
    if (*held == opened) *held = nullptr;
    // Deleted later rather than at once, because the window is still emitting the signal that led
    // here.
    opened->deleteLater();
  });
  opened->open();
}

// Gives the window the program's look and keeps its place under placeName in the data folder,
// bounded by the table area between the bars.
void MainWindow::dressWindow(QWidget* window, const QString& placeName) {
  ApplyProgramLook(window);
  KeepWindowPlace(window, {&context_.appDir, placeName, [this] { return tableArea(); }});
}

QRect MainWindow::tableArea() const {
  const QWidget* viewport = view_->viewport();
  const int bar = TableScene::kBarHeight;
  // The rectangle between the two bars. A viewport 800 high leaves 800 minus two bar heights, and
  // a height of at least 0 even when the viewport is shorter than both bars together.
  const QRect between(0, bar, viewport->width(), std::max(0, viewport->height() - 2 * bar));
  return {viewport->mapToGlobal(between.topLeft()), between.size()};
}

void MainWindow::showDescription() {
  // Menu button 3 stays lit while the description window is open.
  openSubWindow(description_, 3, [this] {
    return new DescriptionWindow(context_, table_->menuBar()->backPicture(), table_->strip()->backPicture(), this);
  });
}

void MainWindow::showResults() {
  openSubWindow(results_, 1, [this] {
    auto* window =
        new ResultsWindow(context_, *table_, table_->menuBar()->backPicture(), table_->strip()->backPicture(), this);
    // The journal is wired in only if a store is open when the window is made; a results window
    // made earlier gets no journal later on.
    if (journal_->store() != nullptr) {
      window->setJournal([this] { return journal_->store(); });
      connect(journal_, &JournalRecorder::journalChanged, window, &ResultsWindow::journalChanged);
    }
    return window;
  });
}

void MainWindow::showJournal() {
  // The journal window is made once and reused, without going through openSubWindow, so no menu
  // button is lit for it.
  if (!journalWindow_) {
    journalWindow_ = new JournalWindow(context_, *journal_, this);
    dressWindow(journalWindow_, QStringLiteral("journal"));
    connect(journalWindow_, &JournalWindow::statisticsWanted, this, &MainWindow::showStatistics);
  }
  journalWindow_->open();
}

void MainWindow::showStatistics() {
  JournalStore* store = journal_->store();
  // Statistics need an open journal store; without one the user is told so and nothing opens.
  if (store == nullptr) {
    context_.messages.inform(tr("ジャーナルが開いていないため、統計は表示できません。"));
    return;
  }
  if (!statistics_) {
    statistics_ = new StatisticsWindow(context_.settings, context_.cards, *store, this);
    // The flag turns this child widget into a window of its own.
    statistics_->setWindowFlag(Qt::Window);
    dressWindow(statistics_, QStringLiteral("statistics"));
  }
  statistics_->refresh();
  statistics_->show();
  statistics_->raise();
  statistics_->activateWindow();
}

RealDeckWindow* MainWindow::realDeckWindow() const { return realDeck_; }

CardOfDayWindow* MainWindow::cardOfDayWindow() const { return cardOfDay_; }

void MainWindow::readWithRealDeck() {
  // A window that was closed goes at the next turn of the event loop; until then it is not reused.
  if (realDeck_ && realDeck_->isVisible()) {
    BringForward(realDeck_);
    return;
  }
  // A spread has to be current and loaded first.
  if (context_.state.CurrentSpread == 0 || !context_.state.SpreadLoaded) {
    context_.messages.inform(tr("実物のカードで占うスプレッドを、先に選んでください。"));
    return;
  }
  // The deck the spread began with: a meaning card taken out since is back in the user's hands.
  SpreadDef spread = context_.spread;
  // The copy starts from the deck list the spread began with; context_.spread itself is not
  // changed.
  spread.DeckList = spread.InitialDeckList;
  realDeck_ = new RealDeckWindow(context_, spread, this);
  // Application-modal, so the other windows take no input while it is open.
  realDeck_->setWindowModality(Qt::ApplicationModal);
  dressWindow(realDeck_, QStringLiteral("realDeck"));
  connect(realDeck_, &RealDeckWindow::readingEntered, this,
          [this](const RealDeckReading& reading) { [[maybe_unused]] auto run = runRealDeckReading(reading); });
  realDeck_->show();
  realDeck_->raise();
  realDeck_->activateWindow();
}

// The reading is taken by value, so it outlives the emitting signal across the co_await.
QCoro::Task<> MainWindow::runRealDeckReading(RealDeckReading reading) {
  const int spread = context_.state.CurrentSpread;
  // The program under way (or done): the spread starts again from its beginning.
  if (!context_.run.AwaitingStart || context_.run.StartBusy) co_await startSpreadNumber(spread);
  // Checked again after the restart, because the run may not have reached its waiting state, or
  // another spread may have been chosen in the meantime; either way the reading is dropped.
  if (!context_.run.AwaitingStart || context_.state.CurrentSpread != spread) co_return;
  context_.realDeck = std::move(reading);
  runner_->startCommand();
}

QCoro::Task<> MainWindow::startSpreadNumber(int n) {
  // n counts from 1. Example: n = 1 gives page 0, slot 1; n = kSpreadsPerPage + 1 gives page 1,
  // slot 1.
  const int page = (n - 1) / kSpreadsPerPage;
  const int slot = (n - 1) % kSpreadsPerPage + 1;
  closeSpreadList();
  context_.state.ListPage = static_cast<qint16>(page);
  strip_->showPage(page);
  // Groups hold five slots each: slot 7 is in group (7 − 1) / 5 = 1.
  strip_->showGroup((slot - 1) / 5);
  co_await StartSpread(context_, *table_, slot);
}

void MainWindow::showCardOfTheDay() {
  // A new window is made whenever none is showing, and showDay is called on it; a visible window
  // is only brought forward.
  if (!cardOfDay_ || !cardOfDay_->isVisible()) {
    cardOfDay_ = new CardOfDayWindow(context_, *journal_, this);
    dressWindow(cardOfDay_, QStringLiteral("cardOfDay"));
    // Gives the window the upright back picture for a card kind.
    cardOfDay_->backOf = [this](int kind) { return UprightBack(*table_, kind); };
    cardOfDay_->showDay();
  }
  cardOfDay_->show();
  cardOfDay_->raise();
  cardOfDay_->activateWindow();
}

DeckChooserWindow* MainWindow::deckChooser() const { return deckChooser_; }

void MainWindow::showDeckChooser() {
  // The deck chooser is made once and reused.
  if (!deckChooser_) {
    deckChooser_ = new DeckChooserWindow(context_, this);
    dressWindow(deckChooser_, QStringLiteral("deckChooser"));
    // After a classic set is chosen, the chooser reloads and the settings page shows the chosen
    // deck's name, or an empty name when none is chosen.
    deckChooser_->useClassicSet = [this](int set) {
      SelectImageSet(context_, *table_, set);
      if (deckChooser_) deckChooser_->reload();
      if (settings_) {
        settings_->parametersPage()->showChosenDeck(context_.decks.chosen() ? context_.decks.chosen()->name
                                                                            : QString());
      }
    };
    deckChooser_->useDeck = [this](const OpenDeck& deck) {
      UseOpenDeck(context_, *table_, deck);
      if (settings_) settings_->parametersPage()->showChosenDeck(deck.name);
    };
  }
  deckChooser_->show();
  deckChooser_->raise();
  deckChooser_->activateWindow();
}

void MainWindow::drawCardOfDayAtStart() {
  // Runs only when the stored preference asks for a card at start.
  if (!CardOfDayAtStart(context_.appDir)) return;
  showCardOfTheDay();
  // A day that has its card shows it again; otherwise the program draws it now.
  if (!cardOfDay_->shown()) cardOfDay_->drawByProgram();
}

void MainWindow::showDesigner() {
  const auto back = [this](int kind, int placement) {
    // A placement with no back picture becomes an empty pixmap.
    return BackForPlacement(*table_, kind, placement).value_or(QPixmap());
  };
  // The backs for kinds 0 and 1, each in placements 0 and 1.
  const DesignBacks backs{back(0, 0), back(0, 1), back(1, 0), back(1, 1)};
  if (!designer_) {
    designer_ = new SpreadDesigner(context_, backs, table_->outerSize(), this);
    dressWindow(designer_, QStringLiteral("designer"));
    designer_->startSpread = [this](int n) {
      // The start is not awaited; the main window is activated at once so the table comes forward
      // while the spread starts.
      [[maybe_unused]] auto start = startSpreadNumber(n);
      activateWindow();
    };
    designer_->slotRenamed = [this](int n, const QString& name) {
      // The strip caption changes only when the renamed slot is on the page shown now; the
      // settings page and spread list follow either way.
      if ((n - 1) / kSpreadsPerPage == context_.state.ListPage) {
        table_->stripButton((n - 1) % kSpreadsPerPage + 1)->setCaption(name);
      }
      if (settings_) settings_->spreadPage()->followRename(n, name);
      if (spreadList_) spreadList_->showPage(context_.state.ListPage);
    };
    designer_->stripPlace = [this] { return StripPlace{context_.state.ListPage, strip_->group()}; };
    designer_->turnStrip = [this](StripPlace place) {
      // Any rename under way on the strip is cancelled before the page turns.
      strip_->cancelRename();
      context_.state.ListPage = static_cast<qint16>(place.page);
      strip_->showPage(place.page);
      strip_->showGroup(place.group);
      if (spreadList_) spreadList_->showPage(place.page);
    };
  }
  // The image set may have changed since the window was made.
  designer_->canvas()->setBacks(backs);
  if (designer_->tryingOut()) {
    // Back from trying a spread: the designer as it was left, whatever the table shows now.
    designer_->returnFromTrial();
  } else if (!designer_->isVisible()) {
    // Each opening starts on the spread on the table, or on the first of the strip's page.
    const AppState& state = context_.state;
    // Example: with no current spread and ListPage 2, slot 2 × kSpreadsPerPage + 1 opens, the
    // first slot of page 2.
    designer_->openSlot(state.CurrentSpread != 0 ? state.CurrentSpread : kSpreadsPerPage * state.ListPage + 1);
  }
  designer_->show();
  designer_->raise();
  designer_->activateWindow();
}

SpreadDesigner* MainWindow::designerWindow() const { return designer_; }

void MainWindow::refreshDescription() {
  // Only a visible description window is refreshed.
  if (description_ && description_->isVisible()) description_->showSpreadDescriptions();
}

void MainWindow::showCardSettings() {
  // Settings are re-read only when the window is about to be made; an open window is just brought
  // forward.
  if (!cardSettings_) {
    ShowBusyPointer();
    // The window starts from the stored settings; spread names renamed but not yet saved stay.
    const auto names = context_.settings.SpreadNames;
    // The names are saved before the read and put back afterwards when the state is dirty, so
    // unsaved renames survive the re-read.
    context_.messages.tell(ReadSettings(context_.dataFiles(), context_.settings));
    if (context_.state.SettingsDirty) context_.settings.SpreadNames = names;
  }
  openSubWindow(cardSettings_, 6, [this] { return new CardSettingsWindow(context_, this); });
  // The pointer is set back to normal on both paths, even when no busy pointer was shown.
  ShowNormalPointer();
}

void MainWindow::showVersion() {
  openSubWindow(version_, 9, [this] { return new VersionWindow(context_, this); });
}

void MainWindow::showSettings() {
  ShowBusyPointer();
  // Menu button 5 stays lit while the settings window is open; the hooks set below let that window
  // restyle the others and open the deck chooser.
  openSubWindow(settings_, 5, [this] {
    auto* window = new SettingsWindow(context_, *table_, *strip_, this);
    window->applyFontsToOtherWindows = [this] { applyFontsToOpenWindows(); };
    window->applyColours = [this] { applyColoursToWindows(); };
    window->parametersPage()->chooseDeck = [this] { showDeckChooser(); };
    window->parametersPage()->showChosenDeck(context_.decks.chosen() ? context_.decks.chosen()->name : QString());
    return window;
  });
  ShowNormalPointer();
}

void MainWindow::applyFontsToOpenWindows() {
  // Only windows that exist are sent the new fonts.
  if (version_) version_->applyFonts();
  if (cardSettings_) cardSettings_->applyFonts();
  if (results_) results_->applyFonts();
  if (description_) description_->applyFonts();
  if (spreadList_) spreadList_->applyFonts();
}

void MainWindow::applyColoursToWindows() {
  const AppState& state = context_.state;
  const QColor selectedFore = ColourFromNumber(state.ButtonSelectedFore);
  const QColor selectedBack = ColourFromNumber(state.ButtonSelectedBack);
  // A button counts as selected when its fore and back colours match the selected colours in the
  // state and it is opaque exactly when the selected style is 1.
  const auto showsSelected = [&](const TableLabel* button) {
    return button != nullptr && button->foreColour() == selectedFore && button->backColour() == selectedBack &&
           button->opaque() == (state.ButtonSelectedStyle == 1);
  };
  // The selected buttons are gathered before ApplyTableColours repaints the table, and then drawn
  // selected again in the new colours.
  std::vector<TableLabel*> selected;
  for (int i = 1; i <= kSpreadsPerPage; ++i) {
    if (showsSelected(table_->stripButton(i))) selected.push_back(table_->stripButton(i));
  }
  for (int i = 0; i < TableScene::kMenuButtonCount; ++i) {
    if (showsSelected(table_->menuButton(i))) selected.push_back(table_->menuButton(i));
  }
  ApplyTableColours(context_, *table_);
  for (TableLabel* button : selected) ShowButtonSelected(context_, *button);

  const auto refresh = [](QWidget* window) {
    if (window == nullptr) return;
    // Each bevel button is redrawn in the look it currently holds, selected or normal.
    for (BevelButton* button : window->findChildren<BevelButton*>()) {
      if (button->selectedLook()) {
        button->showSelectedLook();
      } else {
        button->showNormalLook();
      }
    }
  };
  refresh(version_);
  refresh(cardSettings_);
  refresh(results_);
  refresh(description_);
  refresh(spreadList_);
  if (settings_) settings_->refreshButtonLooks();
}

void MainWindow::showSpreadList() {
  // -1: no menu button is lit for the spread list.
  openSubWindow(spreadList_, -1, [this] { return new SpreadListWindow(context_, *table_, *strip_, this); });
}

DescriptionWindow* MainWindow::descriptionWindow() const { return description_; }
ResultsWindow* MainWindow::resultsWindow() const { return results_; }
JournalWindow* MainWindow::journalWindow() const { return journalWindow_; }
StatisticsWindow* MainWindow::statisticsWindow() const { return statistics_; }
CardSettingsWindow* MainWindow::cardSettingsWindow() const { return cardSettings_; }
VersionWindow* MainWindow::versionWindow() const { return version_; }
SettingsWindow* MainWindow::settingsWindow() const { return settings_; }
SpreadListWindow* MainWindow::spreadListWindow() const { return spreadList_; }

QWidget* MainWindow::tableViewport() const { return view_->viewport(); }

void MainWindow::closeSpreadList() {
  if (spreadList_) spreadList_->close();
}

void MainWindow::load(SplashWindow* splash) {
  // The order matters: the geometry is restored and the table sized before the fonts, colours and
  // bars are laid out, and loaded_ is set only at the end, so resizeEvent skips its redraws until
  // then.
  ShowBusyPointer();
  Settings& settings = context_.settings;
  const bool maximise = restoreGeometry();
  const int screenWidth = ScreenWidth(this);

  // Card boxes 1 to 78 and special boxes 79 to 81 start with no picture.
  for (int i = 1; i <= 78; ++i) table_->cardBox(i)->setPicture(QPixmap());
  for (int slot = 79; slot <= 81; ++slot) table_->specialBox(slot)->setPicture(QPixmap());
  for (QString& name : settings.FontNames) {
    // An empty font name gets the fallback font, and a font size of 0 gets its group's default
    // when that default is positive.
    if (name.isEmpty()) name = kWindowFontName;
  }
  for (int group = 0; group < kFontGroups; ++group) {
    if (settings.FontSizes[group] == 0.0f && DefaultFontSize(group) > 0.0f) {
      settings.FontSizes[group] = DefaultFontSize(group);
    }
  }
  table_->setScreenWidth(screenWidth);
  // Sized once before showing, and again after, when the viewport has its real size.
  updateTableSize();

  ApplyTableFonts(context_, *table_);
  ApplyTableColours(context_, *table_);

  strip_->load(screenWidth);
  menuBar_->load(screenWidth);
  menuBar_->setStartRowOnStart(StartRowOnStart(context_.appDir));

  table_->barCaption(0)->setCaption(tr("正位置"));
  table_->barCaption(1)->setCaption(tr("逆位置"));
  for (int bar = 0; bar < 2; ++bar) table_->barCaption(bar)->moveTo(TwipsToPixels(90), TwipsToPixels(30));
  table_->upperBarText()->moveTo(TwipsToPixels(930), TwipsToPixels(30));
  table_->lowerBarText()->moveTo(TwipsToPixels(930), TwipsToPixels(30));

  // A line-draw mode whose leading number is 0 is replaced by "13".
  if (LeadingNumber(settings.LineDrawMode) == 0.0) settings.LineDrawMode = QStringLiteral("13");

  // The splash closes before the deck and back images are loaded.
  if (splash != nullptr) splash->close();

  LoadChosenDeck(context_);
  LoadBackImages(context_, *table_);
  LoadMeaningPanelFrame(context_, *table_);

  setWindowTitle(context_.state.Title + QStringLiteral("    "));
  if (maximise) {
    showMaximized();
  } else {
    show();
  }
  updateTableSize();

  BuildBarBackgrounds(context_, *table_);
  drawBarButtonsReleased();

  if (settings.UseStartBackground == 1) ShowBackgroundImage(context_, *table_, settings.StartBackground + 1);
  showStartMessage();
  ShowNormalPointer();
  loaded_ = true;
  // After the first paint: the table shows before the journal is opened (and, the first time, the
  // history brought in).
  QTimer::singleShot(0, journal_, [this] {
    journal_->openIfKept();
    drawCardOfDayAtStart();
  });
}

bool MainWindow::restoreGeometry() {
  const Settings& settings = context_.settings;
  const QScreen* screen = ScreenOf(this);
  const QRect screenArea = screen ? screen->geometry() : QRect(QPoint(0, 0), kDefaultTableSize);
  const QRect available = screen ? screen->availableGeometry() : screenArea;

  // Default: 1280 × 800, shrunk to fit the available area and centred in it. Example: an available
  // area of 1920 × 1040 at (0, 0) gives the place (320, 120).
  QSize size = kDefaultTableSize.boundedTo(available.size());
  QPoint place =
      available.topLeft() + QPoint((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
  bool maximise = false;
  if (settings.KeepWindowGeometry == 1) {
    const QSize stored(TwipsToPixels(settings.WindowWidth), TwipsToPixels(settings.WindowHeight));
    // Stored geometry is used only when both its sizes are positive.
    if (stored.width() > 0 && stored.height() > 0) {
      size = stored;
      place = QPoint(TwipsToPixels(settings.WindowLeft), TwipsToPixels(settings.WindowTop));
    }
    // A minimised state is not restored: a window that starts hidden looks like one that failed.
    maximise = settings.WindowState == 2 || size.width() > screenArea.width() || size.height() > screenArea.height();
  }
  // The start-up setting forces maximising whatever was stored.
  if (settings.MaximiseAtStart == 1) maximise = true;
  // A place stored on a larger or a second screen must not leave the window out of reach: its top
  // edge stays on the screen and enough of it to grab. A window the user left partly off the
  // screen stays where it was.
  const QRect stored(place, size);
  const QRect reachable = stored.intersected(available);
  // Example on a 1920 × 1040 area: a 1280-wide window at x = 1800 keeps 120 pixels on screen and
  // stays put; at x = 1850 only 70 remain, so x becomes 1920 − 1280 = 640. A top above the area
  // also moves the window down to the area's top.
  if (!maximise && (stored.top() < available.top() || reachable.width() < 100 || reachable.height() < 100)) {
    place.setX(
        std::clamp(place.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width())));
    place.setY(
        std::clamp(place.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height())));
  }
  move(place);
  resize(size);
  return maximise;
}

void MainWindow::showStartMessage() {
  // The greeting is drawn centred on the table.
  ShowCentredOnTable(*table_, *table_->startMessage(), context_.settings.StartMessage);
}

void MainWindow::updateTableSize() {
  const QSize inner = view_->viewport()->size();
  // The outer size is never smaller than the viewport's.
  const QSize outer = frameGeometry().size().expandedTo(inner);
  table_->setTableSize(inner, outer);
}

void MainWindow::drawBarButtonsReleased() {
  for (int i = 1; i <= kVisibleStripButtons; ++i) DrawStripButton(context_, *table_, i, false);
  for (int i = 0; i < kFramedMenuButtons; ++i) DrawMenuButton(context_, *table_, i, false);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  updateTableSize();
  // Before load finishes, only the table size follows the window.
  if (!loaded_) return;
  drawBarButtonsReleased();
  ComputeTableMetrics(*table_);
  // A window manager maximises after the first show; the greeting stays in the middle meanwhile.
  if (table_->startMessage()->isVisible()) showStartMessage();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A move updates the table size as well.
  updateTableSize();
}

void MainWindow::showHelp() {
  if (!help_) {
    // The help window has no parent: it is a top-level window of its own, owned by this unique
    // pointer.
    help_ = std::make_unique<HelpWindow>();
    dressWindow(help_.get(), QStringLiteral("help"));
  }
  ShowHelp(*help_, context_.appDir, context_.defaultsDir, context_.messages);
}

WindowGeometry MainWindow::currentGeometry() const {
  WindowGeometry current;
  const Qt::WindowStates states = windowState();
  // The minimised flag wins when both flags are set.
  current.State = states.testFlag(Qt::WindowMinimized) ? 1 : states.testFlag(Qt::WindowMaximized) ? 2 : 0;
  QPoint place = pos();
  QSize size = this->size();
  if (current.State != 0) {
    // Keep the size the user gave the window, so leaving full screen next time goes back to it.
    const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
    place = normalGeometry().topLeft() - frameOffset;
    size = normalGeometry().size();
  }
  // Pixels are converted to twips, the unit the settings keep.
  current.Left = PixelsToTwips(place.x());
  current.Top = PixelsToTwips(place.y());
  current.Width = PixelsToTwips(size.width());
  current.Height = PixelsToTwips(size.height());
  return current;
}

void MainWindow::saveOnce(ExitRoute route) {
  if (saved_) return;
  // The flag is set before saving, so a second trigger during the save does nothing.
  saved_ = true;
  exitSaveFailed_ = !SaveOnExit(context_, currentGeometry(), route);
  // The journal's last try waits out another program's lock once more: at exit that is better than
  // losing a reading without a word.
  const QStringList lost = journal_->finish();
  // Readings the journal could not take are reported, with a note added when they remain in the
  // history to be imported at the next start.
  if (!lost.empty()) {
    QString text = JournalWriter::unwrittenMessage(lost);
    if (journal_->lostReadings())
      text += u'\n' + tr("履歴に残っている占いは、次に起動したときジャーナルに取り込みます。");
    context_.messages.tell(text);
  }
}

// True when there is no designer, it is hidden, or it agrees to close.
bool MainWindow::designerLetsGo() {
  // The designer asks about its unsaved spread first; its cancel keeps the program running.
  return !designer_ || !designer_->isVisible() || designer_->close();
}

void MainWindow::exitProgram() {
  // The order matters: the designer is asked first, the runs stop, then the menu route saves with
  // the geometry unclamped. The help window and this window close next; closeEvent then finds the
  // save already done. Last, the program quits.
  if (!designerLetsGo()) return;
  StopAllRuns(context_.run, context_.pacing());
  saveOnce(ExitRoute::Menu);
  if (help_) help_->close();
  close();
  QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!designerLetsGo()) {
    event->ignore();
    return;
  }
  // The close-button route stores a negative left or top as 0.
  saveOnce(ExitRoute::WindowClose);
  if (help_) help_->close();
  event->accept();
  QCoreApplication::quit();
}

}  // namespace quillory
