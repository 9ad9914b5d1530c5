#include "session/motion_control.h"

#include "platform/pacing.h"

namespace quillory {

bool MotionControl::finishNow(Pacing& pacing) {
  if (depth_ == 0) return false;
  finishing_ = true;
  pacing.setHurried(true);
  return true;
}

bool MotionControl::takeSoundTurn(std::chrono::nanoseconds now) {
  // About the length of the shortest effect sound, so one is heard out before the next begins.
  constexpr std::chrono::milliseconds kSoundGroup(110);
  if (lastSound_ && now >= *lastSound_ && now - *lastSound_ < kSoundGroup) return false;
  lastSound_ = now;
  return true;
}

MotionScope::MotionScope(MotionControl& control, Pacing& pacing) : control_(control), pacing_(pacing) {
  ++control_.depth_;
}

MotionScope::~MotionScope() {
  if (--control_.depth_ > 0) return;
  // The next motion is painted again at its pace.
  if (control_.finishing_) pacing_.setHurried(false);
  control_.finishing_ = false;
}

}  // namespace quillory
