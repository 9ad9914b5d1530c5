#include "datafiles/spread_file.h"

#include <cmath>
#include <limits>

#include "datafiles/field_numbers.h"
#include "platform/app_directory.h"
#include "platform/message_boxes.h"
#include "platform/text_files.h"

namespace quillory {
namespace {

constexpr int kMaxDeckCards = 78;

class SpreadFields {
 public:
  explicit SpreadFields(const FieldFile& fields) : fields_(fields) {}

  // A field the file does not have reads as empty text, which is 0 as a number.
  void text(int f, QString& target) const { target = fields_.value(f); }
  template <typename Int>
  void number(int f, Int& target) const {
    StoreNumberField(fields_.value(f), target);
  }

 private:
  const FieldFile& fields_;
};

template <typename Int>
void ClampTo(Int& value, int low, int high) {
  if (value < low) value = static_cast<Int>(low);
  if (value > high) value = static_cast<Int>(high);
}

// x + dx rounded to even, kept as it was when the sum no longer fits.
void ShiftX(qint32& x, double dx) { StoreRounded(static_cast<double>(x) + dx, x); }
void ShiftY(qint32& y, qint64 dy) {
  const qint64 moved = y + dy;
  if (moved >= std::numeric_limits<qint32>::min() && moved <= std::numeric_limits<qint32>::max()) {
    y = static_cast<qint32>(moved);
  }
}

void CentreOnTable(SpreadDef& s, QSize table) {
  const double dx = (static_cast<double>(table.width()) - s.DesignWidth) / 2.0;
  qint64 dy = 0;
  StoreRounded((static_cast<double>(table.height()) - s.DesignHeight) / 2.0, dy);
  for (qint32* x : {&s.MeaningPanelX, &s.MeaningCardBoxX, &s.SignificatorBoxX, &s.KeyCardBoxX}) ShiftX(*x, dx);
  for (qint32* y : {&s.MeaningPanelY, &s.MeaningCardBoxY, &s.SignificatorBoxY, &s.KeyCardBoxY}) ShiftY(*y, dy);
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
  ClampTo(s.StepCount, 0, std::numeric_limits<qint16>::max());
  if (s.MeaningDisplayMode < 0 || s.MeaningDisplayMode > 6) s.MeaningDisplayMode = 0;
  if (s.MeaningCardPosition < 0 || s.MeaningCardPosition > kMaxPositions) s.MeaningCardPosition = 0;
  if (s.Kind != 1) s.Kind = 0;
}

}  // namespace

bool SpreadDef::lineIsDrawable(int k) const {
  if (k < 0 || k >= kMaxLines || LineEnabled[k] != 1) return false;
  return LineFrom[k] >= 1 && LineFrom[k] <= kMaxPositions && LineTo[k] >= 1 && LineTo[k] <= kMaxPositions;
}

QString SpreadFilePath(int n) { return QStringLiteral("DATA/SP") + QString::number(n) + QStringLiteral(".DAT"); }

SpreadFileResult ReadSpreadFile(const DataFileContext& files, int n, QSize table, qint16 autoAdjust,
                                SpreadDef& spread) {
  const QString text = ReadTextFile(files.appDir.path(SpreadFilePath(n)));
  if (text.isEmpty()) return SpreadFileResult::Absent;
  const FieldFile fields = ParseFields(text);
  files.loadedVersion = fields.value(0);
  if (!IsKnownVersion(files.loadedVersion)) {
    files.messages.inform(QStringLiteral("スプレッド用データ [ SP") + QString::number(n) +
                          QStringLiteral(".DAT ] のバージョンが違います。"));
    return SpreadFileResult::Refused;
  }

  const SpreadFields in(fields);
  SpreadDef& s = spread;
  in.text(1, s.FileName);
  for (int i = 1; i <= kMaxPositions; ++i) {
    SpreadPosition& p = s.Positions[i];
    in.number(1 + i, p.CardX);
    in.number(79 + i, p.CardY);
    in.number(157 + i, p.Placement);
    in.number(235 + i, p.ReadingMode);
    in.text(313 + i, p.LabelText);
    in.number(391 + i, p.LabelX);
    in.number(469 + i, p.LabelY);
    in.number(547 + i, p.NameX);
    in.number(625 + i, p.NameY);
    in.number(797 + i, p.Excluded);
  }
  in.number(704, s.PositionCount);
  in.number(705, s.LabelCount);
  in.text(706, s.DeckList);
  in.number(707, s.DeckCount);
  in.number(708, s.MeaningDisplayMode);
  in.number(709, s.MeaningPanelX);
  in.number(710, s.MeaningPanelY);
  for (int k = 0; k < kMaxLines; ++k) {
    in.number(711 + k, s.LineFrom[k]);
    in.number(736 + k, s.LineTo[k]);
    in.number(761 + k, s.LineEnabled[k]);
  }
  in.number(786, s.LineWidth);
  in.number(787, s.MeaningCardBoxX);
  in.number(788, s.MeaningCardBoxY);
  in.text(789, s.Message);
  in.number(790, s.StepCount);
  in.text(791, s.Program);
  in.text(792, s.Description1);
  in.number(793, s.MessageAtStart);
  in.number(794, s.LayoutAtStart);
  in.number(795, s.BackgroundAtStart);
  in.number(796, s.BackgroundNumber);
  in.number(797, s.MeaningCardPosition);
  in.text(876, s.Description2);
  in.number(877, s.Kind);
  in.number(878, s.DesignWidth);
  if (s.DesignWidth == 0) s.DesignWidth = table.width();
  in.number(879, s.DesignHeight);
  if (s.DesignHeight == 0) s.DesignHeight = table.height();
  in.number(880, s.SignificatorBoxX);
  in.number(881, s.SignificatorBoxY);
  in.number(882, s.KeyCardBoxX);
  in.number(883, s.KeyCardBoxY);

  BringIntoRange(s);
  if (autoAdjust == 1) CentreOnTable(s, table);
  return SpreadFileResult::Loaded;
}

SpreadHeader ReadSpreadHeader(const DataFileContext& files, int n) {
  SpreadHeader header;
  const QString text = ReadTextFile(files.appDir.path(SpreadFilePath(n)));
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
