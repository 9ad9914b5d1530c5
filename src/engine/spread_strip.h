#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>

#include "display/table_element.h"

class QGraphicsProxyWidget;
class QLineEdit;

namespace quillory {

class AppContext;
class TableScene;

inline constexpr int kButtonWidth = 121;
inline constexpr int kButtonHeight = 15;
inline constexpr int kButtonTop = 6;

// Left edge of column k (1-5) of the strip and the menu bar: L·k − L/2 with L a sixth of the
// screen width, both rounded.
int BarColumnLeft(int screenWidth, int k);

// The spread strip at the top of the table: five of the fifty spreads of a page at a time. A left
// click starts a spread, the right button on a spread renames it in place, the right button on
// the bar shows the next five.
class SpreadStrip : public QObject {
  Q_OBJECT

 public:
  SpreadStrip(AppContext& context, TableScene& table, QObject* parent = nullptr);

  // Captions of the page's fifty spreads, the buttons laid out in their columns, group 0 shown.
  void load(int screenWidth);
  // Captions of page ListPage; used when the spread list window picks a spread.
  void showPage(int page);
  // Shows buttons 5·group + 1 to 5·group + 5.
  void showGroup(int group);
  void cycleGroup();
  int group() const { return group_; }  // 0-9

  // The rename editor over button i with its caption; Enter stores, anything else cancels.
  void beginRename(int i);
  void cancelRename();
  bool renaming() const;
  QLineEdit* renameEditor() const { return editor_; }

  // Windows that later join the strip: the spread list window and the settings window's name list.
  std::function<void()> openSpreadList;
  std::function<void()> closeSpreadList;
  std::function<void(int spread, const QString& name)> spreadRenamed;

 private:
  void onPressed(TableElement element, int index, Qt::MouseButton button, QPointF point);
  void onReleased(TableElement element, int index, Qt::MouseButton button, QPointF point);
  void commitRename();

  AppContext& context_;
  TableScene& table_;
  QLineEdit* editor_ = nullptr;
  QGraphicsProxyWidget* editorItem_ = nullptr;
  int renamingButton_ = 0;
  int group_ = 0;
};

}  // namespace quillory
