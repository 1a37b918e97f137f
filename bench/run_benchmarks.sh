#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release), runs the load benchmark,
# the memory measurement, the main window's start-up benchmark and the real
# pair's (bench/run_real_pair.sh), and
# prints the figures the goals in docs/performance.md are stated in. Takes
# about three and a half minutes on two cores.
# Extra arguments go to load_benchmark, e.g. --benchmark_filter=random.
set -euo pipefail

cd "$(dirname "$0")/.."
build=build-bench
data="$build/bench-data"
results="$build/bench-results"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORDANA_BENCH=ON -DVORDANA_TESTS=OFF
# Only the benchmark programs: the rest of the tree is not needed here.
cmake --build "$build" -j2 --target generate_dictionary load_benchmark measure_memory startup_benchmark
mkdir -p "$data" "$results"

echo
echo "== Machine"
lscpu | grep -E '^(Model name|CPU\(s\)):' || true
# Other work on the machine shows up as noise in every figure below.
echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "== Load and select times"
# The files are generated into $data and kept there for measure_memory.
VORDANA_BENCH_DATA="$data" "$build/bench/load_benchmark" \
    --benchmark_out="$results/load_benchmark.json" --benchmark_out_format=json "$@" |
    tee "$results/load_benchmark.txt"

echo
echo "== Memory"
ratios=()
for order in random ascending; do
    file="$data/1000000-$order.txt"
    "$build/bench/measure_memory" "$file" | tee "$results/memory-$order.txt"
    ratios+=("$order $(awk '$1 == "memory_ratio" { print $2 }' "$results/memory-$order.txt")")
    echo
done

echo "== Start-up of the window"
# Generates its pair of files into $data as well; offscreen unless a Qt
# platform is chosen.
VORDANA_BENCH_DATA="$data" "$build/bench/startup_benchmark" | tee "$results/startup_benchmark.txt"
echo

echo "== Figures"
sed -n '/^Summary/,$p' "$results/load_benchmark.txt"
for entry in "${ratios[@]}"; do
    set -- $entry
    awk -v order="$1" -v ratio="$2" 'BEGIN {
        printf "%-52s %10.3fx (limit 3x) %s\n", "Peak memory growth / file size, 1,000,000 " order, ratio,
               ratio <= 3 ? "met" : "MISSED"
    }'
done
echo
echo "Start-up of the window"
sed -n '/^Goals/,$p' "$results/startup_benchmark.txt"
echo
# The real FreeDict pair under Xvfb; skipped with a message where the
# packages cannot be had.
bench/run_real_pair.sh
echo
echo "Console output, JSON, memory and start-up reports are in $results/"
