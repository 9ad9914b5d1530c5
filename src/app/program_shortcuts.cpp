/*
 * Registers shortcuts that work across the whole application and remembers their keys, so an
 * application-wide event filter can claim those keys before a focused widget does.
 */
#include "app/program_shortcuts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace quillory {

ProgramShortcuts::ProgramShortcuts(QWidget* owner) : QObject(owner), owner_(owner) {
  // Installed on the application object, the filter sees every ShortcutOverride, whichever widget
  // has focus.
  QCoreApplication::instance()->installEventFilter(this);
}

ProgramShortcuts::~ProgramShortcuts() { QCoreApplication::instance()->removeEventFilter(this); }

void ProgramShortcuts::add(const QKeySequence& keys, std::function<void()> command) {
  auto* shortcut = new QShortcut(keys, owner_);
  // Application context lets the shortcut fire while any window of the program is active.
  shortcut->setContext(Qt::ApplicationShortcut);
  connect(shortcut, &QShortcut::activated, this, [command = std::move(command)] { command(); });
  keys_.append(keys);
}

bool ProgramShortcuts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Left unaccepted and kept from the focused field, the key goes to the shortcut.
  return keys_.contains(QKeySequence(key->keyCombination()));
}

}  // namespace quillory
