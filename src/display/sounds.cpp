#include "display/sounds.h"

#include "session/app_context.h"

namespace quillory {
namespace {

QString SoundPath(const AppContext& context, QLatin1String kind, int n) {
  return context.appDir.path(QStringLiteral("WAV/%1%2.WAV").arg(kind).arg(n, 2, 10, QLatin1Char('0')));
}

// Plays the file and, for a waiting sound, lets its length pass before returning. A file whose
// length cannot be read is still handed to the player, which may know it better; it is not waited
// for. Nor is any sound where none can be heard, or while the user finishes a motion.
QCoro::Task<> PlaySoundFile(AppContext& context, QString path, SoundMode mode) {
  if (!IsPlayableSoundFile(path)) co_return;
  context.sounds().play(path);
  if (mode != SoundMode::Wait || !context.sounds().hasOutput() || context.motion.finishing()) co_return;
  if (const auto length = WavDuration(path)) co_await context.pacing().sleep(*length);
}

}  // namespace

QCoro::Task<> PlayEffectSound(AppContext& context, int n, int mode) {
  if (context.settings.ShowCardMotion != 1) co_return;
  if (mode != int(SoundMode::Wait) && mode != int(SoundMode::Async)) co_return;
  if (!context.motion.written()) {
    // Beside the motion: never waited for, and one for a group of cards.
    if (context.motion.takeSoundTurn(context.pacing().now())) {
      co_await PlaySoundFile(context, SoundPath(context, QLatin1String("EF"), n), SoundMode::Async);
    }
    co_return;
  }
  co_await PlaySoundFile(context, SoundPath(context, QLatin1String("EF"), n), SoundMode(mode));
}

QCoro::Task<> PlayActionSound(AppContext& context, int n) {
  co_await PlaySoundFile(context, SoundPath(context, QLatin1String("SD"), n), SoundMode::Wait);
}

}  // namespace quillory
