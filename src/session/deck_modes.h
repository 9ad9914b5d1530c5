#pragma once

#include <QtGlobal>

#include <array>

#include "session/user_step.h"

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

// What the running card operation waits for and what the table's mouse handlers tell it.
struct DeckModes {
  // Shuffling
  bool ShuffleTimeRunning = false;
  qint16 ShuffleTicks = 0;
  bool AnimationEnd = false;
  bool ManualShuffleEnd = false;
  bool CardStepBusy = false;
  qint16 ManualShuffleCard = 0;
  bool ManualShuffleActive = false;     // while the manual shuffle follows the mouse
  qint32 PointerMoves = 0;              // moves of the mouse seen since the manual shuffle last looked
  std::array<OrbitState, 79> Orbits{};  // 1..78

  // Reversal and cuts of the row: given is a press of the button or a cut chosen on the row.
  UserStep Reverse;
  UserStep SwapCut;
  UserStep ReverseCut;

  // Top and bottom of piles: a cut chosen on the row, for the two cut operations.
  UserStep TopBottom;
  UserStep CutTwo;
  UserStep CutThree;
  qint16 PressedPile = 0;
  std::array<qint16, 3> PileId{};
  std::array<qint16, 3> PileFrom{};
  std::array<qint16, 3> PileTo{};
  std::array<qint16, 79> SavedOrder{};
  std::array<qint16, 79> SavedOrientation{};

  // Drawing: given is a card clicked (or the select button pressed, for Random).
  UserStep Interval;
  UserStep Chosen;
  qint16 ChosenCount = 0;
  std::array<qint16, 79> ChosenList{};  // 1..PositionCount, deck positions in the order chosen
  UserStep Random;
  UserStep Significator;

  qint16 ClickedBox = 0;  // the card box last pressed with the left button
};

}  // namespace quillory
