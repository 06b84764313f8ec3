#pragma once
#include "runtime/number.h"

// The game's records; every field is a Number. The field order is fixed.

// One ball; x, y is its centre.
struct Ball {
  Number id;
  Number x;
  Number y;
  Number aim_x;
  Number aim_y;
  Number alpha;
  Number direction;
  Number speed;
  Number colour;
};

// One spark of a puff or burst; x, y is the top-left corner of its picture.
struct Spark {
  Number x;
  Number y;
  Number speed;
  Number alpha;
  Number fade;
  Number colour;
  Number direction;
};

// A number that flies, fades in and fades out.
struct FloatingNumber {
  Number x;
  Number y;
  Number speed;
  Number alpha;
  Number fade_step;
  Number direction;
  Number value;
};

// The screen the frame loop shows; game_state holds one of these.
struct GameState {
  static constexpr Number Playing = 0;
  static constexpr Number PauseQuestion = 1;
  static constexpr Number LevelCompleted = 2;
  static constexpr Number GameOver = 3;
  static constexpr Number Title = 4;
  static constexpr Number ScoreEntry = 5;
};
