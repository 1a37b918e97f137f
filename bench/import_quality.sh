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

wanted() {
    apt-cache pkgnames dict-freedict- | grep -E '^dict-freedict-[a-z]{3}-[a-z]{3}$' | sort
    printf '%s\n' dict-gcide dict-wn dict-jargon dict-foldoc dict-devil dict-elements dict-vera dict-de-en \
        stardict-czech stardict-xmlittre trans-de-en python3
}
if [ -z "$(apt-cache pkgnames dict-freedict-)" ]; then
    echo "import_quality.sh: apt knows no dict-freedict-* package; run apt-get update first" >&2
    exit 1
fi
missing=()
for package in $(wanted); do
    dpkg-query -W -f='${Status}' "$package" 2> /dev/null | grep -q 'ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "import_quality.sh: ${#missing[@]} packages are missing (${missing[*]:0:5} ...); run as root to install them" >&2
        exit 1
    fi
    echo "Installing ${#missing[@]} packages ..." >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" > /dev/null
fi

if [ -z "$importer" ]; then
    cmake -S . -B build-app -DVORDANA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release > /dev/null
    cmake --build build-app -j2 --target vordana-import > /dev/null
    importer=build-app/import/vordana-import
fi
exec python3 bench/import_quality.py "${options[@]}" "$importer"
