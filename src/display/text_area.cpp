#include "display/text_area.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace quillory {

QString ForTextArea(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString FromTextArea(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

void SetCentredText(QTextEdit* edit, const QString& text) {
  edit->setPlainText(ForTextArea(text));
  QTextCursor cursor(edit->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.mergeBlockFormat(centred);
  edit->document()->setModified(false);
  edit->moveCursor(QTextCursor::Start);
}

}  // namespace quillory
