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
  // Asked the first time a sound would be waited for; it loads the helper then.
  bool hasOutput() const override;

 private:
  SoundPlayer* player() const;

  mutable bool loaded_ = false;
  mutable std::unique_ptr<SoundPlayer> player_;
};

}  // namespace quillory
