#pragma once

#include <QGraphicsView>
#include <QPixmap>
#include <QPoint>

#include <array>

class QGraphicsItem;
class QGraphicsScene;
class QUndoStack;

namespace quillory {

class SpreadDesign;

// The card backs the canvas lays out: tarot upright and sideways, rune upright and sideways.
using DesignBacks = std::array<QPixmap, 4>;

// What can be picked up on the canvas.
enum class DesignElement { None, Card, Label, MeaningCardBox, SignificatorBox, KeyCardBox, MeaningPanel };

struct DesignSelection {
  DesignElement element = DesignElement::None;
  int index = 0;  // the position number for Card and Label
  bool operator==(const DesignSelection&) const = default;
};

// The table with the spread on it, fitted to the canvas's room or at a fixed fraction of its size.
// A click on the empty table adds a position, a drag moves what it picks up (onto the grid when one
// is set), the arrow keys move the selection, Delete removes the selected position. With the line
// tool, or with Shift held, clicking two positions joins them (or parts them when they are joined).
// Every change goes on the undo stack.
class DesignCanvas : public QGraphicsView {
  Q_OBJECT

 public:
  enum class Tool { Place, Line };

  DesignCanvas(SpreadDesign& design, QUndoStack& stack, DesignBacks backs, QWidget* parent = nullptr);

  // The image set's backs, when the user chose another set.
  void setBacks(DesignBacks backs);
  void setTool(Tool tool);
  Tool tool() const { return tool_; }
  // Grid spacing in table pixels; 0 for none.
  void setGrid(int spacing);
  int grid() const { return grid_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  void setTableSize(QSize size);
  // Shown at this fraction of the table's real size (1 = real size); clicks still land in table pixels.
  void setZoom(double zoom);
  // The whole table in whatever room the canvas is given, fitted again whenever that room changes.
  void fitToWindow();
  bool fitsWindow() const { return fit_; }
  double zoom() const { return zoom_; }

  DesignSelection selection() const { return selection_; }
  void select(DesignSelection selection);
  // The first position of a line being drawn, or 0.
  int lineStart() const { return lineStart_; }

  // Where an element stands on the table (its centre; the meaning panel's top left).
  QPoint elementPoint(DesignSelection element) const;
  // The element under a table point, the topmost first.
  DesignSelection elementAt(QPoint point) const;

  // The table point that a user's click at point lands on, on the grid when one is set.
  QPoint snapped(QPoint point) const;

 signals:
  void selectionChanged(DesignSelection selection);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void drawBackground(QPainter* painter, const QRectF& rect) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();
  void applyZoom(double zoom);
  void refit();
  QSize cardSize(int placement) const;
  // Moves element to stand at point (its centre, or the panel's top left) as one undo step.
  void moveElement(DesignSelection element, QPoint delta, bool nudge);
  void clickPosition(int i, bool joining);

  SpreadDesign& design_;
  QUndoStack& stack_;
  DesignBacks backs_;
  QGraphicsScene* scene_ = nullptr;
  QSize table_;
  Tool tool_ = Tool::Place;
  int grid_ = 0;
  double zoom_ = 1.0;
  bool fit_ = false;
  bool readOnly_ = false;
  DesignSelection selection_;
  int lineStart_ = 0;
  // A drag under way: what is carried, where it was picked up, the items that move with it.
  DesignSelection dragged_;
  QPoint dragStart_;
  QPoint dragNow_;
  QList<QGraphicsItem*> draggedItems_;
};

}  // namespace quillory
