#!/usr/bin/env python3
"""Running text in one language with each word's dictionary forms, as judged
by an analyser the window does not use, for bench/lookup_on_text.

The text is Debian's manual pages: the translated ones of manpages-de,
manpages-es, manpages-it and manpages-ru, and for English the original pages
of those translated into German (in the manpages package and the programs'
own). Each page is rendered by man(1) and cut into words: runs of letters,
two or more, written in small letters, with a capital first, or all in
capitals (so that identifiers such as "getValue" are left out).

The judge: Apertium's lttoolbox analysers (lt-proc) for Spanish, Italian,
English and Russian (apertium-eng-spa, apertium-spa-ita, apertium-rus-ukr),
which share neither code nor data with Hunspell. Debian ships no Apertium
data for German; there the judge is Ding's German-English word list
(trans-de-en), written apart from Hunspell's igerman98: a word is judged to
be its own dictionary form where Ding has it as a headword, and the form of
a headword where Ding lists it as that headword's plural ({pl}) or, for a
verb, its participles.

Writes one line per distinct word: the word, its number of occurrences and
its judged dictionary forms separated by "|" (none when the judge does not
know it).

    lookup_text.py LANGUAGE PAGES OUTPUT
"""
import collections
import glob
import gzip
import os
import re
import subprocess
import sys

APERTIUM = {
    "es": "/usr/share/apertium/apertium-eng-spa/spa-eng.automorf.bin",
    "en": "/usr/share/apertium/apertium-eng-spa/eng-spa.automorf.bin",
    "it": "/usr/share/apertium/apertium-spa-ita/ita-spa.automorf.bin",
    "ru": "/usr/share/apertium/apertium-rus-ukr/rus-ukr.automorf.bin",
}
DING = "/usr/share/trans/de-en"
WORD = re.compile(r"[^\W\d_]{2,}")


def pages(language, count):
    """The first |count| pages, by name, of the language's translations."""
    folder = "de" if language == "en" else language
    found = sorted(glob.glob("/usr/share/man/%s/man[1-8]/*.gz" % folder), key=os.path.basename)
    chosen = found[:count]
    if language != "en":
        return chosen
    originals = []
    for page in chosen:
        section = os.path.basename(os.path.dirname(page))
        original = "/usr/share/man/%s/%s" % (section, os.path.basename(page))
        if os.path.exists(original):
            originals.append(original)
    return originals


def render(page):
    environment = dict(os.environ, MANWIDTH="100", LC_ALL="C.UTF-8", MAN_KEEP_FORMATTING="")
    result = subprocess.run(["man", "-E", "UTF-8", "-l", page], capture_output=True, env=environment)
    return re.sub(".\b", "", result.stdout.decode("utf-8", "replace"))


def words(text):
    for word in WORD.findall(text):
        if word.islower() or word.isupper() or (word[0].isupper() and word[1:].islower()):
            yield word


def apertium_forms(language, distinct):
    """Each word's lemmas as lt-proc gives them."""
    stream = "\n".join(distinct) + "\n"
    result = subprocess.run(["lt-proc", APERTIUM[language]], input=stream.encode(), capture_output=True)
    forms = {}
    for unit in re.findall(r"\^(.*?)\$", result.stdout.decode("utf-8", "replace")):
        parts = unit.split("/")
        surface, analyses = parts[0], parts[1:]
        lemmas = []
        for analysis in analyses:
            if analysis.startswith("*"):
                continue
            # A lemma ends at its first tag; "+" joins a second word (the
            # clitics of "dímelo"), "#" the rest of a multiword.
            lemma = re.split(r"[<+#]", analysis, maxsplit=1)[0]
            if lemma and lemma not in lemmas:
                lemmas.append(lemma)
        forms[surface] = lemmas
    return forms


def ding_forms():
    """Ding's forms: each headword of its German side is its own form; its
    plurals and a verb's participles are forms of it."""
    forms = collections.defaultdict(list)
    def add(form, lemma):
        if lemma not in forms[form]:
            forms[form].append(lemma)
    with open(DING, encoding="utf-8", errors="replace") as ding:
        for line in ding:
            if line.startswith("#") or "::" not in line:
                continue
            groups = [group.strip() for group in line.split("::")[0].split("|")]
            heads = [head.strip() for head in groups[0].split(";")]
            bases = []
            for head in heads:
                match = re.fullmatch(r"([^\W\d_]+)\s*(\{[^}]*\})?.*", head)
                if not match:
                    continue
                bases.append((match.group(1), match.group(2) or ""))
                add(match.group(1), match.group(1))
            if len(groups) < 2:
                continue
            # Ding's second group, where it holds forms, holds one per head.
            seconds = [form.strip() for form in groups[1].split(";")]
            for (base, kind), second in zip(bases, seconds):
                plural = re.fullmatch(r"([^\W\d_]+)\s*\{pl\}", second)
                if kind.startswith("{n") or kind.startswith("{m") or kind.startswith("{f"):
                    if plural:
                        add(plural.group(1), base)
                elif kind.startswith("{v") and re.fullmatch(r"[^\W\d_]+", second):
                    add(second, base)
            if bases and bases[0][1].startswith("{v") and len(groups) > 2:
                third = groups[2].split(";")[0].strip()
                if re.fullmatch(r"[^\W\d_]+", third):
                    add(third, bases[0][0])
    return forms


def main():
    language, count, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    occurrences = collections.Counter()
    chosen = pages(language, count)
    for page in chosen:
        occurrences.update(words(render(page)))
    distinct = sorted(occurrences)
    if language == "de":
        table = ding_forms()
        forms = {word: table.get(word, []) for word in distinct}
    else:
        forms = apertium_forms(language, distinct)
    with open(output, "w", encoding="utf-8") as out:
        for word in distinct:
            out.write("%s\t%d\t%s\n" % (word, occurrences[word], "|".join(forms.get(word, []))))
    print("%s: %d pages, %d occurrences of %d words" % (language, len(chosen), sum(occurrences.values()),
                                                         len(distinct)), file=sys.stderr)


if __name__ == "__main__":
    main()
