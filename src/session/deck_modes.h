#pragma once

#include <QtGlobal>

#include <array>

namespace quillory {

// One card box's place on the shuffle's orbit.
struct OrbitState {
  qint32 radiusStep = 0;
  qint16 angleStep = 0;
  qint32 angle = 0;      // degrees
  qint16 direction = 0;  // 0 growing, 1 shrinking
  qint32 radius = 0;     // pixels, may go below 0
  qint32 x = 0;
  qint32 y = 0;
};

// What the running card operation waits for and what the table's mouse handlers tell it. A mode
// is 1 while its operation takes input; a chosen, pressed, picked or done value of -1 says the
// user gave it.
struct DeckModes {
  // Shuffling
  qint16 ShuffleTimeRunning = 0;
  qint16 ShuffleTicks = 0;
  qint16 AnimationEnd = 0;
  qint16 ManualShuffleEnd = 0;
  qint16 CardStepBusy = 0;
  qint16 ManualShuffleCard = 0;
  qint16 ManualShuffleActive = 0;  // 1 while the manual shuffle follows the mouse
  qint32 PointerMoves = 0;         // moves of the mouse seen since the manual shuffle last looked
  std::array<OrbitState, 79> Orbits{};  // 1..78

  // Reversal and cuts of the row
  qint16 ReverseMode = 0;
  qint16 ReversePressed = 0;
  qint16 ReverseDone = 0;
  qint16 SwapCutMode = 0;
  qint16 SwapCutChosen = 0;
  qint16 SwapCutDone = 0;
  qint16 ReverseCutMode = 0;
  qint16 ReverseCutChosen = 0;
  qint16 ReverseCutDone = 0;

  // Top and bottom of piles
  qint16 TopBottomMode = 0;
  qint16 TopBottomDone = 0;
  qint16 CutTwoMode = 0;
  qint16 CutTwoChosen = 0;
  qint16 CutTwoDone = 0;
  qint16 CutThreeMode = 0;
  qint16 CutThreeChosen = 0;
  qint16 CutThreeDone = 0;
  qint16 PressedPile = 0;
  std::array<qint16, 3> PileId{};
  std::array<qint16, 3> PileFrom{};
  std::array<qint16, 3> PileTo{};
  std::array<qint16, 79> SavedOrder{};
  std::array<qint16, 79> SavedOrientation{};

  // Drawing
  qint16 IntervalMode = 0;
  qint16 IntervalChosen = 0;
  qint16 ChosenMode = 0;
  qint16 ChosenClick = 0;
  qint16 ChosenDone = 0;
  qint16 ChosenCount = 0;
  std::array<qint16, 79> ChosenList{};  // 1..PositionCount, deck positions in the order chosen
  qint16 RandomMode = 0;
  qint16 RandomPick = 0;
  qint16 RandomDone = 0;
  qint16 SignificatorActive = 0;
  qint16 SignificatorPicked = 0;
  qint16 SignificatorCard = 0;

  qint16 ClickedBox = 0;  // the card box last pressed with the left button
};

}  // namespace quillory
