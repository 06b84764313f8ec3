#!/usr/bin/env bash
# The real program with the game's sound files as a player may come to have them: with a
# tag that an editor appended after the RIFF chunk ("TAG" and 125 bytes), or cut short by
# a copy that stopped (the last 1,001 bytes gone). The title's music is heard (SDL's disk
# audio driver records what plays), the sound effects load, the program names no file and
# ends with status 0 through the exit question. A run without intro.wav first shows that
# the title is silent but for its music.
#
# Usage: tagged_and_cut_sound.sh PROGRAM ASSETS ARTIFACTS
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

# What the sound device played until the title had shown for two seconds, kept as
# NAME-title.raw: the mixer's 16-bit stereo at 44.1 kHz, written by SDL's disk driver
# as it plays.
record_title() {
  wait_for_screen title "$1-title"
  sleep 2
  cp "$SDL_DISKAUDIOFILE" "$ARTIFACTS/$1-title.raw"
}

# The loudest sample of a recording, 0 to 32768.
loudest() {
  od -An -v -t d2 -w2 "$1" | awk '{ a = $1 < 0 ? -$1 : $1; if (a > m) m = a } END { print m + 0 }'
}

# The game folder's copy of an asset with a tag after it, or without its last 1,001 bytes.
copy_tagged() { { cat "$ASSETS/$1"; printf 'TAG%125s' ''; } >"$GAME_FOLDER/$1"; }
copy_cut() { head -c -1001 "$ASSETS/$1" >"$GAME_FOLDER/$1"; }

export SDL_AUDIODRIVER=disk

step "no intro.wav: the title is silent"
rm "$GAME_FOLDER/intro.wav"
export SDL_DISKAUDIOFILE="$GAME_FOLDER/played.raw"
start_game
record_title no-music
play_and_exit no-music
level=$(loudest "$ARTIFACTS/no-music-title.raw")
[ "$level" -eq 0 ] || fail "without intro.wav the title played sound up to $level"

for damage in tagged cut; do
  step "intro.wav, Glocke.wav and BallKoll.wav $damage"
  rm -rf "$GAME_FOLDER"
  new_game_folder
  for file in intro.wav Glocke.wav BallKoll.wav; do "copy_$damage" "$file"; done
  export SDL_DISKAUDIOFILE="$GAME_FOLDER/played.raw"
  start_game
  record_title "$damage"
  play_and_exit "$damage"
  level=$(loudest "$ARTIFACTS/$damage-title.raw")
  echo "the title's music, $damage: $(stat -c %s "$ARTIFACTS/$damage-title.raw") bytes, up to $level"
  # The music is made to peak near full scale.
  [ "$level" -ge 8000 ] || fail "with intro.wav $damage the title played sound up to $level only"
  lines=$(own_lines)
  [ -z "$lines" ] || fail "with the sound files $damage the program printed:
$lines"
done
echo "passed"
