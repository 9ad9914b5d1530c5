/*
 * Switches the hourglass pointer on and off through Qt's override-cursor stack.
 */
#include "platform/pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace quillory {

void ShowBusyPointer() {
  if (QGuiApplication::overrideCursor() == nullptr) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

// Pops every stacked override, so one call restores the normal pointer.
void ShowNormalPointer() {
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

}  // namespace quillory
