#pragma once

#include <QWidget>

#include <memory>

#include "app/exit_sequence.h"

class QGraphicsView;

namespace quillory {

class AppContext;
class DeckTableHandlers;
class HelpWindow;
class MenuBar;
class SplashWindow;
class SpreadStrip;
class StepRunner;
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
  SpreadStrip& strip() const { return *strip_; }
  MenuBar& menuBar() const { return *menuBar_; }
  StepRunner& runner() const { return *runner_; }
  HelpWindow* helpWindow() const { return help_.get(); }
  void showHelp();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // Places the window as stored; true when it is to open maximised.
  bool restoreGeometry();
  void connectMenuCommands();
  void showStartMessage();
  // The table follows the window's inner and outer size.
  void updateTableSize();
  void drawBarButtonsReleased();
  // The exit's saving, done once whichever way the program ends.
  void saveOnce(ExitRoute route);

  AppContext& context_;
  TableScene* table_ = nullptr;
  QGraphicsView* view_ = nullptr;
  SpreadStrip* strip_ = nullptr;
  MenuBar* menuBar_ = nullptr;
  StepRunner* runner_ = nullptr;
  DeckTableHandlers* deckHandlers_ = nullptr;
  std::unique_ptr<HelpWindow> help_;
  bool loaded_ = false;
  bool saved_ = false;
};

}  // namespace quillory
