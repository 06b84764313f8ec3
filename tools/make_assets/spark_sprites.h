#pragma once
#include "tools/make_assets/picture.h"

// Sparks are 8 x 8 with the light in the middle: a puff that starts at a ball's
// top-left corner and a burst that starts at its centre then both sit about on the ball.
Picture dust_sprite(Colour base);
// A small orange star with a white-hot core, for the fireworks.
Picture fire_sprite();
