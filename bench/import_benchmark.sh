#!/usr/bin/env bash
# Times vordana-import on Debian's FreeDict English-German pair against
# vordana's load of the pair it writes, and measures the import's peak
# memory against the size of its output. Rounds alternate import and load,
# so that other work on the machine weighs on both alike; the figures are
# medians. Usage: bench/import_benchmark.sh [rounds] (default 5).
set -euo pipefail

cd "$(dirname "$0")/.."
rounds=${1:-5}
build=build-bench
out="$build/import-bench/eng-deu"
results="$build/bench-results"

for name in freedict-eng-deu freedict-deu-eng; do
    if [ ! -e "/usr/share/dictd/$name.index" ]; then
        echo "$name is not installed: apt install dict-freedict-eng-deu dict-freedict-deu-eng" >&2
        exit 1
    fi
done

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORDANA_BENCH=ON -DVORDANA_TESTS=OFF > /dev/null
cmake --build "$build" -j2 --target vordana-import load_pair > /dev/null
mkdir -p "$out" "$results"

echo "== Machine"
lscpu | grep -E '^(Model name|CPU\(s\)):' || true
echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$results/import.txt"
: > "$results/load.txt"
for round in $(seq "$rounds"); do
    # wall seconds, CPU seconds (user + system), peak resident kB
    /usr/bin/time -f "%e %U %S %M" -o "$results/import-time.txt" \
        "$build/import/vordana-import" --force --out "$out" freedict-eng-deu freedict-deu-eng > "$results/import-report.txt"
    awk '{ print $1, $2 + $3, $4 }' "$results/import-time.txt" >> "$results/import.txt"
    "$build/bench/load_pair" "$out/dict.cfg" | awk '/^load_seconds/ { print $2, $4 }' >> "$results/load.txt"
    echo "round $round: import $(tail -1 "$results/import.txt") | load $(tail -1 "$results/load.txt")"
done

import_wall=$(cut -d' ' -f1 "$results/import.txt" | median)
import_cpu=$(cut -d' ' -f2 "$results/import.txt" | median)
import_peak_kb=$(cut -d' ' -f3 "$results/import.txt" | median)
load_wall=$(cut -d' ' -f1 "$results/load.txt" | median)
load_cpu=$(cut -d' ' -f2 "$results/load.txt" | median)
# Each import with --force writes its direction files under fresh names and
# removes the old ones: dict.cfg names them (the paths hold no # or \).
output_bytes=$(cat "$(sed -n 's/^lang1to2 *= *//p' "$out/dict.cfg")" "$(sed -n 's/^lang2to1 *= *//p' "$out/dict.cfg")" \
    "$out/dict.cfg" | wc -c)

echo
echo "== Report of the last import"
cat "$results/import-report.txt"
echo
echo "== Figures (medians of $rounds rounds)"
awk -v iw="$import_wall" -v ic="$import_cpu" -v lw="$load_wall" -v lc="$load_cpu" \
    -v peak="$import_peak_kb" -v bytes="$output_bytes" -v load_avg="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
    printf "Import wall time                 %8.3f s\n", iw
    printf "Import CPU time (user+system)    %8.3f s\n", ic
    printf "Load of the result, wall time    %8.3f s\n", lw
    printf "Load of the result, CPU time     %8.3f s\n", lc
    printf "Import / load, wall time         %8.2fx (limit 1.5x) %s\n", iw / lw, iw / lw <= 1.5 ? "met" : "MISSED"
    printf "Import / load, CPU time          %8.2fx\n", ic / lc
    printf "Output size                      %8.1f MB\n", bytes / 1e6
    printf "Import peak resident memory      %8.1f MB\n", peak * 1024 / 1e6
    printf "Peak memory / output size        %8.2fx (limit 2x) %s\n", peak * 1024 / bytes, peak * 1024 / bytes <= 2 ? "met" : "MISSED"
    printf "Load average after the run: %s\n", load_avg
}'
