#!/usr/bin/env bash
# The program's window timed from outside by the X server's events, beside
# the limit measured in the same run (bench/window_timing.cpp): start-up
# from the spawn until the main window's map, the direction switch and
# type-to-find from the key until the last repaint, and the peak memory
# above the sample pair's, on the FreeDict English-German pair as
# vordana-import writes it and on the generated pair of 3,000,000 headwords
# a direction in word order. Runs under Xvfb with the xcb platform and no
# window manager.
#
#   bench/run_window_timing.sh [repetitions [program]]
#
# |program| is the vordana to time (default build-bench/ui/vordana), for
# instance another checkout's build on the same files. WINDOW_PAIRS picks
# some of the pairs (default "imported large"). Output also goes to
# build-bench/bench-results/window-timing-<pair>.txt.
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
repetitions="${1:-5}"
program="${2:-build-bench/ui/vordana}"
build=build-bench
results="$build/bench-results"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORDANA_BENCH=ON -DVORDANA_TESTS=OFF > /dev/null
cmake --build "$build" -j2 --target vordana vordana-import window_timing generate_dictionary
mkdir -p "$results"

imported="$build/real-pair/imported"
if [ ! -s "$imported/dict.cfg" ]; then
    echo "Importing the FreeDict pair into $imported ..."
    "$build/import/vordana-import" --out "$imported" --force freedict-eng-deu freedict-deu-eng
fi
large="$build/large-pair/3000000/sorted"
if [ ! -s "$large/dict.cfg" ]; then
    echo "Generating $large ..."
    mkdir -p "$large"
    "$build/bench/generate_dictionary" 3000000 ascending "$large/lang1to2.txt" 20240611 words
    "$build/bench/generate_dictionary" 3000000 ascending "$large/lang2to1.txt" 20240612 words
    printf 'lang1to2 = lang1to2.txt\nlang2to1 = lang2to1.txt\nlang1 = Lang1\nlang2 = Lang2\n' > "$large/dict.cfg"
fi

echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
for pair in ${WINDOW_PAIRS:-imported large}; do
    folder=$imported
    [ "$pair" = large ] && folder=$large
    echo
    echo "== $pair: $folder"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        "$build/bench/window_timing" --program "$program" --folder "$folder" --sample examples \
        --repetitions "$repetitions" --type house 2> "$results/window-timing-$pair.log" |
        tee "$results/window-timing-$pair.txt"
done
echo "Load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
