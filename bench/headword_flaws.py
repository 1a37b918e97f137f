#!/usr/bin/env python3
"""Counts the headwords of vordana direction files that still carry what a
person would not type: a pronunciation, a tag, a sense number or markup.

Usage:
  bench/headword_flaws.py FILE...               counts per file and in all
  bench/headword_flaws.py --show KIND FILE...   the headwords of one kind
                                                (pronunciation, tag, sense,
                                                markup, label), one a line

A headword is the text of a line before its first colon; the further lines
of an entry too long for one line repeat it and are counted once. Each
headword counts at most once per kind, and once in "any" whatever it
carries. The rules below are the whole definition; every one was checked by
hand on the imports of all of Debian's dictd, StarDict and Ding
dictionaries (see docs/import-quality.md), and each names the legitimate
headwords it must not count.

pronunciation
  P1 text between double slashes: "//dɒɡ//", "//eɪ-//".
  P2 a cut transcription, one slash opening and two closing, after a
     blank: "a bruciapelo /a ,bruʧaˈpelo//".
  P3 text between single slashes after a blank, closed at the end or
     before a blank, comma, semicolon or parenthesis: "家 /ˈie̞/",
     "ισμός /el/". Not "C/C++", "and/or", "km/h" or "/dev/null" (no blank
     before the opening slash), and not an abbreviation (T4). Ding's
     lower-case abbreviations ("Deutsche Presse-Agentur /dpa/") fall here:
     without an IPA letter they cannot be told from a transcription such
     as Arabic "/dn/".
  P4 text in square brackets holding an IPA letter (the list IPA below):
     "[ˈhaʊs]". Not "[sic]".
tag
  T1 a JMdict priority tag, letters and one or two digits in square
     brackets: "[ichi1]", "[news2]", "[nf03]", "[spec1]", "[gai1]". Not
     "[sic]" or "[1]".
  T2 angle brackets after a blank or at the start that are not an HTML
     tag (M3): FreeDict grammar "<n>", "<adj, masc>", "<v, infl, agr: 8>",
     and Ding's spelling variants "am schwersten <allerschwersten>". Not
     "<=", "<>" or "a < b".
  T3 Ding's grammar in braces, from its own short list: "{m}", "{pl}",
     "{vt}", "{m,f}", "{prp; +Dat.}". Other braces are M2.
  T4 an abbreviation between single slashes after a blank: no IPA letter,
     and a capital, a digit, a closing dot or no letter at all: "European
     Free Trade Association /EFTA/", "(deutsches) Pfund /Pfd./", "before
     /b4/", "Paragraph /§/".
sense
  S1 a number of one or two digits with a dot or parenthesis at the start,
     before a lower-case word, or with a parenthesis alone: "2)", "1.
     house". Not German ordinals "25. Hochzeitstag", "1. FC Köln" (a
     capital follows), and not a number with a dot alone, "1.", "10.":
     that is how Finnish, Norwegian and German write the ordinals, which
     their dictionaries give as the translations of "1st", "tenth" (the
     inverted eng-nor has 43 such headwords).
  S2 a single digit with a dot at the end of a headword of one or two
     words, after a word that does not end in a dot or comma: "talo 2.",
     "raser 1.". Not "Ich bin 15.", "2 cubed equals 8.", "Lett. II, 197."
     or "Gen. xiv. 22.". Known miscounts: five legal phrases of
     eng-hrv, "iz stavka 1." (of paragraph 1), "iz članka 5.", "obuhvaćen
     stavkom 1.", "odredbe stavka 1.", "sukladno članku 1.".
  S3 a number in parentheses at the start, before a blank: "(7) (f)
     Ahnung" (jpn-deu's senses). fra-bre's département numbers before a
     headword ("(29) Plouhinec", 7 headwords) are labels, counted here: not
     what a person types either.
  S4 XMLittré's homograph number after a word of four letters or more and
     a dot, at the end: "BÂTIR.1". Not "Windows 3.1", "Web 2.0" or the
     customs form "EUR.1"; so also not XMLittré's "FEU.1" (about a hundred
     such short words go uncounted).
markup
  M1 gcide's backslash pairs (hyphenation and pronunciation):
     "\\A*chieve"\\". Not a lone backslash.
  M2 braces holding text that is not Ding's grammar (T3): cross-references
     "{Achieved}", "{内・うち・4}", wiki templates "{{!}}", and Ding's
     irregular forms "{dealt; dealt}". Not "{" or "{}".
  M3 an HTML or XDXF tag: a known name, then attributes only: "<b>",
     "</i>", "<br/>", "<font color=red>", "<kref>". Not Ding's "<co
     education>".
  M4 an HTML entity, named or numeric: "&amp;", "&#8217;", "&#x2019;".
     Not "AT&T" or "R&D" (no semicolon).
label (shown, not counted in "any")
  L1 a leading label in parentheses or brackets followed by more words:
     "(intransitive) to change ...", "[informal] bloke", "(abgedroschene)
     Phrase". Some are part of the phrase; the column shows how often
     inverted glosses start so.
"""

