#include "tests/soak/soak_player.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "game/globals.h"
#include "runtime/input.h"

namespace {

// Points exactly on the edges of click rectangles: on an edge is outside.
constexpr int edge_points[][2] = {
    {210, 130}, {220, 120}, {130, 130}, {80, 125},   // pause question
    {200, 150}, {240, 145}, {260, 160}, {290, 150},  // level completed
    {200, 225}, {245, 220}, {265, 240}, {290, 215},  // game over
    {150, 225}, {180, 220}, {165, 210}, {165, 240},  // OK
    {90, 177},  {120, 190}, {105, 185}, {165, 170}, {225, 200}, {240, 177},  // name letters
};

// The columns of the three name letters; the upper half of a column steps the letter
// on, the lower half back.
constexpr int letter_columns[][2] = {{90, 120}, {150, 180}, {210, 240}};

}  // namespace

SoakPlayer::SoakPlayer(std::uint32_t seed) : random_(seed) {}

void SoakPlayer::begin_run() {
  plan_.clear();
  step_frame_ = 0;
  last_screen_ = -1;
}

device::Input SoakPlayer::next() {
  const int screen = to_int(game_state);
  if (screen < 0 || screen >= screen_count) {
    std::fprintf(stderr, "soak: the game is on no screen (game_state %d)\n", screen);
    std::abort();
  }
  if (screen != last_screen_) {
    // A new screen gets a plan of its own; a button held now may stay held into it.
    ++visits_to_[static_cast<std::size_t>(screen)];
    last_screen_ = screen;
    plan_.clear();
    step_frame_ = 0;
  }
  ++frames_on_[static_cast<std::size_t>(screen)];
  if (plan_.empty()) plan_for(screen);

  const Step& step = plan_.front();
  ++step_frame_;
  const double t = static_cast<double>(step_frame_) / step.frames;
  pointer_x_ = step.from_x + static_cast<int>(std::lround((step.to_x - step.from_x) * t));
  pointer_y_ = step.from_y + static_cast<int>(std::lround((step.to_y - step.from_y) * t));
  device::Input input;
  input.pointer_x = pointer_x_;
  input.pointer_y = pointer_y_;
  input.button1 = step.button;
  input.keys[key_enter] = step.enter;
  if (step_frame_ >= step.frames) {
    plan_.pop_front();
    step_frame_ = 0;
  }
  return input;
}

void SoakPlayer::plan_for(int screen) {
  if (screen == GameState::Playing) {
    plan_play();
  } else if (screen == GameState::PauseQuestion) {
    plan_pause_question();
  } else if (screen == GameState::LevelCompleted) {
    plan_level_completed();
  } else if (screen == GameState::GameOver) {
    plan_game_over();
  } else if (screen == GameState::Title) {
    plan_title();
  } else {
    plan_score_entry();
  }
}

void SoakPlayer::plan_title() {
  idle(40);
  // The pause key on the title and then "No" plays the title's single ball: the level
  // completes at once, the way to the level-completed screen.
  if (chance(0.15)) {
    tap_pause_key();
  } else {
    click_anywhere();
  }
}

void SoakPlayer::plan_play() {
  const double r = std::uniform_real_distribution<double>(0, 1)(random_);
  if (r < 0.65) {
    drag_player_ball();
  } else if (r < 0.80) {
    click_anywhere();
    idle(30);
  } else if (r < 0.985) {
    idle(200);
  } else {
    tap_pause_key();
  }
}

void SoakPlayer::plan_pause_question() {
  idle(15);
  const double r = std::uniform_real_distribution<double>(0, 1)(random_);
  if (r < 0.80) {
    click_inside(210, 240, 120, 140);  // No
  } else if (r < 0.84) {
    click_inside(80, 130, 120, 140);  // Yes: the program ends
  } else if (r < 0.95) {
    click_anywhere();
  } else {
    tap_pause_key();
  }
}

