#include "datafiles/log_files.h"

#include "platform/app_directory.h"
#include "platform/text_files.h"

namespace quillory {

QString LogFilePath(int n) { return QStringLiteral("DATA/LOG") + QString::number(n) + QStringLiteral(".DAT"); }

FileReport ReadLog(const DataFileContext& files, int n, QString& entry) {
  const auto [text, refusal] = ReadTextFileReported(files.appDir.path(LogFilePath(n)));
  if (text.isEmpty()) return {false, refusal};
  const FieldFile fields = ParseFields(text);
  files.loadedVersion = fields.value(0);
  if (!IsKnownVersion(files.loadedVersion)) {
    return {false, QStringLiteral("ログデータ [ LOG") + QString::number(n) +
                       QStringLiteral(".DAT ] のバージョンが違います。")};
  }
  entry = fields.value(1);
  return {true, {}};
}

FileReport WriteLog(const DataFileContext& files, int n, const QString& entry) {
  return WriteTextFile(PackFields({kDataVersion, entry}), files.appDir.path(LogFilePath(n)));
}

}  // namespace quillory
