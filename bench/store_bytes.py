#!/usr/bin/env python3
"""Counts what the store holds for one or more dictionary files.

    bench/store_bytes.py FILE...

Parses each line as the loader does (headword before the first ':', the
translations after it split at '|', a bar right at a translation's start
being part of it, spaces trimmed, line feed or CR LF line ends) and prints the entries, the
translations, the bytes of their texts with terminators, the bytes of the
nodes (5 an entry, 5 a further run of translations, about 40 in the table
of last runs for an entry that has further runs, a quarter of a 4-byte slot
an entry for the position table) and their sum against the file's size.
A further run is counted where a line adds to an entry that is not the one
the previous line added to. Chunk tails are not counted:
docs/performance.md sets them beside the measured peaks.
"""

import sys

ENTRY_NODE = 5
RUN_NODE = 5
# A node of the hash table (link, key, value) as malloc hands it out, and
# its bucket.
LAST_RUN_ENTRY = 32 + 8
POSITION_SLOT_SHARE = 4 / 16


def split_translations(field):
    parts = []
    start = 0
    while True:
        separator = field.find(b"|", start + 1) if start < len(field) else -1
        if separator < 0:
            parts.append(field[start:])
            return parts
        parts.append(field[start:separator])
        start = separator + 1


def count(path):
    size = 0
    headwords = set()
    headword_bytes = translation_bytes = translations = runs = 0
    with_runs = set()
    previous = None
    with open(path, "rb") as file:
        for raw in file:
            size += len(raw)
            line = raw[:-2] if raw.endswith(b"\r\n") else raw.rstrip(b"\n")
            colon = line.find(b":")
            if colon <= 0:
                continue
            word = line[:colon].strip(b" ")
            if word not in headwords:
                headwords.add(word)
                headword_bytes += len(word) + 1
            elif word != previous:
                runs += 1
                with_runs.add(word)
            previous = word
            for text in split_translations(line[colon + 1:]):
                translations += 1
                translation_bytes += len(text.strip(b" ")) + 1
    entries = len(headwords)
    nodes = (ENTRY_NODE * entries + RUN_NODE * runs + LAST_RUN_ENTRY * len(with_runs)
             + POSITION_SLOT_SHARE * entries)
    return size, entries, translations, runs, headword_bytes + translation_bytes, nodes


def main(paths):
    if paths in (["--help"], ["-h"]):
        print(__doc__.strip())
        return 0
    if not paths or any(path.startswith("-") for path in paths):
        print("usage: " + __doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    totals = [0] * 6
    for path in paths:
        try:
            figures = count(path)
        except OSError as error:
            print(f"store_bytes: {path}: {error.strerror}", file=sys.stderr)
            return 1
        totals = [a + b for a, b in zip(totals, figures)]
        report(path, *figures)
    if len(paths) > 1:
        report("all files", *totals)
    return 0


def report(name, size, entries, translations, runs, text, nodes):
    print(f"{name}: {size} bytes, {entries} entries, {translations} translations, {runs} further runs")
    print(f"  texts with terminators {text} ({text / entries:.2f} an entry), "
          f"nodes and position slots {nodes:.0f} ({nodes / entries:.2f} an entry)")
    print(f"  store {text + nodes:.0f} bytes, {(text + nodes) / size:.3f}x the file, "
          f"{(text + nodes) / entries:.2f} an entry against the file's {size / entries:.2f}")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
