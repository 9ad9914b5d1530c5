#pragma once

#include "datafiles/spread_file.h"

namespace quillory {

// Where each member of a spread lies in a spread file. One walk over every field in file order
// serves the program's reader, the tools' writer and the field names, so they cannot disagree.
// The visitor gets (field number, name with %1 for the position 1-78 or line 0-24, that number or
// -1, the member).
template <typename S, typename Visitor>
void VisitSpreadFields(S& s, Visitor& v) {
  v(1, u"FileName", -1, s.FileName);
  for (int i = 1; i <= kMaxPositions; ++i) {
    auto& p = s.Positions[i];
    v(1 + i, u"CardX of position %1", i, p.CardX);
    v(79 + i, u"CardY of position %1", i, p.CardY);
    v(157 + i, u"Placement of position %1", i, p.Placement);
    v(235 + i, u"ReadingMode of position %1", i, p.ReadingMode);
    v(313 + i, u"LabelText of position %1", i, p.LabelText);
    v(391 + i, u"LabelX of position %1", i, p.LabelX);
    v(469 + i, u"LabelY of position %1", i, p.LabelY);
    v(547 + i, u"NameX of position %1", i, p.NameX);
    v(625 + i, u"NameY of position %1", i, p.NameY);
    v(797 + i, u"Excluded of position %1", i, p.Excluded);
  }
  v(704, u"PositionCount", -1, s.PositionCount);
  v(705, u"LabelCount", -1, s.LabelCount);
  v(706, u"DeckList", -1, s.DeckList);
  v(707, u"DeckCount", -1, s.DeckCount);
  v(708, u"MeaningDisplayMode", -1, s.MeaningDisplayMode);
  v(709, u"MeaningPanelX", -1, s.MeaningPanelX);
  v(710, u"MeaningPanelY", -1, s.MeaningPanelY);
  for (int k = 0; k < kMaxLines; ++k) {
    v(711 + k, u"LineFrom[%1]", k, s.LineFrom[k]);
    v(736 + k, u"LineTo[%1]", k, s.LineTo[k]);
    v(761 + k, u"LineEnabled[%1]", k, s.LineEnabled[k]);
  }
  v(786, u"LineWidth", -1, s.LineWidth);
  v(787, u"MeaningCardBoxX", -1, s.MeaningCardBoxX);
  v(788, u"MeaningCardBoxY", -1, s.MeaningCardBoxY);
  v(789, u"Message", -1, s.Message);
  v(790, u"StepCount", -1, s.StepCount);
  v(791, u"Program", -1, s.Program);
  v(792, u"Description1", -1, s.Description1);
  v(793, u"MessageAtStart", -1, s.MessageAtStart);
  v(794, u"LayoutAtStart", -1, s.LayoutAtStart);
  v(795, u"BackgroundAtStart", -1, s.BackgroundAtStart);
  v(796, u"BackgroundNumber", -1, s.BackgroundNumber);
  v(797, u"MeaningCardPosition", -1, s.MeaningCardPosition);
  v(876, u"Description2", -1, s.Description2);
  v(877, u"Kind", -1, s.Kind);
  v(878, u"DesignWidth", -1, s.DesignWidth);
  v(879, u"DesignHeight", -1, s.DesignHeight);
  v(880, u"SignificatorBoxX", -1, s.SignificatorBoxX);
  v(881, u"SignificatorBoxY", -1, s.SignificatorBoxY);
  v(882, u"KeyCardBoxX", -1, s.KeyCardBoxX);
  v(883, u"KeyCardBoxY", -1, s.KeyCardBoxY);
}

}  // namespace quillory
