#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace quillory::qdata {

// One problem in a source file; line 0 when it concerns the file as a whole.
struct SourceError {
  int line = 0;
  QString message;
};
using SourceErrors = QList<SourceError>;

// "FILE:LINE: error: MESSAGE" (without LINE for line 0), the form editors jump to.
QString FormatSourceError(const QString& file, const SourceError& error, QStringView kind = u"error");

// The lines of a source text without a byte-order mark, line ends or trailing blanks.
QStringList SourceLines(QStringView text);

// Reads a UTF-8 source file; nullopt (and a message in error) when it is missing or not UTF-8.
std::optional<QString> ReadSourceFile(const QString& path, QString& error);

// Why the text cannot be stored in a data file as it is: a character code page 932 lacks (it would
// come back as "?" or as another character) or a bracket without its partner (it would end or
// start a field). Empty when it can.
QString TextStorageProblem(QStringView text);
QString Cp932Problem(QStringView text);
QString BracketProblem(QStringView text);

// A decimal integer with an optional "-" and nothing else.
std::optional<qint64> ParseInteger(QStringView word);

// Inline texts of the sources write a line break as \n and a backslash as \\; inside quotes \" is
// a quote. Other backslashes stand for themselves.
QString UnescapeText(QStringView text);
QString EscapeText(QStringView text, bool quoted);

// The words of a value: runs of non-blanks, or "quoted text" (unescaped, quoted set).
struct Word {
  QString text;
  bool quoted = false;
};
// nullopt with a message in error when a quote is not closed.
std::optional<QList<Word>> SplitWords(QStringView value, QString& error);

}  // namespace quillory::qdata
