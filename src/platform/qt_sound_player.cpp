#include "platform/qt_sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace quillory {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path) {
  // Made on first use: a program that never plays a sound never opens the sound device.
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  effect_->stop();
  effect_->setSource(QUrl::fromLocalFile(path));
  effect_->play();
}

}  // namespace quillory

namespace quillory {

bool QtSoundPlayer::hasOutput() const {
  if (hasOutput_ < 0) hasOutput_ = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
  return hasOutput_ == 1;
}

}  // namespace quillory