import re
import sys

IPA = "ˈˌːəɪʊɛɔæɑɒʌθðŋʃʒɹɾɜɝɡɐʔɲʎʁɣχβɕʑɨʉɯɤœɵ"

HTML_TAGS = (
    "a|abbr|abr|b|big|blockquote|br|c|co|dd|def|del|div|dl|dt|dtrn|em|ex|font|h[1-6]|hr|i|img|"
    "k|kref|li|ol|opt|p|pre|rref|s|small|span|strike|strong|sub|sup|table|td|th|tr|tt|u|ul|iref"
)

# Ding's grammar in braces: "{m}", "{pl}", "{vt}", "{m,f}", "{prp; +Dat.}".
DING_GRAMMAR = (r"\{(?:[mfn]|pl|sing|adj|adv|v|vt|vi|vr|interj|num|pron|ppron|conj|prp|art|\+(?:Gen|Dat|Akk)\.)"
                r"(?:[,;] ?(?:[mfn]|pl|sing|adj|adv|v|vt|vi|vr|interj|num|pron|ppron|conj|prp|art|"
                r"\+(?:Gen|Dat|Akk)\.))*\}")

# An HTML or XDXF tag: a known name, then attributes only ("<co education>"
# is Ding's spelling variant, not XDXF's <co>).
HTML_TAG = (r"</?(?:" + HTML_TAGS + r")(?:\s+[\w:-]+=(?:\"[^\"]*\"|'[^']*'|[^\s>]+))*\s*/?>")

# Text between single slashes after a blank (P3 and T4).
SLASHED = re.compile(r"\s/([^/\s][^/]*)/(?=$|[\s,;)])")


def is_abbreviation(text):
    """Ding's and FreeDict's "/ZWSP/", "/Pfd./", "/b4/", "/§/": no IPA
    letter, and a capital, a digit, a closing dot or no letter at all."""
    if any(c in IPA for c in text):
        return False
    return (any("A" <= c <= "Z" or c.isdigit() for c in text) or text.endswith(".")
            or not any(c.isalpha() for c in text))


def _matches(rule, headword):
    if isinstance(rule, tuple):
        return any(rule[1](match) for match in rule[0].finditer(headword))
    return rule.search(headword) is not None


