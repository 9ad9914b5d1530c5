/*
 * Converts between the program's CR LF line breaks and the text area's LF ones, and fills a
 * QTextEdit with a text cut to the shown-text limits, every paragraph centred.
 */
#include "display/text_area.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "display/shown_text.h"

namespace quillory {

QString ForTextArea(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString FromTextArea(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

bool SetCentredText(QTextEdit* edit, const QString& text) {
  const bool tooLong = text.size() > kMaxShownTextLength;
  const QString lines = ForTextArea(tooLong ? CutForShowing(text, kMaxShownTextLength) : text);
  const QString shown = CutLongLines(lines, kMaxShownLineLength);
  // A cut line shows up as a difference from the uncut lines, so this one flag covers both kinds
  // of cutting.
  const bool cut = tooLong || shown != lines;
  edit->setPlainText(shown);
  QTextCursor cursor(edit->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.mergeBlockFormat(centred);
  // Cleared after the format merge, so a freshly shown text does not count as edited.
  edit->document()->setModified(false);
  edit->moveCursor(QTextCursor::Start);
  return cut;
}

}  // namespace quillory
