/*
 * Tests update_floating_numbers, the per-frame step that moves, fades, draws and deletes the
 * numbers in points_numbers and score_numbers. Each test adds numbers through the two add
 * functions or append_floating_number. It then runs frames, clearing drawn in between, and reads
 * back the Font and Text calls the fixture recorded. The parametrised suite runs the same checks
 * on both kinds, which differ in font, fade-out step and lifetime.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "game/floating_numbers.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/text_string.h"
#include "tests/game/field_test_support.h"
#include "tests/game/game_fixture.h"
#include "tests/support/case_name.h"

namespace {

using Kind = DrawCall::Kind;

using FloatingNumbers = GameTest;

// The two kinds of floating number.
struct NumberKind {
  const char* name;
  // Called with x, y, direction, speed and the value shown; the movement tests move by the fourth
  // argument along the third.
  void (*add)(Number, Number, Number, Number, Number);
  DynArray<FloatingNumber>* numbers;
  // The font slot its text is drawn in: 1 for points, 0 for score.
  int font;
  // How much the alpha drops each frame once it is past its peak.
  Number fade_out_step;
  // Frames from adding to deletion; only the score kind differs between builds, by one frame.
  int frames_drawn_handheld;
  int frames_drawn_desktop;
};

class EachNumberKind : public FloatingNumbers, public ::testing::WithParamInterface<NumberKind> {};

INSTANTIATE_TEST_SUITE_P(
    Kinds, EachNumberKind,
    ::testing::Values(NumberKind{"points", add_points_number, &points_numbers, 1, Number(0.05), 39, 39},
                      NumberKind{"score", add_score_number, &score_numbers, 0, Number(0.01), 120, 119}),
    case_name);

// The first draw already shows alpha 0.05, and the peak, above 1, comes in the 20th drawn frame.
// After that the alpha falls by the kind's fade_out_step per frame until the number is deleted,
// and no drawn alpha is 0 or below.
TEST_P(EachNumberKind, FadesInThenOutOverItsBuildsNumberOfFrames) {
  const NumberKind& kind = GetParam();
  kind.add(100, 100, 0, 0, 25);
  std::vector<Number> alphas;
  // The 300-frame bound stops the loop if the number is never deleted; it also ends as soon as the
  // list is empty.
  for (int frame = 0; frame < 300 && kind.numbers->size1 > 0; ++frame) {
    drawn.clear();
    update_floating_numbers();
    const std::vector<DrawCall> texts = calls_of(Kind::Text);
    // Only one number exists, so a frame draws at most one text.
    ASSERT_LE(texts.size(), 1u);
    for (const DrawCall& t : texts) {
      EXPECT_EQ(t.slot, kind.font);
      EXPECT_EQ(t.text, format_number(25).text);
      alphas.push_back(t.blend);
    }
  }
  EXPECT_EQ(kind.numbers->size1, 0) << "deleted once faded out";
  ASSERT_EQ(static_cast<int>(alphas.size()),
            handheld_build ? kind.frames_drawn_handheld : kind.frames_drawn_desktop);
  EXPECT_EQ(alphas.front(), Number(0.05)) << "first drawn already faded in once";

  const auto peak = std::max_element(alphas.begin(), alphas.end());
  EXPECT_EQ(peak - alphas.begin(), 19) << "passes 1 in its 20th frame";
  EXPECT_GT(*peak, 1);
  EXPECT_NEAR(alphas[19] - alphas[20], kind.fade_out_step, 1e-4);
  EXPECT_NEAR(alphas[20] - alphas[21], kind.fade_out_step, 1e-4);
  for (Number a : alphas) EXPECT_GT(a, 0);
}

// The two appended entries, at x 0 and 1, are both deleted in the same pass. The fresh number at
// 50 must still be moved and drawn, ending at 53 with one fade-in step done.
TEST_P(EachNumberKind, DeletingANumberInAPassHandlesTheOneThatMovedIntoItsPlace) {
  const NumberKind& kind = GetParam();
  // Two numbers about to fade out, then a fresh one: x tells them apart.
  for (int n = 0; n < 2; ++n)
    append_floating_number(*kind.numbers, FloatingNumber{static_cast<Number>(n), 0, 0, Number(0.01),
                                                         Number(-0.05), 0, 1});
  kind.add(50, 60, 90, 3, 7);
  drawn.clear();
  update_floating_numbers();
  // Only the fresh number is left.
  ASSERT_EQ(kind.numbers->size1, 1);
  const FloatingNumber& f = element(*kind.numbers, 0);
  EXPECT_EQ(f.x, 53);
  EXPECT_EQ(f.alpha, Number(0.05));
  const std::vector<DrawCall> texts = calls_of(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].x, 53);
  EXPECT_EQ(texts[0].y, 60);
}

// With both lists empty, the update still selects font 1 and then font 0, and draws no text.
TEST_F(FloatingNumbers, BothFontsAreSelectedInEveryCallTextFontLast) {
  update_floating_numbers();
  const std::vector<DrawCall> fonts = calls_of(Kind::Font);
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0].slot, 1);
  EXPECT_EQ(fonts[1].slot, 0);
  EXPECT_TRUE(calls_of(Kind::Text).empty());
}

// One number of each kind: font 1 and the points text first, then font 0 and the score text.
TEST_F(FloatingNumbers, PointsAreDrawnInTheDisplayFontBeforeTheScoreInTheTextFont) {
  add_score_number(10, 200, 0, 1, 480);
  add_points_number(100, 100, 45, 2, 60);
  update_floating_numbers();
  std::vector<std::pair<Kind, int>> order;
  for (const DrawCall& c : drawn)
    if (c.kind == Kind::Font || c.kind == Kind::Text) order.emplace_back(c.kind, c.slot);
  const std::vector<std::pair<Kind, int>> expected = {
      {Kind::Font, 1}, {Kind::Text, 1}, {Kind::Font, 0}, {Kind::Text, 0}};
  EXPECT_EQ(order, expected);
}

// Direction 0 runs up the screen (the score rises from the bottom), 90 right.
TEST_F(FloatingNumbers, NumbersMoveTheirSpeedInTheirDirection) {
  struct Case {
    Number direction;
    int dx;
    int dy;
  };
  // Each case starts from an empty points list. The drawn position already includes that frame's
  // move of speed 3: at 180, y reads 103 after frame 1 and 106 after frame 2.
  for (const Case c : {Case{0, 0, -3}, Case{90, 3, 0}, Case{180, 0, 3}, Case{270, -3, 0}}) {
    points_numbers = {};
    add_points_number(100, 100, c.direction, 3, 5);
    for (int frame = 1; frame <= 2; ++frame) {
      drawn.clear();
      update_floating_numbers();
      const std::vector<DrawCall> texts = calls_of(Kind::Text);
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].x, 100 + frame * c.dx) << c.direction;
      EXPECT_EQ(texts[0].y, 100 + frame * c.dy) << c.direction;
    }
  }
}

}  // namespace
