#!/usr/bin/env python3
"""Writes import/small_letters.inc, the table by which vordana-import
finds the spelling of a headword in small letters: every capital (and
title-case letter) beyond ASCII with the small letter Unicode gives it, and
which two-byte characters are capitals, so that words in small letters are
seldom decoded at all.

It reads Unicode's own data as Debian's unicode-data package installs it:
    apt-get install unicode-data
    python3 tools/small_letters.py [/usr/share/unicode] > import/small_letters.inc

A capital's small letter is its simple lowercase mapping (UnicodeData.txt),
which is what default full case folding (CaseFolding.txt) gives a capital
wherever that is one letter; the script checks that and lists the
exceptions in the output's comment (see case_fold.cpp for why each is
taken so).
"""

import pathlib
import sys


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode")
    small = {}
    for line in (folder / "UnicodeData.txt").read_text().splitlines():
        fields = line.split(";")
        code = int(fields[0], 16)
        if fields[13] and code >= 0x80:
            small[code] = int(fields[13], 16)
    folding = {}
    for line in (folder / "CaseFolding.txt").read_text().splitlines():
        line = line.split("#")[0].strip()
        if not line:
            continue
        code, status, mapping = [part.strip() for part in line.split(";")[:3]]
        if status in ("C", "F"):
            folding[int(code, 16)] = [int(part, 16) for part in mapping.split()]
    exceptions = [code for code, lower in sorted(small.items()) if folding.get(code) != [lower]]
    first_line = next((line for line in (folder / "CaseFolding.txt").read_text().splitlines()), "")

    out = []
    out.append("// Made by tools/small_letters.py from Unicode's data (%s); do not edit." % first_line.lstrip("# "))
    out.append("//")
    out.append("// Capitals beyond ASCII and their small letters, by code point. For %d" % len(exceptions))
    out.append("// capitals default full case folding gives something else (two letters")
    out.append("// for U+0130, U+1E9E and the Greek capitals with prosgegrammeni; the")
    out.append("// capital itself for Cherokee, which folds to capitals); the small letter")
    out.append("// is taken for them too.")
    out.append("const CSmallLetter kSmallLetters[] = {")
    row = []
    for code, lower in sorted(small.items()):
        row.append("{0x%04X, 0x%04X}," % (code, lower))
        if len(row) == 6:
            out.append("    " + " ".join(row))
            row = []
    if row:
        out.append("    " + " ".join(row))
    out.append("};")
    out.append("")
    out.append("// Which characters of two bytes in UTF-8 (U+0080 to U+07FF) are capitals,")
    out.append("// a bit each, from U+0080 on; and which first bytes of longer sequences")
    out.append("// may start one.")
    bits = [0] * ((0x800 - 0x80) // 8)
    for code in small:
        if code < 0x800:
            bits[(code - 0x80) // 8] |= 1 << ((code - 0x80) % 8)
    out.append("const unsigned char kTwoByteCapitals[] = {")
    for start in range(0, len(bits), 16):
        out.append("    " + " ".join("0x%02X," % byte for byte in bits[start:start + 16]))
    out.append("};")
    leads = sorted({chr(code).encode()[0] for code in small if code >= 0x800})
    out.append("const unsigned char kLongCapitalLeads[] = {" + ", ".join("0x%02X" % lead for lead in leads) + "};")
    print("\n".join(out))


if __name__ == "__main__":
    main()
