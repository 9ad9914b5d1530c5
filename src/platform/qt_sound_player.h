#pragma once

#include <memory>

#include "platform/sound_player.h"

namespace quillory {

// Sound through Qt Multimedia's QSoundEffect, in the sound helper library (helper_library.h),
// loaded when the first sound plays. A machine without sound output, or without the helper,
// plays nothing and says nothing.
class QtSoundPlayer : public SoundPlayer {
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;
  void play(const QString& path) override;

 private:
  bool loaded_ = false;
  std::unique_ptr<SoundPlayer> player_;
};

}  // namespace quillory
