/*
 * Tests the runtime's number helpers: to_int truncating toward zero and saturating, random_up_to's
 * range, evenness, seeding and restart after reset, sine and cosine in degrees that are exact at
 * multiples of 90 and give large angles the value of their reduced twin, atan2 in degrees with its
 * argument order and range ends, and abs.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>
#include "runtime/maths.h"
#include "runtime/number.h"
#include "tests/runtime/runtime_fixture.h"

namespace {

constexpr Number nan_value = std::numeric_limits<Number>::quiet_NaN();
constexpr Number infinity = std::numeric_limits<Number>::infinity();

TEST(ToInt, TruncatesTowardZeroAndSaturates) {
  struct Case {
    Number v;
    int expected;
  };
  // NaN gives INT_MIN like a negative overflow; 2147483520 is 2^31 minus 128, the largest float
  // below 2^31, since floats there are 128 apart.
  const Case cases[] = {
      {2.9f, 2},
      {-0.5f, 0},
      {-1.5f, -1},
      {0, 0},
      {-0.0f, 0},
      {7, 7},
      {-7.99f, -7},
      {nan_value, INT_MIN},
      {1e10f, INT_MAX},
      {-1e10f, INT_MIN},
      {infinity, INT_MAX},
      {-infinity, INT_MIN},
      {2147483520.0f, 2147483520},
      {-2147483648.0f, INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(to_int(c.v), c.expected) << "v = " << c.v;
}

class RandomUpTo : public RuntimeTest {
 protected:
  std::vector<int> draws(int n, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random_up_to(n));
    return out;
  }
};

TEST_F(RandomUpTo, ReachesBothEndsAndNeverLeavesTheRange) {
  for (const int n : {0, 1, 2, 3, 360}) {
    // Both 0 and n turn up, so the range is 0 to n inclusive; for n of 0 every draw is 0.
    const std::vector<int> got = draws(n, 20000);
    EXPECT_EQ(*std::min_element(got.begin(), got.end()), 0) << "n = " << n;
    EXPECT_EQ(*std::max_element(got.begin(), got.end()), n) << "n = " << n;
  }
}

TEST_F(RandomUpTo, GivesZeroForNoRange) {
  // INT_MIN is included: no negative bound gives a negative result.
  for (const int n : {0, -1, -360, INT_MIN}) {
    for (int i = 0; i < 100; ++i) ASSERT_EQ(random_up_to(n), 0) << "n = " << n;
  }
}

TEST_F(RandomUpTo, CoversTheWholeIntRange) {
  const std::vector<int> got = draws(INT_MAX, 1000);
  EXPECT_GE(*std::min_element(got.begin(), got.end()), 0);
  // Half the draws above the middle, give or take: no bit of the range is lost.
  const auto high = std::count_if(got.begin(), got.end(), [](int v) { return v > INT_MAX / 2; });
  // About 500 of the 1000 draws are expected above INT_MAX / 2; a dropped top bit would leave none
  // there.
  EXPECT_GT(high, 400);
  EXPECT_LT(high, 600);
}

TEST_F(RandomUpTo, IsEvenOverSmallRanges) {
  // random_up_to(3) gives four values, 0 to 3, so each should come near 10,000 of 40,000, within
  // 9,500 and 10,500.
  constexpr int draw_count = 40000;
  std::array<int, 4> seen{};
  for (const int v : draws(3, draw_count)) ++seen[static_cast<std::size_t>(v)];
  for (const int count : seen) {
    EXPECT_GT(count, draw_count / 4 * 95 / 100);
    EXPECT_LT(count, draw_count / 4 * 105 / 100);
  }
}

TEST_F(RandomUpTo, RepeatsAfterTheSameSeedAndDiffersForAnother) {
  seed_random(1234);
  const std::vector<int> first = draws(360, 50);
  seed_random(1234);
  EXPECT_EQ(draws(360, 50), first);
  seed_random(1235);
  EXPECT_NE(draws(360, 50), first);
}

TEST_F(RandomUpTo, StartsFromTheSameSequenceAfterEveryReset) {
  const std::vector<int> first = draws(360, 50);
  reset_runtime();
  // Reset returns the generator to the same start as at the beginning of the test.
  EXPECT_EQ(draws(360, 50), first);
}

TEST(SinCos, AreExactAtMultiplesOfNinety) {
  struct Case {
    Number degrees;
    Number sin;
    Number cos;
  };
  // 3600090 is 10,000 turns of 360 plus 90, and -3600180 is 10,000 turns back then -180, so these
  // exact values also hold after large reductions.
  const Case cases[] = {
      {0, 0, 1},     {90, 1, 0},    {180, 0, -1}, {270, -1, 0},    {360, 0, 1},
      {-90, -1, 0},  {-180, 0, -1}, {-270, 1, 0}, {450, 1, 0},     {720, 0, 1},
      {-0.0f, 0, 1}, {-360, 0, 1},  {-720, 0, 1}, {3600090, 1, 0}, {-3600180, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compute_sin_deg(c.degrees), c.sin) << "sin " << c.degrees;
    EXPECT_EQ(compute_cos_deg(c.degrees), c.cos) << "cos " << c.degrees;
    // +0, not -0: a zero that turns up in a sum must not turn into a signed one.
    if (c.sin == 0) {
      EXPECT_FALSE(std::signbit(compute_sin_deg(c.degrees))) << c.degrees;
    }
    if (c.cos == 0) {
      EXPECT_FALSE(std::signbit(compute_cos_deg(c.degrees))) << c.degrees;
    }
  }
}

TEST(SinCos, MatchTheTrueValueAtOtherAngles) {
  struct Case {
    Number degrees;
    double sin;
    double cos;
  };
  const double half_root3 = std::sqrt(3.0) / 2;
  const double half_root2 = std::sqrt(2.0) / 2;
  const Case cases[] = {
      {30, 0.5, half_root3},
      {45, half_root2, half_root2},
      {120, half_root3, -0.5},
      {225, -half_root2, -half_root2},
      {300, -half_root3, 0.5},
      {-30, -0.5, half_root3},
      {-135, -half_root2, -half_root2},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(compute_sin_deg(c.degrees), c.sin, 1e-7) << "sin " << c.degrees;
    EXPECT_NEAR(compute_cos_deg(c.degrees), c.cos, 1e-7) << "cos " << c.degrees;
  }
#ifdef ORBELQUIST_HANDHELD
  // Worked out in double and rounded once, the float is the one nearest the true value
  // (worked out in float, the cosine of 60 gives 0.49999997).
  EXPECT_EQ(compute_sin_deg(30), 0.5f);
  EXPECT_EQ(compute_cos_deg(60), 0.5f);
#endif
}

// Angles grown by thousands of reflections give the same value as their reduced twin.
TEST(SinCos, KeepLargeAnglesAsAccurateAsSmallOnes) {
  // Each large angle is a whole number of turns away from its twin: 3600037 = 10,000 × 360 + 37,
  // and 16777000 = 46,602 × 360 + 280, just under 2^24, where a float stops holding every whole
  // number.
  const std::array<std::array<Number, 2>, 4> pairs{{
      {3600037, 37},
      {-7200100, -100},
      {16777000, 280},
      {1000030.5f, 310.5f},
  }};
  for (const auto& [large, small] : pairs) {
    EXPECT_EQ(compute_sin_deg(large), compute_sin_deg(small)) << large;
    EXPECT_EQ(compute_cos_deg(large), compute_cos_deg(small)) << large;
  }
}

TEST(SinCos, GiveNaNForNoAngle) {
  // NaN and both infinities are no angle at all, so both functions give NaN.
  for (const Number degrees : {nan_value, infinity, -infinity}) {
    EXPECT_TRUE(std::isnan(compute_sin_deg(degrees)));
    EXPECT_TRUE(std::isnan(compute_cos_deg(degrees)));
  }
}

TEST(Atan2Deg, TakesTheFirstArgumentAsY) {
  struct Case {
    Number a;
    Number b;
    Number expected;
  };
  // The first argument is y and the second x: (1, 0) points straight up, 90 degrees.
  const Case cases[] = {
      {1, 0, 90},
      {0, 1, 0},
      {-1, 0, -90},
      {0, -1, 180},
      {1, 1, 45},
      {1, -1, 135},
      {-1, -1, -135},
      {-1, 1, -45},
      {3, 0.0f, 90},
      {1, 1.7320508f, 30},
      {-1.7320508f, -1, -120},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(compute_atan2_deg(c.a, c.b), c.expected, 1e-4) << c.a << ", " << c.b;
  }
  // The ends of the range are reached exactly, never passed.
  EXPECT_EQ(compute_atan2_deg(0, -1), 180);
  // With x negative the sign of a zero y picks the end: +0 gives 180, -0 gives -180.
  EXPECT_EQ(compute_atan2_deg(-0.0f, -1), -180);
}

TEST(Atan2Deg, GivesZeroForTheZeroVectorWhateverItsSigns) {
  // All four signed zero pairs give +0, whereas std::atan2 of a zero y with a -0 x gives ±pi.
  for (const Number a : {0.0f, -0.0f}) {
    for (const Number b : {0.0f, -0.0f}) {
      const Number angle = compute_atan2_deg(a, b);
      EXPECT_EQ(angle, 0);
      EXPECT_FALSE(std::signbit(angle)) << a << ", " << b;
    }
  }
}

TEST(Abs, DropsTheSign) {
  // -0 and negative infinity come back with their sign dropped as well.
  const std::array<std::array<Number, 2>, 5> cases{
      {{-2.5f, 2.5f}, {2.5f, 2.5f}, {0, 0}, {-0.0f, 0}, {-infinity, infinity}}};
  for (const auto& [v, expected] : cases) {
    EXPECT_EQ(compute_abs(v), expected);
    EXPECT_FALSE(std::signbit(compute_abs(v)));
  }
}

}  // namespace
