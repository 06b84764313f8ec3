#!/usr/bin/env bash
# The real programs started where no display answers: whether SDL is left to pick its
# driver or is asked for X11, each ends at once with status 7 and one line of ours that
# gives the code and the reason. Other libraries may add lines of their own; only ours,
# which begin with "orbelquist:", are counted.
# Usage: no_display.sh PROGRAM...
set -uo pipefail

failed=0
for program in "$@"; do
  for driver in "" x11; do
    what="$(basename "$program") with SDL_VIDEODRIVER=${driver:-(none)}"
    # Without these variables neither X11 nor Wayland is found, even on a desktop.
    unset=(-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR)
    set=(SDL_AUDIODRIVER=dummy)
    if [ -n "$driver" ]; then set+=(SDL_VIDEODRIVER="$driver"); else unset+=(-u SDL_VIDEODRIVER); fi
    output=$(env "${unset[@]}" "${set[@]}" timeout 30 "$program" 2>&1 >/dev/null)
    status=$?
    ours=$(grep '^orbelquist:' <<<"$output" || true)
    if [ "$status" -ne 7 ]; then
      echo "FAILED: $what ended with status $status, not 7 (124: it ran on unseen)"; failed=1
    elif [ "$(grep -c . <<<"$ours")" -ne 1 ]; then
      echo "FAILED: $what printed $(grep -c . <<<"$ours") lines of ours, not one:"; echo "$ours"; failed=1
    elif ! grep -q '^orbelquist: fatal error, exit code 7: no display' <<<"$ours"; then
      echo "FAILED: $what does not say the code and why: $ours"; failed=1
    else
      echo "ok: $what: $ours"
    fi
  done
done
exit $failed
