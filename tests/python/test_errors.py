"""Errors and messages across the boundary: every library exception becomes
one of the package's classes with the library's message; messages reach
warnings or the callback, also while the GIL is released; a callback may
not call back into the model."""

from __future__ import annotations

import threading
import time
import warnings

import pytest

import tavocalc
from tavocalc import lowlevel as ll

from conftest import add_stacked_bay, lash_corner, new_ship, set_container


def small_deck_bay() -> None:
    # The bay of tests/analysis/SolveTest.cpp.
    new_ship(3, 250.0, 40.0, 22.0, 11.0, 0.6)
    add_stacked_bay(3.0, 150.0, True, 23.0, 0.0, 2, 4)
    for t, (w0, w1) in enumerate(zip([20, 18, 16, 0], [20, 18, 0, 0])):
        set_container(0, 0, t, 15, w0)
        set_container(0, 1, t, 15, w1)


def singular_lashing_system() -> None:
    # A racking stiffness of minus the lashing stiffness makes the End1
    # system of the lowest tier exactly singular.
    small_deck_bay()
    for corner in range(2):
        lash_corner(0, 0, 0, corner, kind=1, equipment=1, a=1, b=0, c=0)
    ll.apply_lashing(0)
    tier = ll.get_tier_info(0, 0, 0)
    lash = ll.get_lash_data(0, 0, 0, 0)
    tier.dRackStiffness1 = -(lash.dKhUpper + lash.dKhLower)
    ll.set_tier_info(0, 0, 0, tier)


def zero_gm() -> None:
    small_deck_bay()
    bay = ll.get_bay_info(0)
    bay.dGM = 0.0
    ll.set_bay_info(0, bay)


@pytest.mark.parametrize("call, error, base, message", [
    (lambda: ll.get_bay_data(3), tavocalc.InvalidArgument, ValueError, "bay index 3 out of range"),
    (lambda: (small_deck_bay(), ll.get_stack_data(0, 0, 4)), tavocalc.InvalidArgument, ValueError,
     "tier index 4 out of range 0..3"),
    (lambda: ll.get_er(7), tavocalc.InvalidArgument, ValueError,
     "lashing equipment type index 7 out of range 0..6"),
    (lambda: ll.create_stack(-1, 4, 0), tavocalc.InvalidArgument, ValueError, "row count -1 out of range"),
    (lambda: (zero_gm(), ll.solve(0)), tavocalc.InvalidArgument, ValueError,
     "bay dGM must be a finite number greater than 0"),
    (lambda: (singular_lashing_system(), ll.solve(0)), tavocalc.NumericError, ArithmeticError, "Singular Matrix"),
    (lambda: ll.loads(b"", 7), tavocalc.InvalidArgument, ValueError, "archive version 7 out of range 8..14"),
    (lambda: ll.find_max_stack_arrangement_in_hold(0, 0, -1), tavocalc.InvalidArgument, ValueError, "negative"),
])
def test_library_exceptions_are_translated(call, error, base, message):
    with pytest.raises(error) as raised:
        call()
    assert isinstance(raised.value, base) and isinstance(raised.value, tavocalc.Error)
    assert message in str(raised.value)


def test_the_model_survives_an_error():
    singular_lashing_system()
    with pytest.raises(tavocalc.NumericError):
        ll.solve(0)
    assert ll.get_cnt_of_bay() == 1 and ll.get_tier_info(0, 0, 1).dWeight == 18.0


def weight_report() -> None:
    small_deck_bay()
    ll.show_weight_report(0, 0, True)


def test_messages_are_warnings_by_default():
    with pytest.warns(tavocalc.LibraryMessage, match="PASS") as caught:
        weight_report()
    assert issubclass(tavocalc.LibraryMessage, UserWarning)
    # Attributed to the line that called the library.
    assert (caught[0].filename, caught[0].lineno) == (__file__, weight_report.__code__.co_firstlineno + 2)


def test_an_exception_of_the_callback_is_raised_after_the_call():
    def refuse(text: str) -> None:
        raise KeyError(text)

    tavocalc.set_message_callback(refuse)
    with pytest.raises(KeyError, match="PASS"):
        weight_report()
    assert ll.get_cnt_of_bay() == 1  # the call itself finished
    with warnings.catch_warnings():
        tavocalc.set_message_callback(None)
        warnings.simplefilter("error", tavocalc.LibraryMessage)
        with pytest.raises(tavocalc.LibraryMessage):
            ll.show_weight_report(0, 0, False)
    with pytest.raises(TypeError):
        tavocalc.set_message_callback(42)


def test_a_callback_may_not_call_the_model():
    seen = []

    def nested(text: str) -> None:
        seen.append(text)
        ll.get_cnt_of_bay()

    tavocalc.set_message_callback(nested)
    with pytest.raises(tavocalc.LibraryError, match="busy"):
        weight_report()
    assert len(seen) == 1
    assert ll.get_cnt_of_bay() == 1  # the lock was given back


def test_calls_from_threads_wait_for_each_other():
    # The GIL is released while the library computes: other threads run, and
    # the model lock keeps their calls apart.
    small_deck_bay()
    failures = []

    def work() -> None:
        try:
            for _ in range(200):
                assert ll.solve(0) == 1
                assert ll.get_row_info(0, 0).dStackWeight == 54.0
        except BaseException as e:  # reported below
            failures.append(e)

    threads = [threading.Thread(target=work) for _ in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert failures == []


def test_other_threads_run_while_the_library_computes():
    from conftest import EXAMPLES

    ticks = []
    stop = threading.Event()

    def tick() -> None:
        while not stop.is_set():
            ticks.append(time.perf_counter())
            time.sleep(0.001)

    ticker = threading.Thread(target=tick)
    ticker.start()
    try:
        start = time.perf_counter()
        tavocalc.evaluate(EXAMPLES[-1])  # the largest ship: the library works for a good while
        end = time.perf_counter()
    finally:
        stop.set()
        ticker.join()
    # With the GIL held by the call, no tick could fall into its middle.
    assert end - start > 0.02
    assert any(start + 0.005 < t < end - 0.005 for t in ticks)
