"""Many ships or load plans evaluated on a Dask cluster.

The library holds one model per process, so every worker must be a process
of its own; one thread per worker keeps each process busy with one ship at a
time (more threads in a worker are safe but wait for each other). Each
evaluation on a worker solves its bays on that one thread
(``evaluate(..., threads=1)``): the cluster's processes already fill the
cores, and more threads per process would only compete with them.
"""

from __future__ import annotations

import os
import warnings
from typing import Any, Iterable, Mapping, Optional, Sequence, Union

import pandas as pd

from ._evaluation import Plan, Source, _plan, dict_text, evaluate, evaluate_text, plan_name

#: A source of :func:`evaluate_many`: what :func:`tavocalc.evaluate` takes
#: alone, or a (vessel profile, stowage plan) pair.
ManySource = Union[Source, tuple[Source, Plan]]

#: The columns of :func:`evaluate_many` before those of :attr:`Evaluation.stacks`.
SOURCE_COLUMNS = ["source_index", "source", "ship", "ship_verdict", "error", "messages"]


def source_name(source: Any, index: int) -> str:
    """How a source is named in the results: its path, or "<dict N>"; a
    profile with a plan as "PROFILE + PLAN"."""
    if isinstance(source, tuple) and len(source) == 2:
        return f"{source_name(source[0], index)} + {plan_name(source[1])}"
    if isinstance(source, (str, os.PathLike)):
        return os.fspath(source)
    return f"<dict {index}>"


def _error_rows(index: int, name: str, error: str) -> pd.DataFrame:
    return pd.DataFrame(
        {
            "source_index": [index],
            "source": [name],
            "ship": [None],
            "ship_verdict": ["ERROR"],
            "error": [error],
            "messages": [""],
        }
    )


def _error_text(e: BaseException) -> str:
    return f"{type(e).__name__}: {e}"


def _packed(index: int, source: ManySource) -> tuple[int, Any]:
    """What goes to a worker: a path as it is, a dict as its JSON text
    (which the scheduler passes on without looking into it), or the error
    of a dict that has no JSON text; of a (profile, plan) pair the profile
    so, the plan as it is."""
    if isinstance(source, tuple) and len(source) == 2:
        _, profile = _packed(index, source[0])
        if isinstance(profile, ValueError):
            return index, profile
        return index, (profile, source[1])
    if isinstance(source, Mapping):
        try:
            return index, dict_text(source)
        except Exception as e:
            return index, ValueError(_error_text(e))
    return index, source


def evaluate_stacks(index: int, source: Any, allow_zero_motion: bool = False) -> pd.DataFrame:
    """The stacks of one source with the source columns in front; a source
    that cannot be evaluated gives one row with its error text (the
    ``ship_verdict`` is then "ERROR"). The source is a path, a dict or the
    JSON text of a dict, or a pair of one of them (a profile) and a plan.
    Runs on a worker."""
    name = source_name(source, index)
    try:
        if isinstance(source, ValueError):
            return _error_rows(index, name, str(source))
        profile, plan = source if isinstance(source, tuple) else (source, None)
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            if isinstance(profile, bytes):
                evaluation = evaluate_text(
                    "<dict>",
                    profile,
                    plan=None if plan is None else _plan(plan),
                    threads=1,
                    allow_zero_motion=allow_zero_motion,
                    report=False,
                )
            else:
                evaluation = evaluate(
                    profile, plan, threads=1, allow_zero_motion=allow_zero_motion, report=False
                )
    except Exception as e:  # reported in the source's row
        return _error_rows(index, name, _error_text(e))
    stacks = evaluation.stacks
    front = pd.DataFrame(
        {
            "source_index": index,
            "source": name,
            "ship": evaluation.ship_name,
            "ship_verdict": evaluation.verdict,
            "error": None,
            "messages": "\n".join(evaluation.messages),
        },
        index=stacks.index,
    )
    return pd.concat([front, stacks], axis=1)


def _combine(frames: Sequence[pd.DataFrame]) -> pd.DataFrame:
    if not frames:
        return pd.DataFrame(columns=SOURCE_COLUMNS)
    table = pd.concat(frames, ignore_index=True)
    # The rows of a failed source have no stack: keep integers and flags
    # whole with missing values.
    for column, dtype in (("bay_index", "Int64"), ("stack_index", "Int64"), ("lashed", "boolean")):
        if column in table:
            table[column] = table[column].astype(dtype)
    return table


