/*
 * Sounds are built by adding parts into a floating-point Signal and then turning it into 16-bit
 * samples. Silence sets the length first, and each Add function adds its part from a start time
 * onward. The signal never grows, so any part that runs past the end is cut off. Finish comes
 * last: it fades both ends, scales the loudest sample to the requested peak and rounds to
 * integers.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillory::wavsynth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds to the nearest sample, and negative times clamp to sample 0.
std::size_t IndexOf(double seconds) { return std::size_t(std::llround(std::max(0.0, seconds) * kSampleRate)); }

// Raised cosine from 0 to 1 over `length` seconds.
double Rise(double t, double length) {
  // A zero attack, or any time past the rise, gives full gain.
  if (length <= 0.0 || t >= length) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// A decay of 0 or less means the part does not fade, which is how LowDrone holds a steady tone.
double Decay(double t, double decay) { return decay > 0.0 ? std::exp(-t / decay) : 1.0; }

}  // namespace

Signal Silence(double seconds) { return Signal(IndexOf(seconds), 0.0); }

double SecondsOf(const Signal& signal) { return double(signal.size()) / kSampleRate; }

// Xorshift steps with shifts of 13, 17 and 5; the state divided by 2^32 gives the fraction.
double Noise::uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return double(state_) / 4294967296.0;
}

double Noise::next() { return 2.0 * uniform() - 1.0; }

void AddPartial(Signal& signal, double start, const Partial& partial) {
  // Above what the rate can carry it would fold back as a stray lower tone.
  if (partial.frequency >= 0.45 * kSampleRate) return;
  // Runs to the end of the signal, so long decays are cut there and not past it.
  for (std::size_t i = IndexOf(start); i < signal.size(); ++i) {
    const double t = double(i) / kSampleRate - start;
    const double gain = partial.amplitude * Rise(t, partial.attack) * Decay(t, partial.decay);
    signal[i] += gain * std::sin(kTwoPi * partial.frequency * t);
  }
}

void AddGlide(Signal& signal, double start, const Glide& glide) {
  double phase = 0.0;
  for (std::size_t i = IndexOf(start); i < signal.size(); ++i) {
    const double t = double(i) / kSampleRate - start;
    // Falls exponentially toward toHz; for 170 to 105 Hz with glideTime 0.015, at t = 0.015 it is
    // 105 + 65·e⁻¹ ≈ 129 Hz.
    const double frequency = glide.toHz + (glide.fromHz - glide.toHz) * std::exp(-t / glide.glideTime);
    const double gain = glide.amplitude * Rise(t, glide.attack) * Decay(t, glide.decay);
    signal[i] += gain * std::sin(phase);
    // The phase is accumulated so a changing frequency does not jump, and fmod keeps it small
    // enough to stay precise.
    phase = std::fmod(phase + kTwoPi * frequency / kSampleRate, kTwoPi);
  }
}

void AddFmTone(Signal& signal, double start, const FmTone& tone) {
  const double modulatorHz = tone.carrierHz * tone.ratio;
  for (std::size_t i = IndexOf(start); i < signal.size(); ++i) {
    const double t = double(i) / kSampleRate - start;
    // The index fades on its own time so the tone loses brightness faster than volume.
    const double index = tone.index * Decay(t, tone.indexDecay);
    const double gain = tone.amplitude * Rise(t, tone.attack) * Decay(t, tone.decay);
    signal[i] += gain * std::sin(kTwoPi * tone.carrierHz * t + index * std::sin(kTwoPi * modulatorHz * t));
  }
}

void AddFilteredNoise(Signal& signal, double start, const FilteredNoise& noise) {
  Noise source(noise.seed);
  const double k = 1.0 / noise.q;
  double ic1 = 0.0;
  double ic2 = 0.0;
  const std::size_t first = IndexOf(start);
  // Noise stops after its length or at the signal's end, whichever comes first.
  const std::size_t end = std::min(signal.size(), first + IndexOf(noise.length));
  for (std::size_t i = first; i < end; ++i) {
    const double t = double(i - first) / kSampleRate;
    const double centre = noise.fromHz + (noise.toHz - noise.fromHz) * (t / noise.length);
    // The trapezoidal state-variable filter stays stable at any centre frequency.
    const double g = std::tan(std::numbers::pi * std::min(centre, 0.45 * kSampleRate) / kSampleRate);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v0 = source.next();
    const double v3 = v0 - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    // The band-pass output is the default when the output is neither low-pass nor high-pass.
    double out = v1;
    if (noise.output == FilterOutput::LowPass) out = v2;
    if (noise.output == FilterOutput::HighPass) out = v0 - k * v1 - v2;
    signal[i] += noise.amplitude * noise.envelope(t) * out;
  }
}

std::vector<std::int16_t> Finish(Signal signal, double peak, double fadeIn, double fadeOut) {
  const std::size_t n = signal.size();
  const std::size_t fadeInSamples = std::min(n, IndexOf(fadeIn));
  const std::size_t fadeOutSamples = std::min(n, IndexOf(fadeOut));
  // Fades first, so that the peak the sound is scaled to is the one that is written.
  for (std::size_t i = 0; i < fadeInSamples; ++i) signal[i] *= Rise(double(i), double(fadeInSamples));
  // The fade-out mirrors the fade-in, counted back from the last sample.
  for (std::size_t i = 0; i < fadeOutSamples; ++i) signal[n - 1 - i] *= Rise(double(i), double(fadeOutSamples));

  double loudest = 0.0;
  for (const double value : signal) loudest = std::max(loudest, std::abs(value));
  // An all-silent signal gets a scale of 0 and so writes zeros; with a peak of 0.45 the loudest
  // sample becomes about 14745.
  const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;

  std::vector<std::int16_t> samples(n);
  for (std::size_t i = 0; i < n; ++i) {
    samples[i] = std::int16_t(std::clamp<long>(std::lround(signal[i] * scale), -32767, 32767));
  }
  return samples;
}

}  // namespace quillory::wavsynth
