#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quillory {

class AppDirectory;

// The ordered field texts of one bracketed-field file, field 0 being the version.
using FieldFile = QStringList;

// Fields past this many are dropped; the largest file, a spread, has 887.
inline constexpr qsizetype kFieldFileCapacity = 1024;

inline const QString kDataVersion = QStringLiteral("1.3");

// What the data readers need besides a path: where the files are and where to leave field 0 of
// the file read last (LoadedVersion). What a reader has to tell the user comes back in its report.
struct DataFileContext {
  const AppDirectory& appDir;
  QString& loadedVersion;
};

// The tokenizer every reader runs. Text outside brackets is ignored, nested bracket pairs stay
// inside their field, a "]" at depth 0 stores an empty field, and an unterminated last field is
// dropped. A CR right after any "[" is skipped.
FieldFile ParseFields(QStringView text);

bool IsKnownVersion(QStringView version);

// "[" + field + "]" for every field with nothing between them.
QString PackFields(const QStringList& fields);

// "[" + version + "]" CR LF, then per entry i (from 1) the line "-------- " + i + "枚目 --------"
// CR LF and "[" + text + "]" CR LF.
QString LinePerFieldText(const QString& version, const QStringList& entries);

// The format has no escape, so field text is written with each bracket that has no partner turned
// into its full-width form (［ ］); balanced pairs stay as they are and read back unchanged.
QString BalanceBrackets(QStringView text);

}  // namespace quillory
