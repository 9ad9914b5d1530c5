#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>

#include "display/bar_buttons.h"
#include "display/table_element.h"

namespace quillory {

class AppContext;
class TableScene;

inline constexpr int kMenuButtons = 15;
inline constexpr int kHelpButtonIndex = 4;

// The buttons each row of the menu bar shows in columns 1-5.
inline constexpr std::array<std::array<int, 5>, 3> kMenuRows{{{0, 1, 2, 3, 4}, {9, 5, 6, 7, 8}, {10, 11, 12, 13, 14}}};

// What the menu buttons do; a command left empty does nothing (its window does not exist yet).
struct MenuCommands {
  std::function<void()> exitProgram;
  std::function<void()> showResults;
  std::function<void()> start;
  std::function<void()> showDescription;
  std::function<void()> showHelp;
  std::function<void()> showSettings;
  std::function<void()> showCardSettings;
  std::function<void()> showVersion;
  std::function<void(int deckSet)> selectImageSet;
};

// The menu bar at the bottom of the table: three rows of five buttons, one row shown at a time;
// a click on the bar itself shows the next row.
class MenuBar : public QObject {
  Q_OBJECT

 public:
  MenuBar(AppContext& context, TableScene& table, QObject* parent = nullptr);

  // Captions, sizes and places of the fifteen buttons; row 0 shown.
  void load(int screenWidth);
  void showRow(int row);
  void cycleRow();
  // A press on button i (either mouse button).
  void press(int button);

  MenuCommands commands;

 private:
  void onPressed(TableElement element, int index, Qt::MouseButton button, QPointF point);
  void onMoved(TableElement element, int index, Qt::MouseButtons buttons, QPointF point);
  void run(int button);

  AppContext& context_;
  TableScene& table_;
};

}  // namespace quillory
