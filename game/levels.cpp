#include "game/levels.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"
#include "runtime/sound.h"
#include "runtime/text.h"

void add_ball(Number x, Number y, Number direction) {
  Ball ball{};
  ball.id = next_ball_id;  // taken before the colour draws its random number
  ball.x = x;
  ball.y = y;
  ball.aim_x = 0;
  ball.aim_y = 0;
  ball.alpha = Number(0.6);
  ball.direction = direction;
  ball.speed = 5;
  ball.colour = Number(random_up_to(2));
  append_ball(balls, ball);
  next_ball_id += 1;
}

void start_level_balls() {
  while (balls.size1 > 0) delete_ball(balls, 0);
  next_ball_id = 0;
  for (Number k = 0; k <= level_ball_count; k += 1) {
    // One statement per draw: the order of the random numbers is part of the layout.
    const Number x = Number(random_up_to(300) + 10);
    const Number y = Number(random_up_to(200) + 10);
    const Number direction = Number(random_up_to(360));
    add_ball(x, y, direction);
  }
}

void spawn_penalty_ball() {
  // Fires once the player's ball rests after a shot that burst nothing and took no colour.
  if (element(balls, 0).speed == 0 && chain == 1 && shot_pending == 1) {
    shot_pending = 0;
    play_sound(105, 0, 1);
    add_ball(160, 120, Number(random_up_to(360)));
  }
}

// The game ends with the score entry, over the red background with the music.
static void end_game() {
  game_state = GameState::ScoreEntry;
  load_background("HintergrundRot.bmp");
  play_music("intro.wav", 1);
}

void check_level_complete() {
  if (ball_count > 1) return;
  time_bonus = Number(to_int(time_left / frames_per_second)) * 5;
  score = score + time_bonus;
  // Laid out before the count rises: "No" on the pause question plays on with this field.
  start_level_balls();
  time_left = level_frames;
  level_ball_count = level_ball_count + 1;
  level = level + 1;
  game_state = GameState::LevelCompleted;
  load_background("HintergrundRot.bmp");
  play_music("intro.wav", 1);
  if (level_ball_count > 20) level_ball_count = 20;
}

void check_time_and_ball_limit() {
  time_left = time_left - 1;
  if (time_left <= 1) end_game();
  // A separate test: both can end the game in one frame.
  if (ball_count > 20) end_game();
}

void show_time_left() {
  // No blend value of its own: drawn with the one the trails left.
  select_font(1);
  draw_number(Number(to_int(time_left / frames_per_second)), 140, 0);
}
