"""The low-level API: ships built in code, results read back as records,
NumPy arrays and queries, the per-row operations and the archives.

The bay is the one of tests/analysis/SolveEndToEndTest.cpp, whose figures
come from tests/analysis/reference/bay_reference.py; the hold capacity
table is checked against the hand calculation of
tests/optimise/HoldCapacityTest.cpp.
"""

from __future__ import annotations

import numpy as np
import pytest

import tavocalc
from tavocalc import lowlevel as ll
from tavocalc.lowlevel import SafetyType, SpectrumType

from conftest import add_stacked_bay, lash_corner, new_ship, set_container

DECK_STACKS = [[(15, 25.0), (15, 22.0), (15, 18.0), (15, 14.0)], [(15, 20.0), (15, 20.0), (15, 15.0), (15, 0.0)]]
HOLD_STACKS = [[(1, 24.0), (1, 20.0), (1, 16.0), (1, 12.0)], [(1, 22.0), (1, 18.0), (1, 0.0), (1, 0.0)]]


def describe_ship(edition: int, on_deck: bool, stacks) -> None:
    new_ship(edition, 300.0, 48.0, 27.0, 14.0, 0.65)
    assert add_stacked_bay(2.5, 200.0, on_deck, 28.0, 2.0, 2, 4) == 0
    for r, stack in enumerate(stacks):
        for t, (type_, weight) in enumerate(stack):
            set_container(0, r, t, type_, weight)


def lash_deck_stacks() -> None:
    # Cross lashings (bLashB) of short steel rods at corners 0 and 1 of tiers
    # 0 and 1 of both rows; tier 0 also has the lower lashing (bLashC).
    for r in range(2):
        for t in range(2):
            for corner in range(2):
                lash_corner(0, r, t, corner, kind=1, equipment=1, a=0, b=1, c=1 if t == 0 else 0)
    ll.apply_lashing(0)


def lashed_deck_bay(edition: int) -> None:
    describe_ship(edition, True, DECK_STACKS)
    lash_deck_stacks()
    ll.apply_wind_effect(0)
    assert ll.solve(0) == 1


# (row, tier, array, slot, value) of the reference.
DECK_24 = [
    (0, 0, "arrAccY", 8, 3.4062270283019083),
    (0, 3, "arrAccX", 20, -1.0890069856618574),
    (1, 1, "arrAccZ", 3, -11.51596477789232),
    (0, 2, "arrWindForce", 9, 14.32735245454241),
    (0, 1, "arrRackingForce", 8, 110.05766549688639),
    (0, 0, "arrLowerLashForceEnd2", 8, 40.89118423645346),
    (0, 1, "arrUpperLashForceEnd2", 9, 83.01200250234987),
    (0, 0, "arrCornerLoadBottomEnd1", 10, -319.50925260788176),
    (0, 1, "arrLiftingForceEnd2", 24, -40.02424024447385),
    (0, 0, "arrUpperLashRatioEnd1", 24, 0.18706493688928816),
    (0, 2, "arrCornerLoadTopRatio", 24, 0.07276562830512058),
]
HOLD_6 = [
    (0, 0, "arrAccY", 2, -1.5196138050799122),
    (1, 1, "arrAccZ", 2, -12.89760165064087),
    (0, 0, "arrRackingForce", 6, 58.597171587980704),
    (0, 0, "arrCornerLoadBottom", 6, -246.89883943056088),
    (0, 1, "arrCornerLoadBottomRatio", 6, 0.19410286118754788),
]


