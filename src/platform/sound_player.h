#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace quillory {

// Plays WAV files. Playing is never waited for here: a caller that must wait until the sound has
// ended waits for its length (Qt's own end-of-sound signal does not come without a sound device).
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the sound, cutting off the one playing.
  virtual void play(const QString& path) = 0;
  // Whether a played sound can be heard at all; waiting for one that cannot is only silence.
  virtual bool hasOutput() const { return true; }
};

// A file worth handing to the player: it exists and is not empty.
bool IsPlayableSoundFile(const QString& path);

// The playing length stored in a WAV file's header; nothing for a file that is not a readable
// WAV.
std::optional<std::chrono::milliseconds> WavDuration(const QString& path);

}  // namespace quillory
