#pragma once
#include <vector>
#include "tools/make_assets/synth.h"

// The voices of the music. Each returns one note, from its start until it has died
// away to silence; the length is how long the note is held.

// A round plucked bass.
Samples bass_note(double midi_note, double length);
// A short bright pluck for the arpeggio.
Samples pluck_note(double midi_note, double length);
// A soft swelling chord of detuned saws.
Samples pad_chord(const std::vector<double>& midi_notes, double length);
// A singing lead with a late vibrato.
Samples lead_note(double midi_note, double length);
// Drums.
Samples kick_drum();
Samples snare_drum();
Samples closed_hat();
