#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace quillory::wavsynth {

// A whole 16-bit mono PCM file: RIFF header, fmt chunk and data chunk, nothing else, so that
// every player (and the program's own length reader) takes it.
QByteArray EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace quillory::wavsynth
