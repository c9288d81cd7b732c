#!/usr/bin/env python3
"""Starts each game headless until its menu shows and prints the process's cost: wall time, CPU time
(user + system) and peak resident memory. Each figure is the median of several runs with fresh saves.

    tools/measure_start.py [--qel build/qel] [--runs 5] [GAME ...]
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

GAMES = ["zorbel", "vantic", "plimsy", "crendle", "oskary", "fennow", "drubbet"]
MENU = re.compile(r"^frame=(\d+) state=GameStateMenu\b", re.MULTILINE)


def run(qel, game, frames, saves, trace=False):
    """Runs one start; returns (wall s, CPU s, peak resident KB, standard output) of that process alone."""
    command = [qel, game, "--headless", "--frames", str(frames), "--save-dir", saves]
    if trace:
        command.append("--trace")
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    out = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{game}: {' '.join(command)} exited with {process.returncode}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss, out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--qel", default="build/qel")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("games", nargs="*", default=GAMES)
    options = parser.parse_args()

    print("| Game | Frames to the menu | Wall (ms) | CPU (ms) | Peak resident (MB) |")
    print("|---|---|---|---|---|")
    for game in options.games:
        with tempfile.TemporaryDirectory() as saves:
            found = MENU.search(run(options.qel, game, 120, saves, trace=True)[3])
        if not found:
            sys.exit(f"{game}: no menu within 120 frames")
        frames = max(1, int(found.group(1)))
        walls, cpus, peaks = [], [], []
        for _ in range(options.runs):
            with tempfile.TemporaryDirectory() as saves:
                wall, cpu, peak, _ = run(options.qel, game, frames, saves)
            walls.append(wall)
            cpus.append(cpu)
            peaks.append(peak)
        print(f"| {game} | {frames} | {statistics.median(walls) * 1000:.0f} | "
              f"{statistics.median(cpus) * 1000:.0f} | {statistics.median(peaks) / 1024:.1f} |")


if __name__ == "__main__":
    main()
