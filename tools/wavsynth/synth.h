#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace quillory::wavsynth {

inline constexpr int kSampleRate = 22050;

// Samples in floating point, at kSampleRate; sounds are mixed here and only quantized at the end.
using Signal = std::vector<double>;

Signal Silence(double seconds);
double SecondsOf(const Signal& signal);

// A fixed-seed xorshift generator: the noise, and every "random" choice, is the same on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  double uniform();  // [0, 1)
  double next();     // [-1, 1)

 private:
  std::uint32_t state_;
};

// One sine component that starts at a moment, rises over `attack` and dies away exponentially
// (`decay` seconds to fall to 1/e; 0 keeps it steady).
struct Partial {
  double frequency;
  double amplitude;
  double decay;
  double attack = 0.003;
};
void AddPartial(Signal& signal, double start, const Partial& partial);

// A sine whose pitch slides exponentially from one frequency towards another (drum skins, thumps).
struct Glide {
  double fromHz;
  double toHz;
  double glideTime;  // seconds to cover about two thirds of the slide
  double amplitude;
  double decay;
  double attack = 0.002;
};
void AddGlide(Signal& signal, double start, const Glide& glide);

// Two-operator FM with a decaying index: bright when struck, purer as it rings (bells, gongs).
struct FmTone {
  double carrierHz;
  double ratio;  // modulator frequency / carrier frequency; non-integer gives inharmonic partials
  double index;
  double indexDecay;
  double amplitude;
  double decay;
  double attack = 0.002;
};
void AddFmTone(Signal& signal, double start, const FmTone& tone);

// Noise through a state-variable filter whose centre may sweep; the envelope takes the time
// since the start in seconds and gives the gain.
enum class FilterOutput { LowPass, BandPass, HighPass };
struct FilteredNoise {
  double length;
  std::uint32_t seed;
  FilterOutput output;
  double fromHz;
  double toHz;  // swept linearly over the length
  double q;
  double amplitude;
  std::function<double(double)> envelope;
};
void AddFilteredNoise(Signal& signal, double start, const FilteredNoise& noise);

// Scales the sound to the given peak (a fraction of full scale), fades both ends so that no click
// starts or ends it, and rounds it to 16-bit samples.
std::vector<std::int16_t> Finish(Signal signal, double peak, double fadeIn, double fadeOut);

}  // namespace quillory::wavsynth
