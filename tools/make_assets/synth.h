#pragma once
#include <vector>
#include "tools/make_assets/wav_encoder.h"

// Building blocks of the synthesized sounds, all at sample_rate.
using Samples = std::vector<double>;

inline constexpr double pi = 3.14159265358979323846;

int samples_for(double seconds);
// That many seconds of silence, for a sound to be written or added into.
Samples silence(double seconds);
// Frequency of a MIDI note number (69 is A 440 Hz).
double note_frequency(double midi_note);
// The sine of a phase in cycles: 1 is a whole turn.
double sine(double phase);

// A running oscillator phase in cycles (0..1), so a frequency can glide without jumps.
class Phase {
 public:
  double advance(double frequency);

 private:
  double phase_ = 0;
};

// A sawtooth with its jump smoothed over one sample (PolyBLEP), so it does not alias.
double soft_saw(double phase, double frequency);

// A second-order filter (the usual audio cookbook shapes).
class Biquad {
 public:
  static Biquad low_pass(double frequency, double q);
  static Biquad band_pass(double frequency, double q);
  static Biquad high_pass(double frequency, double q);
  double step(double x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Half-cosine ramps over the first and last stretch: the sound starts and ends at
// silence, so it never clicks.
void fade_ends(Samples& samples, double fade_in_seconds, double fade_out_seconds);
// Scales so that the loudest sample is at peak.
void normalise(Samples& samples, double peak);
// Adds the sound, times level, into the mix starting at a sample; anything past the
// end comes round to the start again, as it would when the mix plays in a loop.
void add_looped(Samples& mix, const Samples& sound, long start, double level);
