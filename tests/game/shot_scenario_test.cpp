#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "game/game_main.h"
#include "game/profile.h"
#include "runtime/input.h"
#include "tests/game/game_assets.h"
#include "tests/game/game_fixture.h"
#include "tests/game/scripted_input.h"
#include "tests/game/sound_files.h"

// One whole shot through the real frame loop: the player's ball is shot into a wall and
// from there into the other ball of its colour, which bursts and ends the level.
//
// The layout is random, so the test first plays the opening to learn where the balls
// came to rest, plans a bank shot off one wall from that, and then plays the whole
// game again with the shot added; the same seed and the same input give the same game.

namespace {

// The device samples the input given for frame n as that frame ends: the pointer step
// reads it in frame n + 1, and the play steps act on it in frame n + 2.
constexpr int reaches_play = 2;

// The pause key on the title, "No", then "Yes" on the level-completed screen: the
// start-up's single ball completes a level at once, and the next level holds two balls.
constexpr int yes_frame = 4;
const std::vector<headless::ScriptedFrame> opening = {
    input_at(0, 0, 0, false, true),       input_at(1, 0, 0, false),
    input_at(2, 225, 130, true),          input_at(3, 225, 130, false),
    input_at(yes_frame, 220, 150, true),  input_at(yes_frame + 1, 220, 150, false)};
constexpr int first_frame_of_play = yes_frame + reaches_play;
// Long enough for two balls set moving at speed 5 to come to rest, pushes included.
constexpr int settle_frames = 300;
constexpr int shot_frames = 250;

struct Vec {
  double x;
  double y;
};

Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double length(Vec v) { return std::hypot(v.x, v.y); }

// Distance of point q from the ray that starts at p and runs along d.
double distance_from_ray(Vec q, Vec p, Vec d) {
  const Vec w = q - p;
  const double along = (w.x * d.x + w.y * d.y) / (d.x * d.x + d.y * d.y);
  if (along <= 0) return length(w);
  return std::abs(w.x * d.y - w.y * d.x) / length(d);
}

// The line a ball's centre is kept inside of: x = at (a side wall) or y = at.
struct Wall {
  bool side;
  double at;
};

// A press on the player's ball and the point where the pointer lets go of it.
struct Shot {
  Vec press;
  int release_x;
  int release_y;
};

// A bank shot off the wall: aimed at the target's mirror image behind it, with a speed
// that carries the ball a little past the target, released at the whole pixel that
// points best. None when the path is blocked, runs into a corner, or no release fits.
std::optional<Shot> plan_bank_shot(Vec player, Vec target, Wall wall) {
  const Vec mirror = wall.side ? Vec{2 * wall.at - target.x, target.y}
                               : Vec{target.x, 2 * wall.at - target.y};
  const Vec path = mirror - player;
  const double path_length = length(path);
  const Vec u = {path.x / path_length, path.y / path_length};
  const double to_wall = wall.side ? (wall.at - player.x) / u.x : (wall.at - player.y) / u.y;
  if (!(to_wall > 0)) return std::nullopt;
  const Vec bounce = {player.x + u.x * to_wall, player.y + u.y * to_wall};
  const bool clear_of_corners = wall.side ? bounce.y > 40 && bounce.y < 200
                                          : bounce.x > 40 && bounce.x < 280;
  // On the way to the wall nothing may be touched: the shot has no wall touch yet.
  if (!clear_of_corners || distance_from_ray(target, player, u) < 30) return std::nullopt;

  const double wanted_speed = std::sqrt(2 * friction * (path_length + 30));
  if (wanted_speed > shot_speed_cap) return std::nullopt;
  const double drag = wanted_speed / shot_speed_factor / (std::abs(u.x) + std::abs(u.y));
  std::optional<Shot> best;
  double best_miss = 2;
  for (int dx = -3; dx <= 3; ++dx) {
    for (int dy = -3; dy <= 3; ++dy) {
      const int rx = static_cast<int>(std::lround(player.x + u.x * drag)) + dx;
      const int ry = static_cast<int>(std::lround(player.y + u.y * drag)) + dy;
      if (rx < 0 || rx > 319 || ry < 0 || ry > 239) continue;
      const Vec d = {rx - player.x, ry - player.y};
      const double speed = (std::abs(d.x) + std::abs(d.y)) * shot_speed_factor;
      if (speed > shot_speed_cap || speed * speed / (2 * friction) < path_length + 10)
        continue;
      const double miss = distance_from_ray(mirror, player, d);
      if (miss < best_miss) {
        best_miss = miss;
        best = Shot{player, rx, ry};
      }
    }
  }
  return best;
}

class ShotScenario : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    copy_game_assets_here();
  }

  // Plays the game from its start with the seed and the script for the given number
  // of frames, from a fresh runtime, device and globals.
  void play(std::uint32_t seed, std::vector<headless::ScriptedFrame> script, int frames) {
    restart(seed);
    headless::state().script = std::move(script);
    headless::state().quit_after_frames = static_cast<std::uint64_t>(frames);
    ASSERT_EQ(exit_code_of([] { game_main(); }), 0);
  }

  static std::vector<headless::ScriptedFrame> with_shot(const Shot& shot, int frame) {
    std::vector<headless::ScriptedFrame> script = opening;
    const int press_x = static_cast<int>(std::lround(shot.press.x));
    const int press_y = static_cast<int>(std::lround(shot.press.y));
    script.push_back(input_at(frame, press_x, press_y, true));
    script.push_back(input_at(frame + 1, shot.release_x, shot.release_y, false));
    return script;
  }

  // The frame in which the slot was last played, if it was.
  static std::optional<std::uint64_t> frame_of_sound(int slot) {
    std::optional<std::uint64_t> frame;
    for (const headless::SoundEvent& e : headless::state().sounds_played)
      if (e.slot == slot) frame = e.frame;
    return frame;
  }

  bool drew_text(const std::string& text, int font) const {
    for (const DrawCall& c : drawn)
      if (c.kind == DrawCall::Kind::Text && c.text == text && c.slot == font) return true;
    return false;
  }
};

