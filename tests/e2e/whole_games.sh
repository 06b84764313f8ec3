#!/usr/bin/env bash
# Three starts of the real program in a folder without "Highscore.dat", played with the
# X pointer and keyboard in a real X server, as a player meets it. Every answer is
# clicked at the middle of the drawn word, which must lie on its click rectangle.
#
# First start: the title; Return asks "EXIT GAME?"; "No" plays the start-up field, which
# holds only the player's ball, so the level is completed at once (300 points); "No"
# goes on to the score entry, a new highscore; the name letters are stepped by clicks;
# "OK" writes "Highscore.dat" and shows the table; "No" ends the program.
# Second start: a press on the title starts a game; the player's ball is found by its
# aura, grabbed and shot with a drag; Return and "No" pause and resume; Return and
# "Yes" end the program.
# Third start: the road of the first start to the score entry, with 300 points again:
# that equals the table's fifth row, so no name is shown; "OK" shows the table
# unchanged, as the file from the first start holds it; "Yes" starts a new game; Return
# and "Yes" end the program.
#
# Usage: whole_games.sh desktop|handheld PROGRAM ASSETS ARTIFACTS
# Run it inside a private X server (tests/with_x_server.sh). The screenshots of every step,
# the program's output and the highscore files stay in ARTIFACTS.
set -euo pipefail

PROFILE=$1
PROGRAM=$2
ASSETS=$3
ARTIFACTS=$4
ZERO_TEXT=0
[ "$PROFILE" = handheld ] && ZERO_TEXT=.0

here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_session.sh"
source "$here/screen_reading.sh"
source "$here/player_moves.sh"
source "$here/highscore_table.sh"

begin_scenario
HIGHSCORES="$GAME_FOLDER/Highscore.dat"

expect_changed() {
  [ "$(differing_pixels "$1" "$2")" -ge 500 ] ||
    fail "$(kept "$2") looks like $(kept "$1"): the screen did not change"
}

# The game-over screen shows the table, and the file holds, byte by byte, what it shows.
expect_table_shown() {
  local shot=$1 table=$2 shown="" i
  for i in 0 1 2 3 4; do
    shown+="$(read_text "$shot" 0 50 $((80 + 20 * i)) 15)"$'\n'
  done
  shown=${shown%$'\n'}
  [ "$shown" = "$(table_rows "$table")" ] || fail "the game-over table shows
$shown
instead of
$(table_rows "$table")"
  expect_file_holds "$(table_of_rows "$shown")" "$HIGHSCORES"
}

# ------------------------------------------------------------------- first start
step "first start without Highscore.dat: the title"
[ ! -e "$HIGHSCORES" ] || fail "the fresh folder already holds Highscore.dat"
start_game
wait_for_screen title
title=$SHOT
expect_text "$title" 0 80 20 10 "Welcome to"
expect_text "$title" 0 80 140 10 "Start Game"

# complete_start_up_level TITLE: from the title, Return asks "EXIT GAME?" and "No" plays
# the start-up field, which is completed at once; the level-completed screen shows.
complete_start_up_level() {
  press_return
  wait_for_screen pause-question
  expect_changed "$1" "$SHOT"
  expect_text "$SHOT" 0 80 120 10 "Yes  /  No"
  expect_answer "$SHOT" pause-yes
  click_answer "$SHOT" pause-no
  wait_for_screen level-completed
  expect_text "$SHOT" 1 20 40 7 "LEVEL 1"
  expect_text "$SHOT" 0 20 80 15 "TIME-BONUS: 300"
  expect_text "$SHOT" 0 20 110 15 "YOUR SCORE: 300"
  expect_text "$SHOT" 0 20 140 18 "CONTINUE?   Yes/No"
  expect_answer "$SHOT" continue-yes
}

step "Return asks \"EXIT GAME?\"; \"No\" plays the start-up field and completes the level"
complete_start_up_level "$title"
completed=$SHOT

step "\"No\" ends the game with 300 points: a new highscore, the name is entered"
click_answer "$completed" continue-no
wait_for_screen score-entry
entry=$SHOT
expect_changed "$completed" "$entry"
expect_text "$entry" 1 5 20 12 "NEW HIGSCORE"
expect_text "$entry" 1 120 80 6 300
expect_text "$entry" 0 40 140 16 "Enter your name:"
expect_text "$entry" 1 100 170 5 "K F C"
step_letter 0 up      # K -> L
step_letter 1 down    # F -> E
step_letter 2 down    # C -> B
step_letter 2 down    # B -> A
step_letter 2 down    # A wraps to Z
keep_shot name-entered

