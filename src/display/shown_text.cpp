/*
 * Cuts texts for showing: Head takes a prefix that splits no surrogate pair or CR LF,
 * CutForShowing ends a cut text with the marker on its own line, and CutLongLines cuts only long
 * lines.
 */
#include "display/shown_text.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>

namespace quillory {
namespace {

// The first `limit` characters, one fewer where the last would be half of a surrogate pair or of
// a CR LF.
QStringView Head(QStringView text, qsizetype limit) {
  // A negative limit keeps nothing and one past the end keeps all; the step back applies only to a
  // cut inside the text.
  qsizetype kept = std::clamp<qsizetype>(limit, 0, text.size());
  if (kept > 0 && kept < text.size()) {
    const QChar last = text.at(kept - 1);
    // For "ab\r\n" with limit 3 the kept part would end on the CR, so it becomes "ab".
    if (last.isHighSurrogate() || (last == QLatin1Char('\r') && text.at(kept) == QLatin1Char('\n'))) --kept;
  }
  return text.left(kept);
}

}  // namespace

QString LineCutMarker() {
  return QCoreApplication::translate("ShownText", "……（長すぎるため、ここから先は表示していません）");
}
QString CutMarker() { return QStringLiteral("\r\n") + LineCutMarker(); }

QString CutForShowing(const QString& text, qsizetype limit) {
  if (text.size() <= limit) return text;
  return Head(text, limit).toString() + CutMarker();
}

QString CutLongLines(const QString& text, qsizetype limit) {
  const QStringView whole(text);
  const auto lines = whole.split(QLatin1Char('\n'));
  const bool anyLong =
      std::any_of(lines.begin(), lines.end(), [limit](QStringView line) { return line.size() > limit; });
  // When no line is long the text is returned as it is and nothing is built.
  if (!anyLong) return text;
  QString shown;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) shown += QLatin1Char('\n');
    if (lines[i].size() > limit) {
      shown += Head(lines[i], limit);
      shown += LineCutMarker();
    } else {
      shown += lines[i];
    }
  }
  return shown;
}

}  // namespace quillory
