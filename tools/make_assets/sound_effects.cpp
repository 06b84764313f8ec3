/*
 * Builds each game sound sample by sample in a silent buffer of fixed length. It mixes sine
 * oscillators (Phase), filtered noise (Biquad fed by a seeded Random) and exponential envelopes,
 * then passes the result through finished, which scales it to a set peak and fades both ends.
 * Every seed is a constant, so each run gives identical samples.
 */
#include "tools/make_assets/sound_effects.h"

#include <array>
#include <cmath>

#include "tools/make_assets/random.h"

namespace {

// Rises to 1 over the attack, then falls away with the given time constant.
double strike(double t, double attack, double decay) {
  // With attack 0.01 and decay 0.16, t = 0.005 gives 0.5 and t = 0.17 gives e^-1, about 0.37.
  return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

// Normalises first, so the fades then bring the very first and last samples to zero; the fade-in
// is always 2 ms.
Samples finished(Samples s, double peak, double fade_out) {
  normalise(s, peak);
  fade_ends(s, 0.002, fade_out);
  return s;
}

}  // namespace

Samples knock_sound() {
  Samples s = silence(0.09);
  Random noise(101);
  Biquad click = Biquad::band_pass(2600, 1.5);
  Phase body;
  Phase ring;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // Pitch starts 30% high, at 1365 Hz, and settles at 1050 Hz; the partial at 2.7 times the
    // pitch is inharmonic and dies faster.
    const double pitch = 1050 * (1 + 0.3 * std::exp(-t / 0.01));
    s[i] = 0.6 * sine(body.advance(pitch)) * std::exp(-t / 0.018) +
           0.25 * sine(ring.advance(pitch * 2.7)) * std::exp(-t / 0.008) +
           0.5 * click.step(noise.signed_unit()) * std::exp(-t / 0.004);
  }
  return finished(std::move(s), 0.55, 0.02);
}

Samples colour_change_sound() {
  constexpr double length = 0.32;
  Samples s = silence(length);
  Phase carrier;
  Phase modulator;
  Phase fifth;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // Sweeps from 400 Hz to 1200 Hz over 0.22 s, then holds. Dividing the index by 2π is needed
    // because Phase and sine work in cycles, not radians.
    const double pitch = 400 * std::pow(3.0, std::min(t / 0.22, 1.0));
    const double wobble = 0.6 + 0.4 * std::cos(2 * pi * 28 * t);
    const double index = 1.4 * std::exp(-t / 0.2);
    const double tone = sine(carrier.advance(pitch) + index * sine(modulator.advance(pitch * 2)) / (2 * pi));
    // The fifth's Phase only starts advancing at 60 ms, so it begins from phase zero.
    const double upper = t > 0.06 ? 0.4 * sine(fifth.advance(pitch * 1.5)) : 0.0;
    s[i] = (tone + upper) * wobble * strike(t, 0.01, 0.16);
  }
  return finished(std::move(s), 0.6, 0.04);
}

Samples burst_sound() {
  Samples s = silence(0.45);
  Random noise(103);
  // The pop: a bright crack that dies fast over a duller puff that lasts.
  Biquad crack = Biquad::band_pass(3200, 0.8);
  Biquad puff = Biquad::band_pass(800, 0.9);
  Phase thump;
  // The glitter: short high pips at scattered moments.
  struct Pip {
    double start;
    double frequency;
  };
  std::array<Pip, 7> pips{};
  Random scatter(104);
  // Each pip starts between 40 and 340 ms and lies between 2200 and 5000 Hz; a separate seed keeps
  // these choices apart from the noise stream.
  for (Pip& p : pips) p = {0.04 + 0.3 * scatter.unit(), 2200 + 2800 * scatter.unit()};
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // One noise value feeds both filters in each sample.
    const double n = noise.signed_unit();
    s[i] = 0.8 * sine(thump.advance(55 + 140 * std::exp(-t / 0.03))) * strike(t, 0.002, 0.09) +
           1.2 * crack.step(n) * std::exp(-t / 0.03) + 1.0 * puff.step(n) * std::exp(-t / 0.08);
    for (const Pip& p : pips) {
      // sine takes cycles, so frequency times elapsed seconds is the pip's phase, zero at its
      // start.
      if (t >= p.start) s[i] += 0.12 * sine(p.frequency * (t - p.start)) * std::exp(-(t - p.start) / 0.015);
    }
  }
  return finished(std::move(s), 0.9, 0.03);
}

Samples shot_sound() {
  Samples s = silence(0.25);
  Random noise(105);
  Biquad air = Biquad::low_pass(1500, 0.7);
  Phase carrier;
  Phase modulator;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // Pitch falls from 1550 Hz toward 250 Hz; the modulator at half the pitch adds a lower
    // sideband whose depth falls in step.
    const double pitch = 250 + 1300 * std::exp(-t / 0.05);
    const double index = 2 * std::exp(-t / 0.05);
    const double tone = sine(carrier.advance(pitch) + index * sine(modulator.advance(pitch * 0.5)) / (2 * pi));
    s[i] = tone * strike(t, 0.003, 0.09) + 0.3 * air.step(noise.signed_unit()) * std::exp(-t / 0.05);
  }
  return finished(std::move(s), 0.7, 0.03);
}

Samples grab_sound() {
  Samples s = silence(0.1);
  Phase tone;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double phase = tone.advance(300 + 500 * (1 - std::exp(-t / 0.02)));
    s[i] = (sine(phase) + 0.2 * sine(2 * phase)) * strike(t, 0.003, 0.03);
  }
  return finished(std::move(s), 0.6, 0.02);
}

Samples bell_sound() {
  // The partials of a church bell: hum, prime, minor third, fifth, octave and the
  // inharmonic upper ones; each pair of close twins beats slowly.
  struct Partial {
    double ratio;
    double level;
    double decay;
  };
  constexpr std::array<Partial, 9> partials{{{0.5, 0.35, 1.2},
                                             {1.0, 1.0, 0.9},
                                             {1.183, 0.5, 0.7},
                                             {1.506, 0.45, 0.6},
                                             {2.0, 0.4, 0.5},
                                             {2.514, 0.3, 0.35},
                                             {2.662, 0.25, 0.3},
                                             {3.011, 0.2, 0.25},
                                             {4.166, 0.15, 0.15}}};
  constexpr double fundamental = 587.33;  // D5
  Samples s = silence(1.6);
  Random noise(106);
  Biquad hit = Biquad::high_pass(3000, 0.7);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    double v = 0;
    for (const Partial& p : partials) {
      const double f = fundamental * p.ratio;
      // Each partial pairs two sines 1.3 Hz apart, so it beats about every 0.77 s; absolute time
      // is used because these frequencies never change.
      v += p.level * 0.5 * (std::sin(2 * pi * f * t) + std::sin(2 * pi * (f + 1.3) * t)) * std::exp(-t / p.decay);
    }
    s[i] = v * std::min(1.0, t / 0.001) + 0.4 * hit.step(noise.signed_unit()) * std::exp(-t / 0.005);
  }
  return finished(std::move(s), 0.75, 0.12);
}
