#!/usr/bin/env bash
# Runs a command in a virtual X server of its own, with SDL on X11 and silent audio.
# The server picks a free display itself (-displayfd), so tests can run side by side.
# -noreset: otherwise the server resets when its last client leaves, and a test that
# opens its next window in the middle of that reset finds no display.
set -euo pipefail

ready=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$ready"' EXIT
trap 'exit 143' TERM INT  # so that a stopped test still takes its server down

for _ in $(seq 300); do
  [ -s "$ready" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$ready" ] || { echo "Xvfb gave no display within 30 s" >&2; exit 1; }

DISPLAY=":$(head -n 1 "$ready")"
export DISPLAY
export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER=dummy
"$@"
