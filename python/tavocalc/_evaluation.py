"""evaluate(): one ship description evaluated as tavo-calc does it."""

from __future__ import annotations

import json
import os
import warnings
from typing import Any, Mapping, Optional, Union

import pandas as pd

from . import _tavocalc

#: What :func:`evaluate` takes: the path of a ship description file
#: (docs/ship-format.md), or a ``dict`` of the same format; with a plan, the
#: path or ``dict`` of a vessel profile (docs/baplie.md).
Source = Union[str, "os.PathLike[str]", Mapping[str, Any]]

#: A stowage plan for :func:`evaluate`: the path of a BAPLIE file, or the
#: bytes of the message.
Plan = Union[str, "os.PathLike[str]", bytes]


class Evaluation:
    """The results of one evaluated ship.

    The results are values: they stay valid after the model has moved on
    (evaluate() leaves the model empty).
    """

    def __init__(self, source: str, raw: Mapping[str, Any]) -> None:
        self._source = source
        self._json: Optional[str] = raw["json"]
        self._verdict: str = raw["verdict"]
        self._verdict_text: str = raw["verdict_text"]
        self._ship_name: str = raw["ship_name"]
        self._messages: list[str] = list(raw["messages"])
        self._stack_columns: Mapping[str, Any] = raw["stacks"]
        self._position_columns: Mapping[str, Any] = raw["positions"]
        self._stacks: Optional[pd.DataFrame] = None
        self._positions: Optional[pd.DataFrame] = None

    @property
    def source(self) -> str:
        """The file path of the description or profile, or "<dict>"."""
        return self._source

    @property
    def verdict(self) -> str:
        """The verdict on the whole ship, the report's ``verdict``:

        - "PASS": at least one loaded stack was judged, every bay was
          evaluated and no stack fails (bays evaluated without ship motion,
          see ``allow_zero_motion``, are named in :attr:`verdict_text` and
          the report);
        - "FAIL": some stack fails, or the library declined to evaluate a
          bay that holds weight;
        - "INCOMPLETE": from a stowage plan, no stack fails but some
          container of the plan was not evaluated (the profile has no
          position for it; the report's ``plan`` lists them), or the plan
          may not list every container on board (a partial plan, an update
          of some positions, a control total that disagrees; the report's
          ``plan`` gives ``not_whole``): what was not evaluated cannot pass;
        - "NO VERDICT": no loaded stack was judged (every stack is empty):
          nothing passed, so it is not a PASS.

        Only "PASS" is a pass; code that branches on the verdict should
        test ``verdict == "PASS"``.
        """
        return self._verdict

    @property
    def verdict_text(self) -> str:
        """The whole-ship verdict in one line, as ``tavo-calc`` prints it,
        e.g. "Whole ship: FAIL, 1 of 58 loaded stacks fails; failing bays:
        18 deck; failing stacks: 18 deck 09"."""
        return self._verdict_text

    @property
    def ship_name(self) -> str:
        return self._ship_name

    @property
    def messages(self) -> list[str]:
        """The library's messages of the evaluation and the warnings on the
        stowage, each "place: text", in the order tavo-calc prints them:
        those of the whole ship, then bay by bay."""
        return list(self._messages)

    @property
    def stacks(self) -> pd.DataFrame:
        """One row per stack of every bay, in bay and row order.

        Columns: ``bay`` (name), ``bay_index``, ``stack`` (label, e.g. "05"),
        ``stack_index``, ``weight`` (t), ``max_ratio_unlashed`` and
        ``max_ratio_lashed`` (the library's maxima of the row),
        ``lashed`` (the lashing analysis judges the stack), ``utilisation``
        (of the governing position; NaN for an empty stack),
        ``governing_tier`` (label), ``governing_basis`` ("unlashed", "End1",
        "End2"), ``governing_item``, ``governing_case`` (load case),
        ``governing_force`` (kN, in that case) and ``verdict`` ("PASS",
        "FAIL", "EMPTY", "NOT EVALUATED", or "INCOMPLETE" for a stack where
        a container of the plan was not evaluated, and for every stack of a
        plan that may not list every container on board).
        """
        if self._stacks is None:
            self._stacks = pd.DataFrame(self._stack_columns)
        return self._stacks.copy()

    @property
    def positions(self) -> pd.DataFrame:
        """One row per loaded position (tier within its stack) and item.

        Items: "racking", "shear", "corner load bottom", "corner load top",
        "lifting", "upper lashing", "lower lashing". Per item the ratio,
        governing load case and force (kN, in that case) of the unlashed
        stack (``unlashed_*``, NaN and "" for the lashing items) and of both
        container ends (``end1_*``, ``end2_*``), all at the TOTAL over the
        load cases. Further: ``bay``, ``bay_index``, ``stack``,
        ``stack_index``, ``tier`` (label), ``tier_index``, ``container``
        (type), ``weight`` (t), ``basis`` on which the position is judged,
        ``governing`` (the item that governs the position), ``utilisation``
        and ``verdict`` of the position.
        """
        if self._positions is None:
            self._positions = pd.DataFrame(self._position_columns)
        return self._positions.copy()

    def to_json(self) -> str:
        """The JSON report, the same text that ``tavo-calc evaluate --json``
        writes for the description. Raises ``RuntimeError`` for an
        evaluation made with ``report=False``."""
        if self._json is None:
            raise RuntimeError("this evaluation was made with report=False: it has no JSON report")
        return self._json

    def __repr__(self) -> str:
        return f"<Evaluation {self._ship_name!r} from {self._source}: {self._verdict}>"


