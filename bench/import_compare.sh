#!/usr/bin/env bash
# Imports every dictionary Debian 12 ships with two vordana-import programs
# side by side and lists every result file that differs, with its first
# differing lines (bench/import_compare.py). Installs the dictionaries first
# (as root, only what is missing). Not part of the test command. Usage:
#   bench/import_compare.sh [--only NAME]... [--jobs N] [--save DIR] OLD NEW
# OLD and NEW are each a vordana-import program, a folder saved by an
# earlier run's --save, or a git commit, which is built in a worktree of its
# own under build-compare/ (kept for the next run). Exit status 0 when no
# direction file differs, 1 when one does.
set -euo pipefail

cd "$(dirname "$0")/.."

options=()
while [ $# -gt 0 ]; do
    case "$1" in
    --only | --jobs | --save) options+=("$1" "$2"); shift 2 ;;
    *) break ;;
    esac
done
if [ $# -ne 2 ]; then
    echo "usage: $0 [--only NAME]... [--jobs N] [--save DIR] OLD NEW" >&2
    exit 2
fi

bench/debian_dictionaries.sh import_compare.sh

# A program or folder as it is; a commit built into build-compare/COMMIT.
importer() {
    local given=$1 commit
    if [ -e "$given" ]; then
        echo "$given"
        return
    fi
    commit=$(git rev-parse --short=12 --verify "$given^{commit}") || {
        echo "import_compare.sh: $given is neither a file, a folder nor a commit" >&2
        exit 2
    }
    local tree=build-compare/$commit
    if [ ! -x "$tree/build/import/vordana-import" ]; then
        [ -d "$tree/source" ] || git worktree add --detach "$tree/source" "$commit" > /dev/null 2>&1
        cmake -S "$tree/source" -B "$tree/build" -DVORDANA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release > /dev/null
        cmake --build "$tree/build" -j5 --target vordana-import > /dev/null
    fi
    echo "$tree/build/import/vordana-import"
}
old=$(importer "$1")
new=$(importer "$2")
exec python3 bench/import_compare.py "${options[@]}" "$old" "$new"
