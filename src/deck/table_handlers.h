#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

#include "display/table_element.h"

namespace quillory {

class AppContext;
class TableScene;

// The table's mouse handling for the card operations: presses on the cards of the row, the hints
// of the selected-card label, the reversal and selection buttons, the top/bottom buttons and the
// piles; opening, peeking at and hovering over cards, the special boxes and the meaning display. Each handler only sets
// what the waiting operation looks at, then wakes it.
class DeckTableHandlers : public QObject {
  Q_OBJECT

 public:
  DeckTableHandlers(AppContext& context, TableScene& table, QObject* parent = nullptr);

  void cardPressed(int k);
  void cardHovered(int k);

 private:
  void onPressed(TableElement element, int index, Qt::MouseButton button, QPointF point);
  void onReleased(TableElement element, int index, Qt::MouseButton button, QPointF point);
  void onMoved(TableElement element, int index, Qt::MouseButtons buttons, QPointF point);
  void onDoubleClicked(TableElement element, int index, Qt::MouseButton button, QPointF point);
  // 79-81 for the special boxes' names, 0 for any other.
  static int specialSlotOf(TableElement element);
  void turnPile(int slot);
  void dropPile(int target);
  void wake();

  AppContext& context_;
  TableScene& table_;
  bool draggingPile_ = false;
  bool rightPressedOnPileButton_ = false;
};

// The hint the selected-card label gives over card box k in the mode now running; empty when no
// mode gives one.
QString CardHint(const AppContext& context, int k);

}  // namespace quillory