step "\"OK\" writes Highscore.dat and shows the table"
[ ! -e "$HIGHSCORES" ] || fail "Highscore.dat was written before \"OK\""
click_answer "$SHOT" ok
wait_for_screen game-over
first_table=$(table_with_entry "$(default_table)" LEZ 300)
expect_table_shown "$SHOT" "$first_table"
cp "$HIGHSCORES" "$ARTIFACTS/Highscore-after-first-start.dat"
expect_answer "$SHOT" new-game-yes

step "\"No\" on the game-over screen ends the program with status 0"
click_answer "$SHOT" new-game-no
expect_exit_status 0

# ------------------------------------------------------------------ second start
step "second start: a press on the title starts a game"
start_game
wait_for_screen title second-title
title=$SHOT
# Below every place a ball can be laid out, so the press grabs no ball.
click_at 160 236
wait_for_play playing
expect_changed "$title" "$SHOT"

step "the player's ball, found by its aura, is grabbed and shot with a drag"
wait_for_rest
keep_shot field-at-rest "$SHOT"
ball=$(find_player_ball "$SHOT")
[ -n "$ball" ] || fail "no ball with an aura in $(kept "$SHOT")"
read -r ball_x ball_y <<<"$ball"
# A drag that reaches a stalled game within one frame grabs nothing, as the press is
# taken where the pointer has gone on to: a shot the ball does not answer is given again.
for attempt in 1 2 3; do
  shoot_from "$SHOT" "$ball_x" "$ball_y"
  wait_for_rest
  ball=$(find_player_ball "$SHOT")
  [ -n "$ball" ] || fail "no ball with an aura in $(kept "$SHOT")"
  read -r moved_x moved_y <<<"$ball"
  [ $(((moved_x - ball_x) ** 2 + (moved_y - ball_y) ** 2)) -ge 100 ] && break
  [ "$attempt" -lt 3 ] ||
    fail "the player's ball did not move in three shots: $ball_x,$ball_y before the last, $moved_x,$moved_y after in $(kept "$SHOT")"
  echo "the player's ball did not move from $ball_x,$ball_y: shot again"
  ball_x=$moved_x ball_y=$moved_y
done
keep_shot after-the-shot "$SHOT"
echo "the player's ball ran from $ball_x,$ball_y to $moved_x,$moved_y"

step "Return pauses the game; \"No\" resumes it"
before_pause=$SHOT
press_return
wait_for_screen pause-question paused-in-play
expect_changed "$before_pause" "$SHOT"
click_answer "$SHOT" pause-no
wait_for_play resumed
# The press that answers "No" is not used up: the first frame of play sees it too and
# grabs the player's ball when it lies within reach (16 pixels, and a little for the
# ball found on a screenshot). Otherwise nothing has moved.
if [ $(((moved_x - WORD_X) ** 2)) -ge 400 ] || [ $(((moved_y - WORD_Y) ** 2)) -ge 400 ]; then
  [ "$(field_changes "$before_pause" "$SHOT")" -lt 20 ] ||
    fail "the field after the pause is not the one before it"
fi

step "Return in play asks \"EXIT GAME?\"; \"Yes\" ends the program with status 0"
press_return
wait_for_screen pause-question exit-question
click_answer "$SHOT" pause-yes
expect_exit_status 0

# ------------------------------------------------------------------- third start
step "third start: the start-up level completed again with 300 points"
written_at=$(stat -c %y "$HIGHSCORES")
start_game
wait_for_screen title third-title
complete_start_up_level "$SHOT"

step "300 points equal the fifth row: no new highscore, no name shown"
click_answer "$SHOT" continue-no
wait_for_screen score-entry third-score-entry
entry=$SHOT
expect_text "$entry" 1 120 80 6 300
read -r _ _ _ pixels <<<"$(area_ink "$entry" 0 0 320 60 0 0 320 60)"
[ "$pixels" = 0 ] || fail "something is drawn where \"NEW HIGSCORE\" stands"
read -r _ _ _ pixels <<<"$(area_ink "$entry" 40 140 320 200 40 140 320 200)"
[ "$pixels" = 0 ] || fail "a name is drawn although 300 points beat no highscore"
[ "$(stat -c %y "$HIGHSCORES")" = "$written_at" ] || fail "Highscore.dat was written before \"OK\""

step "\"OK\" shows the table unchanged, as the file holds it"
click_answer "$entry" ok
wait_for_screen game-over third-game-over
expect_table_shown "$SHOT" "$first_table"
cp "$HIGHSCORES" "$ARTIFACTS/Highscore-after-third-start.dat"

step "\"Yes\" starts a new game; Return and \"Yes\" end the program with status 0"
over=$SHOT
click_answer "$SHOT" new-game-yes
wait_for_play new-game
expect_changed "$over" "$SHOT"
press_return
wait_for_screen pause-question new-game-exit-question
click_answer "$SHOT" pause-yes
expect_exit_status 0
echo "passed"
