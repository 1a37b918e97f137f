#!/usr/bin/env bash
# Reads two configuration files of 100 MB each and prints the time and the
# peak memory: 50 million "=" lines (the smallest pair a line can hold), and
# 5.5 million distinct "keyNNNNNNN = v" lines. Builds measure_config in
# build-bench/ (Release) first.
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
build=build-bench
data="$build/bench-data"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORDANA_BENCH=ON -DVORDANA_TESTS=OFF > /dev/null
cmake --build "$build" -j2 --target measure_config
mkdir -p "$data"

[ -s "$data/equals.cfg" ] || awk 'BEGIN { for (i = 0; i < 50000000; i++) print "=" }' > "$data/equals.cfg"
[ -s "$data/keys.cfg" ] || seq -f 'key%07g = v' 1 5500000 > "$data/keys.cfg"

echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
for name in equals keys; do
    echo
    echo "== $name.cfg"
    # The reader echoes every pair to standard output; the figures are on
    # standard error.
    /usr/bin/time -f "%e s elapsed, %U s user, %S s system, %M kB peak resident" \
        "$build/bench/measure_config" "$data/$name.cfg" > /dev/null
done
