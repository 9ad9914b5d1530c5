/*
 * Handles the bracketed-field format in both directions: ParseFields splits a file's text into
 * fields, while PackFields and LinePerFieldText build the text, passing every field through
 * BalanceBrackets so that it reads back as one field.
 */
#include "datafiles/field_file.h"

#include <vector>

namespace quillory {

FieldFile ParseFields(QStringView text) {
  FieldFile fields;
  QString buffer;
  int depth = 0;
  const qsizetype length = text.size();
  for (qsizetype p = 0; p < length; ++p) {
    QChar c = text[p];
    bool keep = true;
    if (c == QLatin1Char('[')) {
      ++depth;
      // When a CR follows, both the bracket and the CR are left out of the buffer; the LF after it
      // stays.
      if (p + 1 < length && text[p + 1] == QLatin1Char('\r')) {
        keep = false;
        ++p;
      } else if (depth == 1) {
        // Only the outermost opening bracket is dropped; nested ones are kept as text.
        keep = false;
      }
    } else if (c == QLatin1Char(']') && depth > 0) {
      --depth;
    }
    if (depth > 0) {
      if (keep) buffer.append(c);
    } else if (c == QLatin1Char(']')) {
      // Beyond the capacity the buffer is still cleared, so later fields are discarded rather than
      // merged.
      if (fields.size() < kFieldFileCapacity) fields.append(buffer);
      buffer.clear();
    }
  }
  return fields;
}

bool IsKnownVersion(QStringView version) { return version == u"1.3" || version == u"1.1" || version == u"1.2"; }

QString PackFields(const QStringList& fields) {
  QString text;
  for (const QString& field : fields) {
    text += QLatin1Char('[');
    text += BalanceBrackets(field);
    text += QLatin1Char(']');
  }
  return text;
}

QString LinePerFieldText(const QString& version, const QStringList& entries) {
  static const QString kLineBreak = QStringLiteral("\r\n");
  QString text = QLatin1Char('[') + BalanceBrackets(version) + QLatin1Char(']') + kLineBreak;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    text += QStringLiteral("-------- ") + QString::number(i + 1) + QStringLiteral("枚目 --------") + kLineBreak;
    text += QLatin1Char('[') + BalanceBrackets(entries[i]) + QLatin1Char(']') + kLineBreak;
  }
  return text;
}

QString BalanceBrackets(QStringView text) {
  QString out = text.toString();
  std::vector<qsizetype> open;
  for (qsizetype i = 0; i < out.size(); ++i) {
    // Each unmatched "]" is replaced as it is found, and the unmatched "[" positions left on the
    // stack are replaced at the end: "a]b[" becomes "a］b［".
    if (out[i] == QLatin1Char('[')) {
      open.push_back(i);
    } else if (out[i] == QLatin1Char(']')) {
      if (open.empty()) {
        out[i] = QChar(0xFF3D);  // ］
      } else {
        open.pop_back();
      }
    }
  }
  for (const qsizetype i : open) out[i] = QChar(0xFF3B);  // ［
  return out;
}

}  // namespace quillory
