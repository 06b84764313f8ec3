#pragma once
#include <functional>
#include "tools/make_assets/picture.h"

// The light of a sprite at an offset (dx, dy) in pixels from its centre.
using LightAt = std::function<Colour(double dx, double dy)>;

// A square sprite for additive drawing: each pixel is the light averaged over 4 x 4
// points inside it; a pixel that would add nothing is keyed, so it is skipped at once.
Picture glow_sprite(int size, const LightAt& light);
