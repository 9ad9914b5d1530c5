#pragma once

#include <chrono>
#include <optional>

#include "datafiles/preferences_file.h"

namespace quillory {

class Pacing;

// The motions of the table as the user sees them: the chosen tempo, and whether a motion is under
// way that a click may finish at once.
class MotionControl {
 public:
  Tempo tempo() const { return preferences_.tempo; }
  bool written() const { return preferences_.tempo == Tempo::Written; }
  bool reduceMotion() const { return preferences_.reduceMotion; }
  const Preferences& preferences() const { return preferences_; }
  void setPreferences(const Preferences& preferences) { preferences_ = preferences; }

  bool underWay() const { return depth_ > 0; }
  // The user asked to see the end of the motion under way: it runs on to its end state at once.
  // False when no motion was under way (the click is then the user's command as usual).
  bool finishNow(Pacing& pacing);
  bool finishing() const { return finishing_; }

  // Effect sounds beside a motion come one for a short group of cards, not one a card: true when
  // the sound asked for at this time is to be played.
  bool takeSoundTurn(std::chrono::nanoseconds now);

 private:
  friend class MotionScope;
  // Until the user's choice is read, the written pace, which every part was first made to.
  Preferences preferences_{Tempo::Written, false};
  int depth_ = 0;
  bool finishing_ = false;
  std::optional<std::chrono::nanoseconds> lastSound_;
};

// Marks a motion under way for as long as it lives. It never spans a wait for the user, so a click
// that finishes it cannot be one the run is waiting for.
class MotionScope {
 public:
  MotionScope(MotionControl& control, Pacing& pacing);
  ~MotionScope();
  MotionScope(const MotionScope&) = delete;
  MotionScope& operator=(const MotionScope&) = delete;

 private:
  MotionControl& control_;
  Pacing& pacing_;
};

}  // namespace quillory
