#pragma once

#include <QLabel>

#include <functional>
#include <vector>

class QAccessibleInterface;

namespace quillory {

// A label that works as a button for the keyboard and for screen readers too: Tab and Shift+Tab
// reach it, Space, Return and Enter press it, and it tells a screen reader it is a button (or a
// toggle with its on/off state). The mouse handling stays with the subclass; focus never comes
// from a click, so a click leaves the focus where it was.
class PressableLabel : public QLabel {
  Q_OBJECT

 public:
  PressableLabel(const QString& caption, QWidget* parent);

  // Exactly what a left press and release over the label does; the keys and a screen reader's
  // press action come here.
  virtual void click() = 0;

  // In place of QLabel's: a label lays out its whole caption, so one beyond kMaxLabelLength is
  // cut. Captions set through a QLabel pointer bypass this; the program sets them here.
  void setText(const QString& caption);

  // Makes the label a toggle whose state a screen reader reads; empty makes it a plain button.
  void setCheckedState(std::function<bool()> isOn) { isOn_ = std::move(isOn); }
  bool checkable() const { return static_cast<bool>(isOn_); }
  bool isOn() const { return isOn_ && isOn_(); }
  // The name a screen reader says: the accessible name when one is set, else the caption.
  QString spokenName() const;
  // The dotted focus mark shows while it has the focus, once Tab has moved the focus in its window:
  // a user of the mouse alone never sees it.
  bool showsFocusMark() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::function<bool()> isOn_;
};

// The screen reader's view of a PressableLabel; installed for every one (QAccessible factory).
QAccessibleInterface* PressableLabelAccessible(const QString& className, QObject* object);

// Tab goes through the widgets in this order. A text area among them keeps Tab for typing; Ctrl+Tab
// and Ctrl+Shift+Tab leave it.
void SetTabChain(const std::vector<QWidget*>& widgets);
// The widgets in reading order by their places in the window: rows from the top, left to right in
// a row. A widget belongs to a row when it starts above the middle of the row's first widget.
std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> widgets, const QWidget* window);
// Tab goes through every focusable widget of the window in reading order. Widgets hidden now
// (other pages) keep their place in the chain.
void SetReadingTabOrder(QWidget* window);

}  // namespace quillory
