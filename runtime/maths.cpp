#include "runtime/maths.h"
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include "runtime/internal.h"

namespace {

// One generator for the whole game. The range reduction is our own, not a standard
// distribution, so a seed gives the same sequence with every standard library.
std::mt19937 generator{std::mt19937::default_seed};

constexpr double degrees_per_radian = 180.0 / std::numbers::pi;

// The angle as a quarter turn 0..3 and the rest within it, in radians. The reduction
// is exact in double, so angles grown by many reflections keep their accuracy and the
// multiples of 90 leave no rest at all.
struct QuarterTurns {
  int quarter;
  double rest;
};

QuarterTurns split_angle(double degrees) {
  double turn = std::fmod(degrees, 360.0) + 0.0;  // + 0.0 makes -0 (from -0 or -360) +0
  if (turn < 0) turn += 360.0;
  if (turn >= 360.0) turn = 0;  // a tiny negative angle rounds up to a whole turn
  const int quarter = static_cast<int>(turn / 90.0);
  return {quarter, (turn - quarter * 90.0) / degrees_per_radian};
}

}  // namespace

void reset_random() { generator.seed(std::mt19937::default_seed); }

void seed_random(std::uint32_t seed) { generator.seed(seed); }

int random_up_to(int n) {
  if (n <= 0) return 0;
  const auto range = static_cast<std::uint32_t>(n) + 1u;
  // Draws below 2^32 mod range would make the low results a little more likely.
  const std::uint32_t reject_below = (0u - range) % range;
  std::uint32_t draw = 0;
  do {
    draw = static_cast<std::uint32_t>(generator());
  } while (draw < reject_below);
  return static_cast<int>(draw % range);
}

namespace {

// In the two lower quarters 0.0 - x keeps the results of 180 and 360 at +0, not -0.
Number sin_by_quarters(double degrees) {
  const auto [quarter, rest] = split_angle(degrees);
  switch (quarter) {
    case 0:
      return static_cast<Number>(std::sin(rest));
    case 1:
      return static_cast<Number>(std::cos(rest));
    case 2:
      return static_cast<Number>(0.0 - std::sin(rest));
    default:
      return static_cast<Number>(0.0 - std::cos(rest));
  }
}

Number cos_by_quarters(double degrees) {
  const auto [quarter, rest] = split_angle(degrees);
  switch (quarter) {
    case 0:
      return static_cast<Number>(std::cos(rest));
    case 1:
      return static_cast<Number>(0.0 - std::sin(rest));
    case 2:
      return static_cast<Number>(0.0 - std::cos(rest));
    default:
      return static_cast<Number>(std::sin(rest));
  }
}

// Every spark flies in a whole number of degrees, and a reflection keeps an angle whole:
// the sines and cosines of the whole degrees are worked out once, by the same
// arithmetic, since an angle and its turn within 0..359 give the same values.
struct WholeDegrees {
  std::array<Number, 360> sin;
  std::array<Number, 360> cos;
};

const WholeDegrees& whole_degrees() {
  static const WholeDegrees table = [] {
    WholeDegrees t{};
    for (int d = 0; d < 360; ++d) {
      t.sin[static_cast<std::size_t>(d)] = sin_by_quarters(d);
      t.cos[static_cast<std::size_t>(d)] = cos_by_quarters(d);
    }
    return t;
  }();
  return table;
}

// The angle's place in the table when it is a whole number of degrees, else -1.
int whole_degree(Number degrees) {
  if (!(std::fabs(degrees) <= Number(1e9))) return -1;  // NaN too
  const auto whole = static_cast<long long>(degrees);
  if (static_cast<Number>(whole) != degrees) return -1;
  const int turn = static_cast<int>(whole % 360);
  return turn < 0 ? turn + 360 : turn;
}

}  // namespace

Number compute_sin_deg(Number degrees) {
  if (const int whole = whole_degree(degrees); whole >= 0)
    return whole_degrees().sin[static_cast<std::size_t>(whole)];
  if (!std::isfinite(degrees)) return std::numeric_limits<Number>::quiet_NaN();
  return sin_by_quarters(degrees);
}

Number compute_cos_deg(Number degrees) {
  if (const int whole = whole_degree(degrees); whole >= 0)
    return whole_degrees().cos[static_cast<std::size_t>(whole)];
  if (!std::isfinite(degrees)) return std::numeric_limits<Number>::quiet_NaN();
  return cos_by_quarters(degrees);
}

Number compute_atan2_deg(Number a, Number b) {
  // atan2 of signed zeros gives +-180 or -0; a zero vector has the angle 0.
  if (a == 0 && b == 0) return 0;
  return static_cast<Number>(std::atan2(static_cast<double>(a), static_cast<double>(b)) *
                             degrees_per_radian);
}

Number compute_abs(Number v) { return std::fabs(v); }
