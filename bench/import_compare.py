#!/usr/bin/env python3
"""Imports every dictionary Debian 12 ships for dictd, StarDict and Ding with
two vordana-import programs side by side and lists every file of the
results that differs (compared byte for byte, as cmp does), with its first
differing lines.

Run through bench/import_compare.sh, which installs the dictionaries and
builds a program from a commit. Usage:
  bench/import_compare.py [--only NAME]... [--jobs N] [--save DIR] OLD NEW

OLD and NEW are vordana-import programs, or folders that an earlier run
saved with --save (one subfolder per import, as import_quality.py names
them), so that a baseline is imported once. --save DIR keeps NEW's results
in DIR. The imports are those of bench/import_quality.py; --only runs those
whose name contains NAME; --jobs runs N imports at once (default 3).

Direction files and dict.cfg must be the same: each one that differs is
listed, with the headwords added, dropped and written with other lines,
and makes the exit status 1. The importers' reports are compared too
and their differing lines listed, for the changes a report makes on
purpose; they do not change the exit status.
"""

import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import import_quality  # noqa: E402

RESULT_FILES = ["dict.cfg", "lang1to2.txt", "lang2to1.txt"]
REPORT = "report.txt"
SHOWN_LINES = 3
SHOWN_WIDTH = 160


class Side:
    """One of the two importers: a program to run, or a saved folder."""

    def __init__(self, path, work, name):
        self.path = os.path.abspath(path)
        self.saved = os.path.isdir(self.path)
        self.folder = self.path if self.saved else os.path.join(work, name)

    def result(self, job):
        """The folder holding |job|'s results, importing it first unless
        they were saved."""
        out = os.path.join(self.folder, job.name)
        if self.saved:
            return out
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(self.folder, exist_ok=True)
        run = subprocess.run([self.path, "--force", "--out", out] + job.sources,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        os.makedirs(out, exist_ok=True)
        with open(os.path.join(out, REPORT), "wb") as report:
            report.write(run.stdout)
            report.write(b"exit status %d\n" % run.returncode)
        return out


def read_lines(out, name):
    """The lines of the file |name| in the result folder |out|, with the
    folder's own path (which dict.cfg and the report name) written OUT."""
    try:
        with open(os.path.join(out, name), "rb") as file:
            return file.read().replace(os.fsencode(out), b"OUT").split(b"\n")
    except FileNotFoundError:
        return None


def shown(line):
    text = line.decode("utf-8", "replace")
    return text if len(text) <= SHOWN_WIDTH else text[:SHOWN_WIDTH] + "…"


def headword_lines(lines):
    """Each headword of a direction file with its lines, joined."""
    entries = {}
    for line in lines:
        headword, colon, rest = line.partition(b" : ")
        if colon:
            entries[headword] = entries[headword] + b" | " + rest if headword in entries else rest
    return entries


def headword_changes(old, new):
    """How many headwords |new| adds, drops and changes (other lines)."""
    old_entries = headword_lines(old)
    new_entries = headword_lines(new)
    added = sum(1 for word in new_entries if word not in old_entries)
    dropped = sum(1 for word in old_entries if word not in new_entries)
    changed = sum(1 for word, lines in new_entries.items() if word in old_entries and old_entries[word] != lines)
    return added, dropped, changed


def first_differences(old, new, changes):
    """Lines describing where |old| and |new| (lists of byte lines) part:
    the headwords added, dropped and changed, the first differing lines of
    each, and how many lines only one has."""
    if old is None or new is None:
        return ["  only in %s" % ("NEW" if old is None else "OLD")]
    only_old = set(old) - set(new)
    only_new = set(new) - set(old)
    described = ["  %d lines only in OLD, %d only in NEW (of %d and %d)" % (
        len(only_old), len(only_new), len(old), len(new))]
    if changes is not None:
        described.append("  headwords added %d, dropped %d, with other lines %d" % changes)
    shown_count = 0
    for number in range(max(len(old), len(new))):
        a = old[number] if number < len(old) else None
        b = new[number] if number < len(new) else None
        if a == b:
            continue
        described.append("  line %d" % (number + 1))
        described.append("    OLD " + ("(end of file)" if a is None else shown(a)))
        described.append("    NEW " + ("(end of file)" if b is None else shown(b)))
        shown_count += 1
        if shown_count == SHOWN_LINES:
            break
    return described


def report_differences(old, new):
    if old is None or new is None:
        return ["  report only in %s" % ("NEW" if old is None else "OLD")]
    described = []
    old_set, new_set = set(old), set(new)
    described += ["    OLD " + shown(line) for line in old if line not in new_set]
    described += ["    NEW " + shown(line) for line in new if line not in old_set]
    return described


def compare(job, old_side, new_side):
    """(the result files that differ, lines describing all differences,
    headwords added, dropped and changed in all its direction files)."""
    old_out = old_side.result(job)
    new_out = new_side.result(job)
    differing = []
    described = []
    totals = [0, 0, 0]
    for name in RESULT_FILES:
        old = read_lines(old_out, name)
        new = read_lines(new_out, name)
        if old == new:
            continue
        differing.append(name)
        described.append("%s/%s differs" % (job.name, name))
        changes = None
        if name != "dict.cfg" and old is not None and new is not None:
            changes = headword_changes(old, new)
            totals = [total + change for total, change in zip(totals, changes)]
        described += first_differences(old, new, changes)
    old_report = read_lines(old_out, REPORT)
    new_report = read_lines(new_out, REPORT)
    if old_report != new_report:
        described.append("%s/%s differs" % (job.name, REPORT))
        described += report_differences(old_report, new_report)
    return differing, described, totals


def main(argv):
    only = []
    jobs = 3
    save = None
    while argv and argv[0].startswith("--"):
        if argv[0] == "--only" and len(argv) > 1:
            only.append(argv[1])
        elif argv[0] == "--jobs" and len(argv) > 1 and argv[1].isdigit() and int(argv[1]) > 0:
            jobs = int(argv[1])
        elif argv[0] == "--save" and len(argv) > 1:
            save = os.path.abspath(argv[1])
        else:
            sys.stderr.write(__doc__)
            return 2
        argv = argv[2:]
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    work = tempfile.mkdtemp(prefix="vordana-compare-")
    try:
        old_side = Side(argv[0], work, "old")
        new_side = Side(argv[1], work, "new")
        if save:
            if new_side.saved:
                sys.stderr.write("import_compare.py: --save needs NEW to be a program\n")
                return 2
            new_side.folder = save
        selected = [job for job in import_quality.jobs() if not only or any(part in job.name for part in only)]
        differing_files = 0
        differing_imports = 0
        totals = [0, 0, 0]
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            futures = [pool.submit(compare, job, old_side, new_side) for job in selected]
            for job, future in zip(selected, futures):
                differing, described, changes = future.result()
                for line in described:
                    print(line, flush=True)
                totals = [total + change for total, change in zip(totals, changes)]
                differing_files += len(differing)
                differing_imports += bool(differing)
        print("Imports compared: %d; result files that differ: %d, in %d imports." % (
            len(selected), differing_files, differing_imports))
        if differing_files:
            print("Headwords added: %d, dropped: %d, with other lines: %d." % tuple(totals))
        return 1 if differing_files else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