def test_lashed_deck_bay_gives_the_reference_figures():
    lashed_deck_bay(1)
    assert ll.get_stack_data(0, 1, 2).nWindRatio == 1
    assert ll.get_stack_data(0, 1, 3).nWindRatio == 0  # above the top of its stack
    assert ll.get_bay_data(0).bUnlashed == 0
    for row, tier, array, slot, value in DECK_24:
        assert getattr(ll.get_output(0, row, tier), array)[slot] == pytest.approx(value, rel=1e-9, abs=1e-9)
    bay = ll.get_bay_info(0)
    assert bay.dTotalWeight == pytest.approx(134.0, abs=1e-12)
    assert bay.dMeanUtilPercent == pytest.approx(42.45864386538917, rel=1e-9)

    # The queries, with the governing load case by name.
    value, case = ll.return_safety(0, 0, 2, SafetyType.SAFE_CORNER_TOP, 24)
    assert (value, case) == (pytest.approx(0.07276562830512058, abs=1e-12), "BSHA3")
    assert ll.return_safety(0, 0, 0, SafetyType.SAFE_TOTAL_UNLASHED, 0) == (
        pytest.approx(1.0969933846776985, rel=1e-9), "TOTL")
    first, _, name1, _ = ll.return_lashing_safety(0, 0, 0, SafetyType.SAFE_LASH_END1, 24)
    assert (first, name1) == (pytest.approx(0.18706493688928816, abs=1e-12), "BSRL1")
    assert ll.return_value(0, 0, 0, SpectrumType.SPEC_ACC_Y, 8) == pytest.approx(3.4062270283019083, abs=1e-12)
    assert ll.return_value(0, 1, 1, SpectrumType.SPEC_WEIGHT, 3) == 20.0
    assert ll.return_lashing_value(0, 0, 0, SpectrumType.SPEC_UPPER_LASH_END2, 8)[1] == pytest.approx(
        40.89118423645346, rel=1e-9)
    assert ll.return_safety(0, 0, 0, SafetyType.SAFE_RACKING, 25) == (0.0, "")  # no such slot


def test_hold_bay_in_a_six_case_edition():
    describe_ship(2, False, HOLD_STACKS)
    ll.apply_wind_effect(0)
    assert ll.solve(0) == 1
    for row, tier, array, slot, value in HOLD_6:
        assert getattr(ll.get_output_info(0, row, tier), array)[slot] == pytest.approx(value, rel=1e-9, abs=1e-9)
    assert ll.return_safety(0, 0, 1, SafetyType.SAFE_CORNER_BOTTOM, 6) == (
        pytest.approx(0.19410286118754788, abs=1e-12), "OSPH2")


def test_result_arrays_are_numpy_views_of_their_record():
    lashed_deck_bay(3)
    out = ll.get_output(0, 0, 0)
    names = [n for n in dir(out) if n.startswith("arr")]
    assert len(names) == 63
    for name in names:
        array = getattr(out, name)
        assert (array.shape, array.dtype) == ((ll.CASE_SLOTS,), np.float64)
    view = out.arrAccY
    view[3] = 7.5
    assert out.arrAccY[3] == 7.5  # the record itself
    out.arrAccY = np.arange(25.0)
    assert view[24] == 24.0
    with pytest.raises(ValueError):
        out.arrAccY = np.zeros(24)
    ll.set_output_info(0, 0, 0, out)
    assert ll.get_output(0, 0, 0).arrAccY[24] == 24.0
    del out
    assert view[3] == 3.0  # the view keeps its record alive


def test_records_are_copies_with_the_library_field_names():
    lashed_deck_bay(3)
    tier = ll.get_tier_info(0, 0, 1)
    assert (tier.nContainerType, tier.dWeight, tier.strContainerName) == (15, 22.0, "40'x8'x8'6")
    tier.dWeight = 1.0
    assert ll.get_tier_info(0, 0, 1).dWeight == 22.0
    row = ll.get_row_info(0, 0)
    assert (row.nFirstTier, row.nEndTier, row.dStackWeight) == (0, 4, 79.0)
    lash = ll.get_lash_info(0, 0, 0, 0)
    assert (lash.nLashKind, lash.bLashB, lash.bLashC) == (1, 1, 1) and lash.dKhUpper > 0.0
    rod = ll.STavoLashData(nLashKind=1, bLashB=1, bLashC=1, dRodE=lash.dRodE, dRodDiameter=lash.dRodDiameter,
                           dUpperLength=lash.dUpperLength, dLowerLength=lash.dLowerLength,
                           dUpperAngle=lash.dUpperAngle, dLowerAngle=lash.dLowerAngle)
    assert lash.compare_lashing_rod(rod)
    bay = ll.get_bay_info(0)
    bay.arrItemName = ["a", "b"]
    assert bay.copy().arrItemName == ["a", "b"]


def test_per_row_solve_and_pass_fail_tests():
    lashed_deck_bay(1)
    before = ll.get_output(0, 0, 0).arrAccY.copy()
    assert ll.solve_for_each_row(0, 0) == 1
    np.testing.assert_array_equal(ll.get_output(0, 0, 0).arrAccY, before)
    # Tier 0 of row 0 exceeds 1 unlashed (1.097, see above), none lashed.
    assert ll.is_success_unlashed_condition(0, 0) is False
    assert ll.is_success_lashed_condition(0, 0) is True