RULES = {
    "pronunciation": [
        re.compile(r"//[^/]+//"),
        re.compile(r"(?:^|\s)/[^/\s][^/]*//(?=$|\s)"),
        (SLASHED, lambda match: not is_abbreviation(match.group(1))),
        re.compile(r"\[[^\]]*[" + IPA + r"][^\]]*\]"),
    ],
    "tag": [
        re.compile(r"\[[A-Za-z]{2,5}\d{1,2}\]"),
        re.compile(r"(?:^|\s)(?!" + HTML_TAG + r")<[^<>\s][^<>]{0,59}>"),
        re.compile(DING_GRAMMAR),
        (SLASHED, lambda match: is_abbreviation(match.group(1))),
    ],
    "sense": [
        re.compile(r"^[1-9]\d?(?:\.\s+[a-z]|\)(?:$|\s+[a-z]))"),
        re.compile(r"^\S+(?:\s\S+)?(?<![.,;:\d])\s[1-9]\.$"),
        re.compile(r"^\([1-9]\d?\)\s"),
        re.compile(r"[^\W\d_]{4}\.[1-9]$"),
    ],
    "markup": [
        re.compile(r"\\[^\\\s][^\\]*\\"),
        re.compile(r"(?!" + DING_GRAMMAR + r")\{[^{}]+\}"),
        re.compile(HTML_TAG, re.IGNORECASE),
        re.compile(r"&(?:#\d{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,9});"),
    ],
    "label": [
        re.compile(r"^(?:\([^()]+\)|\[[^\[\]]+\])\s+\S"),
    ],
}

KINDS = ["pronunciation", "tag", "sense", "markup"]
SHOWN = KINDS + ["label"]

# A headword with none of these characters cannot match any rule.
_ANY_SPECIAL = re.compile(r"[/\[<{\\&(]|^\d|\d\.$|\.\d$")


def flaws_of(headword):
    """The kinds of SHOWN that |headword| carries."""
    if not _ANY_SPECIAL.search(headword):
        return ()
    return tuple(kind for kind in SHOWN if any(_matches(rule, headword) for rule in RULES[kind]))


def lines(path):
    """The lines of a direction file as (headword, translations), the
    translations as the text after the colon."""
    with open(path, "rb") as file:
        for raw in file:
            line = raw.decode("utf-8", "replace")
            colon = line.find(":")
            if colon > 0:
                yield line[:colon].strip(), line[colon + 1:]


def headwords(path):
    """The headwords of a direction file, each once."""
    last = None
    for word, _ in lines(path):
        if word != last:
            yield word
            last = word


class Counts:
    def __init__(self):
        self.headwords = 0
        self.kinds = {kind: 0 for kind in SHOWN}
        self.any = 0

    def add_file(self, path, show=None, out=None):
        for word in headwords(path):
            self.headwords += 1
            found = flaws_of(word)
            for kind in found:
                self.kinds[kind] += 1
            if any(kind in KINDS for kind in found):
                self.any += 1
            if show and show in found and out:
                out.write(word + "\n")

    def merge(self, other):
        self.headwords += other.headwords
        self.any += other.any
        for kind in SHOWN:
            self.kinds[kind] += other.kinds[kind]


def main(argv):
    show = None
    if len(argv) >= 2 and argv[0] == "--show":
        show = argv[1]
        argv = argv[2:]
        if show not in SHOWN:
            sys.stderr.write("headword_flaws.py: unknown kind %s (one of %s)\n" % (show, ", ".join(SHOWN)))
            return 2
    if not argv or argv[0] in ("-h", "--help"):
        sys.stdout.write(__doc__)
        return 0 if argv else 2
    total = Counts()
    if not show:
        print("%-40s %9s %7s %7s %7s %7s %7s %7s" % ("file", "headwords", "pron", "tag", "sense", "markup", "any", "label"))
    for path in argv:
        counts = Counts()
        try:
            counts.add_file(path, show, sys.stdout)
        except OSError as error:
            sys.stderr.write("%s: %s\n" % (path, error.strerror))
            return 1
        total.merge(counts)
        if not show:
            print("%-40s %9d %7d %7d %7d %7d %7d %7d" % (path, counts.headwords, counts.kinds["pronunciation"],
                  counts.kinds["tag"], counts.kinds["sense"], counts.kinds["markup"], counts.any, counts.kinds["label"]))
    if not show and len(argv) > 1:
        print("%-40s %9d %7d %7d %7d %7d %7d %7d" % ("all", total.headwords, total.kinds["pronunciation"],
              total.kinds["tag"], total.kinds["sense"], total.kinds["markup"], total.any, total.kinds["label"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
