#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# Does nothing for packages already present; uses sudo when not root.
set -euo pipefail

build_packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
                fonts-liberation fonts-lato)
# The end-to-end tests and the benchmark share one X session and its tools.
test_packages=(xvfb xauth xdotool openbox imagemagick x11-utils wmctrl procps python3)

wanted=("${build_packages[@]}")
case "${1:-build}" in
    build) ;;
    test|bench) wanted+=("${test_packages[@]}") ;;
    *) echo "usage: $0 [build|test|bench]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
