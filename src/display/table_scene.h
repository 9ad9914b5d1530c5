#pragma once

#include <QGraphicsScene>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "display/table_element.h"
#include "display/table_items.h"
#include "display/table_metrics.h"

namespace quillory {

// The table: every element of the main window's client area as a scene item in table pixels,
// origin at the top left. It works without a window, which is how tests look at it.
class TableScene : public QGraphicsScene {
  Q_OBJECT

 public:
  static constexpr int kBarHeight = 27;
  static constexpr int kMeaningBarHeightTwips = 255;

  explicit TableScene(QObject* parent = nullptr);

  // The window's inner (client) size and its outer size with frame and caption.
  void setTableSize(QSize inner, QSize outer);
  QSize innerSize() const { return inner_; }
  QSize outerSize() const { return outer_; }
  // The width the bars are tiled for, once, at start-up.
  void setScreenWidth(int width);
  int screenWidth() const { return screenWidth_; }
  // The centre the motions use and the half card, as last measured (ComputeTableMetrics).
  TableMetrics& metrics() { return metrics_; }
  const TableMetrics& metrics() const { return metrics_; }

  PictureBox* cardBox(int i) const { return cards_.at(i); }           // 1-78
  PictureBox* slotHolder(int slot) const { return cards_.at(slot); }  // 79-81, hidden
  PictureBox* specialBox(int slot) const;                             // 79 meaning card, 80 significator, 81 key card
  TableLabel* positionLabel(int i) const { return positionLabels_.at(i); }  // 1-78
  TableLabel* nameLabel(int i) const { return nameLabels_.at(i); }          // 1-78
  TableLabel* message() const { return message_; }
  // The program's own note in the message label (what a wait asks of the user), as against a
  // spread's written message there: its text while the label still shows it, empty otherwise.
  QString messageNote() const;
  void setMessageNote(const QString& text) { messageNote_ = text; }
  TableLabel* startMessage() const { return startMessage_; }
  TableLabel* operationLabel() const { return operationLabel_; }
  TableLabel* selectedNumber() const { return selectedNumber_; }
  PictureBox* pileBox(int i) const { return piles_.at(i); }                     // 0-2
  TableLabel* topBottomButton(int i) const { return topBottomButtons_.at(i); }  // 0-2
  TableLabel* rangeLabel(int i) const { return rangeLabels_.at(i); }            // 0-2
  TableLabel* reverseButton() const { return reverseButton_; }
  TableLabel* selectButton() const { return selectButton_; }
  PictureBox* meaningPanel() const { return meaningPanel_; }
  TableLabel* panelLabel(int i) const { return panelLabels_.at(i); }  // 0-3
  PictureBox* upperBar() const { return upperBar_; }
  PictureBox* lowerBar() const { return lowerBar_; }
  TableLabel* barCaption(int i) const { return barCaptions_.at(i); }  // 0 upper, 1 lower
  TableLabel* upperBarText() const { return upperBarText_; }
  TableLabel* lowerBarText() const { return lowerBarText_; }
  DrawingSurface* strip() const { return strip_; }
  DrawingSurface* menuBar() const { return menuBar_; }
  TableLabel* stripButton(int i) const { return stripButtons_.at(i); }  // 0-50
  TableLabel* menuButton(int i) const { return menuButtons_.at(i); }    // 0-19
  static constexpr int kMenuButtonCount = 20;
  DrawingSurface* surface() const { return surface_; }  // the table's own colour, picture, lines

  // The card backs, 0-7: tarot P, N, L, R, then rune P, N, L, R.
  std::array<QPixmap, 8>& backImages() { return backs_; }
  const std::array<QPixmap, 8>& backImages() const { return backs_; }

  void bringToFront(QGraphicsItem* item);
  void sendToBack(QGraphicsItem* item);

  // The element at a table point (the topmost visible one), or nullptr for the bare table.
  QGraphicsItem* elementAt(QPointF point) const;
  // The element of that kind and index, for tests and for handlers that look one up.
  QGraphicsItem* element(TableElement element, int index = -1) const;

