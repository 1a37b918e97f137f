#!/usr/bin/env bash
# Turns an installed FreeDict pair in dictd format into a pair of our
# dictionary files, "headword : first | second | ...", one line per dictd
# index entry, in the index's own order (dictd's collation: long runs, but
# not in our byte order):
#
#   bench/freedict_to_pair.sh <dictd base of direction 1> <dictd base of direction 2> <out folder>
#
# e.g. /usr/share/dictd/freedict-eng-deu /usr/share/dictd/freedict-deu-eng.
# Writes <out>/lang1to2.txt, <out>/lang2to1.txt and <out>/dict.cfg.
#
# This stands in for vordana-import, only so that the benchmarks have a
# realistic real pair: the translations are the definition's unindented
# lines split at ", ", plus its quoted examples; pronunciations, notes and
# cross references are left out.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 <dictd base 1to2> <dictd base 2to1> <out folder>" >&2
    exit 2
fi
mkdir -p "$3"

convert() {
    python3 - "$1" <<'PYTHON'
import subprocess, sys

DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

def number(text):
    value = 0
    for digit in text:
        value = value * 64 + DIGITS.index(digit)
    return value

base = sys.argv[1]
data = subprocess.run(["dictzip", "-dc", base + ".dict.dz"], check=True, capture_output=True).stdout
out = sys.stdout.buffer
with open(base + ".index", "rb") as index:
    for raw in index:
        fields = raw.rstrip(b"\n").split(b"\t")
        if len(fields) < 3 or fields[0].startswith((b"00database", b"00-database")):
            continue
        start = number(fields[1].decode())
        body = data[start:start + number(fields[2].decode())].split(b"\n")
        translations = []
        # The first line repeats the headword with its pronunciation.
        for line in body[1:]:
            text = line.strip()
            if not text:
                continue
            if line.startswith(b" "):
                # '"phrase"  - translation' examples; notes and "see:" go.
                if text.startswith(b'"'):
                    translations.append(text.replace(b'"', b"").replace(b"  - ", b" - "))
                continue
            translations.extend(part.strip() for part in line.split(b", ") if part.strip())
        if not translations:
            continue
        # A colon would end our headword early, a bar split a translation.
        word = fields[0].replace(b":", b" ")
        out.write(word + b" : " + b" | ".join(t.replace(b"|", b"/") for t in translations) + b"\n")
PYTHON
}

convert "$1" > "$3/lang1to2.txt"
convert "$2" > "$3/lang2to1.txt"
cat > "$3/dict.cfg" <<CFG
lang1to2 = lang1to2.txt
lang2to1 = lang2to1.txt
lang1 = $(basename "$1" | sed 's/.*-\([a-z]*\)-[a-z]*$/\1/')
lang2 = $(basename "$2" | sed 's/.*-\([a-z]*\)-[a-z]*$/\1/')
CFG
