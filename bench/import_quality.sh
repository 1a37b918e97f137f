#!/usr/bin/env bash
# Installs every dictionary Debian 12 ships for dictd, StarDict and Ding (as
# root, only what is missing; about two hundred packages), builds
# vordana-import unless one is given, and runs bench/import_quality.py on it.
# Not part of the test command. Usage:
#   bench/import_quality.sh [--words FILE] [--only NAME]... [--keep DIR] [VORDANA-IMPORT]
# The figures and what they mean are in docs/import-quality.md.
set -euo pipefail

cd "$(dirname "$0")/.."

options=()
while [ $# -gt 0 ]; do
    case "$1" in
    --words | --only | --keep) options+=("$1" "$2"); shift 2 ;;
    *) break ;;
    esac
done
importer=${1:-}

bench/debian_dictionaries.sh import_quality.sh

if [ -z "$importer" ]; then
    cmake -S . -B build-app -DVORDANA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release > /dev/null
    cmake --build build-app -j2 --target vordana-import > /dev/null
    importer=build-app/import/vordana-import
fi
exec python3 bench/import_quality.py "${options[@]}" "$importer"
