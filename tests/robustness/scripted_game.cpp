#include "tests/robustness/scripted_game.h"
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include "game/globals.h"
#include "runtime/draw_log.h"
#include "runtime/headless/headless_device.h"
#include "runtime/input.h"
#include "tests/game/headless_program.h"

namespace {

enum class Act { pause_key, click, ok, shoot, run_out_of_time };

struct Step {
  Number screen;  // the step waits for this screen
  Act act;
  int x = 0;
  int y = 0;
};

const Step steps[] = {
    {GameState::Title, Act::pause_key},
    {GameState::PauseQuestion, Act::click, 225, 130},  // "No": the title's lone ball completes a level
    {GameState::LevelCompleted, Act::pause_key},
    // "No" plays on with the field laid out as the level completed: the player's ball
    // alone again, so the next level completes at once.
    {GameState::PauseQuestion, Act::click, 225, 130},
    {GameState::LevelCompleted, Act::click, 220, 150},  // "Yes": the next level
    {GameState::Playing, Act::shoot},
    {GameState::Playing, Act::pause_key},
    {GameState::PauseQuestion, Act::click, 225, 130},  // "No": play on
    {GameState::Playing, Act::run_out_of_time},
    {GameState::ScoreEntry, Act::click, 105, 177},  // the left letter one on
    {GameState::ScoreEntry, Act::ok, 165, 225},  // the score goes into the table
    {GameState::GameOver, Act::click, 220, 225},    // "Yes": a new game
    {GameState::Playing, Act::pause_key},
    {GameState::PauseQuestion, Act::click, 100, 130},  // "Yes": the program ends
};

// The pause question's texts start at y 100.
constexpr int rows_above_question = 90;
// More than the whole game takes; a run stuck on a screen ends here, unfinished.
constexpr std::uint64_t most_frames = 3000;

device::Input pointer(int x, int y, bool button) {
  device::Input input;
  input.pointer_x = x;
  input.pointer_y = y;
  input.button1 = button;
  return input;
}

device::Input pause_key() {
  device::Input input;
  input.keys[key_enter] = true;
  return input;
}

class ScriptedPlayer {
 public:
  ScriptedPlayer(std::vector<DrawCall>& calls, const std::function<void()>& at_ok) : calls_(calls), at_ok_(at_ok) {}

  device::Input next() {
    note_what_was_drawn();
    if (aiming == 1) run_.grabbed = true;
    if (!queued_.empty()) {
      const device::Input input = queued_.front();
      queued_.erase(queued_.begin());
      return input;
    }
    if (step_ < std::size(steps) && game_state == steps[step_].screen && ready(steps[step_])) {
      take(steps[step_]);
      ++step_;
      run_.finished = step_ == std::size(steps);
    }
    ++waited_;
    return pointer(0, 0, false);
  }

  GameRun& run() { return run_; }

 private:
  // Balls rest after a while; a press then lands on the player's ball for sure.
  bool ready(const Step& step) const {
    if (waited_ < 2) return false;  // let a screen show a frame or two first
    if (step.act != Act::shoot) return true;
    return element(balls, 0).speed == 0 || waited_ > 400;
  }

  void take(const Step& step) {
    waited_ = 0;
    switch (step.act) {
      case Act::pause_key:
        queued_ = {pause_key(), pointer(0, 0, false)};
        break;
      case Act::ok:
        if (at_ok_) at_ok_();
        [[fallthrough]];
      case Act::click:
        queued_ = {pointer(step.x, step.y, true), pointer(step.x, step.y, false)};
        break;
      case Act::shoot: {
        const Ball& player = element(balls, 0);
        const int x = to_int(player.x);
        const int y = to_int(player.y);
        // Dragged toward the middle of the screen, so the release lies on it.
        const int to_x = x + (x < 160 ? 40 : -40);
        const int to_y = y + (y < 120 ? 30 : -30);
        queued_ = {pointer(x, y, true), pointer(to_x, to_y, true), pointer(to_x, to_y, false)};
        break;
      }
      case Act::run_out_of_time:
        // The level's time ends now rather than after a minute of frames.
        time_left = 3;
        break;
    }
  }

  // Follows the background in force and, once per visit, how the pause question looks
  // in a frame that began on it; and the rows of the game-over table.
  void note_what_was_drawn() {
    for (; seen_ < calls_.size(); ++seen_) {
      const DrawCall& c = calls_[seen_];
      if (c.kind == DrawCall::Kind::Background) background_ = c.text;
      if (c.kind == DrawCall::Kind::Text && c.x == 50 && c.y >= 80 && c.y <= 160 && game_state == GameState::GameOver) {
        const auto row = static_cast<std::size_t>((c.y - 80) / 20);
        run_.table_shown.resize(std::max(run_.table_shown.size(), row + 1));
        run_.table_shown[row] = c.text;
      }
    }
    const bool on_question = game_state == GameState::PauseQuestion;
    if (on_question && began_on_question_ && !viewed_) {
      const std::vector<std::uint32_t>& picture = headless::state().last_picture;
      const auto top = picture.begin() + 320 * rows_above_question;
      run_.pauses.push_back({background_, std::all_of(picture.begin(), top, [](std::uint32_t p) { return (p & 0xffffff) == 0; })});
      viewed_ = true;
    }
    if (!on_question) viewed_ = false;
    began_on_question_ = on_question;
  }

  std::vector<DrawCall>& calls_;
  const std::function<void()>& at_ok_;
  std::size_t seen_ = 0;
  std::string background_;
  bool began_on_question_ = false;
  bool viewed_ = false;
  std::size_t step_ = 0;
  int waited_ = 0;
  std::vector<device::Input> queued_;
  GameRun run_;
};

}  // namespace

GameRun play_scripted_game(std::uint64_t start_clock, const std::function<void()>& at_ok) {
  std::vector<DrawCall> calls;
  std::vector<DrawCall>* const previous_log = draw_log;
  draw_log = &calls;
  ScriptedPlayer player(calls, at_ok);
  const HeadlessRun ended = run_program_headless(std::filesystem::current_path().string(), start_clock,
                                                 most_frames, [&player](std::uint64_t) { return player.next(); });
  draw_log = previous_log;
  GameRun run = player.run();
  run.exit_code = ended.exit_code;
  return run;
}
