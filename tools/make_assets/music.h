#pragma once
#include "tools/make_assets/synth.h"

// The title music: 16 bars in A minor at 128 beats a minute (30 seconds), made to
// repeat without a seam: notes that ring past the end carry on at the start.
Samples music_loop();
