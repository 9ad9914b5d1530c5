#include "sound_recipes.h"

#include <cmath>
#include <numbers>

#include "synth.h"

namespace quillory::wavsynth {
namespace {

// Effect sounds accompany every card of a motion and the program waits for each, so they stay
// short and quieter than the action sounds.
constexpr double kEffectPeak = 0.45;
constexpr double kActionPeak = 0.6;

double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

std::function<double(double)> Decaying(double decay) {
  return [decay](double t) { return std::exp(-t / decay); };
}

// Card placed: a dull thump of the card on the cloth with a little paper noise on top.
std::vector<std::int16_t> CardPlaced() {
  Signal s = Silence(0.080);
  AddGlide(s, 0.0, {.fromHz = 170, .toHz = 105, .glideTime = 0.015, .amplitude = 1.0, .decay = 0.016});
  AddFilteredNoise(s, 0.0,
                   {.length = 0.080,
                    .seed = 101,
                    .output = FilterOutput::LowPass,
                    .fromHz = 1400,
                    .toHz = 700,
                    .q = 0.7,
                    .amplitude = 0.9,
                    .envelope = Decaying(0.010)});
  return Finish(s, kEffectPeak, 0.001, 0.010);
}

// Card slid: band-passed noise whose centre rises as the card speeds over the cloth, swelling
// and falling away.
std::vector<std::int16_t> CardSlid() {
  constexpr double kLength = 0.150;
  Signal s = Silence(kLength);
  const auto swell = [](double t) {
    const double x = t / kLength;
    if (x < 0.35) return std::sin(std::numbers::pi / 2 * x / 0.35);
    return std::pow(std::cos(std::numbers::pi / 2 * (x - 0.35) / 0.65), 1.5);
  };
  AddFilteredNoise(s, 0.0,
                   {.length = kLength,
                    .seed = 202,
                    .output = FilterOutput::BandPass,
                    .fromHz = 900,
                    .toHz = 3800,
                    .q = 1.2,
                    .amplitude = 1.0,
                    .envelope = swell});
  return Finish(s, kEffectPeak, 0.004, 0.015);
}

// Card turned: the snap of the edge leaving the fingers, then the card settling face up.
std::vector<std::int16_t> CardTurned() {
  Signal s = Silence(0.100);
  AddFilteredNoise(s, 0.0,
                   {.length = 0.030,
                    .seed = 303,
                    .output = FilterOutput::HighPass,
                    .fromHz = 2500,
                    .toHz = 2500,
                    .q = 0.8,
                    .amplitude = 1.0,
                    .envelope = Decaying(0.004)});
  AddPartial(s, 0.0, {.frequency = 2600, .amplitude = 0.25, .decay = 0.006, .attack = 0.0005});
  AddFilteredNoise(s, 0.048,
                   {.length = 0.050,
                    .seed = 304,
                    .output = FilterOutput::LowPass,
                    .fromHz = 1200,
                    .toHz = 800,
                    .q = 0.7,
                    .amplitude = 0.9,
                    .envelope = Decaying(0.008)});
  AddGlide(s, 0.048, {.fromHz = 260, .toHz = 180, .glideTime = 0.010, .amplitude = 0.35, .decay = 0.010});
  return Finish(s, kEffectPeak, 0.001, 0.010);
}

// Bells: three hand bells rung one after another, FM with an inharmonic ratio.
std::vector<std::int16_t> Bells() {
  Signal s = Silence(2.6);
  const int notes[] = {7, 3, 10};  // E5, C5, G5
  for (int i = 0; i < 3; ++i) {
    AddFmTone(s, 0.32 * i,
              {.carrierHz = NoteHz(notes[i]),
               .ratio = 1.4,
               .index = 4.0,
               .indexDecay = 0.35,
               .amplitude = 1.0,
               .decay = 0.75});
  }
  return Finish(s, kActionPeak, 0.002, 0.25);
}

// Chimes: four tubular chimes up a major chord; the bar's overtones lie at 2.76 and 5.40 times the
// fundamental and fade faster than it.
std::vector<std::int16_t> Chimes() {
  Signal s = Silence(2.4);
  const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    const double f = NoteHz(notes[i]);
    const double start = 0.2 * i;
    AddPartial(s, start, {.frequency = f, .amplitude = 1.0, .decay = 0.8});
    AddPartial(s, start, {.frequency = f * 2.76, .amplitude = 0.45, .decay = 0.35});
    AddPartial(s, start, {.frequency = f * 5.40, .amplitude = 0.2, .decay = 0.12});
  }
  return Finish(s, kActionPeak, 0.002, 0.3);
}

// Gong: a low strike whose higher partials bloom a moment after the hit, over a short rumble.
std::vector<std::int16_t> Gong() {
  Signal s = Silence(3.0);
  constexpr double kBase = 92.0;
  const double ratios[] = {1.0, 1.48, 1.93, 2.52, 2.99, 3.61, 4.27, 5.13};
  for (int i = 0; i < 8; ++i) {
    AddPartial(s, 0.0,
               {.frequency = kBase * ratios[i],
                .amplitude = 1.0 / (1.0 + 0.35 * i),
                .decay = 1.6 - 0.13 * i,
                .attack = 0.01 + 0.05 * i});
  }
  AddFmTone(s, 0.0,
            {.carrierHz = kBase * 2,
             .ratio = 1.41,
             .index = 3.0,
             .indexDecay = 0.5,
             .amplitude = 0.3,
             .decay = 1.0,
             .attack = 0.01});
  AddFilteredNoise(s, 0.0,
                   {.length = 0.4,
                    .seed = 404,
                    .output = FilterOutput::LowPass,
                    .fromHz = 400,
                    .toHz = 200,
                    .q = 0.7,
                    .amplitude = 1.2,
                    .envelope = Decaying(0.06)});
  return Finish(s, kActionPeak, 0.003, 0.6);
}

// Singing bowl: struck softly; each mode is a pair of slightly different pitches, so the tone
// beats slowly as it rings.
std::vector<std::int16_t> SingingBowl() {
  Signal s = Silence(3.0);
  constexpr double kBase = 330.0;
  const double ratios[] = {1.0, 2.71, 5.15};
  const double levels[] = {1.0, 0.45, 0.15};
  for (int i = 0; i < 3; ++i) {
    const double f = kBase * ratios[i];
    const double decay = 2.4 / (1 + i);
    AddPartial(s, 0.0, {.frequency = f, .amplitude = levels[i], .decay = decay, .attack = 0.03});
    AddPartial(s, 0.0, {.frequency = f * 1.006, .amplitude = levels[i] * 0.8, .decay = decay, .attack = 0.03});
  }
  return Finish(s, kActionPeak, 0.005, 0.7);
}

// Harp glissando: plucked strings up a pentatonic scale, each string's harmonics fading fastest
// at the top.
std::vector<std::int16_t> HarpGlissando() {
  Signal s = Silence(2.3);
  const int scale[] = {0, 2, 4, 7, 9};
  for (int note = 0; note < 15; ++note) {
    const double f = NoteHz(-9 + 12 * (note / 5) + scale[note % 5]);  // from C4
    const double start = 0.07 * note;
    for (int h = 1; h <= 6; ++h) {
      AddPartial(s, start,
                 {.frequency = f * h, .amplitude = 0.5 / std::pow(h, 1.4), .decay = 0.9 / h, .attack = 0.002});
    }
  }
  return Finish(s, kActionPeak, 0.002, 0.4);
}

// Wind chimes: small rods struck at uneven moments by the breeze; the moments and pitches come
// from the fixed-seed generator.
std::vector<std::int16_t> WindChimes() {
  Signal s = Silence(2.6);
  const double pitches[] = {NoteHz(22), NoteHz(24), NoteHz(27), NoteHz(29), NoteHz(31)};
  Noise breeze(606);
  double start = 0.0;
  for (int i = 0; i < 14; ++i) {
    const double f = pitches[int(breeze.uniform() * 5)];
    const double level = 0.4 + 0.6 * breeze.uniform();
    AddPartial(s, start, {.frequency = f, .amplitude = level, .decay = 0.55, .attack = 0.001});
    AddPartial(s, start, {.frequency = f * 2.76, .amplitude = level * 0.3, .decay = 0.18, .attack = 0.001});
    start += 0.05 + 0.15 * breeze.uniform();
  }
  return Finish(s, kActionPeak, 0.002, 0.35);
}

// Soft drum: two padded beats on a low skin whose pitch falls as it is struck.
std::vector<std::int16_t> SoftDrum() {
  Signal s = Silence(1.0);
  const double starts[] = {0.0, 0.38};
  const double levels[] = {1.0, 0.7};
  for (int i = 0; i < 2; ++i) {
    AddGlide(s, starts[i],
             {.fromHz = 140, .toHz = 78, .glideTime = 0.05, .amplitude = levels[i], .decay = 0.2, .attack = 0.004});
    AddGlide(
        s, starts[i],
        {.fromHz = 225, .toHz = 125, .glideTime = 0.04, .amplitude = levels[i] * 0.3, .decay = 0.09, .attack = 0.004});
    AddFilteredNoise(s, starts[i],
                     {.length = 0.1,
                      .seed = std::uint32_t(707 + i),
                      .output = FilterOutput::LowPass,
                      .fromHz = 900,
                      .toHz = 500,
                      .q = 0.7,
                      .amplitude = levels[i] * 0.6,
                      .envelope = Decaying(0.015)});
  }
  return Finish(s, kActionPeak, 0.002, 0.15);
}

// Sparkle: a quick run of high glassy pings over a hiss that glitters and fades.
std::vector<std::int16_t> Sparkle() {
  Signal s = Silence(1.4);
  const int steps[] = {0, 4, 7, 12, 16, 19, 24, 19, 24, 28};
  for (int i = 0; i < 10; ++i) {
    const double f = NoteHz(15 + steps[i]);  // from C6
    AddPartial(s, 0.045 * i, {.frequency = f, .amplitude = 0.8, .decay = 0.22, .attack = 0.001});
    AddPartial(s, 0.045 * i, {.frequency = f * 3.0, .amplitude = 0.12, .decay = 0.08, .attack = 0.001});
  }
  AddFilteredNoise(s, 0.0,
                   {.length = 1.2,
                    .seed = 808,
                    .output = FilterOutput::HighPass,
                    .fromHz = 6000,
                    .toHz = 8000,
                    .q = 0.7,
                    .amplitude = 0.12,
                    .envelope = [](double t) { return std::sin(std::numbers::pi * t / 1.2); }});
  return Finish(s, kActionPeak, 0.002, 0.2);
}

// Low drone: a deep tone with its fifth, faintly detuned copies and a slow swell, faded in and out.
std::vector<std::int16_t> LowDrone() {
  Signal s = Silence(3.0);
  constexpr double kBase = 65.41;  // C2
  const double harmonics[] = {1, 2, 3, 4, 5};
  const double levels[] = {1.0, 0.6, 0.35, 0.2, 0.1};
  for (int i = 0; i < 5; ++i) {
    AddPartial(s, 0.0, {.frequency = kBase * harmonics[i], .amplitude = levels[i], .decay = 0, .attack = 0});
    AddPartial(s, 0.0,
               {.frequency = kBase * harmonics[i] * 1.003, .amplitude = levels[i] * 0.5, .decay = 0, .attack = 0});
  }
  AddPartial(s, 0.0, {.frequency = kBase * 1.5, .amplitude = 0.3, .decay = 0, .attack = 0});
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] *= 0.85 + 0.15 * std::sin(2.0 * std::numbers::pi * 0.7 * double(i) / kSampleRate);
  }
  return Finish(s, kActionPeak, 0.8, 1.2);
}

