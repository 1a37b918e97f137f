#!/usr/bin/env bash
# The window's start-up, load, memory and direction switch on the real
# FreeDict English-German pair, under Xvfb with the xcb platform as people
# run it: as vordana-import writes it, in the dictd files' own order and
# with those lines shuffled. Installs
# the FreeDict packages when it can and skips with a message when they are
# not available. Expects build-bench/ built by bench/run_benchmarks.sh, or
# builds it.
#
#   bench/run_real_pair.sh [repetitions]
#
# BENCH_BUILD names another build folder to measure (default build-bench);
# the pairs stay in build-bench/real-pair/ whichever build runs on them.
# REAL_PAIR_ORDERS picks some of the orders (default "imported source
# shuffled").
set -euo pipefail

cd "$(dirname "$0")/.."
build=${BENCH_BUILD:-build-bench}
results="$build/bench-results"
pairs=build-bench/real-pair
repetitions="${1:-5}"
. scripts/packages.sh

dictd=/usr/share/dictd
if ! scripts/install-packages.sh "${BENCH_PACKAGES[@]}" >&2 ||
   [ ! -f "$dictd/freedict-eng-deu.index" ] || [ ! -f "$dictd/freedict-deu-eng.index" ]; then
    echo "Real pair: skipped, the FreeDict English-German packages (dict-freedict-eng-deu," \
         "dict-freedict-deu-eng) are not installed and could not be installed here."
    exit 0
fi

if [ ! -x "$build/bench/startup_benchmark" ] || [ ! -x "$build/import/vordana-import" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORDANA_BENCH=ON -DVORDANA_TESTS=OFF
    cmake --build "$build" -j2 --target startup_benchmark vordana-import
fi
mkdir -p "$results" "$pairs"

# The pair as vordana-import writes it: its own headwords and translations,
# lines in vordana's word order.
if [ ! -s "$pairs/imported/dict.cfg" ]; then
    echo "Importing the FreeDict pair into $pairs/imported ..."
    "$build/import/vordana-import" --out "$pairs/imported" --force freedict-eng-deu freedict-deu-eng \
        > "$results/real-pair-import.log"
fi
# The pair in the source's order, converted once by the stand-in script
# (the figures from before vordana-import are for these files).
if [ ! -s "$pairs/source/dict.cfg" ]; then
    echo "Converting the FreeDict pair into $pairs/source ..."
    bench/freedict_to_pair.sh "$dictd/freedict-eng-deu" "$dictd/freedict-deu-eng" "$pairs/source"
fi
# The same lines shuffled, with a fixed seed so every run gets the same files.
if [ ! -s "$pairs/shuffled/dict.cfg" ]; then
    mkdir -p "$pairs/shuffled"
    for file in lang1to2.txt lang2to1.txt; do
        shuf --random-source=<(yes 20240611) "$pairs/source/$file" > "$pairs/shuffled/$file"
    done
    cp "$pairs/source/dict.cfg" "$pairs/shuffled/dict.cfg"
fi
# An import with --force over an earlier one names its files afresh:
# dict.cfg says which they are (the paths hold no # or \).
wc -lc "$(sed -n 's/^lang1to2 *= *//p' "$pairs/imported/dict.cfg")" "$(sed -n 's/^lang2to1 *= *//p' "$pairs/imported/dict.cfg")" \
    "$pairs"/source/lang{1to2,2to1}.txt

echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
for order in ${REAL_PAIR_ORDERS:-imported source shuffled}; do
    limit=1.1
    [ "$order" = shuffled ] && limit=1.2
    echo
    echo "== Real pair, $order order"
    # -noreset: each start must find the server as the last one left it.
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        "$build/bench/startup_benchmark" --folder "$pairs/$order" --sample examples \
        --label "FreeDict English-German, $order order" --load-limit "$limit" --repetitions "$repetitions" \
        2> "$results/real-pair-$order.log" | tee "$results/real-pair-$order.txt" | sed -n '/^Start-up/,$p'
done
