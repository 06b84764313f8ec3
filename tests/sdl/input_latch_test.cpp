/*
 * Checks InputLatch, which gathers input between polls, and feed_event, which turns SDL events
 * into calls on it. take() returns a device::Input for one poll. A button or Enter pressed and let
 * go between two polls still reads as pressed at the next take and not at the one after, while one
 * held reads at both. The pointer keeps its last position and a quit, once asked, stands.
 * key_code_of gives key_enter for both Enter keys and -1 for the others tested.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <vector>
#include "runtime/input.h"
#include "runtime/sdl/events.h"
#include "runtime/sdl/input_latch.h"

namespace {

// The three pressable inputs; the defaulted == lets one EXPECT_EQ compare all three.
struct Held {
  bool button1, button2, enter;
  bool operator==(const Held&) const = default;
};

Held held(const device::Input& in) { return {in.button1, in.button2, in.keys[key_enter]}; }

// Prints three digits, e.g. "100" for button1 alone, so a failure shows which one differs.
void PrintTo(const Held& h, std::ostream* os) { *os << h.button1 << h.button2 << h.enter; }

// second_poll is the take just after the events; third_poll the next, with nothing in between.
struct LatchCase {
  const char* what;
  void (*events)(InputLatch&);  // between the first and the second poll
  Held second_poll;
  Held third_poll;
};

class LatchTest : public ::testing::TestWithParam<LatchCase> {};

TEST_P(LatchTest, APressIsSeenAtLeastOnce) {
  InputLatch latch;
  // A new latch reports nothing pressed.
  EXPECT_EQ(held(latch.take()), (Held{false, false, false}));
  GetParam().events(latch);
  EXPECT_EQ(held(latch.take()), GetParam().second_poll);
  EXPECT_EQ(held(latch.take()), GetParam().third_poll);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, LatchTest,
    ::testing::Values(
        LatchCase{"click_within_one_frame",
                  [](InputLatch& l) { l.set_button(1, true); l.set_button(1, false); },
                  {true, false, false}, {false, false, false}},
        LatchCase{"held_button", [](InputLatch& l) { l.set_button(1, true); }, {true, false, false},
                  {true, false, false}},
        LatchCase{"right_click_within_one_frame",
                  [](InputLatch& l) { l.set_button(2, true); l.set_button(2, false); },
                  {false, true, false}, {false, false, false}},
        LatchCase{"tap_of_enter",
                  [](InputLatch& l) { l.set_key(key_enter, true); l.set_key(key_enter, false); },
                  {false, false, true}, {false, false, false}},
        LatchCase{"held_enter", [](InputLatch& l) { l.set_key(key_enter, true); }, {false, false, true},
                  {false, false, true}},
        LatchCase{"release_then_press_again",
                  [](InputLatch& l) {
                    // Pressed, let go, then pressed again before the poll: it ends held, so both
                    // polls see it.
                    l.set_button(1, true);
                    l.set_button(1, false);
                    l.set_button(1, true);
                  },
                  {true, false, false}, {true, false, false}},
        LatchCase{"other_buttons_and_codes_are_ignored",
                  [](InputLatch& l) {
                    // Buttons 0 and 3 and key codes -1 and 256 must set nothing at either poll.
                    l.set_button(0, true);
                    l.set_button(3, true);
                    l.set_key(-1, true);
                    l.set_key(256, true);
                  },
                  {false, false, false}, {false, false, false}}),
    [](const auto& c) { return std::string(c.param.what); });

// Once a take has seen the press, a release before the next poll reads as released there.
TEST(InputLatch, AReleaseReadsAtTheNextPoll) {
  InputLatch latch;
  latch.set_button(1, true);
  latch.take();
  latch.set_button(1, false);
  EXPECT_FALSE(latch.take().button1);
}

// Positions are kept as given, negative or past the picture, and only the last counts.
TEST(InputLatch, ThePointerIsWhereItLastWasAndTheQuitStands) {
  InputLatch latch;
  latch.move_pointer(10, 20);
  latch.move_pointer(-5, 400);
  latch.request_quit();
  const device::Input first = latch.take();
  EXPECT_EQ(first.pointer_x, -5);
  EXPECT_EQ(first.pointer_y, 400);
  EXPECT_TRUE(first.quit);
  const device::Input second = latch.take();
  EXPECT_EQ(second.pointer_x, -5);
  EXPECT_TRUE(second.quit);
}

// SDL_SCANCODE_RETURN2 is a different scancode from either Enter and gets -1 like the rest.
TEST(KeyCodes, OnlyBothEnterKeysHaveACode) {
  EXPECT_EQ(key_code_of(SDL_SCANCODE_RETURN), key_enter);
  EXPECT_EQ(key_code_of(SDL_SCANCODE_KP_ENTER), key_enter);
  for (const SDL_Scancode other :
       {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE, SDL_SCANCODE_A, SDL_SCANCODE_RETURN2})
    EXPECT_EQ(key_code_of(other), -1) << SDL_GetScancodeName(other);
}

// The rest of the event stays zero; only type, button and position are set.
SDL_Event button_event(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event key_event(Uint32 type, SDL_Scancode scancode) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  return e;
}

TEST(FeedEvent, ButtonsKeysMotionAndQuitReachTheInput) {
  InputLatch latch;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 33;
  motion.motion.y = 44;
  feed_event(latch, motion);
  // Motion to 33,44 comes first, so the 50,60 read back shows that the button event moved the
  // pointer.
  feed_event(latch, button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 60));
  feed_event(latch, key_event(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER));
  device::Input in = latch.take();
  EXPECT_EQ(in.pointer_x, 50) << "a button event moves the pointer too";
  EXPECT_EQ(in.pointer_y, 60);
  EXPECT_FALSE(in.button1);
  EXPECT_TRUE(in.button2);
  EXPECT_TRUE(in.keys[key_enter]);
  EXPECT_FALSE(in.quit);

  // Released after the first take, the right button and Enter read as released here.
  feed_event(latch, button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 51, 61));
  feed_event(latch, key_event(SDL_KEYUP, SDL_SCANCODE_KP_ENTER));
  feed_event(latch, button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2));
  // The middle button sets neither button, yet its 3,4 is where the pointer ends.
  feed_event(latch, button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 3, 4));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  feed_event(latch, quit);
  in = latch.take();
  EXPECT_TRUE(in.button1);
  EXPECT_FALSE(in.button2);
  EXPECT_FALSE(in.keys[key_enter]);
  EXPECT_EQ(in.pointer_x, 3);
  EXPECT_TRUE(in.quit);
}

}  // namespace
