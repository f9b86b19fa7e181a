#!/usr/bin/env python3
"""Prints a benchmark run, as written by `bench --benchmark_out=FILE`, as one table: each figure
beside its floor and beside the most that it is meant to be (the counters `most_...`). With
repetitions, a figure is its median repetition by `times_floor`, or else by `work_ms`, so that the
numbers of a row come from one run."""

import json
import sys

NOT_COUNTERS = {
    "family_index", "per_family_instance_index", "repetitions", "repetition_index", "threads",
    "iterations", "real_time", "cpu_time",
}


class Figure:
    def __init__(self, name, size):
        self.name = name
        self.size = size
        self.repetitions = []
        self.error = None

    def median(self):
        for key in ("times_floor", "work_ms"):
            if all(key in counters for counters in self.repetitions):
                ranked = sorted(self.repetitions, key=lambda counters: counters[key])
                return ranked[(len(ranked) - 1) // 2]
        return self.repetitions[0]

    def counter(self, key):
        return self.median().get(key)

    def counters(self):
        return self.median().keys()


def figures_of(run):
    figures = {}
    for entry in run["benchmarks"]:
        if entry.get("run_type") == "aggregate":
            continue
        parts = [p for p in entry["run_name"].split("/") if ":" not in p and p != "manual_time"]
        size = int(parts.pop()) if len(parts) > 1 and parts[-1].isdigit() else None
        key = ("/".join(parts), size)
        figure = figures.setdefault(key, Figure(*key))
        if entry.get("error_occurred"):
            figure.error = entry.get("error_message", "failed")
            continue
        figure.repetitions.append({name: value for name, value in entry.items()
                                   if name not in NOT_COUNTERS and isinstance(value, (int, float))})
    return figures


def ms(value):
    if value is None:
        return ""
    return f"{value:.2f} ms" if value < 10 else f"{value:.1f} ms" if value < 100 else f"{value:.0f} ms"


def times(value):
    return "" if value is None else f"{value:.2f}×"


def amount(figure, counter):
    """The figure's work and floor, in time or in bytes."""
    if counter == "work" and "work_ms" in figure.counters():
        return ms(figure.counter("work_ms"))
    if counter == "floor" and "floor_ms" in figure.counters():
        return ms(figure.counter("floor_ms"))
    bytes_ = figure.counter("bytes" if counter == "work" else "floor_bytes")
    return "" if bytes_ is None else f"{bytes_ / 1000:.1f} kB"


ORDER = ["times_floor", "work_ms", "growth", "peak_mb"]


def targets_of(figure, figures):
    """(target, measured, met) for each counter that has a most, in the order of ORDER."""
    named = [name[len("most_"):] for name in figure.counters() if name.startswith("most_")]
    named.sort(key=lambda name: ORDER.index(name) if name in ORDER else len(ORDER))
    targets = []
    for measured in named:
        most = figure.counter("most_" + measured)
        if measured == "growth":
            tenth = figures.get((figure.name, figure.size // 10)) if figure.size else None
            if tenth is None or tenth.counter("work_ms") is None:
                continue
            value = figure.counter("work_ms") / tenth.counter("work_ms")
            targets.append((f"≤ {most:g}× that of {tenth.size:,}", times(value), value <= most))
            continue
        value = figure.counter(measured)
        if measured == "times_floor":
            targets.append((f"≤ {most:g}× floor", times(value), value <= most))
        elif measured == "work_ms":
            targets.append((f"≤ {ms(most)}", ms(value), value <= most))
        elif measured == "peak_mb":
            targets.append((f"peak ≤ {most:g} MB", f"{value:.0f} MB", value <= most))
        else:
            targets.append((f"{measured} ≤ {most:g}", f"{value:g}", value <= most))
    return targets


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        figures = figures_of(json.load(file))

    heading = ["Figure", "Employees", "Work", "Floor", "× floor", "Target", "Measured", "Met"]
    rows = []  # Cells, or for a failure its first two cells and its message.
    missed = []
    met = 0
    previous = None
    for figure in figures.values():
        first = [figure.name if figure.name != previous else "",
                 "" if figure.size is None else f"{figure.size:,}"]
        previous = figure.name
        label = figure.name + ("" if figure.size is None else f"/{figure.size}")
        if figure.error:
            rows.append((first, "FAILED: " + figure.error))
            missed.append(f"{label}: {figure.error}")
            continue
        cells = first + [amount(figure, "work"), amount(figure, "floor"),
                         times(figure.counter("times_floor"))]
        for target, measured, ok in targets_of(figure, figures) or [("", "", None)]:
            rows.append(cells + [target, measured, "" if ok is None else "yes" if ok else "MISSED"])
            cells = [""] * len(cells)
            if ok:
                met += 1
            elif ok is not None:
                missed.append(f"{label}: {measured}, meant {target}")

    widths = [len(name) for name in heading]
    for row in rows:
        for column, cell in enumerate(row[0] if isinstance(row, tuple) else row):
            widths[column] = max(widths[column], len(cell))

    def show(cells, rest=""):
        padded = [cell.ljust(width) if column in (0, 5) else cell.rjust(width)
                  for column, (cell, width) in enumerate(zip(cells, widths))]
        print("  ".join(padded + [rest]).rstrip())

    show(heading)
    show(["-" * width for width in widths])
    for row in rows:
        if isinstance(row, tuple):
            show(*row)
        else:
            show(row)
    print()
    print("Work and floor are medians of the turns, and × floor is their ratio. \"That of\" is the")
    print("work for a tenth of the employees; the peak is that of the whole benchmark process.")
    print(f"Targets met: {met} of {met + len(missed)}.")
    for line in missed:
        print("  missed " + line)


if __name__ == "__main__":
    main()
