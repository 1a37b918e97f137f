#!/usr/bin/env bash
# Installs every dictionary Debian 12 ships for dictd, StarDict and Ding (as
# root, only what is missing; about two hundred packages) and python3, which
# the scripts that import them all are written in. Usage:
#   bench/debian_dictionaries.sh NAME-OF-CALLER
set -euo pipefail

caller=${1:-debian_dictionaries.sh}

wanted() {
    apt-cache pkgnames dict-freedict- | grep -E '^dict-freedict-[a-z]{3}-[a-z]{3}$' | sort
    printf '%s\n' dict-gcide dict-wn dict-jargon dict-foldoc dict-devil dict-elements dict-vera dict-de-en \
        stardict-czech stardict-xmlittre trans-de-en python3
}
if [ -z "$(apt-cache pkgnames dict-freedict-)" ]; then
    echo "$caller: apt knows no dict-freedict-* package; run apt-get update first" >&2
    exit 1
fi
missing=()
for package in $(wanted); do
    dpkg-query -W -f='${Status}' "$package" 2> /dev/null | grep -q 'ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "$caller: ${#missing[@]} packages are missing (${missing[*]:0:5} ...); run as root to install them" >&2
        exit 1
    fi
    echo "Installing ${#missing[@]} packages ..." >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" > /dev/null
fi
