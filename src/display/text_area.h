#pragma once

#include <QString>

class QTextEdit;

namespace quillory {

// The program's texts break lines with CR LF; a text area breaks paragraphs at LF.
QString ForTextArea(QString text);
QString FromTextArea(QString text);

// The text shown centred line by line, the cursor at its start and the area unmodified. A text
// beyond kMaxShownTextLength, and each line beyond kMaxShownLineLength, is cut with the marker;
// true when anything was.
bool SetCentredText(QTextEdit* edit, const QString& text);

}  // namespace quillory
