"""evaluate(): the same results as tavo-calc, as tables, from a file or a dict."""

from __future__ import annotations

import json
import re
import subprocess
import warnings

import numpy as np
import pytest

import tavocalc
from tavocalc import lowlevel as ll

from conftest import EXAMPLES, FEEDER, SOURCE, TOOL

# A date or time in the report differs between runs; the program that made
# it ("tool", "tool_version" of the provenance) is the Python package here.
VOLATILE = re.compile(r"(^|_)(date|time|timestamp)($|_)|^tool(_version)?$", re.IGNORECASE)


def stable(value):
    if isinstance(value, dict):
        return {k: stable(v) for k, v in value.items() if not VOLATILE.search(k)}
    if isinstance(value, list):
        return [stable(v) for v in value]
    return value


def results(evaluation):
    """The report without its provenance, which names the source and the date."""
    report = json.loads(evaluation.to_json())
    del report["provenance"]
    return report


def tool_json(path, tmp_path, *options):
    out = tmp_path / "report.json"
    run = subprocess.run([TOOL, "evaluate", str(path), "--json", str(out), *options], capture_output=True,
                         text=True, timeout=300)
    assert run.returncode in (0, 1), run.stderr
    return json.loads(out.read_text(encoding="utf-8"))


@pytest.fixture(scope="module")
def evaluations():
    return {path.name: tavocalc.evaluate(path) for path in EXAMPLES}


@pytest.mark.parametrize("example", [p.name for p in EXAMPLES])
def test_every_example_equals_the_tool_field_for_field(example, evaluations, tmp_path):
    evaluation = evaluations[example]
    report = json.loads(evaluation.to_json())
    assert stable(report) == stable(tool_json(EXAMPLES[[p.name for p in EXAMPLES].index(example)], tmp_path))
    assert evaluation.verdict == report["verdict"]
    assert evaluation.ship_name == report["ship"]["name"]


@pytest.mark.parametrize("example", [p.name for p in EXAMPLES])
def test_tables_carry_the_report_figures(example, evaluations):
    evaluation = evaluations[example]
    report = json.loads(evaluation.to_json())
    stacks, positions = evaluation.stacks, evaluation.positions
    total = report["ship"]["total_slot"]
    expected_stacks = [(b["name"], s) for b in report["bays"] for s in b["stacks"]]
    assert len(stacks) == len(expected_stacks)
    for row, (bay, s) in zip(stacks.itertuples(), expected_stacks):
        assert (row.bay, row.stack, row.verdict, row.lashed) == (bay, s["label"], s["verdict"], s["lashed"])
        assert row.weight == s["record"]["dStackWeight"]
        if s["verdict"] == "EMPTY":
            assert np.isnan(row.utilisation)
            continue
        assert row.utilisation == s["utilisation"]
        assert (row.governing_tier, row.governing_item, row.governing_case, row.governing_force) == (
            s["governing_tier"], s["governing"]["item"], s["governing"]["load_case"], s["governing"]["force"])

    # The governing item of each position, and the ratios of both ends
    # straight from the result record at the TOTAL slot.
    governing = positions[positions["governing"]]
    tiers = [(b, s, t) for b in report["bays"] for s in b["stacks"] for t in s["tiers"] if t["in_stack"]]
    assert len(governing) == len(tiers)
    assert len(positions) == 7 * len(tiers)
    for row, (bay, s, t) in zip(governing.itertuples(), tiers):
        assert (row.bay, row.stack, row.tier, row.verdict) == (bay["name"], s["label"], t["label"], t["verdict"])
        assert (row.item, row.basis, row.utilisation) == (t["governing"]["item"], t["governing"]["basis"],
                                                          t["utilisation"])
        case = {"unlashed": row.unlashed_case, "End1": row.end1_case, "End2": row.end2_case}[row.basis]
        assert case == t["governing"]["load_case"]
    racking = positions[positions["item"] == "racking"]
    for row, (_, _, t) in zip(racking.itertuples(), tiers):
        out = t["output"]
        assert (row.unlashed_ratio, row.end1_ratio, row.end2_ratio) == (
            out["arrRackingRatio"][total], out["arrRackingRatioEnd1"][total], out["arrRackingRatioEnd2"][total])
    lashing = positions[positions["item"] == "upper lashing"]
    assert lashing["unlashed_ratio"].isna().all() and (lashing["unlashed_case"] == "").all()