void SoakPlayer::plan_level_completed() {
  idle(25);
  const double r = std::uniform_real_distribution<double>(0, 1)(random_);
  if (r < 0.60) {
    click_inside(200, 240, 140, 160);  // Yes
  } else if (r < 0.90) {
    click_inside(260, 290, 140, 160);  // No
  } else if (r < 0.97) {
    click_anywhere();
  } else {
    tap_pause_key();
  }
}

void SoakPlayer::plan_score_entry() {
  idle(20);
  for (int presses = between(0, 6); presses > 0; --presses) {
    const auto& column = letter_columns[between(0, 2)];
    if (chance(0.5)) {
      click_inside(column[0], column[1], 170, 185);
    } else {
      click_inside(column[0], column[1], 185, 200);
    }
  }
  if (chance(0.05)) {
    tap_pause_key();
  } else if (chance(0.1)) {
    click_anywhere();
  }
  click_inside(150, 180, 210, 240);  // OK
}

void SoakPlayer::plan_game_over() {
  idle(40);
  const double r = std::uniform_real_distribution<double>(0, 1)(random_);
  if (r < 0.72) {
    click_inside(200, 245, 210, 240);  // Yes
  } else if (r < 0.92) {
    click_inside(265, 290, 210, 240);  // No: the program ends
  } else if (r < 0.97) {
    click_anywhere();
  } else {
    tap_pause_key();
  }
}

void SoakPlayer::idle(int most_frames) {
  plan_.push_back({between(1, most_frames), pointer_x_, pointer_y_, pointer_x_, pointer_y_, false, false});
}

void SoakPlayer::click(int x, int y) {
  // Now and then a press is held long, across the change of screen it causes.
  const int held = chance(0.1) ? between(5, 40) : between(1, 3);
  plan_.push_back({held, x, y, x, y, true, false});
  plan_.push_back({between(1, 3), x, y, x, y, false, false});
}

void SoakPlayer::click_inside(int left, int right, int top, int bottom) {
  click(between(left + 1, right - 1), between(top + 1, bottom - 1));
}

void SoakPlayer::click_anywhere() {
  if (chance(0.25)) {
    const auto& edge = edge_points[between(0, static_cast<int>(std::size(edge_points)) - 1)];
    click(edge[0], edge[1]);
  } else {
    // Off the screen too: a click on the window's border reads outside the screen.
    click(between(-20, 340), between(-20, 260));
  }
}

void SoakPlayer::tap_pause_key() {
  const int held = chance(0.1) ? between(10, 60) : between(1, 3);
  plan_.push_back({held, pointer_x_, pointer_y_, pointer_x_, pointer_y_, false, true});
}

// A press on or near the player's ball, a drag toward another ball or anywhere, the
// release, and time for the shot to run.
void SoakPlayer::drag_player_ball() {
  if (balls.size1 < 1) {
    idle(10);
    return;
  }
  const Ball player = element(balls, 0);
  const int x = to_int(player.x) + between(-12, 12);
  const int y = to_int(player.y) + between(-12, 12);
  int to_x = between(-30, 350);
  int to_y = between(-30, 270);
  if (balls.size1 > 1 && chance(0.5)) {
    const Ball target = element(balls, between(1, balls.size1 - 1));
    const double reach = between(3, 20) / 10.0;
    to_x = x + static_cast<int>(std::lround((target.x - player.x) * reach));
    to_y = y + static_cast<int>(std::lround((target.y - player.y) * reach));
  }
  plan_.push_back({1, x, y, x, y, true, false});
  plan_.push_back({between(1, 25), x, y, to_x, to_y, true, false});
  plan_.push_back({1, to_x, to_y, to_x, to_y, false, false});
  idle(150);
  ++drags_;
}

int SoakPlayer::between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

bool SoakPlayer::chance(double p) { return std::bernoulli_distribution(p)(random_); }
