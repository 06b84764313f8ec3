#!/usr/bin/env bash
# The real program on a machine without a sound card, with SDL's real sound driver:
# ALSA looks for card 7, which no machine has. The title opens, a click starts play,
# Return with "Yes" ends the program with status 0, and all the program prints, on
# stdout and stderr together, is one line: that there is no sound. Once with SDL told
# to use ALSA, once with SDL's own order of drivers.
#
# Usage: no_sound_card.sh PROGRAM ASSETS ARTIFACTS
# Run it inside a private X server (tests/with_x_server.sh).
set -euo pipefail

PROGRAM=$1
ASSETS=$2
ARTIFACTS=$3

here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_session.sh"
source "$here/screen_reading.sh"
source "$here/player_moves.sh"

begin_scenario
export ALSA_CARD=7

# The title, then play and out through "EXIT GAME?" and "Yes"; the program's whole
# output must be the one line.
play_silent_and_exit() {
  start_game
  wait_for_screen title "$1-title"
  play_and_exit "$1"
  [ "$(grep -c '' "$GAME_LOG")" -eq 1 ] && [[ "$(cat "$GAME_LOG")" == "orbelquist: no sound: "* ]] ||
    fail "without a sound card ($1) the program printed more or less than its one line"
  cat "$GAME_LOG"
}

step "SDL's ALSA driver"
export SDL_AUDIODRIVER=alsa
play_silent_and_exit alsa-driver

step "SDL's own order of drivers"
unset SDL_AUDIODRIVER
# A sound server on the machine that runs the tests would take the sound before ALSA.
export PULSE_SERVER="unix:$GAME_FOLDER/no-sound-server"
play_silent_and_exit any-driver
echo "passed"
