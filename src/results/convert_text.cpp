#include "results/convert_text.h"

namespace quillory {

QString ConvertText(const QString& text, int mode) {
  if (mode < 1 || mode > 3) return text;
  QString converted;
  converted.reserve(text.size() + text.size() / 8);
  for (const QChar c : text) {
    switch (mode) {
      case 1:
        if (c == QLatin1Char('\r')) {
          converted += QStringLiteral("<BR>\r");
        } else if (c == QLatin1Char('<')) {
          converted += QStringLiteral("&LT;");
        } else if (c == QLatin1Char('>')) {
          converted += QStringLiteral("&GT;");
        } else if (c == QLatin1Char('"')) {
          converted += QStringLiteral("&QUOT;");
        } else if (c == QLatin1Char('&')) {
          converted += QStringLiteral("&AMP;");
        } else {
          converted += c;
        }
        break;
      case 2:
        converted += c == QLatin1Char('\r') ? QChar(QLatin1Char(' ')) : c;
        break;
      default:
        if (c != QLatin1Char('\n')) converted += c;
        break;
    }
  }
  return converted;
}

}  // namespace quillory
