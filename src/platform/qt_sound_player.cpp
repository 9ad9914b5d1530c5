#include "platform/qt_sound_player.h"

#include "platform/helper_library.h"

namespace quillory {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

SoundPlayer* QtSoundPlayer::player() const {
  // Loaded on first use: a program that never plays a sound never opens the sound device.
  if (!loaded_) {
    loaded_ = true;
    using MakePlayer = SoundPlayer* (*)();
    if (const auto make = reinterpret_cast<MakePlayer>(
            HelperFunction(QStringLiteral(QUILLORY_SOUND_HELPER), "quillory_new_sound_player"))) {
      player_.reset(make());
    }
  }
  return player_.get();
}

void QtSoundPlayer::play(const QString& path) {
  if (SoundPlayer* effects = player()) effects->play(path);
}

bool QtSoundPlayer::hasOutput() const {
  const SoundPlayer* effects = player();
  return effects != nullptr && effects->hasOutput();
}

}  // namespace quillory
