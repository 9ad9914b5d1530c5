#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>

#include "display/bar_buttons.h"
#include "display/table_element.h"
#include "display/table_scene.h"

namespace quillory {

class AppContext;
class RowMarker;
class TableScene;

inline constexpr int kMenuButtons = TableScene::kMenuButtonCount;
inline constexpr int kHelpButtonIndex = 4;

// The buttons each row of the menu bar shows in columns 1-5. The fourth row holds the program's own
// commands beyond the classic three rows.
inline constexpr int kMenuRowCount = 4;
inline constexpr std::array<std::array<int, 5>, kMenuRowCount> kMenuRows{
    {{0, 1, 2, 3, 4}, {9, 5, 6, 7, 8}, {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}}};
inline constexpr int kJournalButtonIndex = 15;
inline constexpr int kStatisticsButtonIndex = 16;
inline constexpr int kRealDeckButtonIndex = 17;
inline constexpr int kCardOfDayButtonIndex = 18;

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
  // The fourth row: a button whose command is left empty is not shown.
  std::function<void()> showJournal;
  std::function<void()> showStatistics;
  std::function<void()> readWithRealDeck;
  std::function<void()> showCardOfTheDay;
  std::function<void()> designSpread;
};

// The menu bar at the bottom of the table: four rows of five buttons, one row shown at a time;
// a click on the bar itself shows the next row.
class MenuBar : public QObject {
  Q_OBJECT

 public:
  MenuBar(AppContext& context, TableScene& table, QObject* parent = nullptr);

  // Captions, sizes and places of the buttons; row 0 shown.
  void load(int screenWidth);
  void showRow(int row);
  void cycleRow();
  // A press on button i (either mouse button).
  void press(int button);
  // Whether a spread being started brings back the row with the start button (on unless the user's
  // settings keep the row where it was).
  void setStartRowOnStart(bool shown) { startRowOnStart_ = shown; }
  // The marker that shows which row is up.
  QGraphicsItem* rowMarker() const { return marker_; }

  MenuCommands commands;

 private:
  void onPressed(TableElement element, int index, Qt::MouseButton button, QPointF point);
  void onMoved(TableElement element, int index, Qt::MouseButtons buttons, QPointF point);
  void run(int button);
  // Whether the button has a command to run (only the fourth row's may lack one).
  bool offered(int button) const;

  AppContext& context_;
  TableScene& table_;
  QGraphicsItem* marker_ = nullptr;
  bool startRowOnStart_ = true;
};

}  // namespace quillory
