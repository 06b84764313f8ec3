#pragma once
#include "tools/make_assets/picture.h"

// A 16 x 16 glossy ball in the base colour: a clean disc of radius 8 around the
// centre, keyed outside. The opaque pixels are also the ball's collision shape.
Picture ball_sprite(Colour base);
// A 44 x 44 soft glow around the centre, for the player's ball.
Picture aura_sprite(Colour base);
