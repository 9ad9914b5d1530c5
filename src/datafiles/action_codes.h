#pragma once

namespace quillory {

// The steps of a spread's program, as its file stores them (0-59); action_names.h has the names
// the editors show. A code outside the list, and 3, 16, 17 and 29, does nothing.
enum class ActionCode : int {
  ClearTable = 0,
  ShowMessage = 1,
  ShowDescription = 2,
  Separator = 3,
  LayOutCardsLabelsNames = 4,
  LayOutCardsLabelsLines = 5,
  LayOutCardsNames = 6,
  LayOutCardsLabels = 7,
  LayOutCards = 8,
  LayOutLines = 9,
  ShuffleAutomatic = 10,
  ShuffleManual = 11,
  ShuffleInternal = 12,
  ReverseOrder = 13,
  SwapAroundCut = 14,
  ReverseAroundCut = 15,
  Reserved16 = 16,
  Reserved17 = 17,
  SelectSignificator = 18,
  ChooseTopBottom = 19,
  CutTwoChooseTopBottom = 20,
  CutThreeChooseTopBottom = 21,
  ResetCardOrder = 22,
  DrawAtInterval = 23,
  DrawAtChosenPositions = 24,
  DrawAtRandom = 25,
  AllowMovingWhileOpening = 26,
  OpenAll = 27,
  OpenOneByOne = 28,
  Separator29 = 29,
  ShowResults = 30,
  ShowCardMeaning = 31,
  ShowMeaningCard = 32,
  ShowKeyCard = 33,
  JumpToFirst = 34,
  JumpToSecond = 35,
  JumpToThird = 36,
  Pause = 37,
  EndSpread = 38,
  ClearBackground = 39,
  // 40-49 show background picture 1-10, 50-59 play action sound 1-10.
  FirstBackground = 40,
  LastBackground = 49,
  FirstSound = 50,
  LastSound = 59,
};

constexpr int Code(ActionCode code) { return static_cast<int>(code); }

// Whether code lies in first..last, both included.
constexpr bool IsAction(int code, ActionCode first, ActionCode last) {
  return code >= Code(first) && code <= Code(last);
}

}  // namespace quillory
