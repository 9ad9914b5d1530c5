#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace quillory {

class AppDirectory;

// Where a window of the program's own opens: over the table between the strip and the menu bar the
// first time, where the user left it after that (kept in quillory.ini under its name).
struct WindowPlacing {
  const AppDirectory* appDir = nullptr;
  QString name;
  // The table's area between the bars, in screen coordinates, at the moment the window opens.
  std::function<QRect()> tableArea;
};

// The top-left corner that centres a window of this outer size over the area; a window larger
// than the area is centred on it all the same, and either way it stays on the screen.
QPoint CentredOver(QSize outerSize, QRect area, QRect screen);

// Escape closes the window. The key reaches the window only when nothing inside it took it: an
// open drop-down list, a text being composed or an editor that uses Escape keeps it.
void CloseOnEscape(QWidget* window);

// Places the window as above each time it is shown, keeps its size and place when it is hidden
// or closed, and closes it on Escape.
void KeepWindowPlace(QWidget* window, WindowPlacing placing);

}  // namespace quillory
