#!/usr/bin/env python3
"""Imports every dictionary Debian 12 ships for dictd, StarDict and Ding with
one vordana-import and measures what a reader gets: exit status, time,
headwords per direction and how many of them still carry a pronunciation, a
tag, a sense number or markup (bench/headword_flaws.py says how each is
found), and for ten everyday words of each language (bench/everyday_words.tsv)
whether each is a headword and what its first translation line is.

Run through bench/import_quality.sh, which installs the dictionaries first.
Usage: bench/import_quality.py [--words FILE] [--only NAME]... [--keep DIR] VORDANA-IMPORT

One import per language pair: the two FreeDict directions of a pair
together, a one-way source alone, each one-language dictionary alone. A
pair whose dict.cfg names one file for both directions (a one-language
dictionary) has its file counted once; its lang2to1 column says "same". The
imports run one after another into a temporary folder that is removed at the
end. --words writes the everyday-word check there instead of to stdout's
end; --only runs the imports whose name contains NAME; --keep writes the
pairs into DIR/NAME/ and leaves them there, to look at with --show of
bench/headword_flaws.py.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import headword_flaws  # noqa: E402

DICTD = "/usr/share/dictd"
STARDICT = "/usr/share/stardict/dic"
DING = "/usr/share/trans/de-en"
# One-language dictd databases and the language of their headwords.
ONE_LANGUAGE_DICTD = [("gcide", "eng"), ("wn", "eng"), ("jargon", "eng"), ("foldoc", "eng"), ("devil", "eng"),
                      ("elements", "eng"), ("vera", "eng")]
ONE_LANGUAGE_STARDICT = [("czech-cizi", "ces"), ("XMLittre", "fra")]


class Job:
    """One import: its name, its source arguments, the languages of the
    headwords of its two directions, and the sources' own keys per
    direction (to tell whether a source has a word at all)."""

    def __init__(self, name, sources, languages, key_readers):
        self.name = name
        self.sources = sources
        self.languages = languages
        self.key_readers = key_readers


def dictd_keys(name):
    def read():
        keys = set()
        with open(os.path.join(DICTD, name + ".index"), "rb") as index:
            for line in index:
                key = line.split(b"\t", 1)[0].decode("utf-8", "replace")
                keys.add(key.casefold())
        return keys
    return read


def stardict_keys(name):
    def read():
        with open(os.path.join(STARDICT, name + ".idx"), "rb") as idx:
            data = idx.read()
        keys = set()
        position = 0
        while position < len(data):
            zero = data.index(b"\0", position)
            keys.add(data[position:zero].decode("utf-8", "replace").casefold())
            position = zero + 9
        return keys
    return read


def ding_keys(side):
    """Words of one side of Ding's file, without their braces, brackets and
    parentheses, as a reader would type them."""
    import re
    notes = re.compile(r"\{[^}]*\}|\[[^\]]*\]|\([^)]*\)")

    def read():
        keys = set()
        with open(DING, encoding="utf-8", errors="replace") as file:
            for line in file:
                if line.startswith("#") or "::" not in line:
                    continue
                text = line.split("::", 1)[side]
                for part in re.split(r"[|;]", text):
                    word = " ".join(notes.sub(" ", part).split())
                    if word:
                        keys.add(word.casefold())
        return keys
    return read


def jobs():
    found = []
    names = sorted(entry[:-len(".index")] for entry in os.listdir(DICTD)
                   if entry.startswith("freedict-") and entry.endswith(".index"))
    present = set(names)
    for name in names:
        _, source, target = name.split("-")
        back = "freedict-%s-%s" % (target, source)
        if back in present:
            if source < target:
                found.append(Job("%s-%s" % (source, target), [name, back], (source, target),
                                 (dictd_keys(name), dictd_keys(back))))
        else:
            found.append(Job("%s-%s" % (source, target), [name], (source, target), (dictd_keys(name), None)))
    found.append(Job("dict-de-en", ["english-german", "german-english"], ("eng", "deu"),
                     (dictd_keys("english-german"), dictd_keys("german-english"))))
    for name, language in ONE_LANGUAGE_DICTD:
        found.append(Job(name, [name], (language, language), (dictd_keys(name), dictd_keys(name))))
    for name, language in ONE_LANGUAGE_STARDICT:
        found.append(Job(name, [os.path.join(STARDICT, name + ".ifo")], (language, language),
                         (stardict_keys(name), stardict_keys(name))))
    found.append(Job("ding-de-en", [DING], ("deu", "eng"), (ding_keys(0), ding_keys(1))))
    return found


def everyday_words():
    words = {}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "everyday_words.tsv")
    with open(path, encoding="utf-8") as file:
        for line in file:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            words[fields[0]] = [word for word in fields[2:] if word]
    return words


# What the ten words of bench/everyday_words.tsv mean, in order; languages
# in which one word is both sun and day list a stand-in last.
CONCEPTS = [{"water"}, {"house"}, {"dog"}, {"mother"}, {"hand"}, {"sun"}, {"day"}, {"eat"}, {"good"}, {"book"}]
SUN_AND_DAY = [{"water"}, {"house"}, {"dog"}, {"mother"}, {"hand"}, {"sun", "day"}, {"eat"}, {"good"}, {"book"},
               {"stand-in"}]
CONCEPTS_OF = {"hun": SUN_AND_DAY, "kur": SUN_AND_DAY, "kmr": SUN_AND_DAY, "kha": SUN_AND_DAY}


def expected_translations(everyday, source, target, index):
    """The words of language |target| that translate the |index|th
    everyday word of language |source|; None where that cannot be told
    from the word list (one language, or no list for |target|)."""
    if source == target or target not in everyday:
        return None
    concept = CONCEPTS_OF.get(source, CONCEPTS)[index]
    concepts = CONCEPTS_OF.get(target, CONCEPTS)
    words = [word for word, meaning in zip(everyday[target], concepts) if meaning & concept]
    # A stand-in has no counterpart in the other list.
    return words or None


def holds_word(line, words):
    """Whether |line| holds one of |words| as a word of its own, without
    regard to case."""
    import re
    folded = line.casefold()
    return any(re.search(r"(?<!\w)" + re.escape(word.casefold()) + r"(?!\w)", folded) for word in words)


def config_values(path):
    values = {}
    with open(path, encoding="utf-8", errors="replace") as file:
        for line in file:
            if "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                values[key.strip()] = value.strip()
    return values


def first_lines(path, wanted):
    """For each word of |wanted| (casefolded) that is a headword of the
    direction file, its first translation line."""
    result = {}
    for word, translations in headword_flaws.lines(path):
        key = word.casefold()
        if key in wanted and key not in result:
            result[key] = translations.split("|")[0].strip()
    return result


def main(argv):
    words_path = None
    keep = None
    only = []
    while argv and argv[0].startswith("--"):
        if argv[0] == "--words" and len(argv) > 1:
            words_path = argv[1]
            argv = argv[2:]
        elif argv[0] == "--keep" and len(argv) > 1:
            keep = os.path.abspath(argv[1])
            argv = argv[2:]
        elif argv[0] == "--only" and len(argv) > 1:
            only.append(argv[1])
            argv = argv[2:]
        else:
            sys.stderr.write(__doc__)
            return 2
    if len(argv) != 1:
        sys.stderr.write(__doc__)
        return 2
    importer = os.path.abspath(argv[0])
    everyday = everyday_words()
    selected = [job for job in jobs() if not only or any(part in job.name for part in only)]
    folder = keep or tempfile.mkdtemp(prefix="vordana-quality-")
    words_out = open(words_path, "w", encoding="utf-8") if words_path else None
    word_lines = []
    total = headword_flaws.Counts()
    failures = 0
    words_in_source = 0
    words_found = 0
    words_right = 0
    words_wrong = 0
    try:
        header = "%-12s %4s %7s %9s %9s %8s %7s %7s %7s %7s %7s  %s" % (
            "import", "exit", "seconds", "lang1to2", "lang2to1", "pron", "tag", "sense", "markup", "any", "label",
            "languages")
        print(header)
        for job in selected:
            out = os.path.join(folder, job.name)
            started = time.monotonic()
            run = subprocess.run([importer, "--force", "--out", out] + job.sources,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            seconds = time.monotonic() - started
            counts = [headword_flaws.Counts(), headword_flaws.Counts()]
            languages = ""
            shared = False
            if run.returncode == 0:
                config = config_values(os.path.join(out, "dict.cfg"))
                languages = "%s / %s" % (config.get("lang1", ""), config.get("lang2", ""))
                files = [config["lang1to2"], config["lang2to1"]]
                # A one-language dictionary names one file for both
                # directions: it is counted once.
                shared = files[0] == files[1]
                for direction in range(1 if shared else 2):
                    counts[direction].add_file(files[direction])
            else:
                failures += 1
                languages = run.stderr.decode("utf-8", "replace").strip().splitlines()[-1:]
                languages = languages[0] if languages else ""
            both = headword_flaws.Counts()
            for direction in range(2):
                both.merge(counts[direction])
            total.merge(both)
            print("%-12s %4d %7.2f %9d %9s %8d %7d %7d %7d %7d %7d  %s" % (
                job.name, run.returncode, seconds, counts[0].headwords,
                "same" if shared else str(counts[1].headwords),
                both.kinds["pronunciation"], both.kinds["tag"], both.kinds["sense"], both.kinds["markup"], both.any,
                both.kinds["label"], languages), flush=True)

            if run.returncode == 0:
                for direction in range(1 if shared else 2):
                    language = job.languages[direction]
                    if language not in everyday or job.key_readers[direction] is None:
                        continue
                    wanted = [word.casefold() for word in everyday[language]]
                    keys = job.key_readers[direction]()
                    lines = first_lines(files[direction], set(wanted))
                    other = job.languages[1 - direction]
                    for index, (word, folded) in enumerate(zip(everyday[language], wanted)):
                        if folded not in keys:
                            continue
                        words_in_source += 1
                        words_found += folded in lines
                        expected = expected_translations(everyday, language, other, index)
                        if folded not in lines:
                            right = "missing"
                        elif expected is None:
                            right = "by hand"
                        else:
                            right = "yes" if holds_word(lines[folded], expected) else "no: " + ", ".join(expected)
                        if right == "yes":
                            words_right += 1
                        elif right.startswith("no"):
                            words_wrong += 1
                        word_lines.append("%s\t%s\t%s\t%s\t%s" % (
                            job.name, "lang1to2" if direction == 0 else "lang2to1", word, right,
                            lines.get(folded, "-- not a headword")))
            if not keep:
                shutil.rmtree(out, ignore_errors=True)

        print("%-12s %4d %7s %9s %9s %8d %7d %7d %7d %7d %7d" % (
            "all", failures, "", "", "", total.kinds["pronunciation"], total.kinds["tag"], total.kinds["sense"],
            total.kinds["markup"], total.any, total.kinds["label"]))
        share = 100.0 * total.any / total.headwords if total.headwords else 0.0
        print("Imports: %d, failed: %d. Headwords written: %d, with a pronunciation, tag, sense number or markup: "
              "%d (%.2f%%)." % (len(selected), failures, total.headwords, total.any, share))
        print("Everyday words a source has: %d, headwords of the result: %d; first line holds the word of the "
              "other language's list: %d, does not: %d, to judge by hand (one language, stand-in words): %d." % (
                  words_in_source, words_found, words_right, words_wrong, words_found - words_right - words_wrong))
        target = words_out or sys.stdout
        if not words_out:
            print()
        target.write("import\tdirection\tword\tfirst line right\tfirst translation line\n")
        for line in word_lines:
            target.write(line + "\n")
    finally:
        if words_out:
            words_out.close()
        if not keep:
            shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
