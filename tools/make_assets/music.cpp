#include "tools/make_assets/music.h"

#include <array>
#include <cmath>
#include <vector>

#include "tools/make_assets/instruments.h"

namespace {

constexpr double beats_per_minute = 128;
constexpr double beat = 60 / beats_per_minute;
constexpr int beats_per_bar = 4;
constexpr int bars = 16;

// MIDI note numbers.
constexpr double A2 = 45, F2 = 41, C3 = 48, G2 = 43, E2 = 40;
constexpr double G4s = 68, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81;

struct Chord {
  double root;                 // bass note
  std::array<double, 4> tones; // chord tones from the middle of the keyboard up
};

// Am F C G Am F G E, played twice; the second time with the melody.
constexpr std::array<Chord, 8> progression{{
    {A2, {57, 60, 64, 69}},  // A minor
    {F2, {57, 60, 65, 69}},  // F major
    {C3, {55, 60, 64, 67}},  // C major
    {G2, {55, 59, 62, 67}},  // G major
    {A2, {57, 60, 64, 69}},
    {F2, {57, 60, 65, 69}},
    {G2, {55, 59, 62, 67}},
    {E2, {56, 59, 64, 68}},  // E major leads back to A minor
}};

struct MelodyNote {
  double note;
  double beats;
};

// One list per bar of the progression; each bar's notes add up to four beats.
const std::array<std::vector<MelodyNote>, 8> melody{{
    {{A4, 1}, {C5, 1}, {E5, 2}},
    {{F5, 1.5}, {E5, 0.5}, {C5, 2}},
    {{G5, 1}, {E5, 1}, {C5, 1}, {E5, 1}},
    {{D5, 3}, {B4, 1}},
    {{C5, 1}, {E5, 1}, {A5, 2}},
    {{A5, 1}, {G5, 0.5}, {F5, 0.5}, {C5, 2}},
    {{B4, 1}, {D5, 1}, {G5, 1}, {F5, 1}},
    {{E5, 2}, {B4, 1}, {G4s, 1}},
}};

long sample_at(double beats) { return std::lround(beats * beat * sample_rate); }

void add(Samples& mix, const Samples& sound, double at_beat, double level) {
  add_looped(mix, sound, sample_at(at_beat), level);
}

void play_bar(Samples& mix, int bar) {
  const Chord& chord = progression[static_cast<std::size_t>(bar % 8)];
  const double start = bar * beats_per_bar;

  add(mix, pad_chord({chord.tones.begin(), chord.tones.end()}, beats_per_bar * beat), start, 0.05);

  // Bass in eighths, the octave on the fourth and eighth.
  for (int e = 0; e < 8; ++e) {
    const double note = chord.root + (e % 4 == 3 ? 12 : 0);
    add(mix, bass_note(note, beat / 2 * 0.9), start + e * 0.5, 0.3);
  }

  // Arpeggio in sixteenths, up and down the chord an octave higher.
  constexpr std::array<int, 16> arpeggio{0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 2, 3, 2, 3, 2, 1};
  for (int s = 0; s < 16; ++s) {
    const double note = chord.tones[static_cast<std::size_t>(arpeggio[static_cast<std::size_t>(s)])] + 12;
    add(mix, pluck_note(note, beat / 4 * 0.8), start + s * 0.25, s % 4 == 0 ? 0.16 : 0.11);
  }

  if (bar >= 8) {
    double at = start;
    for (const MelodyNote& m : melody[static_cast<std::size_t>(bar % 8)]) {
      add(mix, lead_note(m.note, m.beats * beat * 0.92), at, 0.2);
      at += m.beats;
    }
  }

  const Samples kick = kick_drum();
  const Samples snare = snare_drum();
  const Samples hat = closed_hat();
  add(mix, kick, start, 0.55);
  add(mix, kick, start + 2, 0.55);
  if (bar % 4 == 3) add(mix, kick, start + 3.5, 0.4);
  // The first bars go without the snare, so the loop breathes before it builds.
  if (bar >= 4) {
    add(mix, snare, start + 1, 0.25);
    add(mix, snare, start + 3, 0.25);
  }
  for (int e = 0; e < 4; ++e) add(mix, hat, start + e + 0.5, 0.12);
}

// Turns the loop so that it starts where the wave is nearest silence, close to the
// first downbeat: the first play then starts without a click too.
Samples start_near_silence(const Samples& mix) {
  const auto n = static_cast<long>(mix.size());
  const long reach = samples_for(0.02);
  long best = 0;
  double quietest = 1e9;
  for (long offset = -reach; offset <= reach; ++offset) {
    const double here = std::abs(mix[static_cast<std::size_t>((offset + n) % n)]);
    const double before = std::abs(mix[static_cast<std::size_t>((offset - 1 + n) % n)]);
    if (here + before < quietest) {
      quietest = here + before;
      best = offset;
    }
  }
  Samples turned(mix.size());
  for (long i = 0; i < n; ++i) turned[static_cast<std::size_t>(i)] = mix[static_cast<std::size_t>((i + best + n) % n)];
  return turned;
}

}  // namespace

Samples music_loop() {
  Samples mix(static_cast<std::size_t>(sample_at(bars * beats_per_bar)));
  for (int bar = 0; bar < bars; ++bar) play_bar(mix, bar);
  normalise(mix, 0.8);
  return start_near_silence(mix);
}
