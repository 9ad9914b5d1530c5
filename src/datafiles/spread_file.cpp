/*
 * Loads a spread definition from its numbered data file, turns a spread back into that file's
 * field list, and reads only the name at the head of a file. VisitSpreadFields walks every mapped
 * field with a functor, so FieldReader and FieldWriter share one field layout, and a spread
 * written through SpreadFileFields reads back through the same mapping. ReadSpreadFile works in a
 * fixed order: version check, field read, design size defaulting, clamping, then optional centring
 * on the table. Both readers store the version field of any non-empty file in the context's
 * loadedVersion before deciding whether to accept it.
 */
#include "datafiles/spread_file.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

#include "datafiles/card_kind.h"
#include "datafiles/field_numbers.h"
#include "datafiles/spread_field_map.h"
#include "platform/app_directory.h"
#include "platform/text_files.h"

namespace quillory {
namespace {

constexpr int kMaxDeckCards = 78;

// A field the file does not have reads as empty text, which is 0 as a number.
struct FieldReader {
  const FieldFile& in;
  void operator()(int f, const char16_t*, int, QString& target) const { target = in.value(f); }
  template <typename Int>
  void operator()(int f, const char16_t*, int, Int& target) const {
    StoreNumberField(in.value(f), target);
  }
};

// Writes each mapped field at its own index of out, so out must already hold every index the
// visitor names; numbers are written in plain decimal.
struct FieldWriter {
  QStringList& out;
  void operator()(int f, const char16_t*, int, const QString& value) const { out[f] = value; }
  template <typename Int>
  void operator()(int f, const char16_t*, int, Int value) const {
    out[f] = QString::number(value);
  }
};

template <typename Int>
void ClampTo(Int& value, int low, int high) {
  if (value < low) value = static_cast<Int>(low);
  if (value > high) value = static_cast<Int>(high);
}

// x + dx rounded to even, kept as it was when the sum no longer fits.
void ShiftX(qint32& x, double dx) { StoreRounded(static_cast<double>(x) + dx, x); }
// The sum is taken in 64 bits so it cannot overflow, and y keeps its old value when the result
// falls outside qint32.
void ShiftY(qint32& y, qint64 dy) {
  const qint64 moved = y + dy;
  if (moved >= std::numeric_limits<qint32>::min() && moved <= std::numeric_limits<qint32>::max()) {
    y = static_cast<qint32>(moved);
  }
}

void CentreOnTable(SpreadDef& s, QSize table) {
  // dx stays fractional and is rounded separately for each coordinate, while dy is rounded once;
  // for example, a 1000-pixel table and an 801-pixel design give dx = 99.5, so x = 10 and x = 11
  // both end on 110 under rounding to even.
  const double dx = (static_cast<double>(table.width()) - s.DesignWidth) / 2.0;
  qint64 dy = 0;
  StoreRounded((static_cast<double>(table.height()) - s.DesignHeight) / 2.0, dy);
  for (qint32* x : {&s.MeaningPanelX, &s.MeaningCardBoxX, &s.SignificatorBoxX, &s.KeyCardBoxX}) ShiftX(*x, dx);
  for (qint32* y : {&s.MeaningPanelY, &s.MeaningCardBoxY, &s.SignificatorBoxY, &s.KeyCardBoxY}) ShiftY(*y, dy);
  // All 78 positions shift, not only the first PositionCount; slots 79-81 are not touched here,
  // and the special boxes move through the four named coordinates above.
  for (int i = 1; i <= kMaxPositions; ++i) {
    SpreadPosition& p = s.Positions[i];
    for (qint32* x : {&p.CardX, &p.LabelX, &p.NameX}) ShiftX(*x, dx);
    for (qint32* y : {&p.CardY, &p.LabelY, &p.NameY}) ShiftY(*y, dy);
  }
}

// What the rest of the program may rely on whatever the file said.
void BringIntoRange(SpreadDef& s) {
  ClampTo(s.PositionCount, 0, kMaxPositions);
  ClampTo(s.LabelCount, 0, kMaxPositions);
  ClampTo(s.DeckCount, 0, kMaxDeckCards);
  // StepCount is already a qint16, so only the lower bound can change it: a negative count becomes
  // 0.
  ClampTo(s.StepCount, 0, std::numeric_limits<qint16>::max());
  if (s.MeaningDisplayMode < 0 || s.MeaningDisplayMode > 6) s.MeaningDisplayMode = 0;
  if (s.MeaningCardPosition < 0 || s.MeaningCardPosition > kMaxPositions) s.MeaningCardPosition = 0;
  // Any Kind that IsRune rejects, unknown numbers included, is stored as Tarot.
  if (!IsRune(s.Kind)) s.Kind = Stored(CardKind::Tarot);
}

}  // namespace

bool SpreadDef::lineIsDrawable(int k) const {
  if (k < 0 || k >= kMaxLines || LineEnabled[k] != 1) return false;
  return LineFrom[k] >= 1 && LineFrom[k] <= kMaxPositions && LineTo[k] >= 1 && LineTo[k] <= kMaxPositions;
}

QString SpreadFilePath(int n) { return QStringLiteral("DATA/SP") + QString::number(n) + QStringLiteral(".DAT"); }

SpreadFileReport ReadSpreadFile(const DataFileContext& files, int n, QSize table, qint16 autoAdjust,
                                SpreadDef& spread) {
  // A non-empty refusal is returned unchanged as the report's message; an empty text, from a
  // missing or an empty file, counts as absent.
  const auto [text, refusal] = ReadTextFileReported(files.appDir.path(SpreadFilePath(n)));
  if (!refusal.isEmpty()) return {SpreadFileResult::Refused, refusal};
  if (text.isEmpty()) return {SpreadFileResult::Absent, {}};
  const FieldFile fields = ParseFields(text);
  // Stored before the check, so the caller can still see a refused version through the context.
  files.loadedVersion = fields.value(0);
  if (!IsKnownVersion(files.loadedVersion)) {
    return {SpreadFileResult::Refused,
            QCoreApplication::translate("SpreadFile", "スプレッド用データ [ SP") + QString::number(n) +
                QCoreApplication::translate("SpreadFile", ".DAT ] のバージョンが違います。")};
  }

  SpreadDef& s = spread;
  const FieldReader reader{fields};
  VisitSpreadFields(s, reader);
  // A design size of 0 takes the table's size, which makes the centring offset on that axis 0.
  if (s.DesignWidth == 0) s.DesignWidth = table.width();
  if (s.DesignHeight == 0) s.DesignHeight = table.height();

  // Clamping runs on every load, whether or not centring follows, so even a hand-written file
  // never yields PositionCount, LabelCount or MeaningCardPosition above 78.
  BringIntoRange(s);
  if (autoAdjust == 1) CentreOnTable(s, table);
  return {SpreadFileResult::Loaded, {}};
}

QStringList SpreadFileFields(const SpreadDef& spread) {
  // Filled with "0" so the list has its full length before the writer indexes into it, and any
  // field the visitor skips is written as 0.
  QStringList fields(kSpreadFieldCount, QStringLiteral("0"));
  fields[0] = kDataVersion;
  const FieldWriter writer{fields};
  VisitSpreadFields(spread, writer);
  return fields;
}

SpreadDef SpreadFromFields(const FieldFile& fields) {
  SpreadDef spread;
  const FieldReader reader{fields};
  VisitSpreadFields(spread, reader);
  return spread;
}

SpreadHeader ReadSpreadHeader(const DataFileContext& files, int n) {
  SpreadHeader header;
  const auto [text, refusal] = ReadTextFileReported(files.appDir.path(SpreadFilePath(n)));
  if (!refusal.isEmpty()) {
    header.result = SpreadFileResult::Refused;
    header.label = QStringLiteral("Erorr");
    return header;
  }
  // Missing or empty file: the default header, with result Absent and empty name and label.
  if (text.isEmpty()) return header;
  // Only the first 31 characters are examined: a name that closes later shows as unknown.
  const FieldFile fields = ParseFields(QStringView(text).left(31));
  files.loadedVersion = fields.value(0);
  if (!IsKnownVersion(files.loadedVersion)) {
    header.result = SpreadFileResult::Refused;
    header.label = QStringLiteral("Erorr");
    return header;
  }
  header.result = SpreadFileResult::Loaded;
  header.name = fields.value(1);
  header.label = header.name.isEmpty() ? QStringLiteral("名称不明") : header.name;
  return header;
}

}  // namespace quillory
