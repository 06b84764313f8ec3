#!/usr/bin/env bash
# Whole-program figures of both builds, in a virtual X server:
#   - the share of one core the running game takes at its frame rate (utime + stime from
#     /proc/<pid>/stat over a stretch of seconds), on the title screen with its
#     fireworks and in play (a game started with a click through xdotool);
#   - peak memory (VmHWM from /proc/<pid>/status);
#   - the time from the process's start to its first shown frame, and the mean frame
#     period, as the program itself prints them with ORBELQUIST_FRAME_STATS=1.
# Each figure is the median of three runs, with the lowest and highest in brackets.
#   tests/with_x_server.sh bench/whole_program.sh [build folder, default build]
set -euo pipefail

build=${1:-build}
seconds=20
runs=3
ticks_per_second=$(getconf CLK_TCK)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now_ns() { date +%s%N; }

# One run: prints "cpu-percent peak-MB first-frame-ms mean-period-ms".
measure() {
  local program=$1 scene=$2
  ORBELQUIST_FRAME_STATS=1 "$build/$program" 2>"$log" &
  local pid=$!
  local window
  window=$(timeout 30 xdotool search --sync --name '^Orbelquist$' | head -n 1)
  if [[ $scene == play ]]; then
    sleep 1
    xdotool mousemove --window "$window" 160 120 click 1
  fi
  sleep 2
  local ticks_before time_before ticks_after time_after peak
  ticks_before=$(cpu_ticks "$pid")
  time_before=$(now_ns)
  sleep "$seconds"
  ticks_after=$(cpu_ticks "$pid")
  time_after=$(now_ns)
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  # SDL turns the signal into the window's close request: the program ends normally
  # and prints its frame statistics.
  kill -TERM "$pid"
  wait "$pid"
  local stats first period
  stats=$(grep 'first frame shown' "$log")
  first=$(sed -E 's/.*shown ([0-9]+) ms after.*/\1/' <<<"$stats")
  period=$(sed -E 's/.*mean period ([0-9.]+) ms.*/\1/' <<<"$stats")
  awk -v t="$((ticks_after - ticks_before))" -v hz="$ticks_per_second" \
      -v ns="$((time_after - time_before))" -v kb="$peak" -v first="$first" -v period="$period" \
      'BEGIN { printf "%.2f %.1f %d %.3f\n", 100 * t / hz / (ns / 1e9), kb / 1024, first, period }'
}

# Column c of the runs' results: its median, with the lowest and highest, "m (lo-hi)".
column() {
  printf '%s\n' "${results[@]}" | awk -v c="$1" '{ print $c }' | sort -g |
    awk '{ v[NR] = $1 } END { printf "%s (%s-%s)", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

echo "machine: $(nproc) x $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "each figure: median (lowest-highest) of $runs runs; CPU over $seconds s"
for program in orbelquist orbelquist-handheld; do
  [[ $program == orbelquist ]] && period_goal=20.000 || period_goal=33.333
  for scene in title play; do
    results=()
    for ((run = 0; run < runs; ++run)); do results+=("$(measure "$program" "$scene")"); done
    echo "$program, $scene: CPU $(column 1) % of one core; peak memory $(column 2) MB;" \
      "first frame $(column 3) ms after start; mean frame period $(column 4) ms (period $period_goal ms)"
  done
done
