#!/usr/bin/env python3
"""Times vekck on generated specifications, against a yardstick: gzip -c on the same files.

usage: run.py VEKCK [RUNS]

Each row runs vekck and its yardstick in turn, RUNS times (5 by default), and gives the median wall time of vekck,
the lines of input read a second, the peak memory of the process, and the median ratio of the paired times, each
against the most that it may be. The growth rows compare one job on two sizes of a shape, paired the same way: the
median ratio of the larger's time to the smaller's. A row that exceeds a bound is marked "over", with what exceeds it.
Last comes the table of families.py: hostile specifications at two sizes four times apart, and how time, memory and
output grow.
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

# work, shape, options, the most yardsticks and the most MiB that it may take (None: no bound), and the shape whose
# files are the yardstick's (None: its own)
ROWS = [
    ("check of wide 4000", ("wide", 4000), [], 2, 32, None),
    ("-c on wide 4000", ("wide", 4000), ["-c"], 4, 64, None),
    ("-p on wide 4000", ("wide", 4000), ["-p"], 4, 64, None),
    ("check of modules 2000", ("modules", 2000), [], 2, None, None),
    ("check of wide 16000", ("wide", 16000), [], 2, None, None),
    ("-c on wide 16000", ("wide", 16000), ["-c"], 4, None, None),
    ("-p on wide 16000", ("wide", 16000), ["-p"], 4, None, None),
    ("check of enumeration 2000", ("enumeration", 2000), [], 10, None, None),
    ("check of overloads 500", ("overloads", 500), [], 10, None, None),
    ("-g on ladder 60", ("ladder", 60), ["-g"], 10, None, None),
    ("check of wide 1, start to exit", ("wide", 1), [], 0.1, None, ("wide", 4000)),
]

# work, options, the smaller and the larger shape, the most that the larger may take in times of the smaller
GROWTH = [
    (work, options, ("wide", small), ("wide", 4 * small), 4.4)
    for small in (1000, 4000)
    for work, options in (("check", []), ("-c", ["-c"]), ("-p", ["-p"]))
]


def timed_run(command, folder):
    """The wall seconds of one run, which must end with status 0."""
    start = time.perf_counter()
    status = subprocess.run(command, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(command)} in {folder} ended with status {status}")
    return seconds


def paired_runs(first, second, runs):
    """The median time of each of two runs (command, folder), taken in turn, and the median ratio of their times."""
    pairs = [(timed_run(*first), timed_run(*second)) for _ in range(runs)]
    return (statistics.median(a for a, _ in pairs), statistics.median(b for _, b in pairs),
            statistics.median(a / b for a, b in pairs))


def peak_memory(command, folder):
    """In MiB, by GNU time: a child of this process would count the memory of this process too."""
    with tempfile.NamedTemporaryFile("r") as report:
        subprocess.run([GNU_TIME, "-f", "%M", "-o", report.name, *command], cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        return int(report.read().split()[-1]) / 1024


def sources(folder):
    return sorted(path.name for path in Path(folder).glob("*.vek"))


def lines_in(folder):
    return sum((Path(folder) / name).read_text().count("\n") for name in sources(folder))


def over(value, most):
    return most is not None and value > most


def verdict(*exceeded):
    """"over" and what is, if a bound is exceeded."""
    names = [name for name, is_over in exceeded if is_over]
    return f"  over: {', '.join(names)}" if names else ""


def bound(most, unit=""):
    return "-" if most is None else f"{most}{unit}"


def print_rows(vekck, folders, runs):
    print(f"{'work':32} {'median':>9} {'lines/s':>9} {'peak':>8} {'at most':>7} {'yardsticks':>10} {'at most':>7}")
    for work, shape, options, most, most_memory, yardstick_shape in ROWS:
        folder = folders[shape]
        yardstick_folder = folders[yardstick_shape or shape]
        run = ([vekck, *options, "TOP.vek"], folder)
        yardstick = (["gzip", "-c", *sources(yardstick_folder)], yardstick_folder)
        seconds, _, ratio = paired_runs(run, yardstick, runs)
        memory = peak_memory(*run)
        print(f"{work:32} {seconds * 1000:7.1f}ms {lines_in(folder) / seconds:9.0f} {memory:6.1f}Mi "
              f"{bound(most_memory, 'Mi'):>7} {ratio:10.2f} {bound(most):>7}"
              f"{verdict(('memory', over(memory, most_memory)), ('time', over(ratio, most)))}")


def print_growth(vekck, folders, runs):
    print(f"\n{'growth':32} {'smaller':>9} {'larger':>9} {'ratio':>7} {'at most':>7}")
    for work, options, small, large, most in GROWTH:
        run = lambda shape: ([vekck, *options, "TOP.vek"], folders[shape])
        larger, smaller, ratio = paired_runs(run(large), run(small), runs)
        label = f"{work}, {small[0]} {small[1]} to {large[1]}"
        print(f"{label:32} {smaller * 1000:7.1f}ms {larger * 1000:7.1f}ms {ratio:7.2f} {most:>7}{verdict(('growth', over(ratio, most)))}")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    vekck = str(Path(sys.argv[1]).resolve())
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 5
    with tempfile.TemporaryDirectory(prefix="vekck-bench-") as root:
        shapes = {row[1] for row in ROWS} | {row[5] for row in ROWS if row[5]}
        shapes |= {shape for row in GROWTH for shape in row[2:4]}
        folders = {}
        for shape, n in sorted(shapes):
            folders[shape, n] = Path(root) / f"{shape}-{n}"
            write_shape(shape, n, folders[shape, n])
        print_rows(vekck, folders, runs)
        print_growth(vekck, folders, runs)
    print_families(vekck)


if __name__ == "__main__":
    main()
