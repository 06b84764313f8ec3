#pragma once
#include "tools/make_assets/picture.h"

// A 16 x 16 neon figure one.
Picture number_one_sprite();
