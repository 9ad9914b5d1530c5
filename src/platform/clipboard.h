#pragma once

#include <QImage>
#include <QString>

namespace quillory {

// The system clipboard, for text and pictures.
QString ClipboardText();
void SetClipboardText(const QString& text);
// The clipboard's picture; a null image when it holds none.
QImage ClipboardImage();
// Empties the clipboard, then puts the picture on it.
void SetClipboardImage(const QImage& image);

}  // namespace quillory
