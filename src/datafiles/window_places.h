#pragma once

#include <QByteArray>
#include <QString>

namespace quillory {

class AppDirectory;

// Where each of the program's own windows was left (its size and place, as Qt saves a window's
// geometry), kept in quillory.ini under "windows/<name>" so a window opens again where the user put it.
QByteArray WindowPlace(const AppDirectory& appDir, const QString& window);
// Stores it; false when the file could not be written.
bool SetWindowPlace(const AppDirectory& appDir, const QString& window, const QByteArray& place);

}  // namespace quillory
