#include "platform/qt_sound_player.h"

#include "platform/helper_library.h"

namespace quillory {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path) {
  // Loaded on first use: a program that never plays a sound never opens the sound device.
  if (!loaded_) {
    loaded_ = true;
    using MakePlayer = SoundPlayer* (*)();
    if (const auto make = reinterpret_cast<MakePlayer>(
            HelperFunction(QStringLiteral(QUILLORY_SOUND_HELPER), "quillory_new_sound_player"))) {
      player_.reset(make());
    }
  }
  if (player_) player_->play(path);
}

}  // namespace quillory
