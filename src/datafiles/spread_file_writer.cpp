#include "datafiles/spread_file_writer.h"

#include "datafiles/spread_file.h"
#include "platform/app_directory.h"
#include "platform/text_files.h"

namespace quillory {
namespace {

constexpr int kDescription1Field = 792;
constexpr int kDescription2Field = 876;

// The reader drops a CR right after any "[", and a nested "[" together with it: a text that
// starts with a CR gets a second one, and such a "[" turns full-width so the text reads back whole.
QString Storable(const QString& field) {
  QString out = field;
  for (qsizetype i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == QLatin1Char('[') && out[i + 1] == QLatin1Char('\r')) out[i] = QChar(0xFF3B);  // ［
  }
  if (out.startsWith(QLatin1Char('\r'))) out.prepend(QLatin1Char('\r'));
  return out;
}

}  // namespace

QString SpreadFileText(const QStringList& fields) {
  QStringList storable;
  storable.reserve(fields.size());
  for (const QString& field : fields) storable.append(Storable(field));
  return PackFields(storable);
}

SpreadWriteReport WriteSpreadDescriptions(const DataFileContext& files, int n, const QString& description1,
                                          const QString& description2) {
  const QString path = files.appDir.path(SpreadFilePath(n));
  const auto [text, refusal] = ReadTextFileReported(path);
  if (!refusal.isEmpty()) return {SpreadWriteResult::Failed, refusal};
  if (text.isEmpty()) return {SpreadWriteResult::Absent, {}};
  const FieldFile read = ParseFields(text);
  if (!IsKnownVersion(read.value(0))) return {SpreadWriteResult::Refused, {}};

  QStringList fields = SpreadFileFields(SpreadFromFields(read));
  for (qsizetype f = 1; f < read.size(); ++f) {
    if (f < fields.size()) {
      fields[f] = read[f];
    } else {
      fields.append(read[f]);
    }
  }
  fields[0] = kDataVersion;
  fields[kDescription1Field] = description1;
  fields[kDescription2Field] = description2;
  FileReport written = WriteTextFile(SpreadFileText(fields), path);
  if (!written) return {SpreadWriteResult::Failed, std::move(written.message)};
  return {SpreadWriteResult::Written, {}};
}

}  // namespace quillory