def test_table_dtypes(evaluations):
    evaluation = evaluations[FEEDER.name]
    stacks, positions = evaluation.stacks, evaluation.positions
    for column in ("bay_index", "stack_index"):
        assert stacks[column].dtype == np.int64
    for column in ("weight", "utilisation", "governing_force", "max_ratio_lashed"):
        assert stacks[column].dtype == np.float64
    assert stacks["lashed"].dtype == bool and positions["governing"].dtype == bool
    assert positions["tier_index"].dtype == np.int64 and positions["end2_force"].dtype == np.float64


def test_tables_without_the_report(evaluations):
    quick = tavocalc.evaluate(FEEDER, report=False)
    assert quick.stacks.equals(evaluations[FEEDER.name].stacks)
    assert quick.positions.equals(evaluations[FEEDER.name].positions)
    with pytest.raises(RuntimeError, match="report=False"):
        quick.to_json()


def test_a_dict_gives_what_its_file_gives(evaluations):
    description = json.loads(FEEDER.read_text(encoding="utf-8"))
    assert results(tavocalc.evaluate(description)) == results(evaluations[FEEDER.name])
    description["bays"][0]["gm"] = np.float64(1.2)  # NumPy values are taken as numbers
    description["bays"][0]["number"] = np.int64(6)
    assert results(tavocalc.evaluate(description)) == results(evaluations[FEEDER.name])


def test_evaluate_starts_from_an_empty_model_and_leaves_it_empty(evaluations):
    # Whatever the low-level API built is replaced, and nothing is left.
    ship = ll.SQmShipInfo()
    ship.nRuleEdition, ship.dLength, ship.dBreadth = 0, 99.0, 20.0
    ll.set_ship_data(ship)
    ll.add_bay_data(ll.SQmBayInfo())
    for path in EXAMPLES[::-1]:
        tavocalc.evaluate(path)
        assert ll.get_cnt_of_bay() == 0
        assert ll.get_ship_info().dLength == ll.SQmShipInfo().dLength
    assert results(tavocalc.evaluate(FEEDER)) == results(evaluations[FEEDER.name])


def refused_bay():
    # A stack on long rods only that does not start at tier 0: the library's
    # lashing pre-check refuses the bay and says why.
    ship = json.loads(FEEDER.read_text(encoding="utf-8"))
    bay = ship["bays"][1]
    bay["stacks"][4] = {"tiers": [None, 18.0, 12.0],
                        "lashing": [{"tier": 1, "kind": 2, "flags": ["A"]}, {"tier": 2, "kind": 2, "flags": ["A"]}]}
    ship["bays"] = [bay]
    return ship


def test_library_messages_arrive_as_warnings_or_at_the_callback():
    with pytest.warns(tavocalc.LibraryMessage) as caught:
        evaluation = tavocalc.evaluate(refused_bay())
    texts = [str(w.message) for w in caught]
    assert "bay 22 deck (index 0): Short(1 tier) lashing is need at the row with long(2 tier) lashing." in texts
    assert any(t.startswith("bay 22 deck (index 0), row index 4: stack 01 carries long") for t in texts)
    assert evaluation.messages == texts
    assert evaluation.verdict == "FAIL"
    assert set(evaluation.stacks["verdict"]) == {"NOT EVALUATED"}

    received = []
    tavocalc.set_message_callback(received.append)
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        tavocalc.evaluate(refused_bay())
    assert received == texts


def without_date(evaluation):
    report = json.loads(evaluation.to_json())
    del report["provenance"]["date"]
    return report


def refused_in_two_bays():
    # The refused stack of refused_bay() in the second and the last bay of
    # the whole feeder: messages of two bays among bays without any.
    ship = json.loads(FEEDER.read_text(encoding="utf-8"))
    stack = refused_bay()["bays"][0]["stacks"][4]
    for b in (1, len(ship["bays"]) - 1):
        ship["bays"][b]["stacks"][4] = stack
    return ship


@pytest.mark.parametrize("threads", [1, 2, 0])
def test_every_thread_count_gives_the_same_results(threads, evaluations):
    # The 48 bays of the largest ship, tables only; the report of the feeder
    # and the messages of two bays, in bay order.
    megamax = SOURCE / "examples" / "megamax-24000.json"
    serial = tavocalc.evaluate(megamax, threads=1, report=False)
    parallel = tavocalc.evaluate(megamax, threads=threads, report=False)
    assert parallel.stacks.equals(serial.stacks) and parallel.positions.equals(serial.positions)
    assert without_date(tavocalc.evaluate(FEEDER, threads=threads)) == without_date(evaluations[FEEDER.name])
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        refused = [tavocalc.evaluate(refused_in_two_bays(), threads=n) for n in (1, threads)]
    assert refused[1].messages == refused[0].messages
    bays = [m.split(" (index")[0] for m in refused[0].messages]
    half = len(bays) // 2
    assert half >= 2 and bays == ["bay 22 deck"] * half + ["bay 22 hold"] * half
    assert without_date(refused[1]) == without_date(refused[0])


