/*
 * Reads and writes DATA/TAROT.DAT as one list of fields, the version in field 0 and the settings
 * from field 1 on. VisitSettingsFields walks the Settings members in file order and numbers each
 * field; the same walk drives FieldReader, which fills members from the parsed fields, and
 * FieldWriter, which appends them after the version. The reader leaves a member as it was when its
 * field lies beyond the file's end, and the kinds ending in Or give fallbacks for absent or empty
 * fields. The writer asserts that each number matches its place, so the list ends at
 * kSettingsFieldCount.
 */
#include "datafiles/settings_file.h"

#include <QCoreApplication>

#include "datafiles/field_numbers.h"
#include "platform/app_directory.h"
#include "platform/text_files.h"

namespace quillory {
namespace {

const QString kSettingsFile = QStringLiteral("DATA/TAROT.DAT");

// One walk over every field in file order serves both the reader and the writer, so the two can
// never disagree on a field's number or kind.
template <typename Visitor, typename S>
void VisitSettingsFields(S& s, Visitor& v) {
  int f = 1;
  // Fields 1-50 are the first 50 spread names and 51-100 their protection flags; slots 51-250 come
  // near the end of the file.
  for (int i = 1; i <= 50; ++i) v.text(f++, s.SpreadNames[i]);
  for (int i = 1; i <= 50; ++i) v.number(f++, s.SpreadProtected[i]);
  // StartBackground is visited twice: reading lets field 104 overwrite 101, and writing puts the
  // same value in both.
  v.number(f++, s.StartBackground);  // 101: an older copy of 104
  v.text(f++, s.Reserved102);
  v.text(f++, s.Reserved103);
  v.number(f++, s.StartBackground);
  v.number(f++, s.ShuffleMotionDelay);
  v.number(f++, s.CardMotionDelay);
  v.number(f++, s.UseStartBackground);
  v.number(f++, s.MaximiseAtStart);
  v.number(f++, s.KeepWindowGeometry);
  v.number(f++, s.ShowCardOperations);
  // The reader ignores this field and sets 0, while the writer still writes the member's value.
  v.writtenNotRead(f++, s.ShowOperationHelp);
  v.number(f++, s.WindowLeft);
  v.number(f++, s.WindowTop);
  v.number(f++, s.WindowWidth);
  v.number(f++, s.WindowHeight);
  v.number(f++, s.WindowState);
  v.text(f++, s.StartMessage);
  v.text(f++, s.ScreenBackColour);
  // Each colour group takes Fore, Back and Style in that order, 15 fields for these five groups.
  for (auto* t :
       {&s.LabelColours, &s.CardNameColours, &s.MessageColours, &s.OperationColours, &s.OperationHelpColours}) {
    v.text(f++, t->Fore);
    v.text(f++, t->Back);
    v.text(f++, t->Style);
  }
  v.text(f++, s.LineColour);
  v.text(f++, s.LineDrawMode);
  for (auto* p : {&s.MeaningTopBarColours, &s.MeaningBottomBarColours}) {
    v.text(f++, p->Fore);
    v.text(f++, p->Back);
  }
  v.text(f++, s.MeaningPanelBackColour);
  for (auto* t :
       {&s.MeaningLabelColours, &s.MeaningCardNameColours, &s.MeaningOrientationColours, &s.MeaningTextColours}) {
    v.text(f++, t->Fore);
    v.text(f++, t->Back);
    v.text(f++, t->Style);
  }
  v.text(f++, s.Reserved153);
  v.text(f++, s.Reserved154);
  // kFontGroups names and then kFontGroups sizes, 21 of each.
  for (auto& name : s.FontNames) v.text(f++, name);
  for (auto& size : s.FontSizes) v.single(f++, size);
  v.numberOr(f++, s.KeepResultLogs, 1);
  v.numberOr(f++, s.ShowCardMotion, 1);
  v.numberOr(f++, s.CardMoveFrames, 48);
  v.numberOr(f++, s.ExportResultHtml, 1);
  // Stored in seconds and kept in hundredths: "1.5" reads as 150; an absent or empty field gives
  // 60000.
  v.hundredthsOr(f++, s.ShuffleEndTime, 60000);
  v.numberOr(f++, s.StretchBackground, 1);
  for (int i = 1; i <= kTarotListCaptions; ++i) v.caption(f++, s.TarotListCaptions[i]);
  v.textOr(f++, s.ButtonNormalFore, u"65280");
  v.text(f++, s.ButtonNormalBack);
  v.textOr(f++, s.ButtonNormalStyle, u"0");
  v.textOr(f++, s.ButtonSelectedFore, u"12582912");
  v.textOr(f++, s.ButtonSelectedBack, u"16776960");
  v.textOr(f++, s.ButtonSelectedStyle, u"1");
  for (int i = 1; i <= kRuneListCaptions; ++i) v.caption(f++, s.RuneListCaptions[i]);
  v.numberOr(f++, s.AutoAdjustPositions, 1);
  // The remaining spread slots 51-250, names first then flags; a file ending before them leaves
  // those members as they were.
  for (int i = 51; i <= kSpreadSlots; ++i) v.text(f++, s.SpreadNames[i]);
  for (int i = 51; i <= kSpreadSlots; ++i) v.number(f++, s.SpreadProtected[i]);
  v.numberOr(f++, s.ImageSet, 0);
  // f is now one past the last field, so the writer can check it equals kSettingsFieldCount.
  v.end(f);
}

class FieldReader {
 public:
  explicit FieldReader(const FieldFile& fields) : fields_(fields) {}