def _plain(value: Any) -> Any:
    """NumPy scalars and arrays in a description dict, as JSON values."""
    if hasattr(value, "tolist"):
        return value.tolist()
    raise TypeError(f"{type(value).__name__} is not a value of a ship description")


def dict_text(source: Mapping[str, Any]) -> bytes:
    """A description dict as JSON text."""
    try:
        text = json.dumps(source, allow_nan=False, default=_plain)
    except (TypeError, ValueError) as e:
        raise _tavocalc.DescriptionError(f"<dict>: {e}") from None
    return text.encode("utf-8")


def _file(path: Union[str, "os.PathLike[str]"]) -> tuple[str, bytes]:
    """A file's path, for messages, and its bytes."""
    name = os.fspath(path)
    with open(name, "rb") as f:
        return name, f.read()


def _description(source: Source) -> tuple[str, bytes]:
    """The name of the source for messages, and its description (or
    profile) text."""
    if isinstance(source, Mapping):
        return "<dict>", dict_text(source)
    if isinstance(source, (str, os.PathLike)):
        return _file(source)
    raise TypeError(f"evaluate() takes a file path or a dict, not {type(source).__name__}")


def plan_name(plan: Plan) -> str:
    """How a plan is named in messages and reports: its path, or "<plan>"."""
    return "<plan>" if isinstance(plan, (bytes, bytearray)) else os.fspath(plan)


def _plan(plan: Plan) -> tuple[str, bytes]:
    """The name of a stowage plan for messages, and its bytes."""
    if isinstance(plan, (bytes, bytearray)):
        return "<plan>", bytes(plan)
    if isinstance(plan, (str, os.PathLike)):
        return _file(plan)
    raise TypeError(f"evaluate() takes a plan as a file path or bytes, not {type(plan).__name__}")


def _deliver(message: str) -> None:
    callback = _tavocalc.get_message_callback()
    if callback is not None:
        callback(message)
    else:
        warnings.warn(message, _tavocalc.LibraryMessage, stacklevel=3)


def evaluate(
    source: Source,
    plan: Optional[Plan] = None,
    *,
    threads: int = 0,
    allow_zero_motion: bool = False,
    report: bool = True,
) -> Evaluation:
    """Evaluates every bay of a ship description, as ``tavo-calc evaluate``.

    ``source`` is the path of a ship description file (docs/ship-format.md)
    or a ``dict`` of the same format. With ``plan``, a stowage plan (the
    path of a BAPLIE file, or the bytes of the message; docs/baplie.md),
    ``source`` is a vessel profile (path or ``dict``) and the plan's
    containers are placed on it, as ``tavo-calc evaluate PROFILE --baplie
    PLAN`` does: containers the profile cannot place are listed in the
    report's ``plan`` and make the verdict "INCOMPLETE" (unless a stack
    fails), as does a plan that may not list every container on board (a
    partial plan, an update, a control total that disagrees). A profile without a plan, or a description with one, raises
    :class:`DescriptionError`. The description is parsed and built
    into the library's model, every bay is solved and the results are read
    back; then the model is emptied. (The model is the one of this process:
    whatever the low-level API had built in it is gone afterwards.)

    ``threads`` is the number of bays solved at once (0: one per core of
    the machine, as ``tavo-calc evaluate`` does by default); the results,
    the report and the order of the messages do not depend on it. A
    negative number raises :class:`InvalidArgument`. Running several
    evaluations at once needs several processes (see
    :func:`tavocalc.distributed.evaluate_many`, whose workers use one thread
    each).

    A bay on the service route "User-Defined", for which the library
    applies no ship motion (every stack would be judged without the forces
    of the sea), is refused with :class:`DescriptionError` unless
    ``allow_zero_motion=True``, as ``tavo-calc --allow-zero-motion``; the
    report then names such bays.

    ``report=False`` skips the JSON report (:meth:`Evaluation.to_json`),
    whose every result record takes several times as long to compose as the
    evaluation itself; the tables are the same.

    Raises :class:`DescriptionError` for a description that is not valid
    or is refused (the message names the place, e.g.
    ``bays[2].stacks[5].tiers[3]``),
    ``OSError`` for a file that cannot be read, :class:`InvalidArgument`,
    :class:`NumericError` or :class:`LibraryError` for an error of the
    library, named by bay, row and tier. The library's messages, and the
    warnings on stowage that the model cannot represent (a container over
    an empty position, ...), are delivered as :class:`LibraryMessage`
    warnings or to the message callback, and are kept in
    :attr:`Evaluation.messages`; the report holds them with their bays, as
    the report of ``tavo-calc`` does.
    """
    name, text = _description(source)
    return evaluate_text(
        name,
        text,
        plan=None if plan is None else _plan(plan),
        threads=threads,
        allow_zero_motion=allow_zero_motion,
        report=report,
    )


def evaluate_text(
    name: str,
    text: bytes,
    *,
    plan: Optional[tuple[str, bytes]] = None,
    threads: int = 0,
    allow_zero_motion: bool = False,
    report: bool = True,
) -> Evaluation:
    """evaluate() of a description or profile given as UTF-8 JSON text, and
    of a plan given as its name and bytes; name stands for the text in
    messages."""
    plan_name_, plan_text = plan if plan is not None else ("", None)
    raw = _tavocalc._evaluate(text, name, report, threads, allow_zero_motion, plan_text, plan_name_)
    evaluation = Evaluation(name, raw)
    for message in evaluation.messages:
        _deliver(message)
    return evaluation
