#!/usr/bin/env bash
# Configures and builds the fuzz targets with clang into the given folder.
#   fuzz/build.sh <build folder>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja > /dev/null
cmake --build "$build"
