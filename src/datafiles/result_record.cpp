/*
 * Turns a stored reading record into a ReadingResult and answers how its cards read. ParseFields
 * splits the record, and a FieldReader hands the fields out in file order: the head, as many
 * positions as the stored count and the room left allow, then the tail. EffectiveReading and
 * CountReadings share the upright and reversed rules, so the counts agree with each card's
 * reading.
 */
#include "datafiles/result_record.h"

#include <algorithm>

#include "datafiles/field_file.h"
#include "datafiles/field_numbers.h"
#include "datafiles/spread_file.h"

namespace quillory {
namespace {

// Each position takes 6 fields (label, excluded flag and the card's 4); the tail after the
// positions takes 18 (three cards of 4 plus six single fields).
constexpr int kPositionFields = 6;
constexpr int kTailFields = 18;

// Reads the fields of a record in order; a missing or non-numeric field reads as 0.
class FieldReader {
 public:
  explicit FieldReader(const QStringList& fields) : fields_(fields) {}
  // Past the end it still advances and returns an empty text, so every later read is past the end
  // too and each missing field reads empty, then as 0.
  QString text() { return at_ < fields_.size() ? fields_[at_++] : (++at_, QString()); }
  qint16 number() {
    qint16 value = 0;
    // A field StoreNumberField refuses reads as 0 rather than keeping whatever it may have stored.
    if (!StoreNumberField(text(), value)) value = 0;
    return value;
  }
  ResultCard card() {
    ResultCard c;
    c.CardNo = number();
    c.ReadingMode = number();
    c.Orientation = number();
    c.Placement = number();
    return c;
  }
  qsizetype left() const { return std::max<qsizetype>(0, fields_.size() - at_); }

 private:
  const QStringList& fields_;
  qsizetype at_ = 0;
};

// ReadingMode 1 or 2 fixes the reading; mode 0 follows Orientation (0 upright, 1 reversed); any
// other value reads neither way.
bool ReadsUpright(const ResultCard& c) { return c.ReadingMode == 1 || (c.ReadingMode == 0 && c.Orientation == 0); }
bool ReadsReversed(const ResultCard& c) { return c.ReadingMode == 2 || (c.ReadingMode == 0 && c.Orientation == 1); }

}  // namespace

ReadingResult ParseResultRecord(const QString& record) {
  const QStringList fields = ParseFields(record);
  FieldReader read(fields);
  ReadingResult r;
  r.DateText = read.text();
  r.SpreadName = read.text();
  r.CardsInUse = read.number();
  const qint16 positions = read.number();
  r.MeaningCardUsed = read.number();
  // A damaged record shows the positions it holds, never more.
  const qsizetype room = std::max<qsizetype>(0, (read.left() - kTailFields) / kPositionFields);
  const int count = static_cast<int>(std::clamp<qsizetype>(positions, 0, std::min<qsizetype>(room, kMaxPositions)));
  for (int i = 0; i < count; ++i) {
    ResultPosition p;
    p.Label = read.text();
    p.Excluded = read.number();
    p.Card = read.card();
    r.Positions.push_back(p);
  }
  // The count actually read, not the stored one, so it always equals Positions.size().
  r.PositionCount = static_cast<qint16>(count);
  r.MeaningCard = read.card();
  r.CommonMeaning = read.number();
  r.CardKind = read.number();
  r.UprightCount = read.number();
  r.ReversedCount = read.number();
  r.Significator = read.card();
  r.SignificatorUsed = read.number();
  r.KeyCard = read.card();
  r.KeyCardUsed = read.number();
  return r;
}

CardReading EffectiveReading(const ReadingResult& result, const ResultCard& card) {
  // The common meaning overrides every card's place and orientation.
  if (result.CommonMeaning == 1) return CardReading::Common;
  if (ReadsUpright(card)) return CardReading::Upright;
  if (ReadsReversed(card)) return CardReading::Reversed;
  return CardReading::None;
}

ReadingCounts CountReadings(const ReadingResult& result, ExcludedPositions excluded) {
  ReadingCounts counts;
  // Positions 1..PositionCount when excluded ones count: a record may hold more places than its spread.
  const size_t last = excluded == ExcludedPositions::Counted
                          ? std::min(result.Positions.size(), size_t(std::max<int>(result.PositionCount, 0)))
                          : result.Positions.size();
  for (size_t k = 0; k < last; ++k) {
    const ResultPosition& p = result.Positions[k];
    if (p.Excluded != 0 && excluded == ExcludedPositions::LeftOut) continue;
    if (ReadsUpright(p.Card)) ++counts.upright;
    if (ReadsReversed(p.Card)) ++counts.reversed;
  }
  return counts;
}

}  // namespace quillory
