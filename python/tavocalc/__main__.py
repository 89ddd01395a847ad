"""python3 -m tavocalc: evaluates ship description files, or BAPLIE stowage
plans on one vessel profile (--profile), many at once on a Dask cluster, and
writes every stack of every file into one CSV table.

Exit status: 0 every file has the verdict PASS, 1 some file has not (a
stack fails, a bay was refused, or no stack is loaded: NO VERDICT), 2 some
file could not be evaluated.
"""

from __future__ import annotations

import argparse
import sys
from typing import Optional, Sequence

from . import __version__
from .distributed import evaluate_many


def main(argv: Optional[Sequence[str]] = None) -> int:
    parser = argparse.ArgumentParser(
        prog="python3 -m tavocalc",
        description="Evaluate ship description files on a Dask cluster (a local one unless --scheduler "
        "names one) and write every stack of every file into one CSV table.",
        epilog="Exit status: 0 every file has the verdict PASS, 1 some file has not (a stack fails, a bay was "
        "refused, or no stack is loaded: NO VERDICT), 2 some file could not be evaluated.",
    )
    parser.add_argument(
        "sources", nargs="+", metavar="SHIP.json", help="ship description files (with --profile: BAPLIE files)"
    )
    parser.add_argument(
        "--profile",
        default=None,
        metavar="PROFILE.json",
        help="evaluate every source as a BAPLIE stowage plan on this vessel profile",
    )
    where = parser.add_mutually_exclusive_group()
    where.add_argument("--workers", type=int, default=None, help="local worker processes (default: processors)")
    where.add_argument("--scheduler", default=None, help="address of a running Dask scheduler, e.g. tcp://host:8786")
    parser.add_argument("--csv", default=None, help="write the table of every stack to this CSV file")
    parser.add_argument(
        "--allow-zero-motion",
        action="store_true",
        help='evaluate bays on the service route "User-Defined", which applies no ship motion (refused otherwise)',
    )
    parser.add_argument("--version", action="version", version=f"tavocalc {__version__}")
    args = parser.parse_args(argv)
    if args.workers is not None and args.workers < 1:
        parser.error("--workers must be at least 1")

    sources = [(args.profile, plan) for plan in args.sources] if args.profile else args.sources
    if args.scheduler:
        from dask.distributed import Client

        with Client(args.scheduler) as client:
            table = evaluate_many(sources, client, allow_zero_motion=args.allow_zero_motion)
    else:
        table = evaluate_many(sources, workers=args.workers, allow_zero_motion=args.allow_zero_motion)

    if args.csv:
        table.to_csv(args.csv, index=False)
    status = 0
    for (index, name), rows in table.groupby(["source_index", "source"], sort=True):
        first = rows.iloc[0]
        if first["ship_verdict"] == "ERROR":
            print(f"{name}: ERROR: {first['error']}")
            status = 2
            continue
        failing = int((rows["verdict"].isin(["FAIL", "NOT EVALUATED"])).sum())
        print(f"{name}: {first['ship_verdict']} ({len(rows)} stacks, {failing} failing)")
        if first["ship_verdict"] != "PASS":
            status = max(status, 1)
    return status


if __name__ == "__main__":
    sys.exit(main())