  // The keyboard on the table. Tab and Shift+Tab move a focus round the visible buttons: the
  // strip (the bar, then its buttons), the table's operation buttons, the menu bar (the bar,
  // then its buttons). Space, Return or Enter acts as a left click on the focused one, the menu
  // key or Shift+F10 as a right click, Escape drops the focus. With none focused, Space, Return
  // or Enter presses the start button, whatever it shows; F5 always does.
  QGraphicsItem* keyFocus() const { return keyFocus_; }
  void setKeyFocus(QGraphicsItem* item);
  // The elements Tab goes through now, in order.
  std::vector<QGraphicsItem*> keyStops() const;
  // Asked when a click on the table or the start button, or Space, Return, F5 or Escape, comes in:
  // true when a motion was under way and now runs to its end at once. Such a click or key is spent
  // on that and reaches no handler.
  std::function<bool()> finishMotion;

  // A press and a release of a mouse button on an element, sent as the mouse sends them.
  void clickElement(QGraphicsItem* item, Qt::MouseButton button);
  // What a screen reader says for an element: its caption, or what the bar does.
  static QString spokenName(const QGraphicsItem* item);

 signals:
  // A mouse button went down, came up or was double-clicked on an element; TableElement::Table
  // and index -1 for the bare table. point is in table pixels.
  void pressed(quillory::TableElement element, int index, Qt::MouseButton button, QPointF point);
  void released(quillory::TableElement element, int index, Qt::MouseButton button, QPointF point);
  void doubleClicked(quillory::TableElement element, int index, Qt::MouseButton button, QPointF point);
  void moved(quillory::TableElement element, int index, Qt::MouseButtons buttons, QPointF point);

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void dockBars();
  // Whether a click on this element (nullptr: the bare table) finishes a motion under way: every
  // element but the strip and the menu bar's other buttons, which keep their commands.
  bool finishesMotion(const QGraphicsItem* item) const;
  // The views' accessible name follows the focused element, so a screen reader says it.
  void announceKeyFocus();

  QSize inner_;
  QSize outer_;
  int screenWidth_ = 0;
  TableMetrics metrics_;
  qreal topZ_ = 0;
  qreal bottomZ_ = 0;
  QGraphicsItem* pressedOn_ = nullptr;
  bool pressSpent_ = false;
  QGraphicsItem* keyFocus_ = nullptr;

  DrawingSurface* surface_ = nullptr;
  std::array<PictureBox*, 82> cards_{};
  std::array<TableLabel*, 79> positionLabels_{};
  std::array<TableLabel*, 79> nameLabels_{};
  TableLabel* message_ = nullptr;
  QString messageNote_;
  TableLabel* startMessage_ = nullptr;
  TableLabel* operationLabel_ = nullptr;
  TableLabel* selectedNumber_ = nullptr;
  std::array<PictureBox*, 3> piles_{};
  std::array<TableLabel*, 3> topBottomButtons_{};
  std::array<TableLabel*, 3> rangeLabels_{};
  TableLabel* reverseButton_ = nullptr;
  TableLabel* selectButton_ = nullptr;
  PictureBox* meaningCardBox_ = nullptr;
  PictureBox* significatorBox_ = nullptr;
  PictureBox* keyCardBox_ = nullptr;
  PictureBox* meaningPanel_ = nullptr;
  std::array<TableLabel*, 4> panelLabels_{};
  PictureBox* upperBar_ = nullptr;
  PictureBox* lowerBar_ = nullptr;
  std::array<TableLabel*, 2> barCaptions_{};
  TableLabel* upperBarText_ = nullptr;
  TableLabel* lowerBarText_ = nullptr;
  DrawingSurface* strip_ = nullptr;
  DrawingSurface* menuBar_ = nullptr;
  std::array<TableLabel*, 51> stripButtons_{};
  std::array<TableLabel*, kMenuButtonCount> menuButtons_{};
  std::array<QPixmap, 8> backs_;
};

}  // namespace quillory
