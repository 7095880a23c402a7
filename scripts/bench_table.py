#!/usr/bin/env python3
"""Prints one table of benchmark results with the targets beside them.

    bench_table.py RESULT.json...

Each file is what one benchmark program wrote with --benchmark_format=json;
its rows are grouped under the program's name. Of repeated runs the fastest
("min") is shown when the program computes it, else the median when it
reports only aggregates, else the mean; other aggregates are left out. A row that a target covers shows the target and
whether it is met.
"""
import json
import os
import re
import sys

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

# (program, case pattern, what is compared, limit, text). "time" is the
# row's time in milliseconds; anything else names a counter.
TARGETS = [
    ("design_surface_bench", r"objects:5000", "time", 16.0, "edit < 16 ms"),
    ("undo_bench", r"^BM_(Drawn)?(Move|UndoRedo)", "time", 16.0, "edit < 16 ms"),
    ("delete_bench", r"^BM_DeleteOneOf5000", "time", 16.0, "edit < 16 ms"),
    ("properties_bench", r"^BM_Type", "time", 16.0, "edit < 16 ms"),
    ("core_edit_bench", r"InPlace$", "time", 16.0, "edit < 16 ms"),
    ("properties_bench", r"^BM_RebuildObjectsViewer", "time", 50.0, "rebuild < 50 ms"),
    ("reader_bench", r"^BM_SaveProject/5000", "time", 50.0, "save < 50 ms"),
    ("startup_bench", r"objects:5000", "time", 525.0, "open < 525 ms"),
    ("startup_bench", r"objects:5000", "peak_MB", 210.0, "memory < 210 MB"),
    ("hostile_open_bench", r".", "time_ratio", 3.0, "open < 3x --resave's time"),
    ("hostile_open_bench", r".", "memory_ratio", 3.0, "open < 3x --resave's memory"),
] + [
    # The edits as the user meets them, offscreen and on a virtual X server.
    (program, pattern, "time", limit, text)
    for program in ("edit_latency_bench", "edit_latency_bench_xvfb")
    for pattern, limit, text in (
        (r"^BM_(SelectByClick|DragMove|NudgeByKey|DrawObject|Type\w+|DeleteOne|Undo|Redo|Save)/"
         r"objects:(20000|5000/lines:100000)/", 16.0, "edit < 16 ms"),
        (r"^BM_Hover/", 2.0, "hover < 2 ms"),
        (r"^BM_(FirstClickAfterOpening|SwitchBackFromCodeViewer)/objects:5000/", 16.0, "< 16 ms at 5,000"),
        (r"^BM_(FirstClickAfterOpening|SwitchBackFromCodeViewer)/objects:20000/", 50.0, "< 50 ms at 20,000"),
        (r"^BM_(Paste50|DeleteContainerOf100)/objects:20000/", 50.0, "< 50 ms at 20,000"),
    )
]

# Counters worth a column of their own; the rest are listed after them.
SHOWN_COUNTERS = ("lines", "objects", "peak_MB")


def rows_of(path):
    program = os.path.basename(path).rsplit(".", 1)[0]
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        return [(program, "(no complete results)", None, {}, str(e))]
    runs = data.get("benchmarks", [])
    have_min = {r.get("run_name") for r in runs if r.get("aggregate_name") == "min"}
    # A program that reports aggregates only (no single runs) asks for its
    # median: a few repetitions of an edit, where one slow turn of the
    # event loop must not decide the figure.
    singles = {r.get("run_name") for r in runs if r.get("run_type") != "aggregate"}
    have_median = {r.get("run_name") for r in runs
                   if r.get("aggregate_name") == "median" and r.get("run_name") not in singles}
    rows = []
    for r in runs:
        name = r.get("run_name", r["name"])
        aggregate = r.get("aggregate_name")
        if r.get("run_type") == "aggregate":
            wanted = "min" if name in have_min else "median" if name in have_median else "mean"
            if aggregate != wanted:
                continue
        elif any(x.get("run_name") == name and x.get("run_type") == "aggregate" for x in runs):
            continue
        if r.get("error_occurred"):
            rows.append((program, name, None, {}, r.get("error_message", "error")))
            continue
        ms = r["real_time"] * UNIT_MS.get(r.get("time_unit", "ns"), 1e-6)
        skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
                "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index",
                "aggregate_name", "aggregate_unit", "bytes_per_second", "label"}
        counters = {k: v for k, v in r.items() if k not in skip and isinstance(v, (int, float))}
        rows.append((program, name.replace("/manual_time", "").replace("/real_time", ""), ms, counters,
                     r.get("label", "")))
    return rows


def number(v):
    if v >= 1e6 or (v >= 100 and float(v).is_integer()):
        return f"{v:,.0f}"
    if v >= 100:
        return f"{v:,.1f}"
    return f"{v:.3g}"


def main(paths):
    rows = []
    for p in paths:
        rows += rows_of(p)
    header = ("case", "time", "lines", "objects", "peak MB", "other", "target")
    table = []
    missed = 0
    for program, name, ms, counters, label in rows:
        targets = []
        if ms is not None:
            for prog, pattern, what, limit, text in TARGETS:
                if prog != program or not re.search(pattern, name):
                    continue
                value = ms if what == "time" else counters.get(what)
                if value is None:
                    continue
                met = value < limit
                missed += not met
                targets.append(text + (" met" if met else " MISSED"))
        other = ", ".join(f"{k}={number(v)}" for k, v in sorted(counters.items()) if k not in SHOWN_COUNTERS)
        if label:
            other = (other + ", " if other else "") + label
        table.append((program, (name,
                                "-" if ms is None else f"{ms:.3f} ms" if ms < 10 else f"{ms:,.1f} ms",
                                number(counters["lines"]) if "lines" in counters else "",
                                number(counters["objects"]) if "objects" in counters else "",
                                number(counters["peak_MB"]) if "peak_MB" in counters else "",
                                other, "; ".join(targets))))
    widths = [max([len(header[i])] + [len(r[1][i]) for r in table]) for i in range(len(header))]
    # The free-form column may be long; it goes last but one and is capped.
    widths[5] = min(widths[5], 60)

    def line(cells):
        return "  ".join(c.ljust(w) if i != 1 else c.rjust(w) for i, (c, w) in enumerate(zip(cells, widths))).rstrip()

    print(line(header))
    print("  ".join("-" * w for w in widths))
    current = None
    for program, cells in table:
        if program != current:
            print(f"[{program}]")
            current = program
        cells = list(cells)
        if len(cells[5]) > 60:
            cells[5] = cells[5][:57] + "..."
        print(line(cells))
    print()
    print("every target met" if missed == 0 else f"{missed} target(s) missed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
