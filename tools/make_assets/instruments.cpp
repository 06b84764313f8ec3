/*
 * Synthesises each voice sample by sample into a buffer sized as the held length plus the voice's
 * release, so the fade-out has room. Each oscillator keeps its own Phase. Its output is shaped by
 * exponential decays and by held, which rises over the attack, stays at 1 and then falls over the
 * release. The pad sums detuned, filtered saw voices before a single envelope is applied. The
 * drums use fixed noise seeds, so every call returns the same samples.
 */
#include "tools/make_assets/instruments.h"

#include <algorithm>
#include <cmath>

#include "tools/make_assets/random.h"

namespace {

// Held at 1 after the attack until the note's end, then a half-cosine to silence.
double held(double t, double attack, double length, double release) {
  // A half-cosine from 0 to 1: at t = attack / 2 the value is 0.5.
  if (t < attack) return 0.5 - 0.5 * std::cos(pi * t / attack);
  if (t < length) return 1;
  if (t < length + release) return 0.5 + 0.5 * std::cos(pi * (t - length) / release);
  return 0;
}

}  // namespace

Samples bass_note(double midi_note, double length) {
  constexpr double release = 0.02;
  const double f = note_frequency(midi_note);
  Samples s = silence(length + release);
  Phase phase;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double p = phase.advance(f);
    const double tone = sine(p) + 0.5 * sine(2 * p) + 0.2 * sine(3 * p);
    // The three harmonics can add up past 1, and tanh rounds off their peaks. The decay has a time
    // constant of 0.25 s on top of the held envelope.
    s[i] = std::tanh(1.5 * tone) * std::exp(-t / 0.25) * held(t, 0.004, length, release);
  }
  return s;
}

Samples pluck_note(double midi_note, double length) {
  constexpr double release = 0.03;
  const double f = note_frequency(midi_note);
  Samples s = silence(length + release);
  Phase carrier;
  Phase modulator;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // The modulation depth, and with it the brightness of the tone, fades quickly: by t = 0.05 s
    // it is 1.2 / e, about 0.44.
    const double index = 1.2 * std::exp(-t / 0.05);
    const double tone = sine(carrier.advance(f) + index * sine(modulator.advance(f)) / (2 * pi));
    s[i] = tone * std::exp(-t / 0.12) * held(t, 0.002, length, release);
  }
  return s;
}

Samples pad_chord(const std::vector<double>& midi_notes, double length) {
  constexpr double attack = 0.25;
  constexpr double release = 0.5;
  constexpr double detune_cents = 6;
  Samples s = silence(length + release);
  for (double note : midi_notes) {
    // Each note is played twice, 6 cents (0.06 semitones) flat and 6 cents sharp, which makes the
    // chorus of the pad.
    for (double cents : {-detune_cents, detune_cents}) {
      const double f = note_frequency(note + cents / 100);
      Phase phase;
      // Each voice gets a new filter and a new Phase, so no state carries over from the previous
      // voice.
      Biquad soften = Biquad::low_pass(1400, 0.7);
      for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] += soften.step(soft_saw(phase.advance(f), f));
      }
    }
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    // The envelope is applied once, to the sum of all voices, after they have all been added in.
    s[i] *= held(static_cast<double>(i) / sample_rate, attack, length, release);
  }
  return s;
}

Samples lead_note(double midi_note, double length) {
  constexpr double release = 0.08;
  const double f = note_frequency(midi_note);
  Samples s = silence(length + release);
  Phase phase;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // The vibrato depth is 0 before 0.15 s and ramps to its full 0.6 % by 0.35 s, at 5.5 Hz.
    const double vibrato = 1 + 0.006 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.2)) * std::sin(2 * pi * 5.5 * t);
    const double p = phase.advance(f * vibrato);
    s[i] = (sine(p) + 0.3 * sine(2 * p) + 0.1 * sine(3 * p)) * held(t, 0.02, length, release) *
           (0.75 + 0.25 * std::exp(-t / 0.3));
  }
  return s;
}

Samples kick_drum() {
  Samples s = silence(0.3);
  Phase phase;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // The pitch falls from 120 Hz at t = 0 toward 45 Hz; at t = 0.04 s it is 45 + 75/e, about 72.6
    // Hz.
    s[i] = sine(phase.advance(45 + 75 * std::exp(-t / 0.04))) * std::exp(-t / 0.12);
  }
  fade_ends(s, 0.001, 0.05);
  return s;
}

Samples snare_drum() {
  Samples s = silence(0.25);
  Random noise(201);
  Biquad body = Biquad::band_pass(1800, 0.7);
  Phase tone;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // Band-passed noise around 1800 Hz gives the rattle. A 185 Hz tone, which decays faster, gives
    // the body.
    s[i] = body.step(noise.signed_unit()) * 1.6 * std::exp(-t / 0.07) + 0.4 * sine(tone.advance(185)) * std::exp(-t / 0.05);
  }
  fade_ends(s, 0.001, 0.05);
  return s;
}

Samples closed_hat() {
  Samples s = silence(0.08);
  Random noise(202);
  // The seed 202 differs from the snare's 201, so the two drums do not share a noise pattern.
  Biquad hiss = Biquad::high_pass(7000, 0.7);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    s[i] = hiss.step(noise.signed_unit()) * std::exp(-t / 0.018);
  }
  fade_ends(s, 0.001, 0.02);
  return s;
}
