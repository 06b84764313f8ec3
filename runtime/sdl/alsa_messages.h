#pragma once

// ALSA, the sound library under SDL on Linux, prints its own errors to stderr: eight lines
// of them on a machine without a sound card, before the game's one line that says there
// is no sound. They are held while the mixer opens: dropped when it cannot open, given
// back as ALSA prints them when it opens. Outside the open ALSA prints as always. Without
// ALSA on the machine there is nothing to hold and these do nothing.
void hold_alsa_messages();
void drop_alsa_messages();
void give_back_alsa_messages();
