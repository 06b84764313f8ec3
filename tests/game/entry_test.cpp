/*
 * Checks the entry helpers that turn a platform's arguments into the game's command line, the
 * shared project settings and the build stamp. Each test starts from GameTest's fresh globals.
 * append_arguments_to_command_line adds to the global command_line, so its cases reset that first.
 * On the desktop, quote_arguments and strip_program_name work as a pair: a name quoted because it
 * holds a blank comes off as one piece.
 */
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>
#include "game/entry.h"
#include "runtime/device_info.h"
#include "runtime/start.h"
#include "tests/game/game_fixture.h"

namespace {

using Entry = GameTest;

// Each argument, the last included, is followed by one blank. An argument holding a blank is
// copied unquoted, and no arguments leave the line empty.
TEST_F(Entry, TheHandheldCommandLineEndsEveryArgumentWithABlank) {
  struct Case {
    std::vector<const char*> arguments;
    std::string line;
  } cases[] = {
      {{"name", "a", "b"}, "name a b "},
      {{"name"}, "name "},
      {{"name", "two words"}, "name two words "},
      {{}, ""},
  };
  for (const Case& c : cases) {
    // Cleared before each case, since appending would otherwise go on from the previous case's
    // text.
    command_line = {};
    append_arguments_to_command_line(static_cast<int>(c.arguments.size()), c.arguments.data());
    EXPECT_EQ(command_line.text, c.line);
  }
}

// Leading blanks and tabs are skipped. Then the name goes, up to the next blank or tab, or up to
// its closing quote if quoted, along with the separators after it. Trailing separators stay, and
// an unclosed quote takes the whole rest of the line.
TEST_F(Entry, TheDesktopCommandLineLosesTheProgramsName) {
  struct Case {
    std::string line;
    std::string without_name;
  } cases[] = {
      {"orbelquist a b", "a b"},
      {"orbelquist", ""},
      {"", ""},
      {" \t orbelquist \t a\t", "a\t"},
      {"orbelquist\ta", "a"},
      {"\"C:\\Program Files\\orbelquist.exe\" -x y", "-x y"},
      {"\"C:\\Program Files\\orbelquist.exe\"", ""},
      {"\"quoted\"rest of it", "rest of it"},
      {"\"never closed a b", ""},
      {"   ", ""},
  };
  // The streamed line names the case that failed.
  for (const Case& c : cases) EXPECT_EQ(strip_program_name(c.line), c.without_name) << c.line;
}

// The name and "a b" are quoted for their blanks, and the empty argument gets quotes so it is not
// lost; "c" stays bare.
TEST_F(Entry, TheDesktopQuotesArgumentsWithBlanksSoTheNameComesOffWhole) {
  const std::vector<const char*> arguments = {"/home/my games/orbelquist", "a b", "c", ""};
  const std::string line = quote_arguments(static_cast<int>(arguments.size()), arguments.data());
  EXPECT_EQ(line, "\"/home/my games/orbelquist\" \"a b\" c \"\"");
  EXPECT_EQ(strip_program_name(line), "\"a b\" c \"\"");
}

TEST_F(Entry, ProjectSettingsAreTheSameInBothBuilds) {
  apply_project_settings();
  EXPECT_EQ(project_settings.screen_width, 320);
  EXPECT_EQ(project_settings.screen_height, 240);
  EXPECT_EQ(project_settings.frame_rate, 60);
  EXPECT_EQ(project_settings.full_screen, 0);
  EXPECT_EQ(project_settings.debug_mode, 0);
  EXPECT_EQ(project_settings.pointer_input, 1);
  EXPECT_EQ(project_settings.start_up, 0);
  EXPECT_EQ(project_settings.graphics, 0);
}

// 3 for the month, 1 blank, 2 for the blank-padded day, 1 blank, 4 for the year, 1 dash and 8 for
// the time make 20.
TEST_F(Entry, TheBuildStampIsDateDashTimeInTwentyCharacters) {
  const TextString stamp = make_build_stamp();
  EXPECT_EQ(stamp.text.size(), 20u);
  EXPECT_TRUE(std::regex_match(
      stamp.text, std::regex("(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ( [1-9]|[12][0-9]|3[01]) "
                             "[0-9]{4}-([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]")))
      << stamp.text;
  // The device-info query for "COMPILED" answers with the same stamp.
  EXPECT_EQ(query_device_info("COMPILED"), stamp);
}

}  // namespace
