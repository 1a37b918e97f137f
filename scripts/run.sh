#!/usr/bin/env bash
# Builds vordana. The window program comes with the user interface; until
# then this builds the dictionary library and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${BUILD_PACKAGES[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORDANA_TESTS=OFF > /dev/null
cmake --build build -j "$(nproc)"
echo "Built the dictionary library in build/. The window program is not written yet."