def hold_capacity_entry(i: int, a: float, mode: int, k: float) -> float:
    """Hand calculation of tests/optimise/HoldCapacityTest.cpp: 20-foot
    containers of w t under a top container of 30.5 t, w lowered in half
    tonnes until the racking force of tier 0 is at most 150 kN."""
    share = 0.35 if mode == 0 else 0.25
    top = 0.35 * a * 30.5 if mode == 0 else 0.0
    w = 30.5
    while share * a * w * (i - 1 + k) + top > 150.0:
        w -= 0.5
    return (30.5 if mode == 0 else 0.0) + i * w


@pytest.mark.parametrize("edition, k", [(0, 0.33), (3, 0.45)])
def test_hold_capacity_table(edition, k):
    ship = ll.SQmShipInfo()
    ship.nRuleEdition, ship.dLength, ship.dBreadth, ship.dDepth, ship.dDraught, ship.dBlockCoef = (
        edition, 200.0, 32.0, 16.0, 10.0, 0.7)
    ll.set_ship_data(ship)
    bay = add_stacked_bay(1.5, 120.0, False, 18.0, 2.0, 2, 5)
    for t, (type_, weight) in enumerate([(15, 5.0), (1, 6.0), (15, 7.0), (2, 8.0), (1, 0.0)]):
        set_container(bay, 0, t, type_, weight)
    for t in range(5):
        set_container(bay, 1, t, 15, 10.0 if t < 2 else 0.0)
    result, table, avg = ll.find_max_stack_arrangement_in_hold(bay, 0, 5, 0)
    assert result == 1 and avg != 0.0
    assert (table.shape, table.dtype) == ((5, ll.HOLD_CAPACITY_COLUMNS), np.float64)
    assert not table[0].any()
    expected = [[hold_capacity_entry(i, 2.5 + 0.1 * j, 0, k) for j in range(36)] for i in range(1, 5)]
    np.testing.assert_allclose(table[1:], expected, rtol=0, atol=1e-9)
    assert ll.get_tier_info(bay, 0, 3).dWeight == 8.0  # the row is restored
    assert ll.find_max_stack_arrangement_in_hold(bay, 0, 0)[1].shape == (0, 36)


def test_weight_search_reports_through_the_messages():
    describe_ship(3, False, HOLD_STACKS)
    received = []
    tavocalc.set_message_callback(received.append)
    assert ll.find_optimum_weight_for_in_hold_condition(0, 0, 20.0, 30.0) == 1
    assert received and "PASS" in received[-1]
    weights = [ll.get_tier_info(0, 0, t).dWeight for t in range(4)]
    assert weights == [20.0] * 4  # 20-foot containers below 7 m take the short weight


def test_archive_round_trip(tmp_path):
    lashed_deck_bay(1)
    expected = ll.get_output(0, 0, 1).arrRackingForce.copy()
    path = tmp_path / "ship.tavo"
    ll.save_archive(path)
    assert not (tmp_path / "ship.tavo.part").exists()
    ll.reset_all()
    ll.load_archive(path, 14)
    assert (ll.get_cnt_of_bay(), ll.get_loading_file_version()) == (1, 14)
    assert not ll.get_output(0, 0, 1).arrRackingForce.any()  # results are not stored
    ll.apply_lashing(0)
    assert ll.solve(0) == 1
    np.testing.assert_array_equal(ll.get_output(0, 0, 1).arrRackingForce, expected)
    assert ll.dumps() == path.read_bytes()
    assert ll.current_file_version() == 14


def test_the_type_stubs_name_everything_the_module_has():
    import ast
    import pathlib

    import tavocalc._tavocalc as module

    stubs = pathlib.Path(module.__file__).with_name("_tavocalc.pyi")
    tree = ast.parse(stubs.read_text(encoding="utf-8"))
    named = {node.name for node in tree.body if isinstance(node, (ast.FunctionDef, ast.ClassDef))}
    named |= {node.target.id for node in tree.body if isinstance(node, ast.AnnAssign)}
    public = {name for name in dir(module) if not name.startswith("__")}
    assert public - named == set()
    for cls in (ll.SQmBayInfo, ll.SQmOutputInfo, ll.SQmLashInfo):
        node = next(n for n in tree.body if isinstance(n, ast.ClassDef) and n.name == cls.__name__)
        fields = {n.target.id for n in node.body if isinstance(n, ast.AnnAssign)}
        methods = {n.name for n in node.body if isinstance(n, ast.FunctionDef) and not n.name.startswith("__")}
        assert {n for n in dir(cls) if not n.startswith("__")} == fields | methods
