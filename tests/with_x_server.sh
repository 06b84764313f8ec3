#!/usr/bin/env bash
# Runs a command inside a private virtual X server, with SDL on X11 and silent audio.
set -euo pipefail
export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER=dummy
exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" "$@"
