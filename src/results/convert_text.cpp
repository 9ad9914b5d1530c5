/*
 * Converts stored text for display. ConvertText applies one of three per-character modes, and
 * EscapeMarkup applies only the entity step it shares with mode 1 through AppendEscaped.
 */
#include "results/convert_text.h"

namespace quillory {
namespace {

// The markup characters as entities; false for any other character.
bool AppendEscaped(QString& out, QChar c) {
  if (c == QLatin1Char('<')) {
    out += QStringLiteral("&LT;");
  } else if (c == QLatin1Char('>')) {
    out += QStringLiteral("&GT;");
  } else if (c == QLatin1Char('"')) {
    out += QStringLiteral("&QUOT;");
  } else if (c == QLatin1Char('&')) {
    out += QStringLiteral("&AMP;");
  } else {
    return false;
  }
  return true;
}

}  // namespace

QString ConvertText(const QString& text, int mode) {
  if (mode < 1 || mode > 3) return text;
  QString converted;
  // An eighth is reserved on top, since mode 1 grows the text with entities and <BR> tags.
  converted.reserve(text.size() + text.size() / 8);
  for (const QChar c : text) {
    switch (mode) {
      case 1:
        if (c == QLatin1Char('\r')) {
          // The CR is kept after the tag and a following LF passes through, so CR LF line ends
          // stay in the output.
          converted += QStringLiteral("<BR>\r");
        } else if (!AppendEscaped(converted, c)) {
          converted += c;
        }
        break;
      case 2: converted += c == QLatin1Char('\r') ? QChar(QLatin1Char(' ')) : c; break;
      default:
        if (c != QLatin1Char('\n')) converted += c;
        break;
    }
  }
  return converted;
}

QString EscapeMarkup(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    if (!AppendEscaped(escaped, c)) escaped += c;
  }
  return escaped;
}

}  // namespace quillory
