/*
 * Holds the shared sound building blocks: conversions between seconds and samples, a phase counter
 * in cycles, a saw with softened jumps, two-pole filters, and buffer steps for fading, normalising
 * and mixing with wrap-around.
 */
#include "tools/make_assets/synth.h"

#include <algorithm>
#include <cmath>

int samples_for(double seconds) { return static_cast<int>(std::lround(seconds * sample_rate)); }

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(samples_for(seconds))); }

// MIDI 69 is 440 Hz and every 12 notes double it, e.g. 81 gives 880 Hz.
double note_frequency(double midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69) / 12); }

double sine(double phase) { return std::sin(2 * pi * phase); }

double Phase::advance(double frequency) {
  phase_ += frequency / sample_rate;
  // Keeps the phase in [0, 1) cycles, even when one step covers more than a whole cycle.
  phase_ -= std::floor(phase_);
  return phase_;
}

double soft_saw(double phase, double frequency) {
  const double step = frequency / sample_rate;
  double correction = 0;
  // Within one sample step on either side of the wrap, a polynomial correction smooths the jump
  // from 1 to -1, which would otherwise alias.
  if (phase < step) {
    const double t = phase / step;
    correction = t + t - t * t - 1;
  } else if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    correction = t * t + t + t + 1;
  }
  return 2 * phase - 1 - correction;
}

namespace {

struct Shape {
  double cos_w;
  double alpha;
};

Shape shape_of(double frequency, double q) {
  const double w = 2 * pi * frequency / sample_rate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::low_pass(double frequency, double q) {
  const auto [c, a] = shape_of(frequency, q);
  Biquad f;
  const double a0 = 1 + a;
  f.b0_ = (1 - c) / 2 / a0;
  f.b1_ = (1 - c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - a) / a0;
  return f;
}

Biquad Biquad::band_pass(double frequency, double q) {
  const auto [c, a] = shape_of(frequency, q);
  Biquad f;
  const double a0 = 1 + a;
  f.b0_ = a / a0;
  f.b1_ = 0;
  f.b2_ = -a / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - a) / a0;
  return f;
}

Biquad Biquad::high_pass(double frequency, double q) {
  const auto [c, a] = shape_of(frequency, q);
  Biquad f;
  const double a0 = 1 + a;
  f.b0_ = (1 + c) / 2 / a0;
  f.b1_ = -(1 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - a) / a0;
  return f;
}

double Biquad::step(double x) {
  // Keeps the last two inputs and outputs in the filter, so each Biquad must be fed from one
  // stream only.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void fade_ends(Samples& samples, double fade_in_seconds, double fade_out_seconds) {
  const auto n = static_cast<long>(samples.size());
  const long in = std::min<long>(n, samples_for(fade_in_seconds));
  const long out = std::min<long>(n, samples_for(fade_out_seconds));
  // Raised-cosine fades: the factor is 0 at the outermost sample and rises toward 1; fades longer
  // than the buffer overlap and multiply.
  for (long i = 0; i < in; ++i) samples[static_cast<std::size_t>(i)] *= 0.5 - 0.5 * std::cos(pi * i / in);
  for (long i = 0; i < out; ++i) {
    samples[static_cast<std::size_t>(n - 1 - i)] *= 0.5 - 0.5 * std::cos(pi * i / out);
  }
}

void normalise(Samples& samples, double peak) {
  double loudest = 0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  // An all-silent buffer is left as it is, so nothing is divided by zero.
  if (loudest == 0) return;
  for (double& s : samples) s *= peak / loudest;
}

void add_looped(Samples& mix, const Samples& sound, long start, double level) {
  const auto n = static_cast<long>(mix.size());
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // The double modulo wraps negative positions from the end, e.g. start -10 with n = 1000 lands
    // at 990.
    const long at = ((start + static_cast<long>(i)) % n + n) % n;
    mix[static_cast<std::size_t>(at)] += sound[i] * level;
  }
}