TEST_F(ShotScenario, WallThenBallOfItsColourBurstsForPointsAndEndsTheLevel) {
  const int shot_frame = first_frame_of_play + settle_frames;
  bool played = false;
  for (std::uint32_t seed = 1; seed <= 60 && !played; ++seed) {
    play(seed, opening, shot_frame);
    ASSERT_FALSE(HasFatalFailure());
    // A layout whose two balls, of one colour, came to rest without touching.
    const bool usable = game_state == GameState::Playing && balls.size1 == 2 && score == 300 &&
                        shot_pending == 0 && aiming == 0 && element(balls, 0).speed == 0 &&
                        element(balls, 1).speed == 0 &&
                        element(balls, 0).colour == element(balls, 1).colour;
    if (!usable) continue;
    const Vec player = {element(balls, 0).x, element(balls, 0).y};
    const Vec target = {element(balls, 1).x, element(balls, 1).y};
    for (const Wall wall : {Wall{true, 8}, Wall{true, 312}, Wall{false, 8}, Wall{false, 232}}) {
      const std::optional<Shot> shot = plan_bank_shot(player, target, wall);
      if (!shot) continue;
      play(seed, with_shot(*shot, shot_frame), shot_frame + shot_frames);
      ASSERT_FALSE(HasFatalFailure());
      if (frame_of_sound(102)) {
        played = true;
        break;
      }
    }
  }
  ASSERT_TRUE(played) << "no layout gave a bank shot into a ball of the player's colour; the "
                         "opening should leave 300 points and two balls at rest";

  // Grab, shot, the wall; at the touch the two balls push each other, then the burst.
  // No colour change, no penalty ball.
  const std::vector<int> sounds = test_wav::sounds_played();
  ASSERT_GE(sounds.size(), 6u);
  const std::vector<int> shot_sounds(sounds.end() - 6, sounds.end());
  EXPECT_EQ(shot_sounds, (std::vector<int>{104, 103, 100, 100, 100, 102}));
  EXPECT_EQ(*frame_of_sound(104), static_cast<std::uint64_t>(shot_frame + reaches_play));
  EXPECT_EQ(*frame_of_sound(103), static_cast<std::uint64_t>(shot_frame + reaches_play + 1));

  // One wall touch and the first ball of the shot: (1 x 5) x (1 x 5).
  ASSERT_EQ(points_numbers.size1, 1);
  EXPECT_EQ(element(points_numbers, 0).value, 25);
  ASSERT_EQ(score_numbers.size1, 1);
  EXPECT_EQ(element(score_numbers, 0).value, 300 + 25);
  EXPECT_TRUE(drew_text("25", 1));
  EXPECT_TRUE(drew_text("325", 0));
  EXPECT_EQ(chain, 2);
  EXPECT_EQ(shot_pending, 0);

  // The last ball besides the player's went in that frame: the level is complete, and
  // the numbers stay as that frame left them.
  const int frames_played = static_cast<int>(*frame_of_sound(102)) - first_frame_of_play;
  const Number bonus = Number(to_int((level_frames - frames_played) / frames_per_second) * 5);
  EXPECT_EQ(game_state, GameState::LevelCompleted);
  EXPECT_EQ(time_bonus, bonus);
  EXPECT_EQ(score, 300 + 25 + bonus);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(level_ball_count, 2);
  EXPECT_EQ(balls.size1, 2);
  EXPECT_EQ(time_left, level_frames - 1);
  EXPECT_EQ(element(points_numbers, 0).alpha, Number(0.05));
}

}  // namespace
