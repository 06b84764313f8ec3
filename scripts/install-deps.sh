#!/usr/bin/env bash
# Installs the Debian packages that one of the two commands needs:
#   scripts/install-deps.sh play   building the game and playing it
#   scripts/install-deps.sh test   those, and what the tests, benchmarks, fuzz targets
#                                  and the asset maker need besides (also without an
#                                  argument)
# When every one is already there it touches nothing, not even the package lists.
set -euo pipefail

play_packages=(
  build-essential cmake ninja-build
  libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick libx11-dev
  clang libclang-rt-14-dev
  libfreetype-dev fonts-dejavu-core
)

case "${1:-test}" in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
