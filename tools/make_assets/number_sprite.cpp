/*
 * Draws a figure one from three line segments: each pixel's colour depends on its distance to the
 * nearest segment, giving a sharp warm line, a wider faint glow and a white centre where the line
 * is strongest.
 */
#include "tools/make_assets/number_sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/make_assets/glow_sprite.h"

namespace {

struct Stroke {
  double x0, y0, x1, y1;
};

// Projects the point onto the segment and clamps t to 0..1, so points past an end measure to that
// end, then returns the distance to the clamped point.
double distance_to(const Stroke& s, double x, double y) {
  const double ax = s.x1 - s.x0;
  const double ay = s.y1 - s.y0;
  const double t = std::clamp(((x - s.x0) * ax + (y - s.y0) * ay) / (ax * ax + ay * ay), 0.0, 1.0);
  return std::hypot(x - (s.x0 + t * ax), y - (s.y0 + t * ay));
}

}  // namespace

Picture number_one_sprite() {
  // Flag, stem and foot, in pixels from the centre.
  constexpr std::array<Stroke, 3> strokes{{{-3, -3, 0.5, -6}, {0.5, -6, 0.5, 5.5}, {-3, 5.5, 4, 5.5}}};
  return glow_sprite(16, [&](double dx, double dy) {
    double d = 1e9;
    for (const Stroke& s : strokes) d = std::min(d, distance_to(s, dx, dy));
    // Width 0.9 keeps the line about two pixels wide; the glow uses width 2.2 and only 0.3 of its
    // strength.
    const double line = std::exp(-std::pow(d / 0.9, 2));
    const double glow = 0.3 * std::exp(-std::pow(d / 2.2, 2));
    return Colour{1, 0.8, 0.3} * (line + glow) + Colour{1, 1, 1} * (0.4 * line * line);
  });
}
