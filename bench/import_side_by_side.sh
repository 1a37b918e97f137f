#!/usr/bin/env bash
# Times two vordana-import programs on Debian's FreeDict English-German pair
# side by side: rounds alternate between them (which one goes first
# alternates too), so that other work on the machine weighs on both alike,
# and the figures are medians. Checks that both write the same two
# direction files.
#
#   bench/import_side_by_side.sh OLD NEW [rounds [SOURCE...]]
#
# OLD and NEW are vordana-import programs, for example one built from an
# earlier commit in another worktree and the one in build-bench/import/.
# Rounds default to 9; the sources to freedict-eng-deu freedict-deu-eng.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 OLD NEW [rounds]" >&2
    exit 2
fi
old=$1
new=$2
rounds=${3:-9}
shift $(($# < 3 ? $# : 3))
sources=("$@")
if [ ${#sources[@]} -eq 0 ]; then
    sources=(freedict-eng-deu freedict-deu-eng)
    for name in "${sources[@]}"; do
        if [ ! -e "/usr/share/dictd/$name.index" ]; then
            echo "$name is not installed: apt install dict-freedict-eng-deu dict-freedict-deu-eng" >&2
            exit 1
        fi
    done
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vordana-side-by-side-XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "== Machine"
lscpu | grep -E '^(Model name|CPU\(s\)):' || true
echo "Load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "old: $old"
echo "new: $new"
echo "sources: ${sources[*]}"
echo

# One import: wall seconds, CPU seconds (user + system), peak resident kB.
run() {
    local which=$1 program=$2
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" \
        "$program" --force --out "$work/$which" "${sources[@]}" > "$work/$which-report.txt"
    awk '{ print $1, $2 + $3, $4 }' "$work/time" >> "$work/$which.txt"
}

: > "$work/old.txt"
: > "$work/new.txt"
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        run old "$old"
        run new "$new"
    else
        run new "$new"
        run old "$old"
    fi
    echo "round $round: old $(tail -1 "$work/old.txt") | new $(tail -1 "$work/new.txt")  (wall s, CPU s, peak kB)"
done

# Each import with --force writes its direction files under fresh names and
# removes the old ones: dict.cfg names them (the paths hold no # or \).
for key in lang1to2 lang2to1; do
    if cmp -s "$(sed -n "s/^$key *= *//p" "$work/old/dict.cfg")" "$(sed -n "s/^$key *= *//p" "$work/new/dict.cfg")"; then
        echo "$key: the same (cmp)"
    else
        echo "$key: DIFFERENT"
    fi
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo
echo "== Medians of $rounds rounds"
for column in 1 2 3; do
    o=$(cut -d' ' -f$column "$work/old.txt" | median)
    n=$(cut -d' ' -f$column "$work/new.txt" | median)
    case $column in
        1) what="wall time (s)" ;;
        2) what="CPU time, user + system (s)" ;;
        3) what="peak resident memory (kB)" ;;
    esac
    awk -v w="$what" -v o="$o" -v n="$n" 'BEGIN { printf "%-30s old %10.3f  new %10.3f  new/old %.3f\n", w, o, n, n / o }'
done
echo "Load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
