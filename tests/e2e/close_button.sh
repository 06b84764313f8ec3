#!/usr/bin/env bash
# The real program starts in a real X server, shows its window titled "Orbelquist" with
# the title screen, keeps running, and ends with status 0 when the window's close button
# is pressed: what a window manager sends then is a WM_DELETE_WINDOW message, which
# close_window sends without one.
#
# Usage: close_button.sh PROGRAM ASSETS ARTIFACTS CLOSE_WINDOW
# Run it inside a private X server (tests/with_x_server.sh).
set -euo pipefail

PROGRAM=$1
ASSETS=$2
ARTIFACTS=$3
CLOSE_WINDOW=$4

here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_session.sh"
source "$here/screen_reading.sh"

begin_scenario

step "the window opens on the title screen"
start_game
wait_for_screen title
first=$SHOT

step "the program keeps running: the title's fireworks move"
moved=""
for _ in $(seq 30); do
  sleep 0.2
  expect_running
  poll_shot title
  if [ "$(differing_pixels "$first" "$SHOT")" -ge 50 ]; then
    moved=yes
    break
  fi
done
[ -n "$moved" ] || fail "the title screen stood still for 6 s"
keep_shot title-later "$SHOT"
sleep 1
expect_running

step "the close button ends the program with status 0"
"$CLOSE_WINDOW" "$WINDOW" || fail "close_window could not send the close message"
expect_exit_status 0
[ ! -e "$GAME_FOLDER/Highscore.dat" ] || fail "closing the window wrote Highscore.dat"
echo "passed"
