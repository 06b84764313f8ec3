#!/usr/bin/env bash
# The real program with sound it cannot use. Each damaged file in place of the music
# "intro.wav" (the cases the sound fuzzing keeps): the title opens, a press starts play,
# and Return with "Yes" ends the program with status 0; the only line the program prints
# is about intro.wav. Then the good files with no sound device: the program plays the
# same road and prints one line, that there is no sound, and blames no file.
#
# Usage: damaged_sound.sh PROGRAM ASSETS ARTIFACTS DAMAGED_FOLDER
# Run it inside a private X server (tests/with_x_server.sh).
set -euo pipefail

PROGRAM=$1
ASSETS=$2
ARTIFACTS=$3
DAMAGED=$4

here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_session.sh"
source "$here/screen_reading.sh"
source "$here/player_moves.sh"

begin_scenario

for damaged in "$DAMAGED"/*; do
  name=$(basename "$damaged" .wav)
  step "intro.wav is $name"
  rm -rf "$GAME_FOLDER"
  new_game_folder
  cp "$damaged" "$GAME_FOLDER/intro.wav"
  start_game
  wait_for_screen title "$name-title"
  play_and_exit "$name"
  lines=$(own_lines)
  if [ -n "$lines" ]; then
    [ "$(wc -l <<<"$lines")" -eq 1 ] && [[ "$lines" == "orbelquist: cannot load intro.wav: "* ]] ||
      fail "with intro.wav $name the program printed:
$lines"
    echo "$lines"
  fi
done

step "no sound device"
rm -rf "$GAME_FOLDER"
new_game_folder
export SDL_AUDIODRIVER=no-such-sound-device
start_game
wait_for_screen title no-sound-device-title
play_and_exit no-sound-device
lines=$(own_lines)
[ "$(wc -l <<<"$lines")" -eq 1 ] && [[ "$lines" == "orbelquist: no sound: "* ]] ||
  fail "without a sound device the program printed:
$lines"
echo "$lines"
echo "passed"
