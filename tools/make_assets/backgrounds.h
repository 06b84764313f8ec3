#pragma once
#include "tools/make_assets/picture.h"

// 320 x 240 backgrounds. All are dark, because balls, sparks and texts are added
// to them and must still glow.

// The title screen: a night sky with a nebula.
Picture title_background();
// The score and game-over screens: dark red smoke.
Picture result_background();
// The four play fields, variant 0..3.
Picture play_background(int variant);
