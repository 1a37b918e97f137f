#!/usr/bin/env bash
# The window's start-up, load, memory and direction switch on a generated
# pair of large word lists: 3,000,000 headwords a direction, each with one to
# four short translations (about 38 bytes a line, 114 MB a file), in word
# order as vordana-import writes its files, and the same lines shuffled.
# Runs under Xvfb with the xcb platform, as bench/run_real_pair.sh does.
# Expects build-bench/ built by bench/run_benchmarks.sh, or builds it.
#
#   bench/run_large_pair.sh [repetitions [entries]]
#
# BENCH_BUILD names another build folder (default build-bench); the files
# stay in build-bench/large-pair/ whichever build runs on them.
set -euo pipefail

cd "$(dirname "$0")/.."
build=${BENCH_BUILD:-build-bench}
results="$build/bench-results"
pairs=build-bench/large-pair
repetitions="${1:-5}"
entries="${2:-3000000}"

if [ ! -x "$build/bench/startup_benchmark" ] || [ ! -x "$build/bench/generate_dictionary" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORDANA_BENCH=ON -DVORDANA_TESTS=OFF
    cmake --build "$build" -j2 --target startup_benchmark generate_dictionary
fi
mkdir -p "$results"

# Two seeds, one a direction; the same seed gives the same lines in both
# orders.
for order in sorted shuffled; do
    folder="$pairs/$entries/$order"
    [ -s "$folder/dict.cfg" ] && continue
    mkdir -p "$folder"
    kind=ascending
    [ "$order" = shuffled ] && kind=random
    echo "Generating $folder ..."
    "$build/bench/generate_dictionary" "$entries" "$kind" "$folder/lang1to2.txt" 20240611 words
    "$build/bench/generate_dictionary" "$entries" "$kind" "$folder/lang2to1.txt" 20240612 words
    printf 'lang1to2 = lang1to2.txt\nlang2to1 = lang2to1.txt\nlang1 = Lang1\nlang2 = Lang2\n' > "$folder/dict.cfg"
done
wc -lc "$pairs/$entries"/sorted/lang*.txt

echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
for order in sorted shuffled; do
    echo
    echo "== Large pair, $entries headwords a direction, $order"
    # -noreset: each start must find the server as the last one left it.
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        "$build/bench/startup_benchmark" --folder "$pairs/$entries/$order" --sample examples \
        --label "generated word lists, $entries headwords a direction, $order" --load-limit 1.2 \
        --startup-limit 1.0 --memory-limit 2.0 --repetitions "$repetitions" \
        2> "$results/large-pair-$order.log" | tee "$results/large-pair-$order.txt" | sed -n '/^Start-up/,$p'
done
echo "Load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
