#!/usr/bin/env bash
# Runs one fuzz target: first every regression case it once failed on and every seed,
# then fuzzing for the given time from its seed corpus. New inputs go to a working
# corpus in the build folder, never into the source tree; a failing input is written
# there too.
#   fuzz/run.sh <build folder> <target> <seconds>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
target="$2"
seconds="$3"
fuzzer="$build/${target}_fuzzer"

# A target takes paths relative to the folder it was started in, however many inputs
# it has read before: the cases are given that way, from here.
cd "$here"

# The targets' own stderr (the loaders name every file they cannot load) is closed;
# libFuzzer and the sanitizers still report.
# To see a target's own message for a failing input, rerun that input without
# -close_fd_mask=2, by any path; from fuzz/, with the targets make test builds:
#   ../build/fuzz/<target>_fuzzer regressions/<target>/<file>
options=(-close_fd_mask=2 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
# No sound the game can play needs a single allocation of 256 MB: a few bytes that ask
# for more are a fault.
[ "$target" = sound ] && options+=(-malloc_limit_mb=256)

shopt -s nullglob
cases=(regressions/"$target"/* corpus/"$target"/*)
if ((${#cases[@]})); then
  echo "== $target: ${#cases[@]} regression cases and seeds"
  "$fuzzer" "${options[@]}" "${cases[@]}"
fi

work="$build/corpus/$target"
artifacts="$build/artifacts/$target/"
mkdir -p "$work" "$artifacts"
echo "== $target: fuzzing for $seconds s"
"$fuzzer" "${options[@]}" -max_total_time="$seconds" -artifact_prefix="$artifacts" \
  "$work" corpus/"$target"
