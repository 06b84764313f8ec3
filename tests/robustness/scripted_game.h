#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A short game through the real program, from its entry to its normal end, that comes
// past every screen: the pause question over the title, levels completed, the pause
// question over one, a shot and the pause question in play, the level's time run out,
// a name letter and "OK" on the score screen, the table, a new game, the pause question
// over it and "Yes". Each step waits for the screen it belongs to, so the run follows
// the game whatever its files hold.

// The pause question as shown once its frame began on it: only the background lies
// above its texts.
struct PauseView {
  std::string background;  // the file last loaded as the background
  bool black_above_texts;  // the rows above the question hold nothing but black
};

struct GameRun {
  int exit_code = -1;
  bool finished = false;  // every step was taken
  bool grabbed = false;   // the shot's press took hold of the player's ball
  std::vector<PauseView> pauses;
  std::vector<std::string> table_shown;  // the rows of the last game-over screen
};

// Runs the game in the working folder with a fresh runtime, device and globals. The
// device's clock starts at start_clock, which seeds the game's random numbers. When
// given, at_ok runs as "OK" is pressed on the score screen, before the game saves.
GameRun play_scripted_game(std::uint64_t start_clock = 0, const std::function<void()>& at_ok = {});
