#pragma once

#include <QWidget>

#include "app/exit_sequence.h"

class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;

namespace quillory {

class AppContext;
class SplashWindow;

// The table window. It restores its stored place, shows the start message on the table and, when
// it goes, saves what the settings ask to be kept.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(AppContext& context, QWidget* parent = nullptr);

  // The window's load step; closes the splash window once the table is ready.
  void load(SplashWindow* splash);

  // "終了": saves as the settings ask and ends the program.
  void exitProgram();

  // Place and size in twips and the window state, as stored at exit.
  WindowGeometry currentGeometry() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Places the window as stored; true when it is to open maximised.
  bool restoreGeometry();
  void buildTable();
  void centreStartMessage();
  // The exit's saving, done once whichever way the program ends.
  void saveOnce(ExitRoute route);

  AppContext& context_;
  QGraphicsScene* scene_ = nullptr;
  QGraphicsView* view_ = nullptr;
  QGraphicsSimpleTextItem* startMessage_ = nullptr;
  bool saved_ = false;
};

}  // namespace quillory
