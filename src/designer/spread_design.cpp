/*
 * Reads a slot's spread file for the designer, rebuilds file text so that untouched fields keep
 * the text they were read with, and holds the spread being designed. ReadDesignFile's result goes
 * into SpreadDesign::open; edits replace the spread through setSpread; save writes DesignFileText
 * and makes what was written the new baseline for isNew, stored and later saves.
 */
#include "designer/spread_design.h"

#include <QCoreApplication>

#include <algorithm>

#include "datafiles/spread_file_writer.h"
#include "designer/design_edits.h"
#include "platform/app_directory.h"
#include "platform/text_files.h"

namespace quillory {

DesignFile ReadDesignFile(const DataFileContext& files, int slot, QSize table) {
  DesignFile file;
  // A read refusal wins over everything else, and the result carries neither fields nor a spread.
  const auto [text, refusal] = ReadTextFileReported(files.appDir.path(SpreadFilePath(slot)));
  if (!refusal.isEmpty()) {
    file.state = DesignFile::State::Refused;
    file.message = refusal;
    return file;
  }
  // Empty text gives a New file with no fields, so the design later reports isNew.
  if (text.isEmpty()) {
    file.spread = NewSpread(table);
    return file;
  }
  file.fields = ParseFields(text);
  // Field 0 carries the version; on a mismatch the fields are dropped so nothing of the unknown
  // layout is kept.
  if (!IsKnownVersion(file.fields.value(0))) {
    file.state = DesignFile::State::Refused;
    file.message =
        QCoreApplication::translate("SpreadDesign", "スプレッド用データ [ SP%1.DAT ] のバージョンが違います。")
            .arg(slot);
    file.fields.clear();
    return file;
  }
  file.state = DesignFile::State::Loaded;
  file.spread = SpreadFromFields(file.fields);
  // Counts that would reach past the 78 positions are brought into range, and the user is told,
  // since a save then writes them as they are shown.
  SpreadDef& s = file.spread;
  // For example, 90 becomes kMaxPositions and reports a change, -3 becomes 0, and 40 stays as it
  // is.
  const auto clamp = [](qint16& count) {
    const qint16 was = count;
    count = std::clamp<qint16>(count, 0, kMaxPositions);
    return count != was;
  };
  const bool positions = clamp(s.PositionCount);
  const bool labels = clamp(s.LabelCount);
  // A negative StepCount is raised to 0 under the same message; the state stays Loaded, so the
  // message only informs.
  if (positions || labels || s.StepCount < 0) {
    s.StepCount = std::max<qint16>(s.StepCount, 0);
    file.message =
        QCoreApplication::translate(
            "SpreadDesign",
            "スプレッド用データ [ SP%1.DAT ] の位置の数に範囲外の値があったため、読める範囲に直して開きました。")
            .arg(slot);
  }
  return file;
}

QString DesignFileText(const FieldFile& read, const SpreadDef& spread) {
  const QStringList wanted = SpreadFileFields(spread);
  if (read.isEmpty()) return SpreadFileText(wanted);
  // A field the file lacks is completed with what the reader takes for it; one past the layout stays.
  const QStringList asRead = SpreadFileFields(SpreadFromFields(read));
  QStringList fields = asRead;
  for (qsizetype f = 0; f < read.size(); ++f) {
    if (f < fields.size()) {
      fields[f] = read[f];
    } else {
      fields.append(read[f]);
    }
  }
  for (qsizetype f = 1; f < wanted.size(); ++f) {
    if (wanted[f] != asRead[f]) fields[f] = wanted[f];
  }
  return SpreadFileText(fields);
}

void SpreadDesign::open(int slot, DesignFile file) {
  slot_ = slot;
  read_ = std::move(file.fields);
  stored_ = file.spread;
  spread_ = std::move(file.spread);
  emit changed();
}

void SpreadDesign::moveToSlot(int slot) {
  slot_ = slot;
  read_.clear();
  // With the fields and the stored spread cleared, isNew holds and the next save writes a whole
  // file.
  stored_ = SpreadDef{};
  emit changed();
}

void SpreadDesign::setSpread(const SpreadDef& spread) {
  spread_ = spread;
  emit changed();
}

FileReport SpreadDesign::save(const DataFileContext& files) {
  const QString text = fileText();
  FileReport written = WriteTextFile(text, files.appDir.path(SpreadFilePath(slot_)));
  // Only a successful write moves the baseline; after a failure, read_ and stored_ still describe
  // the file on disk.
  if (written.ok) {
    read_ = ParseFields(text);
    stored_ = spread_;
  }
  return written;
}

}  // namespace quillory