def test_a_negative_thread_count_is_refused():
    with pytest.raises(tavocalc.InvalidArgument, match="-1"):
        tavocalc.evaluate(FEEDER, threads=-1)
    assert ll.get_cnt_of_bay() == 0


def test_the_tools_checks_and_warnings(tmp_path):
    # A bay without ship motion, and stowage warnings and library messages in
    # two bays: refused as the tool refuses it; allowed, the report equals the
    # tool's, the warnings with their bays.
    ship = refused_in_two_bays()
    ship["bays"][0]["service_route"] = "User-Defined"
    with pytest.raises(tavocalc.DescriptionError) as raised:
        tavocalc.evaluate(ship)
    assert str(raised.value).startswith('bays[0].service_route: bay 06 deck: the service route '
                                        '"User-Defined" applies no ship motion')
    assert "allow_zero_motion=True" in str(raised.value)
    path = tmp_path / "ship.json"
    path.write_text(json.dumps(ship), encoding="utf-8")
    with pytest.warns(tavocalc.LibraryMessage):
        evaluation = tavocalc.evaluate(path, allow_zero_motion=True)
    report = json.loads(evaluation.to_json())
    assert stable(report) == stable(tool_json(path, tmp_path, "--allow-zero-motion"))
    assert report["whole_ship"]["no_motion_bays"] == ["06 deck"]
    texts = [[w["text"] for w in bay["warnings"]] for bay in report["bays"]]
    assert texts[0] == [] and texts[2] == []
    for bay in (1, 3):
        assert any("stands over the empty position" in t for t in texts[bay])
        assert any(t.startswith("Short(1 tier) lashing is need") for t in texts[bay])
    assert len(evaluation.messages) == sum(map(len, texts))


def unloaded(ship):
    for bay in ship["bays"]:
        bay.pop("lashing", None)
        for stack in bay["stacks"]:
            stack["tiers"] = [None] * len(stack["tiers"])
            stack.pop("lashing", None)
    return ship


@pytest.mark.parametrize("example, change, verdict, text", [
    ("feeder-1700.json", None, "PASS", "Whole ship: PASS, all 42 loaded stacks in 4 bays pass"),
    ("postpanamax-8500.json", None, "FAIL", "failing bays: 18 deck; failing stacks: 18 deck 09"),
    ("feeder-1700.json", unloaded, "NO VERDICT", "Whole ship: NO VERDICT, no loaded stack in the 4 bays"),
])
def test_the_whole_ship_verdict(example, change, verdict, text, tmp_path):
    # An unloaded ship judges no stack: no verdict, and not a pass.
    ship = json.loads((SOURCE / "examples" / example).read_text(encoding="utf-8"))
    path = tmp_path / example
    path.write_text(json.dumps(change(ship) if change else ship), encoding="utf-8")
    evaluation = tavocalc.evaluate(path, report=False)
    assert evaluation.verdict == verdict and text in evaluation.verdict_text
    assert tool_json(path, tmp_path)["verdict"] == verdict


@pytest.mark.parametrize("spoil, error, message", [
    (lambda d: d["bays"][0]["stacks"][0]["tiers"].__setitem__(0, {"type": "41'", "weight": 20.0}),
     tavocalc.DescriptionError, 'bays[0].stacks[0].tiers[0].type: unknown container type "41\'"'),
    (lambda d: d["bays"][0].__setitem__("gm", float("nan")), tavocalc.DescriptionError, "<dict>: "),
    (lambda d: d["bays"][0].__setitem__("gm", object()), tavocalc.DescriptionError, "<dict>: "),
])
def test_bad_descriptions_are_named(spoil, error, message):
    description = json.loads(FEEDER.read_text(encoding="utf-8"))
    spoil(description)
    with pytest.raises(error) as raised:
        tavocalc.evaluate(description)
    assert message in str(raised.value)
    assert isinstance(raised.value, ValueError) and isinstance(raised.value, tavocalc.Error)


def test_bad_sources(tmp_path):
    with pytest.raises(FileNotFoundError):
        tavocalc.evaluate(tmp_path / "missing.json")
    broken = tmp_path / "broken.json"
    broken.write_text("{", encoding="utf-8")
    with pytest.raises(tavocalc.DescriptionError, match="broken.json"):
        tavocalc.evaluate(broken)
    with pytest.raises(TypeError):
        tavocalc.evaluate(42)
