#pragma once

#include <QObject>
#include <QPointF>

#include "display/table_element.h"

class QGraphicsItem;
class QGraphicsPixmapItem;

namespace quillory {

class AppContext;
class TableScene;

// Moving table items by dragging them: the meaning panel (by itself or a label of it), the
// operation label and the special boxes at any time; cards, their position and name labels while
// an opening step allows moving them; the piles of a cut. A faint copy follows the pointer and the
// item lands with the point it was grabbed at under the pointer.
class TableDrag : public QObject {
  Q_OBJECT

 public:
  TableDrag(AppContext& context, TableScene& table, QObject* parent = nullptr);
  ~TableDrag() override;

  bool dragging() const { return source_ != nullptr; }

 private:
  void onPressed(TableElement element, int index, Qt::MouseButton button, QPointF point);
  void onMoved(TableElement element, int index, Qt::MouseButtons buttons, QPointF point);
  void onReleased(TableElement element, int index, Qt::MouseButton button, QPointF point);
  // The item a press on the element drags, or nothing when it may not be dragged now.
  QGraphicsItem* draggable(TableElement element, int index) const;
  bool acceptsDrop(const QGraphicsItem* target) const;
  void endDrag();

  AppContext& context_;
  TableScene& table_;
  QGraphicsItem* source_ = nullptr;
  QPointF grab_;
  QGraphicsPixmapItem* ghost_ = nullptr;
};

}  // namespace quillory