  void text(int f, QString& target) {
    // A field beyond the file's end leaves the member as it was, so a shorter file keeps the
    // values already in Settings.
    if (present(f)) target = fields_[f];
  }
  void caption(int f, QString& target) { text(f, target); }
  void textOr(int f, QString& target, const char16_t* fallback) {
    const QString value = present(f) ? fields_[f] : QString();
    // An absent or empty field takes the fallback, so a button colour left blank gets its default.
    target = value.isEmpty() ? QString::fromUtf16(fallback) : value;
  }
  template <typename Int>
  void number(int f, Int& target) {
    if (present(f)) StoreNumberField(fields_[f], target);
  }
  template <typename Int>
  void numberOr(int f, Int& target, int fallback) {
    if (!present(f) || fields_[f].isEmpty()) {
      target = static_cast<Int>(fallback);
    } else {
      StoreNumberField(fields_[f], target);
    }
  }
  void writtenNotRead(int, qint16& target) { target = 0; }
  void single(int f, float& target) {
    if (present(f)) StoreSingleField(fields_[f], target);
  }
  void hundredthsOr(int f, qint32& target, qint32 fallback) {
    if (!present(f) || fields_[f].isEmpty()) {
      target = fallback;
    } else {
      // LeadingNumber reads the number at the start of the text; "1.5" becomes 150 hundredths.
      StoreRounded(LeadingNumber(fields_[f]) * 100.0, target);
    }
  }
  void end(int) {}

 private:
  bool present(int f) const { return f < fields_.size(); }
  const FieldFile& fields_;
};

class FieldWriter {
 public:
  // The version goes first as field 0, so the field numbered f lands at index f of the list.
  explicit FieldWriter(QStringList& out) : out_(out) { out_.append(kDataVersion); }

  void text(int f, const QString& value) { put(f, value); }
  void caption(int f, const QString& value) { put(f, value); }
  // Writes the member as it is; fallbacks apply only when reading.
  void textOr(int f, const QString& value, const char16_t*) { put(f, value); }
  template <typename Int>
  void number(int f, Int value) {
    put(f, QString::number(value));
  }
  template <typename Int>
  void numberOr(int f, Int value, int) {
    put(f, QString::number(value));
  }
  void writtenNotRead(int f, qint16 value) { put(f, QString::number(value)); }
  void single(int f, float value) { put(f, FormatSingle(value)); }
  void hundredthsOr(int f, qint32 value, qint32) {
    // Back to seconds with up to 15 significant digits: 150 writes "1.5".
    put(f, QString::number(static_cast<double>(value) / 100.0, 'g', 15));
  }
  void end(int f) { Q_ASSERT(f == kSettingsFieldCount && out_.size() == f); }

 private:
  void put([[maybe_unused]] int f, const QString& value) {
    Q_ASSERT(f == out_.size());
    out_.append(value);
  }
  QStringList& out_;
};

bool AnyEmpty(const auto& captions) {
  // Starts at 1 because entry 0 is unused.
  for (std::size_t i = 1; i < captions.size(); ++i) {
    if (captions[i].isEmpty()) return true;
  }
  return false;
}

}  // namespace

float DefaultFontSize(int group) {
  static constexpr float kDefaults[] = {9.75f, 9.75f, 9.75f, 18.0f, 12.0f, 9.75f, 9.75f, 9.75f, 12.0f,
                                        12.0f, 12.0f, 12.0f, 9.75f, 9.75f, 24.0f, 12.0f, 12.0f, 12.0f};
  // Groups past the 18 listed sizes, and negative groups, give 0.
  if (group < 0 || group >= static_cast<int>(std::size(kDefaults))) return 0.0f;
  return kDefaults[group];
}

FileReport ReadSettings(const DataFileContext& files, Settings& settings) {
  const auto [text, refusal] = ReadTextFileReported(files.appDir.path(kSettingsFile));
  // An absent or empty file fails, passing on whatever refusal the read reported.
  if (text.isEmpty()) return {false, refusal};
  const FieldFile fields = ParseFields(text);
  // Recorded before the check, so files.loadedVersion holds even a refused version.
  files.loadedVersion = fields.value(0);
  if (!IsKnownVersion(files.loadedVersion)) {
    return {false,
            QCoreApplication::translate("SettingsFile", "基本設定データ [ TAROT.DAT ] のバージョンが違います。")};
  }
  FieldReader reader(fields);
  VisitSettingsFields(settings, reader);
  // Checked after the walk: a caption left empty, whether stored empty or never reached while
  // already empty, marks the list incomplete.
  settings.TarotCaptionsIncomplete = AnyEmpty(settings.TarotListCaptions) ? 1 : 0;
  settings.RuneCaptionsIncomplete = AnyEmpty(settings.RuneListCaptions) ? 1 : 0;
  return {true, {}};
}

QString SettingsFileText(const Settings& settings) {
  QStringList fields;
  // The version plus the 719 settings fields.
  fields.reserve(kSettingsFieldCount);
  FieldWriter writer(fields);
  VisitSettingsFields(settings, writer);
  return PackFields(fields);
}

FileReport WriteSettings(const DataFileContext& files, const Settings& settings) {
  return WriteTextFile(SettingsFileText(settings), files.appDir.path(kSettingsFile));
}

}  // namespace quillory
