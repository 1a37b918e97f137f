#!/usr/bin/env python3
"""Compares the window's start-up of several builds on one pair.

    bench/compare_startup.py ROUNDS FOLDER BUILD... [-- OPTION...]

Runs BUILD/bench/startup_benchmark --folder FOLDER --sample examples
--repetitions 1 of each build in turn, ROUNDS times, the builds' order
rotating from round to round, under Xvfb with the xcb platform as
bench/run_real_pair.sh does; options after -- go to every run. So other work
on a shared machine weighs on all builds alike. Prints the median of each
figure per build and the ratio of each build's median to the first build's;
with COMPARE_ALL set, every round's values too, and with COMPARE_SPREAD set,
the range that holds 95% of each ratio when each build's rounds are drawn
again at random (2,000 draws): a ratio whose range holds 1.0 is not shown to
differ from the first build's, one whose range stays below 1.1 is not 10%
slower.
"""

import os
import random
import statistics
import subprocess
import sys


def run_once(build, folder, options):
    command = [
        "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset",
        os.path.join(build, "bench", "startup_benchmark"),
        "--folder", folder, "--sample", "examples", "--repetitions", "1",
    ] + options
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    result = subprocess.run(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if result.returncode != 0:
        sys.exit(f"compare_startup: {build} failed on {folder}")
    figures = {}
    # Rows are "%-66s %10.2f %-3s %14s": the label, then value, unit, range.
    for line in result.stdout.splitlines():
        fields = line[66:].split()
        if len(line) <= 66 or len(fields) < 2:
            continue
        try:
            figures[line[:66].strip()] = float(fields[0])
        except ValueError:
            pass
    return figures


def main(arguments):
    options = []
    if "--" in arguments:
        options = arguments[arguments.index("--") + 1:]
        arguments = arguments[:arguments.index("--")]
    if len(arguments) < 3 or not arguments[0].isdigit():
        sys.exit(__doc__.strip().splitlines()[2].strip())
    rounds, folder, builds = int(arguments[0]), arguments[1], arguments[2:]

    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    print(f"Load average before: {open('/proc/loadavg').read().split()[:3]}", flush=True)
    figures = {build: {} for build in builds}
    for round_number in range(rounds):
        shift = round_number % len(builds)
        for build in builds[shift:] + builds[:shift]:
            print(f"round {round_number + 1}/{rounds}: {build}", file=sys.stderr, flush=True)
            for label, value in run_once(build, folder, options).items():
                figures[build].setdefault(label, []).append(value)
    print(f"Load average after: {open('/proc/loadavg').read().split()[:3]}")

    first = builds[0]
    names = ["/".join(build.rstrip("/").split("/")[-2:]) for build in builds]
    print(f"{'figure (median of ' + str(rounds) + ')':<66}" + "".join(f"{name:>28}" for name in names) +
          "".join(f"{'ratio':>8}" for _ in builds[1:]))
    for label in figures[first]:
        medians = [statistics.median(figures[b].get(label, [0])) for b in builds]
        ratios = "".join(f"{(m / medians[0] if medians[0] else 0):8.3f}" for m in medians[1:])
        print(f"{label:<66}" + "".join(f"{m:28.2f}" for m in medians) + ratios)
    if os.environ.get("COMPARE_SPREAD"):
        print_spread(figures, builds, names)
    if os.environ.get("COMPARE_ALL"):
        for label in figures[first]:
            for build, name in zip(builds, names):
                values = " ".join(f"{v:.1f}" for v in figures[build].get(label, []))
                print(f"{label[:50]:<50} {name:>28}: {values}")


def median_ratio_range(first, other, draws=2000):
    chooser = random.Random(1)
    ratios = []
    for _ in range(draws):
        base = statistics.median(chooser.choice(first) for _ in first)
        if base:
            ratios.append(statistics.median(chooser.choice(other) for _ in other) / base)
    ratios.sort()
    if not ratios:
        return 0, 0
    return ratios[int(0.025 * len(ratios))], ratios[int(0.975 * len(ratios)) - 1]


def print_spread(figures, builds, names):
    print(f"{'95% range of the ratio, rounds drawn again':<66}" + "".join(f"{name:>28}" for name in names[1:]))
    first = builds[0]
    for label in figures[first]:
        ranges = [median_ratio_range(figures[first][label], figures[b].get(label, [0])) for b in builds[1:]]
        print(f"{label:<66}" + "".join(f"{f'{low:.3f}-{high:.3f}':>28}" for low, high in ranges))


if __name__ == "__main__":
    main(sys.argv[1:])
