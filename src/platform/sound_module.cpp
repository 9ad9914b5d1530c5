// The sound helper library (see helper_library.h): the player on Qt Multimedia.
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

 private:
  QSoundEffect effect_;
};

}  // namespace
}  // namespace quillory

extern "C" Q_DECL_EXPORT quillory::SoundPlayer* quillory_new_sound_player() { return new quillory::EffectPlayer; }
