#pragma once

#include <memory>

#include "platform/sound_player.h"

class QSoundEffect;

namespace quillory {

// Sound through QSoundEffect; a machine without sound output plays nothing and says nothing.
class QtSoundPlayer : public SoundPlayer {
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;
  void play(const QString& path) override;
  bool hasOutput() const override;

 private:
  std::unique_ptr<QSoundEffect> effect_;
  mutable int hasOutput_ = -1;  // asked once: the question opens the sound system
};

}  // namespace quillory
