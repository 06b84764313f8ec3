#include "tools/make_assets/ball_sprites.h"

#include <algorithm>
#include <cmath>

#include "tools/make_assets/glow_sprite.h"
#include "tools/make_assets/shaping.h"

namespace {

constexpr int ball_size = 16;
constexpr double ball_radius = 8;
constexpr Colour white{1, 1, 1};

struct Vec {
  double x, y, z;
};

double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec normalised(Vec v) {
  const double n = std::sqrt(dot(v, v));
  return {v.x / n, v.y / n, v.z / n};
}

// The light of the ball's surface at (nx, ny) on the unit disc: lit from the upper
// left with a sharp highlight, and a glow at the lower right where the light comes
// through the glass. The rim never goes dark, so the disc keeps its outline when it
// is added to the background.
Colour shade(Colour base, double nx, double ny) {
  const Vec light = normalised({-0.45, -0.55, 0.7});
  const Vec half_way = normalised({light.x, light.y, light.z + 1});
  const Vec normal{nx, ny, std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny))};
  const double diffuse = std::max(0.0, dot(normal, light));
  const double highlight = std::pow(std::max(0.0, dot(normal, half_way)), 40);
  const double edge = 1 - normal.z;
  const double through = std::max(0.0, -(nx * light.x + ny * light.y)) * std::pow(edge, 1.5);
  return base * (0.3 + 0.75 * diffuse + 0.6 * through) + white * (0.95 * highlight);
}

}  // namespace

Picture ball_sprite(Colour base) {
  constexpr int sub = 4;
  constexpr double centre = ball_size / 2.0;
  Picture picture(ball_size, ball_size, sprite_key);
  for (int y = 0; y < ball_size; ++y) {
    for (int x = 0; x < ball_size; ++x) {
      const double dx = x + 0.5 - centre;
      const double dy = y + 0.5 - centre;
      if (dx * dx + dy * dy > ball_radius * ball_radius) continue;
      Colour sum;
      for (int sy = 0; sy < sub; ++sy) {
        for (int sx = 0; sx < sub; ++sx) {
          double nx = (x + (sx + 0.5) / sub - centre) / ball_radius;
          double ny = (y + (sy + 0.5) / sub - centre) / ball_radius;
          // Points of a rim pixel that lie outside the circle take the rim's light.
          const double r = std::hypot(nx, ny);
          if (r > 1) {
            nx /= r;
            ny /= r;
          }
          sum = sum + shade(base, nx, ny);
        }
      }
      Rgb p = to_rgb(sum * (1.0 / (sub * sub)));
      if (p == sprite_key) p.b = 127;
      picture.at(x, y) = p;
    }
  }
  return picture;
}

// A ring of light just outside the ball's rim, fading out well before the picture's
// edge. It stays dim because a ball at rest gets its ghost images drawn on the same
// spot: the aura then adds up to 1.7 times, and must not wash the ball out to white.
Picture aura_sprite(Colour base) {
  constexpr int size = 44;
  return glow_sprite(size, [base](double dx, double dy) {
    const double r = std::hypot(dx, dy);
    const double ring = 0.55 * std::exp(-std::pow((r - ball_radius - 1) / 5.5, 2));
    return mix(base, white, 0.15) * (ring * (1 - smoothstep(15, size / 2.0, r)));
  });
}
