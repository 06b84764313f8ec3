# shellcheck shell=bash
# Starting the real program in a folder of its own, and playing it with the X pointer
# and keyboard. Sourced by the scenario scripts, inside a private X server.
#
# The scenario sets PROGRAM (the executable), ASSETS (the asset folder) and ARTIFACTS
# (where screenshots and logs are kept) before calling start_game.

GAME_PID=""
WINDOW=""
GAME_FOLDER=""
GAME_LOG=""

fail() {
  echo "FAILED: $*" >&2
  if [ -n "$GAME_LOG" ] && [ -s "$GAME_LOG" ]; then
    echo "--- the program's output:" >&2
    cat "$GAME_LOG" >&2
  fi
  exit 1
}

step() { echo "== [${SECONDS} s] $*"; }

stop_game() {
  [ -n "$GAME_PID" ] || return 0
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}

# Every scenario begins alike: an empty ARTIFACTS folder, screen reading ready and a
# fresh game folder. The game and the scratch folders go when the script ends, also
# when it is stopped: bash runs no EXIT trap on a signal it does not handle.
begin_scenario() {
  rm -rf "$ARTIFACTS"
  mkdir -p "$ARTIFACTS"
  trap 'stop_game; rm -rf "$GAME_FOLDER" "$E2E_WORK"' EXIT
  trap 'exit 143' TERM INT
  prepare_screen_reading
  new_game_folder
}

# A fresh folder holding the program and its asset files, and nothing else: the game
# reads and writes "Highscore.dat" beside itself.
new_game_folder() {
  GAME_FOLDER=$(mktemp -d "${TMPDIR:-/tmp}/orbelquist-e2e.XXXXXX")
  cp "$PROGRAM" "$GAME_FOLDER/"
  cp "$ASSETS"/* "$GAME_FOLDER/"
}

# Starts the program in GAME_FOLDER and waits for its window.
start_game() {
  local name
  name=$(basename "$PROGRAM")
  GAME_LOG="$ARTIFACTS/$name-run-$((++GAME_RUNS)).log"
  # Started from elsewhere on purpose: the program must find its files by itself.
  (cd / && exec "$GAME_FOLDER/$name") >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  WINDOW=$(timeout 30 xdotool search --sync --name '^Orbelquist$' 2>/dev/null | head -n 1) || true
  [ -n "$WINDOW" ] || fail "no window titled \"Orbelquist\" appeared within 30 s"
  local title
  title=$(xdotool getwindowname "$WINDOW")
  [ "$title" = "Orbelquist" ] || fail "the window is titled \"$title\""
}
GAME_RUNS=0

# Waits for the program to end and checks its exit status.
expect_exit_status() {
  local expected=$1 status=0
  for _ in $(seq 200); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the program still runs 20 s after it was told to end"
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" -eq "$expected" ] || fail "the program ended with status $status, not $expected"
}

expect_running() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program has ended"
}

# A click: press, hold for a few frames, let go. The pointer stays where it was let go.
click_at() {
  xdotool mousemove --window "$WINDOW" "$1" "$2" mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# A drag from one point to another in small steps, a few frames apart, as a hand moves.
# The press is held a moment where it starts: the game takes a press where the pointer
# stands at its next frame, and a drag that outruns that frame grabs nothing.
drag() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4 k
  xdotool mousemove --window "$WINDOW" "$from_x" "$from_y" mousedown 1
  sleep 0.1
  for k in 1 2 3 4; do
    sleep 0.05
    xdotool mousemove --window "$WINDOW" $((from_x + (to_x - from_x) * k / 4)) $((from_y + (to_y - from_y) * k / 4))
  done
  sleep 0.1
  xdotool mouseup 1
}

press_return() { xdotool key --window "$WINDOW" Return; }

# The lines the program printed of its own.
own_lines() { grep '^orbelquist:' "$GAME_LOG" || true; }
