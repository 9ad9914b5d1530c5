#include "source_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include "datafiles/field_file.h"
#include "platform/cp932.h"

namespace quillory::qdata {

QString FormatSourceError(const QString& file, const SourceError& error, QStringView kind) {
  QString text = file;
  if (error.line > 0) text += QLatin1Char(':') + QString::number(error.line);
  return text + QStringLiteral(": ") + kind.toString() + QStringLiteral(": ") + error.message;
}

QStringList SourceLines(QStringView text) {
  // The byte-order mark is dropped before splitting so the first line's key compares equal to its
  // plain form.
  if (text.startsWith(QChar(0xFEFF))) text = text.mid(1);
  QStringList lines;
  for (QStringView line : text.split(u'\n')) {
    // Trailing CR, spaces and tabs are cut, so CRLF and LF files give the same lines: "name: x \r"
    // becomes "name: x".
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == u'\r' || line[end - 1] == u' ' || line[end - 1] == u'\t')) --end;
    lines.append(line.left(end).toString());
  }
  // A final line break does not open another line.
  if (!lines.isEmpty() && lines.last().isEmpty() && text.endsWith(u'\n')) lines.removeLast();
  // An empty text still gives one empty line, because split returns one part and the text does not
  // end in a line break.
  return lines;
}

std::optional<QString> ReadSourceFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QCoreApplication::translate("QdataSource", "cannot read: %1").arg(file.errorString());
    return std::nullopt;
  }
  // Any invalid byte sequence sets hasError, so the whole file is refused rather than read with
  // replacement characters.
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder(file.readAll());
  if (decoder.hasError()) {
    error = QCoreApplication::translate("QdataSource", "not valid UTF-8");
    return std::nullopt;
  }
  return text;
}

QString TextStorageProblem(QStringView text) {
  // The code page check comes first; a bracket problem is reported only when every character can
  // be stored, so one message comes back at a time.
  const QString problem = Cp932Problem(text);
  return problem.isEmpty() ? BracketProblem(text) : problem;
}

QString Cp932Problem(QStringView text) {
  for (qsizetype i = 0; i < text.size();) {
    // A high surrogate with a following unit is tested as one character; a lone one at the very
    // end is tested alone.
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QStringView character = text.mid(i, length);
    // The character must come back unchanged after encoding and decoding; anything lost or mapped
    // to another character fails.
    if (DecodeCp932(EncodeCp932(character)) != character) {
      // The message shows the code point in hex, padded to four digits, for example "301C".
      const char32_t code = QStringView(character).toUcs4().value(0);
      QString message = QCoreApplication::translate("QdataSource", "\"%1\" (U+%2) cannot be stored in code page 932")
                            .arg(character.toString(),
                                 QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, u'0'));
      if (code == 0x301C) message += QCoreApplication::translate("QdataSource", "; write \"～\" (U+FF5E) instead");
      if (code == 0x2212) message += QCoreApplication::translate("QdataSource", "; write \"－\" (U+FF0D) instead");
      return message;
    }
    i += length;
  }
  return {};
}

QString BracketProblem(QStringView text) {
  // The text is acceptable only when BalanceBrackets leaves it unchanged.
  if (BalanceBrackets(text) != text) {
    return QCoreApplication::translate("QdataSource",
                                       "a \"[\" or \"]\" without its partner would break the file's fields");
  }
  return {};
}

std::optional<qint64> ParseInteger(QStringView word) {
  // Words longer than 12 characters are refused before conversion, which keeps toLongLong well
  // inside qint64. "-5" is accepted; "-", "+5", "5x" and " 5" are not.
  if (word.isEmpty() || word.size() > 12) return std::nullopt;
  qsizetype i = word.startsWith(u'-') ? 1 : 0;
  if (i == word.size()) return std::nullopt;
  for (qsizetype j = i; j < word.size(); ++j) {
    if (word[j] < u'0' || word[j] > u'9') return std::nullopt;
  }
  return word.toLongLong();
}

QString UnescapeText(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A backslash at the very end has no partner and stays as it is.
    if (text[i] == u'\\' && i + 1 < text.size()) {
      const QChar next = text[i + 1];
      if (next == u'n') {
        // \n becomes CR LF, the line break the data texts hold; EscapeText turns the pair back
        // into \n.
        out += QStringLiteral("\r\n");
        ++i;
        continue;
      }
      if (next == u'\\' || next == u'"') {
        out += next;
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

QString EscapeText(QStringView text, bool quoted) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A CR LF pair is taken together so it gives one \n and not two.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      out += QStringLiteral("\\n");
      ++i;
    } else if (c == u'\r' || c == u'\n') {
      // A lone CR or LF has no source form; it becomes a line break.
      out += QStringLiteral("\\n");
    } else if (c == u'\\' || (quoted && c == u'"')) {
      // A quote is escaped only for texts written inside quotes; a backslash always is, so
      // UnescapeText restores it.
      out += u'\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<QList<Word>> SplitWords(QStringView value, QString& error) {
  QList<Word> words;
  qsizetype i = 0;
  const qsizetype n = value.size();
  const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
  while (i < n) {
    if (blank(value[i])) {
      ++i;
      continue;
    }
    if (value[i] == u'"') {
      qsizetype j = i + 1;
      while (j < n && value[j] != u'"') j += value[j] == u'\\' && j + 1 < n ? 2 : 1;
      if (j >= n) {
        error = QCoreApplication::translate("QdataSource", "a quote is not closed");
        return std::nullopt;
      }
      // The inner text is unescaped and flagged as quoted, so callers can tell "tarot" written in
      // quotes from the keyword tarot.
      words.append({UnescapeText(value.mid(i + 1, j - i - 1)), true});
      i = j + 1;
      continue;
    }
    qsizetype j = i;
    while (j < n && !blank(value[j])) ++j;
    words.append({value.mid(i, j - i).toString(), false});
    i = j;
  }
  return words;
}

}  // namespace quillory::qdata
