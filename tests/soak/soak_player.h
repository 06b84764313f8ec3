#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include "runtime/device.h"

// A tireless random player for long headless runs. It looks at the screen the game
// shows and at where the player's ball is, and presses, drags, releases, taps the
// pause key and clicks the answers, so that every screen comes up again and again.
class SoakPlayer {
 public:
  static constexpr int screen_count = 6;  // the values of game_state

  explicit SoakPlayer(std::uint32_t seed);

  // A new run of the program begins with its title screen.
  void begin_run();
  // The input as the current frame ends; the game reads it in the next frame.
  device::Input next();

  // Frames shown on each screen, and how often each screen came up.
  const std::array<std::uint64_t, screen_count>& frames_on() const { return frames_on_; }
  const std::array<std::uint64_t, screen_count>& visits_to() const { return visits_to_; }
  // Presses made on or near the player's ball.
  std::uint64_t drags() const { return drags_; }

 private:
  // One stretch of input: the pointer moves in a straight line from one point to
  // another over the frames, with the button and the pause key held or not.
  struct Step {
    int frames;
    int from_x, from_y, to_x, to_y;
    bool button;
    bool enter;
  };

  void plan_for(int screen);
  void plan_title();
  void plan_play();
  void plan_pause_question();
  void plan_level_completed();
  void plan_score_entry();
  void plan_game_over();

  void idle(int most_frames);
  void click(int x, int y);
  void click_inside(int left, int right, int top, int bottom);
  void click_anywhere();
  void tap_pause_key();
  void drag_player_ball();

  int between(int low, int high);  // inclusive
  bool chance(double p);

  std::mt19937 random_;
  std::deque<Step> plan_;
  int step_frame_ = 0;  // frames of the plan's first step done
  int pointer_x_ = 0;
  int pointer_y_ = 0;
  int last_screen_ = -1;
  std::array<std::uint64_t, screen_count> frames_on_{};
  std::array<std::uint64_t, screen_count> visits_to_{};
  std::uint64_t drags_ = 0;
};
