/*
 * Averages light at 16 points per pixel around size/2 into a square sprite. The averaged colour
 * then decides whether the pixel is keyed.
 */
#include "tools/make_assets/glow_sprite.h"

Picture glow_sprite(int size, const LightAt& light) {
  constexpr int sub = 4;
  const double centre = size / 2.0;
  Picture picture(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Colour sum;
      for (int sy = 0; sy < sub; ++sy) {
        for (int sx = 0; sx < sub; ++sx) {
          sum = sum + light(x + (sx + 0.5) / sub - centre, y + (sy + 0.5) / sub - centre);
        }
      }
      Rgb p = to_rgb(sum * (1.0 / (sub * sub)));
      // A pixel that would be black becomes the key. A lit pixel that happens to equal the key has
      // its blue changed, so it is not dropped.
      if (p == Rgb{}) p = sprite_key;
      else if (p == sprite_key) p.b = 127;
      picture.at(x, y) = p;
    }
  }
  return picture;
}
