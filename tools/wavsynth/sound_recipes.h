#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace quillory::wavsynth {

struct SoundFile {
  QString name;  // file name below WAV/, e.g. "EF01.WAV"
  std::vector<std::int16_t> samples;
};

// The three effect sounds (card placed, slid, turned) and the ten action sounds, in file order
// EF01-EF03, SD01-SD10, at kSampleRate. The same samples on every call.
std::vector<SoundFile> SynthesizeAllSounds();

}  // namespace quillory::wavsynth
