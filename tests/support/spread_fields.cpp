#include "support/spread_fields.h"

namespace quillory::testing {

QStringList SpreadFields(const SpreadDef& s) {
  QStringList f(kSpreadFieldCount, QStringLiteral("0"));
  const auto n = [](qint64 value) { return QString::number(value); };
  f[0] = QStringLiteral("1.3");
  f[1] = s.FileName;
  for (int i = 1; i <= kMaxPositions; ++i) {
    const SpreadPosition& p = s.Positions[i];
    f[1 + i] = n(p.CardX);
    f[79 + i] = n(p.CardY);
    f[157 + i] = n(p.Placement);
    f[235 + i] = n(p.ReadingMode);
    f[313 + i] = p.LabelText;
    f[391 + i] = n(p.LabelX);
    f[469 + i] = n(p.LabelY);
    f[547 + i] = n(p.NameX);
    f[625 + i] = n(p.NameY);
    f[797 + i] = n(p.Excluded);
  }
  f[704] = n(s.PositionCount);
  f[705] = n(s.LabelCount);
  f[706] = s.DeckList;
  f[707] = n(s.DeckCount);
  f[708] = n(s.MeaningDisplayMode);
  f[709] = n(s.MeaningPanelX);
  f[710] = n(s.MeaningPanelY);
  for (int k = 0; k < kMaxLines; ++k) {
    f[711 + k] = n(s.LineFrom[k]);
    f[736 + k] = n(s.LineTo[k]);
    f[761 + k] = n(s.LineEnabled[k]);
  }
  f[786] = n(s.LineWidth);
  f[787] = n(s.MeaningCardBoxX);
  f[788] = n(s.MeaningCardBoxY);
  f[789] = s.Message;
  f[790] = n(s.StepCount);
  f[791] = s.Program;
  f[792] = s.Description1;
  f[793] = n(s.MessageAtStart);
  f[794] = n(s.LayoutAtStart);
  f[795] = n(s.BackgroundAtStart);
  f[796] = n(s.BackgroundNumber);
  f[797] = n(s.MeaningCardPosition);
  f[876] = s.Description2;
  f[877] = n(s.Kind);
  f[878] = n(s.DesignWidth);
  f[879] = n(s.DesignHeight);
  f[880] = n(s.SignificatorBoxX);
  f[881] = n(s.SignificatorBoxY);
  f[882] = n(s.KeyCardBoxX);
  f[883] = n(s.KeyCardBoxY);
  return f;
}

void WriteSpreadFile(const TempAppDir& dir, int n, const SpreadDef& spread) {
  dir.writeText(SpreadFilePath(n), Bracketed(SpreadFields(spread)));
}

}  // namespace quillory::testing
