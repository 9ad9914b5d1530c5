#pragma once

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>

#include "app/exit_sequence.h"

class QGraphicsView;

namespace quillory {

class AppContext;
class CardSettingsWindow;
class DeckTableHandlers;
class DescriptionWindow;
class SettingsWindow;
class SpreadListWindow;
class VersionWindow;
class HelpWindow;
class ProgramShortcuts;
class CardOfDayWindow;
class DeckChooserWindow;
class JournalRecorder;
class RealDeckWindow;
struct RealDeckReading;
class JournalWindow;
class SpreadDesigner;
class ResultsWindow;
class StatisticsWindow;
class MenuBar;
class SplashWindow;
class SpreadStrip;
class StepRunner;
class TableDrag;
class TableScene;

// The table window (MAIN_P): the table scene with the spread strip at the top and the menu bar at
// the bottom. It restores its stored place and, when it goes, saves what the settings ask to be kept.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(AppContext& context, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The window's load step; closes the splash window once the table is ready.
  void load(SplashWindow* splash);

  // "終了": saves as the settings ask and ends the program.
  void exitProgram();

  // Place and size in twips and the window state, as stored at exit.
  WindowGeometry currentGeometry() const;

  TableScene& table() const { return *table_; }
  // The widget the table is painted in.
  QWidget* tableViewport() const;
  SpreadStrip& strip() const { return *strip_; }
  MenuBar& menuBar() const { return *menuBar_; }
  StepRunner& runner() const { return *runner_; }
  HelpWindow* helpWindow() const { return help_.get(); }
  void showHelp();

  // The sub-windows: each opens once; asked again, the open one comes to the front.
  void showDescription();
  void showResults();
  void showCardSettings();
  void showVersion();
  void showSettings();
  void showSpreadList();
  void closeSpreadList();
  // The journal (Ctrl+J) and its statistics (Ctrl+Shift+J), fourth row of the menu bar.
  void showJournal();
  void showStatistics();
  JournalRecorder& journal() const { return *journal_; }
  // "実物のカードで占う" (Ctrl+R): the cards of the spread on the table entered from the user's own
  // deck, then the spread's program lays them out. Without a spread chosen it says so.
  void readWithRealDeck();
  // "今日の一枚" (Ctrl+D).
  void showCardOfTheDay();
  // "デッキを選ぶ" (Ctrl+K): the classic sets and the open-format decks, adding and writing out decks.
  void showDeckChooser();
  DeckChooserWindow* deckChooser() const;
  RealDeckWindow* realDeckWindow() const;
  CardOfDayWindow* cardOfDayWindow() const;
  JournalWindow* journalWindow() const;
  StatisticsWindow* statisticsWindow() const;
  // "スプレッド作成" (Ctrl+E, fourth row): the designer on the current spread's slot.
  void showDesigner();
  SpreadDesigner* designerWindow() const;
  // A spread was loaded: an open description window shows its two sections.
  void refreshDescription();
  DescriptionWindow* descriptionWindow() const;
  ResultsWindow* resultsWindow() const;
  CardSettingsWindow* cardSettingsWindow() const;
  VersionWindow* versionWindow() const;
  SettingsWindow* settingsWindow() const;
  SpreadListWindow* spreadListWindow() const;
  // The exit's saving could not write everything: the program ends with a failure status.
  bool exitSaveFailed() const { return exitSaveFailed_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // Places the window as stored; true when it is to open maximised.
  bool restoreGeometry();
  void connectMenuCommands();
  // Opens a sub-window made by make, or brings the open one forward; menuButton (-1: none)
  // shows the selected look while the window is open.
  template <typename Window, typename Make>
  void openSubWindow(QPointer<Window>& window, int menuButton, Make make);
  // A window of the program's own: the program's look, opened over the table where it was left, and
  // closed on Escape.
  void dressWindow(QWidget* window, const QString& placeName);
  // The table between the strip and the menu bar, in screen coordinates.
  QRect tableArea() const;
  void showStartMessage();
  // Whether the designer, asked to close, let the program end.
  bool designerLetsGo();
  // The settings window's save: ApplyFonts for every other open window, and the colour settings
  // on the table and on the buttons of every open window, the buttons that stand for an open
  // window or the running spread keeping their selected look.
  void applyFontsToOpenWindows();
  void applyColoursToWindows();
  // The table follows the window's inner and outer size.
  void updateTableSize();
  void drawBarButtonsReleased();
  // The exit's saving, done once whichever way the program ends.
  void saveOnce(ExitRoute route);
  // Starts spread 1-250 as its strip button would, the strip turned to its page and group.
  QCoro::Task<> startSpreadNumber(int n);
  // Starts the spread on the table afresh, when its program is under way, and runs it on the cards.
  QCoro::Task<> runRealDeckReading(RealDeckReading reading);
  // At the day's first start, when the user asked for it: the card of the day.
  void drawCardOfDayAtStart();

  AppContext& context_;
  TableScene* table_ = nullptr;
  QGraphicsView* view_ = nullptr;
  SpreadStrip* strip_ = nullptr;
  MenuBar* menuBar_ = nullptr;
  StepRunner* runner_ = nullptr;
  DeckTableHandlers* deckHandlers_ = nullptr;
  TableDrag* drag_ = nullptr;
  JournalRecorder* journal_ = nullptr;
  ProgramShortcuts* shortcuts_ = nullptr;
  QPointer<JournalWindow> journalWindow_;
  QPointer<StatisticsWindow> statistics_;
  QPointer<RealDeckWindow> realDeck_;
  QPointer<CardOfDayWindow> cardOfDay_;
  QPointer<DeckChooserWindow> deckChooser_;
  QPointer<SpreadDesigner> designer_;
  std::unique_ptr<HelpWindow> help_;
  QPointer<DescriptionWindow> description_;
  QPointer<ResultsWindow> results_;
  QPointer<CardSettingsWindow> cardSettings_;
  QPointer<VersionWindow> version_;
  QPointer<SettingsWindow> settings_;
  QPointer<SpreadListWindow> spreadList_;
  bool loaded_ = false;
  bool saved_ = false;
  bool exitSaveFailed_ = false;
};

}  // namespace quillory
