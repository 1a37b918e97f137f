#!/usr/bin/env python3
"""For each installed FreeDict dictd database with at least 20 entries of
several numbered senses, how many of those entries give their senses in the
alphabetical order of their glosses (the line after each "N. words" line).
A share near 1 means the order says nothing of the senses; near a half, that
it is the source's own. Prints one line per database, WikDict ones marked,
lowest share first. Usage: bench/wikdict_sense_order.py [DICTD-FOLDER]
The figures are in docs/import-quality.md."""

import glob
import os
import re
import subprocess
import sys

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
NUMBERED = re.compile(r"^\d+\. ")


def number(text):
    value = 0
    for c in text:
        value = value * 64 + B64.index(c)
    return value


def entries(folder, name):
    """The bodies of the database's entries, the title entry first marked
    as such: (is_title, body)."""
    data = subprocess.run(["zcat", os.path.join(folder, name + ".dict.dz")], capture_output=True).stdout
    with open(os.path.join(folder, name + ".index"), encoding="utf-8", errors="replace") as index:
        for line in index:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3:
                continue
            offset, length = number(fields[1]), number(fields[2])
            body = data[offset:offset + length].decode("utf-8", "replace")
            if fields[0].startswith("00"):
                if fields[0].replace("-", "") == "00databaseshort":
                    yield True, body
                continue
            yield False, body


def main(argv):
    folder = argv[0] if argv else "/usr/share/dictd"
    rows = []
    for path in sorted(glob.glob(os.path.join(folder, "freedict-*.index"))):
        name = os.path.basename(path)[:-len(".index")]
        several = in_order = 0
        wikdict = False
        for is_title, body in entries(folder, name):
            if is_title:
                wikdict = "WikDict" in body
                continue
            lines = body.split("\n")
            glosses = [lines[i + 1].strip() for i, text in enumerate(lines)
                       if NUMBERED.match(text) and i + 1 < len(lines) and not NUMBERED.match(lines[i + 1].strip())]
            if len(glosses) >= 2:
                several += 1
                in_order += glosses == sorted(glosses)
        if several >= 20:
            rows.append((in_order / several, several, name, wikdict))
    for share, several, name, wikdict in sorted(rows):
        print("%-24s %-8s %6d entries of several senses, %5.1f%% in the order of their glosses"
              % (name, "WikDict" if wikdict else "", several, 100 * share))


if __name__ == "__main__":
    main(sys.argv[1:])