def evaluate_many(
    sources: Iterable[ManySource],
    client: Optional[Any] = None,
    *,
    workers: Optional[int] = None,
    allow_zero_motion: bool = False,
) -> pd.DataFrame:
    """Evaluates every source on a ``dask.distributed`` cluster.

    ``sources`` are what :func:`tavocalc.evaluate` takes: description file
    paths (which every worker must be able to read) or dicts, or pairs
    ``(profile, plan)`` of a vessel profile (path or dict) and a stowage
    plan (path of a BAPLIE file, or its bytes), named "PROFILE + PLAN". ``client`` is
    a ``dask.distributed.Client``; without one, a local cluster of
    ``workers`` worker processes (default: the number of processors) with
    one thread each is started for the call and closed afterwards. The
    workers need the tavocalc package importable. Every source is evaluated
    on one thread of its worker (``threads=1``): the parallelism is that of
    the worker processes. ``allow_zero_motion`` is that of
    :func:`tavocalc.evaluate`: without it, a source with a bay on the route
    "User-Defined" is reported as an error.

    Returns one DataFrame of every stack of every source, in the order of
    the sources: the columns ``source_index``, ``source`` (path or
    "<dict N>"), ``ship`` (name), ``ship_verdict`` (the
    :attr:`tavocalc.Evaluation.verdict`: "PASS", "FAIL", "INCOMPLETE",
    "NO VERDICT"; or "ERROR"), ``error`` (None, or the error text) and ``messages`` (the
    library's messages, one per line), followed by those of
    :attr:`tavocalc.Evaluation.stacks`. A source that fails has one row
    with its error text; the others are not affected. The sources go to the
    workers in batches of consecutive sources (at most 16); should a worker
    be lost (its process killed), every source of its batch is reported
    with that error, the other batches are not affected.
    """
    if client is not None and workers is not None:
        raise ValueError("evaluate_many takes either a client or a number of local workers, not both")
    if workers is not None and workers < 1:
        raise ValueError(f"workers must be at least 1, not {workers}")
    items = list(sources)
    if not items:
        return _combine([])
    if client is None:
        from dask.distributed import Client, LocalCluster

        count = workers if workers is not None else (os.cpu_count() or 1)
        count = max(1, min(count, len(items)))
        with LocalCluster(
            n_workers=count, threads_per_worker=1, processes=True, dashboard_address=None
        ) as cluster, Client(cluster) as local:
            return _run(local, items, allow_zero_motion)
    threads = client.nthreads()
    if any(n > 1 for n in threads.values()):
        warnings.warn(
            "tavocalc: workers with more than one thread evaluate one ship at a time per process "
            "(the library has one model per process); start workers with --nthreads 1",
            RuntimeWarning,
            stacklevel=2,
        )
    return _run(client, items, allow_zero_motion)


def evaluate_batch(batch: Sequence[tuple[int, Any]], allow_zero_motion: bool = False) -> pd.DataFrame:
    """The stacks of several sources (index, source as evaluate_stacks takes
    it) in one table. Runs on a worker."""
    return pd.concat(
        [evaluate_stacks(index, source, allow_zero_motion) for index, source in batch], ignore_index=True
    )


def _batches(count: int, threads: int) -> list[range]:
    """Consecutive sources in batches, about four per worker thread and at
    most 16 sources each: few enough tasks for the scheduler's cost per
    task to vanish, enough for the workers to even out their loads."""
    size = max(1, min(16, -(-count // (4 * max(1, threads)))))
    return [range(start, min(start + size, count)) for start in range(0, count, size)]


def _run(client: Any, items: list[ManySource], allow_zero_motion: bool) -> pd.DataFrame:
    from dask.distributed import wait

    threads = sum(client.nthreads().values())
    batches = _batches(len(items), threads)
    futures = [
        client.submit(evaluate_batch, [_packed(i, items[i]) for i in batch], allow_zero_motion, pure=False)
        for batch in batches
    ]
    wait(futures)
    done = [f for f in futures if f.status == "finished"]
    results = iter(client.gather(done))
    frames = []
    for batch, future in zip(batches, futures):
        if future.status == "finished":
            frames.append(next(results))
            continue
        # The worker was lost, or the task could not run: every source of
        # the batch is reported.
        try:
            error = repr(future.exception())
        except Exception as e:  # the future itself could not say
            error = repr(e)
        frames.extend(_error_rows(i, source_name(items[i], i), error) for i in batch)
    return _combine(frames)
