#!/usr/bin/env bash
# Builds vordana and starts it on the sample dictionary in examples/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${BUILD_PACKAGES[@]}"

cmake -S . -B build-app -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORDANA_TESTS=OFF > /dev/null
cmake --build build-app -j "$(nproc)" --target vordana

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "vordana is built (build-app/ui/vordana) but there is no display to show it on: run it from a desktop session, or under xvfb-run." >&2
  exit 1
fi
cd examples
exec ../build-app/ui/vordana
