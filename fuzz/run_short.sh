#!/usr/bin/env bash
# Builds the fuzz targets of the data layer and the importer in build-fuzz
# and runs each in turn on a copy of its seed corpus.
#
#   fuzz/run_short.sh [seconds [rounds]]
#
# Each target runs |rounds| times (default 1) for |seconds| (default 60),
# every round continuing from the corpus the previous one left, so a longer
# run needs no single long fuzzer process. FUZZ_TARGETS names the targets to
# run (default all eight); FUZZ_JOBS the build's parallel jobs (default 1, as
# the machine is shared).
#
# Prints executions and coverage per target. Exits non-zero if a target
# finds a crash, a leak, a timeout or runs out of memory; the inputs that
# did it are copied to fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
rounds=${2:-1}
if ! [[ $seconds =~ ^[1-9][0-9]*$ && $rounds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds [rounds]]" >&2
  exit 2
fi
jobs=${FUZZ_JOBS:-1}
all_targets="fuzz_config fuzz_dictionary fuzz_pair fuzz_dictzip fuzz_dictd fuzz_dictd_dialects fuzz_stardict fuzz_text"
read -r -a targets <<< "${FUZZ_TARGETS:-$all_targets}"
for target in "${targets[@]}"; do
  case $target in
    fuzz_config | fuzz_dictionary | fuzz_pair | fuzz_dictzip | fuzz_dictd | fuzz_dictd_dialects | fuzz_stardict | fuzz_text) ;;
    *) echo "unknown target: $target" >&2; exit 2 ;;
  esac
done

# The project's build packages, clang and its libFuzzer runtime; apt-get runs
# only for those missing, and only root may run it.
source scripts/packages.sh
packages=("${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run as root to install them." >&2
    exit 2
  fi
  scripts/install-packages.sh "${missing[@]}"
fi

echo "== building ${targets[*]} in build-fuzz =="
# Configuring prints pages about Qt; show them only when it fails.
if ! configure=$(CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVORDANA_FUZZ=ON -DVORDANA_TESTS=OFF 2>&1); then
  echo "$configure" >&2
  exit 2
fi
cmake --build build-fuzz -j "$jobs" --target "${targets[@]}"

# A memory-backed folder where there is one: the targets rewrite their input
# files at every execution, and on disk that waits for the disk.
base=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  base=/dev/shm
fi
work=$(mktemp -d "$base/vordana-fuzz-run-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The targets make their own folders under TMPDIR; keep them in here so that
# nothing is left behind after a crash.
export TMPDIR=$work
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1

failed=()
summary=()
for target in "${targets[@]}"; do
  kind=${target#fuzz_}
  corpus=$work/corpus-$kind
  artifacts=$work/artifacts-$kind
  mkdir -p "$corpus" "$artifacts"
  cp fuzz/corpus/"$kind"/* "$corpus"/
  # The importer's targets share their own tokens.
  case $target in
    fuzz_config | fuzz_dictionary | fuzz_pair) dictionary=fuzz/separators.dict ;;
    *) dictionary=fuzz/import.dict ;;
  esac

  total=0
  status=0
  for ((round = 1; round <= rounds; ++round)); do
    echo "== $target: round $round of $rounds, ${seconds} s =="
    log=$work/$target-$round.log
    build-fuzz/fuzz/"$target" -dict="$dictionary" -max_len=20000 -timeout=10 -rss_limit_mb=2048 \
      -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" > "$log" 2>&1 ||
      status=$?
    runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || true)
    total=$((total + ${runs:-0}))
    # libFuzzer's last status line, e.g. "#812345 DONE cov: 301 ft: 980 ...".
    last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    echo "${last:-no status line}"
    if [ "$status" -ne 0 ] || compgen -G "$artifacts/*" > /dev/null; then
      break
    fi
  done

  cov=$(grep -oE 'cov: [0-9]+' <<< "$last" | grep -oE '[0-9]+' || true)
  ft=$(grep -oE 'ft: [0-9]+' <<< "$last" | grep -oE '[0-9]+' || true)
  corp=$(grep -oE 'corp: [0-9]+/[0-9]+[a-zA-Z]*' <<< "$last" | cut -d' ' -f2 || true)
  line="$target: $((round > rounds ? rounds : round)) x ${seconds} s, executions $total, cov ${cov:-?}, ft ${ft:-?}, corpus ${corp:-?}, exit status $status"
  echo "$line"
  summary+=("$line")

  if [ "$status" -ne 0 ] || compgen -G "$artifacts/*" > /dev/null; then
    failed+=("$target")
    echo "-- $target failed; the end of its log:" >&2
    tail -n 60 "$log" >&2
    if compgen -G "$artifacts/*" > /dev/null; then
      mkdir -p fuzz/crashes
      for artifact in "$artifacts"/*; do
        cp "$artifact" "fuzz/crashes/$target-$(basename "$artifact")"
        echo "-- saved fuzz/crashes/$target-$(basename "$artifact")" >&2
      done
    fi
  fi
done

echo "== summary =="
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed: ${failed[*]}" >&2
  exit 1
fi
