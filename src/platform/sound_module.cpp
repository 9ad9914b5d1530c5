// The sound helper library (see helper_library.h): the player on Qt Multimedia.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/sound_player.h"

namespace quillory {
namespace {

class EffectPlayer : public SoundPlayer {
 public:
  void play(const QString& path) override {
    effect_.stop();
    effect_.setSource(QUrl::fromLocalFile(path));
    effect_.play();
  }
  bool hasOutput() const override {
    // Asked once: the question opens the sound system.
    if (hasOutput_ < 0) hasOutput_ = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
    return hasOutput_ == 1;
  }

 private:
  QSoundEffect effect_;
  mutable int hasOutput_ = -1;
};

}  // namespace
}  // namespace quillory

extern "C" Q_DECL_EXPORT quillory::SoundPlayer* quillory_new_sound_player() { return new quillory::EffectPlayer; }
