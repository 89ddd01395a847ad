#!/usr/bin/python3
"""Benchmark of the Python package tavocalc (not a test; not run by CTest).

1. The Python overhead of tavocalc.evaluate on the example ships against
   tavo-calc on the same files: both with the JSON report, and both without.
2. evaluate_many of PLANS load plans (variants of the example ships with
   their container weights scaled) on 1, 2, 4 and 8 local worker processes
   of one thread each; the speed-up against one worker.

Run from the repository after building build/release:

    PYTHONPATH=build/release/python /usr/bin/python3 bench/python/bench_tavocalc.py \
        --tool build/release/bin/tavo-calc

Times are medians of --repeat runs, wall clock.
"""

from __future__ import annotations

import argparse
import copy
import json
import os
import pathlib
import platform
import statistics
import subprocess
import tempfile
import time
from typing import Any, Callable

import tavocalc
from tavocalc.distributed import evaluate_many

EXAMPLES = sorted(
    p
    for p in (pathlib.Path(__file__).resolve().parents[2] / "examples").glob("*.json")
    if not p.name.endswith(".profile.json")  # vessel profiles: no containers
)


def median_time(f: Callable[[], Any], repeat: int) -> float:
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        f()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def scaled(description: dict[str, Any], factor: float) -> dict[str, Any]:
    """The description with every container weight times factor."""
    plan = copy.deepcopy(description)
    for bay in plan["bays"]:
        for stack in bay["stacks"]:
            tiers = stack.get("tiers", [])
            for i, tier in enumerate(tiers):
                if isinstance(tier, (int, float)):
                    tiers[i] = round(tier * factor, 1)
                elif isinstance(tier, dict) and isinstance(tier.get("weight"), (int, float)):
                    tier["weight"] = round(tier["weight"] * factor, 1)
    return plan


def plans(count: int) -> list[dict[str, Any]]:
    bases = [json.loads(p.read_text(encoding="utf-8")) for p in EXAMPLES]
    return [scaled(bases[i % len(bases)], 0.80 + 0.30 * ((i * 37) % 101) / 100.0) for i in range(count)]


def overhead(tool: str, repeat: int) -> None:
    print("## evaluate() against tavo-calc (median wall clock, ms)\n")
    print("| ship | tavo-calc --json | evaluate() | evaluate() + tables | tavo-calc | evaluate(report=False) + tables |")
    print("|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "report.json")
        for path in EXAMPLES:
            def tool_json() -> None:
                subprocess.run([tool, "evaluate", str(path), "--json", out], capture_output=True, check=False)

            def tool_plain() -> None:
                subprocess.run([tool, "evaluate", str(path)], capture_output=True, check=False)

            def tables(report: bool) -> None:
                e = tavocalc.evaluate(path, report=report)
                e.stacks, e.positions

            figures = [
                median_time(tool_json, repeat),
                median_time(lambda: tavocalc.evaluate(path), repeat),
                median_time(lambda: tables(True), repeat),
                median_time(tool_plain, repeat),
                median_time(lambda: tables(False), repeat),
            ]
            print(f"| {path.name} | " + " | ".join(f"{1000 * t:.1f}" for t in figures) + " |")
    print()


def scaling(count: int, workers: list[int], repeat: int) -> None:
    from dask.distributed import Client, LocalCluster

    sources = plans(count)
    print(f"## evaluate_many of {count} plans (median wall clock, s)\n")
    print("| workers | time | plans/s | speed-up | speed-up / workers | cluster start |")
    print("|---|---|---|---|---|---|")
    base = None
    for n in workers:
        start = time.perf_counter()
        with LocalCluster(n_workers=n, threads_per_worker=1, processes=True, dashboard_address=None) as cluster, \
                Client(cluster) as client:
            started = time.perf_counter() - start
            evaluate_many(sources[: 2 * n], client)  # every worker has imported the package
            seconds = median_time(lambda: evaluate_many(sources, client), repeat)
        base = base or seconds * n  # one worker's time
        speedup = base / seconds
        print(f"| {n} | {seconds:.2f} | {count / seconds:.0f} | {speedup:.2f} | {speedup / n:.2f} | {started:.1f} |")
    print()


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", default="build/release/bin/tavo-calc")
    parser.add_argument("--plans", type=int, default=240)
    parser.add_argument("--workers", type=int, nargs="+", default=[1, 2, 4, 8])
    parser.add_argument("--repeat", type=int, default=5)
    args = parser.parse_args()
    print(f"tavocalc {tavocalc.__version__}, {platform.python_implementation()} {platform.python_version()}, "
          f"{os.cpu_count()} processors, load average {os.getloadavg()[0]:.1f} at the start\n")
    overhead(args.tool, args.repeat)
    scaling(args.plans, args.workers, max(1, args.repeat // 2))
    print(f"load average {os.getloadavg()[0]:.1f} at the end")


if __name__ == "__main__":
    main()
