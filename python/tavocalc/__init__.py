"""tavocalc: the container securing evaluation of TavoCalcAPI in Python.

The high-level API evaluates a ship description and returns its results as
tables::

    import tavocalc
    ev = tavocalc.evaluate("examples/feeder-1700.json")
    ev.verdict        # "PASS", "FAIL" or "NO VERDICT" (no loaded stack)
    ev.stacks         # pandas DataFrame, one row per stack
    ev.positions      # pandas DataFrame, one row per position and item
    ev.to_json()      # the report of `tavo-calc evaluate --json`

:mod:`tavocalc.lowlevel` mirrors the library's own interfaces for building
ships in code, and :mod:`tavocalc.distributed` evaluates many ships on a
Dask cluster.

One model per process: the library holds a single ship model, which every
low-level function works on and which :func:`evaluate` replaces (it starts
from an empty model and leaves the model empty). Calls from several threads
are safe but run one at a time; for parallel work use several processes, as
:func:`tavocalc.distributed.evaluate_many` does.

Errors: :class:`InvalidArgument` (a ``ValueError``) for an argument the
library refuses, :class:`NumericError` (an ``ArithmeticError``) for a lashing
system that cannot be solved, :class:`DescriptionError` (a ``ValueError``)
for a ship description that is not valid, :class:`LibraryError` for any
other failure inside the library; all derive from :class:`Error`. The
library's messages arrive as warnings of the category
:class:`LibraryMessage`, or at a callback set with
:func:`set_message_callback`.
"""

from ._tavocalc import (
    DescriptionError,
    Error,
    InvalidArgument,
    LibraryError,
    LibraryMessage,
    NumericError,
    __version__,
    get_message_callback,
    set_message_callback,
)
from ._evaluation import Evaluation, Plan, Source, evaluate
from . import lowlevel

__all__ = [
    "__version__",
    "evaluate",
    "Evaluation",
    "Source",
    "Plan",
    "Error",
    "InvalidArgument",
    "NumericError",
    "DescriptionError",
    "LibraryError",
    "LibraryMessage",
    "set_message_callback",
    "get_message_callback",
    "lowlevel",
]
