/*
 * Runs the game's set-up and frame loop on the headless device and checks what they load and draw,
 * how frames are paced, and how input moves the game between its screens. The input is either held
 * at start or scripted per frame. The fixtures copy the real assets into the working folder first,
 * since the set-up loads them by file name. Runs end through quit_after_frames and are read
 * through exit_code_of. The calls recorded in drawn are then split into frames at each Frame call.
 * The handheld build adds a parametrised check of the spark cap per device name.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include "game/entry.h"
#include "game/game_main.h"
#include "game/profile.h"
#include "runtime/pictures.h"
#include "tests/game/game_assets.h"
#include "tests/game/game_fixture.h"
#include "tests/game/scripted_input.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/case_name.h"

namespace {

// The whole set-up and loop, with the game's files beside it as the build puts them.
class FrameLoop : public GameTest {
 protected:
  // The copy comes after the base set-up, so every test begins with the real asset files beside
  // the program.
  void SetUp() override {
    GameTest::SetUp();
    copy_game_assets_here();
  }
};

// Keeps only the Load calls, as slot and file name, in call order; fonts, sprites, sounds and
// music all record as Load calls, the music with slot -1.
std::vector<std::pair<int, std::string>> loads_in(const std::vector<DrawCall>& calls) {
  std::vector<std::pair<int, std::string>> loads;
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::Kind::Load) loads.emplace_back(c.slot, c.text);
  return loads;
}

// One frame is enough, since the whole set-up runs before the first frame and the loop then ends
// with exit code 0.
TEST_F(FrameLoop, TheSetUpLoadsEveryAssetIntoItsSlotInOrderAndShowsTheTitle) {
  headless::state().quit_after_frames = 1;
  EXPECT_EQ(exit_code_of([] { game_main(); }), 0);

  // The list pins both the slot and the order of every load. Slots 0 and 1 appear for fonts and
  // for sprites, and the music comes last.
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "TextFont.png"},   {1, "AnzeigeFont.png"},                                    // fonts
      {0, "Rot20.bmp"},      {1, "Gruen20.bmp"},     {2, "Blau20.bmp"},                // balls
      {10, "AuraRot.bmp"},   {11, "AuraGruen.bmp"},  {12, "AuraBlau.bmp"},            // auras
      {20, "StaubRot.bmp"},  {21, "StaubGruen.bmp"}, {22, "StaubBlau.bmp"},           // dust
      {23, "feuer.bmp"},     {30, "Zahl1.bmp"},                                         //
      {100, "BallKoll.wav"}, {101, "Wechsel.wav"},   {102, "Platzen.WAV"},            // sounds
      {103, "Abschuss.wav"}, {104, "Auswahl1.wav"},  {105, "Glocke.wav"},             //
      {-1, "intro.wav"},                                                                // music
  };
  EXPECT_EQ(loads_in(drawn), expected);
  ASSERT_FALSE(headless::state().music.empty());
  EXPECT_TRUE(headless::state().music.front().start);
  EXPECT_TRUE(headless::state().music.front().loop);

  EXPECT_EQ(game_state, GameState::Title);
  EXPECT_EQ(ball_size, 16);
  EXPECT_EQ(balls.size1, 1) << "the title's single ball";
  EXPECT_EQ(element(balls, 0).id, 0);
  // Six slots: the five entries of the table, plus one for a finished game's entry, which the save
  // sorts in.
  EXPECT_EQ(highscore_scores.size1, 6);
  EXPECT_EQ(highscore_names.size1, 6);
  EXPECT_EQ(element(highscore_names, 0).text, "AAA");
  // The title has not started counting the level's time.
  EXPECT_EQ(time_left, level_frames);
  EXPECT_TRUE(headless::state().pointer_visible);
#ifdef ORBELQUIST_HANDHELD
  EXPECT_EQ(device_name.text, "WIZ");
  EXPECT_EQ(spark_limit, 150);
#endif
}

// The colour key changes only after the last sprite is in: every sprite is keyed on the
// start-up sprite key, and black in it is drawn.
TEST_F(FrameLoop, EverySpriteIsKeyedOnTheStartUpSpriteKey) {
  // Every .bmp file is then overwritten with a 2 x 1 picture: the sprite key in pixel 0, black in
  // pixel 1.
  copy_game_assets_here();
  // Every picture file: a pixel of the start-up sprite key beside a black one.
  const auto keyed_then_black =
      test_bmp::encode(2, 1, [](int x, int) { return x == 0 ? test_bmp::sprite_key : 0u; });
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().extension() == ".bmp")
      test_bmp::write_file(entry.path().filename().string(), keyed_then_black);
  }

  // Only the set-up runs, with no frame; its recorded loads give each sprite's slot.
  set_up_game();

  int sprites = 0;
  for (const auto& [slot, file] : loads_in(drawn)) {
    // Fonts are .png and sounds .wav, so only sprite loads pass this check.
    if (!file.ends_with(".bmp")) continue;
    SCOPED_TRACE(file);
    ++sprites;
    // The fill is not black, so the keyed pixel shows it through while the black pixel covers it.
    fill_screen(0x445566);
    set_blend_mode(0);
    draw_sprite(slot, 0, 0);
    EXPECT_EQ(pixel(0, 0), 0x445566u) << "the key is not drawn";
    EXPECT_EQ(pixel(1, 0), 0u) << "black is drawn";
  }
  // The eleven .bmp files in the set-up's load list.
  EXPECT_EQ(sprites, 11);
}

// The program started for real, with something already held: the runtime's start reads
// it, so the first frame sees it.
class HeldAtStart : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    copy_game_assets_here();
  }

  // The whole program from its entry, ended after its first frame.
  void run_first_frame(const headless::ScriptedFrame& held) {
    headless::state().script = {held};
    headless::state().quit_after_frames = 1;
    // program_entry rather than game_main, so the runtime's start reads the scripted input before
    // the first frame; every argument is zero or empty.
    ASSERT_EQ(exit_code_of([] { program_entry(0, 0, "", 0); }), 0);
  }
};

TEST_F(HeldAtStart, APressBeginsANewGameInTheFirstFrame) {
  // Held at the screen's centre from start, the press starts play at once: 5 balls for the level
  // plus the player's ball make 6.
  run_first_frame(input_at(-1, 160, 120, true));
  EXPECT_EQ(game_state, GameState::Playing) << "the title waits for no release";
  EXPECT_EQ(level_ball_count, 5);
  EXPECT_EQ(balls.size1, 6);
  EXPECT_EQ(pointer_b1, 1) << "the press goes on into the first frame of play";
}

TEST_F(HeldAtStart, ThePauseKeyAsksTheQuestionInTheFontLoadedLast) {
  // The fifth input_at argument is the pause key; both lines of the question are drawn in slot 1.
  run_first_frame(input_at(-1, 0, 0, false, true));
  EXPECT_EQ(game_state, GameState::PauseQuestion);
  EXPECT_EQ(pause_key_latch, 1);
  std::vector<std::pair<std::string, int>> texts;
  for (const DrawCall& c : calls_of(DrawCall::Kind::Text)) texts.emplace_back(c.text, c.slot);
  const std::vector<std::pair<std::string, int>> question = {{"EXIT GAME?", 1}, {"Yes  /  No", 1}};
  EXPECT_EQ(texts, question);
}

#ifdef ORBELQUIST_HANDHELD

struct DeviceCase {
  // Used only to name the test case.
  const char* name;
  // The name the headless device reports, which the set-up copies into device_name.
  const char* device;
  Number spark_limit;
};

class SparkCapByDevice : public FrameLoop, public ::testing::WithParamInterface<DeviceCase> {};

// Only the console itself, by its exact name, caps the live sparks.
TEST_P(SparkCapByDevice, TheSetUpCapsTheSparksOnlyOnTheConsole) {
  // The device name has to be in place before set_up_game, which picks the cap from it.
  copy_game_assets_here();
  headless::state().name = GetParam().device;
  set_up_game();
  EXPECT_EQ(device_name.text, GetParam().device);
  EXPECT_EQ(spark_limit, GetParam().spark_limit);
}

// Only the exact string "WIZ" gives 150. Lower case, a trailing blank, another console or no name
// at all leave 9999.
INSTANTIATE_TEST_SUITE_P(Devices, SparkCapByDevice,
                         ::testing::Values(DeviceCase{"Wiz", "WIZ", 150},
                                           DeviceCase{"LowerCase", "wiz", 9999},
                                           DeviceCase{"TrailingBlank", "WIZ ", 9999},
                                           DeviceCase{"AnotherConsole", "GP2X", 9999},
                                           DeviceCase{"NoName", "", 9999}),
                         case_name);

#endif

// Eleven frames have ten periods between their starts, and the check allows one period either way.
// At 60 frames per second that is about 166.7 ms.
TEST_F(FrameLoop, FramesArePacedAtTheProfilesRate) {
  headless::state().quit_after_frames = 11;
  const auto start = headless::state().clock_ns;
  EXPECT_EQ(exit_code_of([] { game_main(); }), 0);
  const double period_ns = 1e9 / frames_per_second;
  const double elapsed = static_cast<double>(headless::state().clock_ns - start);
  EXPECT_NEAR(elapsed, 10 * period_ns, period_ns) << "ten frame periods between eleven frames";
}

// What each frame drew: whether it drew a ball or an aura, and its texts.
struct FrameDrawing {
  // Set when the frame drew a sprite from a ball slot (0 to 2) or an aura slot (10 to 12).
  bool balls = false;
  std::vector<std::string> texts;
};

// The first entry collects the calls before the first Frame call, and each Frame call opens the
// next entry. Calls therefore land in the frame they were drawn into before it was shown.
std::vector<FrameDrawing> frames_of(const std::vector<DrawCall>& calls) {
  std::vector<FrameDrawing> frames(1);
  for (const DrawCall& c : calls) {
    if (c.kind == DrawCall::Kind::Frame) frames.emplace_back();
    if (c.kind == DrawCall::Kind::Sprite && (c.slot <= 2 || (c.slot >= 10 && c.slot <= 12)))
      frames.back().balls = true;
    if (c.kind == DrawCall::Kind::Text) frames.back().texts.push_back(c.text);
  }
  frames.pop_back();  // the run ended in the poll after the last frame was shown
  return frames;
}

bool drew(const FrameDrawing& f, const std::string& text) {
  for (const std::string& t : f.texts)
    if (t == text) return true;
  return false;
}

// Five scripted inputs: a release on the title, the pause key in frame 3, a release, a press on
// "No" at (225, 130) in frame 6, and a release.
TEST_F(FrameLoop, PlayRunsOnlyInFramesThatBeginInPlay) {
  // The title, the pause key, then "No": play starts on the start-up field, whose
  // single ball completes the level in the first frame of play.
  headless::state().script = {input_at(0, 0, 0, false), input_at(3, 0, 0, false, true),
                              input_at(4, 0, 0, false), input_at(6, 225, 130, true),
                              input_at(7, 0, 0, false)};
  // Twelve frames cover the title, the question, the single frame of play and the completed screen
  // after it.
  headless::state().quit_after_frames = 12;
  EXPECT_EQ(exit_code_of([] { game_main(); }), 0);

  // A frame counts as play when it drew a ball or an aura.
  const std::vector<FrameDrawing> frames = frames_of(drawn);
  std::size_t play_frames = 0, play = 0;
  for (std::size_t i = 0; i < frames.size(); ++i)
    if (frames[i].balls) ++play_frames, play = i;
  ASSERT_EQ(play_frames, 1u) << "one frame of play, then the level is complete";
  EXPECT_TRUE(drew(frames[0], "ORBELQUIST"));
  // play - 1 is in range because frame 0 shows the title, not play.
  EXPECT_TRUE(drew(frames[play - 1], "EXIT GAME?")) << "the frame before play asked the question";
  EXPECT_TRUE(drew(frames[play], "COMPLETED")) << "the new screen shows in the frame that ended play";
  EXPECT_TRUE(drew(frames.back(), "COMPLETED"));
  EXPECT_EQ(level, 1);
  // Completing the first level with its single ball leaves the score at 300.
  EXPECT_EQ(score, 300);
  EXPECT_EQ(game_state, GameState::LevelCompleted);
  EXPECT_EQ(time_left, level_frames - 1) << "the completed level's frame still counts its time";
}

TEST_F(FrameLoop, APlayFrameDrawsBallsTrailsTimeSparksThenNumbers) {
  // The press polled after frame 0 starts a game in frame 1; frame 2 is the first of play.
  headless::state().script = {input_at(0, 0, 0, true)};
  // Three frames: the title, the frame in which the game starts, and the first frame of play.
  headless::state().quit_after_frames = 3;
  EXPECT_EQ(exit_code_of([] { game_main(); }), 0);

  std::vector<DrawCall> frame;
  int frames_seen = 0;
  // frames_seen counts the Frame calls passed so far; calls after the second one belong to frame
  // 2.
  for (const DrawCall& c : drawn) {
    if (c.kind == DrawCall::Kind::Frame) {
      ++frames_seen;
      continue;
    }
    if (frames_seen == 2) frame.push_back(c);
  }
  ASSERT_FALSE(frame.empty());
  std::size_t first_sprite = 0;
  while (first_sprite < frame.size() && frame[first_sprite].kind != DrawCall::Kind::Sprite) ++first_sprite;
  ASSERT_LT(first_sprite, frame.size());
  // The player's ball's aura is drawn first, in slot 10 plus the ball's colour, at blend 0.2.
  EXPECT_EQ(frame[first_sprite].slot, 10 + to_int(element(balls, 0).colour)) << "the aura comes first";
  EXPECT_EQ(frame[first_sprite].blend, Number(0.2));
  std::size_t seconds = frame.size();
  for (std::size_t i = 0; i < frame.size(); ++i)
    if (frame[i].kind == DrawCall::Kind::Text && frame[i].x == 140 && frame[i].y == 0) seconds = i;
  ASSERT_LT(seconds, frame.size()) << "the seconds left are drawn";
  EXPECT_EQ(frame[seconds].blend, Number(0.3)) << "with the blend value the trails left";
  EXPECT_EQ(frame[seconds].slot, 1);
  EXPECT_EQ(frame[seconds].text, "59") << "the level's first frame is counted before it is shown";
  int sprites_before_seconds = 0;
  for (std::size_t i = 0; i < seconds; ++i)
    if (frame[i].kind == DrawCall::Kind::Sprite) ++sprites_before_seconds;
  // 1 + 6 + 30 + 5 = 42: five ghosts for each of the six balls and five for the aura.
  EXPECT_EQ(sprites_before_seconds, 1 + 6 + 6 * 5 + 5) << "aura, balls, their ghosts, the aura's ghosts";
  // The frame's last call selects font 0, as update_floating_numbers does at its end even with no
  // numbers.
  EXPECT_EQ(frame.back().kind, DrawCall::Kind::Font);
  EXPECT_EQ(frame.back().slot, 0) << "the floating numbers end with the text font";
}

}  // namespace
