#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "runtime/maths.h"

// Whole numbers of degrees (every spark's direction, and a ball's after reflections)
// are the common case and are worked out once; each must still give the sine and cosine
// of its own angle, of either sign and after any number of turns.
namespace {

#ifdef ORBELQUIST_HANDHELD
constexpr double tolerance = 1e-7;  // one rounding to float
#else
constexpr double tolerance = 2e-15;
#endif

TEST(WholeDegrees, GiveTheSineAndCosineOfTheirOwnAngle) {
  for (int degrees = -1080; degrees <= 1080; ++degrees) {
    const int turn = (degrees % 360 + 360) % 360;
    const double radians = turn * std::numbers::pi / 180;
    EXPECT_NEAR(compute_sin_deg(static_cast<Number>(degrees)), std::sin(radians), tolerance) << degrees;
    EXPECT_NEAR(compute_cos_deg(static_cast<Number>(degrees)), std::cos(radians), tolerance) << degrees;
  }
}

// Far beyond any angle the game reaches, a whole angle is worked out afresh: it must
// agree exactly with its turn within 0..359. The turns are ones a float can hold there.
TEST(WholeDegrees, AgreeExactlyWithTheSameTurnWorkedOutAfresh) {
  const double many_turns = 2880.0 * 347300;  // above a thousand million, whole turns
  for (const int turn : {0, 64, 128, 192, 256, 320}) {
    const auto far = static_cast<Number>(many_turns + turn);
    ASSERT_EQ(static_cast<double>(far), many_turns + turn);
    EXPECT_EQ(compute_sin_deg(far), compute_sin_deg(static_cast<Number>(turn))) << turn;
    EXPECT_EQ(compute_cos_deg(far), compute_cos_deg(static_cast<Number>(turn))) << turn;
  }
}

}  // namespace
