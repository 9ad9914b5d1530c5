#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <vector>

namespace quillory::testing {

// Shows a window and makes it the active one, so key events move its focus as a user's do.
inline bool ActivateForKeys(QWidget* window) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

// The focus goes to `from` by Tab, then `presses` more Tab (or Shift+Tab) key presses go to the
// focused widget; the widgets focused, `from` first.
inline std::vector<QWidget*> TabWalk(QWidget* from, int presses, bool backwards = false) {
  from->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> seen{QApplication::focusWidget()};
  for (int k = 0; k < presses; ++k) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) break;
    QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    seen.push_back(QApplication::focusWidget());
  }
  return seen;
}

// A key on the focused widget of the active window.
inline void KeyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QWidget* focused = QApplication::focusWidget()) QTest::keyClick(focused, key, modifiers);
}

// What a screen reader sees of a widget: role, name and the actions it can invoke.
struct AccessibleView {
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  QStringList actions;
  bool checkable = false;
  bool checked = false;
};

inline AccessibleView AccessibleOf(QWidget* widget) {
  AccessibleView view;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  if (face == nullptr) return view;
  view.role = face->role();
  view.name = face->text(QAccessible::Name);
  view.checkable = face->state().checkable;
  view.checked = face->state().checked;
  if (QAccessibleActionInterface* actions = face->actionInterface()) view.actions = actions->actionNames();
  return view;
}

// A screen reader's press (or toggle) action on a widget.
inline bool AccessiblePress(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  QAccessibleActionInterface* actions = face != nullptr ? face->actionInterface() : nullptr;
  if (actions == nullptr || actions->actionNames().isEmpty()) return false;
  actions->doAction(actions->actionNames().first());
  return true;
}

}  // namespace quillory::testing