// Two-note call: a high note answered by a lower one, like a door chime.
std::vector<std::int16_t> TwoNoteCall() {
  Signal s = Silence(1.5);
  const double notes[] = {NoteHz(10), NoteHz(7)};  // G5, E5
  for (int i = 0; i < 2; ++i) {
    const double start = 0.42 * i;
    AddPartial(s, start, {.frequency = notes[i], .amplitude = 1.0, .decay = 0.45, .attack = 0.004});
    AddPartial(s, start, {.frequency = notes[i] * 2, .amplitude = 0.25, .decay = 0.2, .attack = 0.004});
    AddPartial(s, start, {.frequency = notes[i] * 3, .amplitude = 0.08, .decay = 0.1, .attack = 0.004});
  }
  return Finish(s, kActionPeak, 0.002, 0.25);
}

}  // namespace

std::vector<SoundFile> SynthesizeAllSounds() {
  return {
      {QStringLiteral("EF01.WAV"), CardPlaced()},  {QStringLiteral("EF02.WAV"), CardSlid()},
      {QStringLiteral("EF03.WAV"), CardTurned()},  {QStringLiteral("SD01.WAV"), Bells()},
      {QStringLiteral("SD02.WAV"), Chimes()},      {QStringLiteral("SD03.WAV"), Gong()},
      {QStringLiteral("SD04.WAV"), SingingBowl()}, {QStringLiteral("SD05.WAV"), HarpGlissando()},
      {QStringLiteral("SD06.WAV"), WindChimes()},  {QStringLiteral("SD07.WAV"), SoftDrum()},
      {QStringLiteral("SD08.WAV"), Sparkle()},     {QStringLiteral("SD09.WAV"), LowDrone()},
      {QStringLiteral("SD10.WAV"), TwoNoteCall()},
  };
}

}  // namespace quillory::wavsynth
