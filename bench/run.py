#!/usr/bin/env python3
"""Times vekck on generated specifications and compares it with a yardstick: gzip -c on the file of wide 4000.

usage: run.py VEKCK [RUNS]

Each row gives the median wall time of RUNS runs (5 by default), the lines of input read a second, the peak memory
of the process, and the time in yardsticks, against the most that it should take. The rows "x against y" compare two
shapes instead: the ratio of their times, against the most that it should be. Last comes the table of families.py:
hostile specifications at two sizes, and how time, memory and output grow.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from families import print_families
from shapes import write_shape

GNU_TIME = "/usr/bin/time"

SHAPES = [("wide", 4000), ("wide", 1000), ("wide", 1), ("modules", 2000), ("enumeration", 2000),
          ("overloads", 500), ("ladder", 60)]

# work, shape, options, the most yardsticks that it may take
ROWS = [
    ("check of wide 4000", ("wide", 4000), [], 3),
    ("-c on wide 4000", ("wide", 4000), ["-c"], 10),
    ("-p on wide 4000", ("wide", 4000), ["-p"], 10),
    ("check of modules 2000", ("modules", 2000), [], 10),
    ("check of enumeration 2000", ("enumeration", 2000), [], 10),
    ("check of overloads 500", ("overloads", 500), [], 10),
    ("-g on ladder 60", ("ladder", 60), ["-g"], 10),
    ("check of wide 1, start to exit", ("wide", 1), [], 0.1),
]

# work, options, the most that wide 4000 may take in times of wide 1000
SCALING = [("check", [], 5), ("-c", ["-c"], 5), ("-p", ["-p"], 5)]


def timed_run(command, folder):
    """The wall seconds of one run, which must end with status 0."""
    start = time.perf_counter()
    status = subprocess.run(command, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(command)} in {folder} ended with status {status}")
    return seconds


def peak_memory(command, folder):
    """In MiB, by GNU time: a child of this process would count the memory of this process too."""
    with tempfile.NamedTemporaryFile("r") as report:
        subprocess.run([GNU_TIME, "-f", "%M", "-o", report.name, *command], cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        return int(report.read().split()[-1]) / 1024


def median_time(command, folder, runs):
    return statistics.median(timed_run(command, folder) for _ in range(runs))


def lines_in(folder):
    return sum(path.read_text().count("\n") for path in Path(folder).glob("*.vek"))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    vekck = str(Path(sys.argv[1]).resolve())
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 5
    with tempfile.TemporaryDirectory(prefix="vekck-bench-") as root:
        folders = {}
        for shape, n in SHAPES:
            folders[shape, n] = Path(root) / f"{shape}-{n}"
            write_shape(shape, n, folders[shape, n])

        wide = folders["wide", 4000]
        yardstick = median_time(["gzip", "-c", "TOP.vek"], wide, runs)
        print(f"yardstick: gzip -c on wide 4000 ({lines_in(wide)} lines) takes {yardstick * 1000:.2f} ms\n")
        print(f"{'work':34} {'median':>10} {'lines/s':>11} {'peak':>9} {'yardsticks':>11} {'at most':>8}")
        times = {}
        for work, shape, options, most in ROWS:
            command = [vekck, *options, "TOP.vek"]
            seconds, memory = median_time(command, folders[shape], runs), peak_memory(command, folders[shape])
            times[work] = seconds
            verdict = "" if seconds / yardstick <= most else "  over"
            print(f"{work:34} {seconds * 1000:8.1f}ms {lines_in(folders[shape]) / seconds:11.0f} "
                  f"{memory:7.1f}Mi {seconds / yardstick:11.2f} {most:8}{verdict}")

        print(f"\n{'wide 4000 against wide 1000':34} {'4000':>10} {'1000':>10} {'ratio':>7} {'at most':>8}")
        for work, options, most in SCALING:
            large = median_time([vekck, *options, "TOP.vek"], folders["wide", 4000], runs)
            small = median_time([vekck, *options, "TOP.vek"], folders["wide", 1000], runs)
            verdict = "" if large / small <= most else "  over"
            print(f"{work:34} {large * 1000:8.1f}ms {small * 1000:8.1f}ms {large / small:7.2f} {most:8}{verdict}")
    print_families(vekck)


if __name__ == "__main__":
    main()
