#!/usr/bin/env bash
# Two starts of the real program in a folder without "Highscore.dat", played with the X
# pointer and keyboard in a real X server, as a player meets it.
#
# First start: the title; Return asks "EXIT GAME?"; "No" plays the start-up field, which
# holds only the player's ball, so the level is completed at once (300 points); "No"
# goes on to the score entry, a new highscore; the name letters are stepped by clicks;
# "OK" writes "Highscore.dat" and shows the table; "No" ends the program.
# Second start: a press on the title starts a game; the player's ball is found by its
# aura, grabbed and shot with a drag; Return and "No" pause and resume; shots that hit
# nothing add penalty balls until the field holds too many balls (or the level time runs
# out); "OK" shows the table as the file from the first start holds it; Return and "Yes"
# end the program.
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
    fail "$(basename "$2") looks like $(basename "$1"): the screen did not change"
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

step "Return asks \"EXIT GAME?\"; \"No\" plays the start-up field and completes the level"
press_return
wait_for_screen pause-question
expect_changed "$title" "$SHOT"
expect_text "$SHOT" 0 80 120 10 "Yes  /  No"
expect_word "$SHOT" Yes 80 120 130 140
click_word "$SHOT" No 210 120 240 140
wait_for_screen level-completed
completed=$SHOT
expect_text "$completed" 1 20 40 7 "LEVEL 1"
expect_text "$completed" 0 20 80 15 "TIME-BONUS: 300"
expect_text "$completed" 0 20 110 15 "YOUR SCORE: 300"
expect_text "$completed" 0 20 140 18 "CONTINUE?   Yes/No"
expect_word "$completed" Yes 200 140 240 160

step "\"No\" ends the game with 300 points: a new highscore, the name is entered"
click_word "$completed" No 260 140 290 160
wait_for_screen score-entry
entry=$SHOT
expect_changed "$completed" "$entry"
expect_text "$entry" 1 5 20 3 "NEW"
expect_text "$entry" 1 109 20 8 "HIGSCORE"
[ "$(read_number score-entry 1 120 80 6)" = 300 ] || fail "the score entry does not show 300"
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
click_word "$SHOT" OK 150 210 180 240
wait_for_screen game-over
first_table=$(table_with_entry "$(default_table)" LEZ 300)
expect_table_shown "$SHOT" "$first_table"
cp "$HIGHSCORES" "$ARTIFACTS/Highscore-after-first-start.dat"
expect_word "$SHOT" Yes 200 210 245 240

step "\"No\" on the game-over screen ends the program with status 0"
click_word "$SHOT" No 265 210 290 240
expect_exit_status 0

# ------------------------------------------------------------------ second start
step "second start: a press on the title starts a game"
written_at=$(stat -c %y "$HIGHSCORES")
start_game
wait_for_screen title second-title
title=$SHOT
# Below every place a ball can be laid out, so the press grabs no ball.
click_at 160 236
wait_for_play playing
expect_changed "$title" "$SHOT"
play_background=$(background_of "$SHOT")

step "the player's ball, found by its aura, is grabbed and shot with a drag"
wait_for_rest
keep_shot field-at-rest "$SHOT"
ball=$(find_player_ball "$SHOT")
[ -n "$ball" ] || fail "no ball with an aura in $(basename "$SHOT")"
read -r ball_x ball_y <<<"$ball"
shoot_from "$SHOT" "$ball_x" "$ball_y"
wait_for_rest
keep_shot after-the-shot "$SHOT"
ball=$(find_player_ball "$SHOT")
[ -n "$ball" ] || fail "no ball with an aura in $(basename "$SHOT")"
read -r moved_x moved_y <<<"$ball"
[ $(((moved_x - ball_x) ** 2 + (moved_y - ball_y) ** 2)) -ge 100 ] ||
  fail "the player's ball did not move: $ball_x,$ball_y before the shot, $moved_x,$moved_y after"
echo "the player's ball ran from $ball_x,$ball_y to $moved_x,$moved_y"

step "Return pauses the game; \"No\" resumes it"
before_pause=$SHOT
press_return
wait_for_screen pause-question paused-in-play
expect_changed "$before_pause" "$SHOT"
click_word "$SHOT" No 210 120 240 140
wait_for_play resumed
# The press that answers "No" is not used up: the first frame of play sees it too and
# grabs the player's ball when it lies within reach (16 pixels, and a little for the
# ball found on a screenshot). Otherwise nothing has moved.
if [ $(((moved_x - WORD_X) ** 2)) -ge 400 ] || [ $(((moved_y - WORD_Y) ** 2)) -ge 400 ]; then
  [ "$(field_changes "$before_pause" "$SHOT")" -lt 20 ] ||
    fail "the field after the pause is not the one before it"
fi

step "shots that hit nothing add penalty balls until the game ends"
deadline=$((SECONDS + 150))
shots=0
while :; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end within 150 s"
  poll_shot field || continue
  [ "$(background_of "$SHOT")" = "$play_background" ] || break
  cp "$SHOT" "$E2E_WORK/last-field.png"
  ball=$(find_player_ball "$SHOT")
  [ -n "$ball" ] || continue
  read -r ball_x ball_y <<<"$ball"
  # The level time may run out between the screenshot and the click: a click where the
  # score entry has its letters or "OK" would then answer it. A ball there is left
  # alone; the time ends the game if nothing else does.
  if [ "$ball_x" -ge 85 ] && [ "$ball_x" -le 245 ] && [ "$ball_y" -ge 165 ]; then
    sleep 0.4
    continue
  fi
  click_at "$ball_x" "$ball_y"
  shots=$((shots + 1))
  # The penalty ball, and the end it may bring, come a few frames after the click.
  sleep 0.4
done
keep_shot last-field "$E2E_WORK/last-field.png"
echo "$shots clicks on the player's ball"

step "the score entry and the table read back from the file"
wait_for_screen score-entry second-score-entry
entry=$SHOT
score=$(read_number score-entry 1 120 80 6)
echo "the game ended with $score points"
fifth_score=$(tail -n 1 <<<"$first_table" | cut -d " " -f 2)
if [ "$score" -gt "$fifth_score" ]; then
  expect_text "$entry" 1 100 170 5 "K F C"
else
  read -r share _ <<<"$(word_in_rect "$entry" 90 165 240 200)"
  [ "$share" = 0 ] || fail "a name is drawn although $score points beat no highscore"
fi
[ "$(stat -c %y "$HIGHSCORES")" = "$written_at" ] || fail "Highscore.dat was written before \"OK\""
click_word "$entry" OK 150 210 180 240
wait_for_screen game-over second-game-over
expect_table_shown "$SHOT" "$(table_with_entry "$first_table" KFC "$score")"
[ "$(stat -c %y "$HIGHSCORES")" != "$written_at" ] || fail "\"OK\" did not write Highscore.dat"
cp "$HIGHSCORES" "$ARTIFACTS/Highscore-after-second-start.dat"

step "Return on the game-over screen asks \"EXIT GAME?\"; \"Yes\" ends the program with status 0"
over=$SHOT
press_return
wait_for_screen pause-question exit-question
expect_changed "$over" "$SHOT"
click_word "$SHOT" Yes 80 120 130 140
expect_exit_status 0
echo "passed"
