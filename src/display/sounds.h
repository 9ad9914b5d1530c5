#pragma once

#include <QCoro/QCoroTask>

namespace quillory {

class AppContext;

// How a sound is played: Wait returns when the sound has ended, Async at once.
enum class SoundMode { Wait = 0, Async = 1 };

// Effect sound n ("WAV/EF" + two digits + ".WAV"), only while card motion and sounds are on.
// A missing or empty file is skipped.
QCoro::Task<> PlayEffectSound(AppContext& context, int n, int mode);

// Action sound n ("WAV/SD" + two digits + ".WAV"), always, waiting until it has ended.
QCoro::Task<> PlayActionSound(AppContext& context, int n);

}  // namespace quillory
