"""evaluate() of a vessel profile with a BAPLIE stowage plan: the results of
the description the plan was made from, the report of `tavo-calc evaluate
PROFILE --baplie PLAN`, the containers the profile cannot place, and the
errors of sources that do not go together."""

from __future__ import annotations

import json
import warnings

import pytest

import tavocalc
from tavocalc import lowlevel as ll

from conftest import FEEDER, SOURCE
from test_evaluate import stable, tool_json

PROFILE = SOURCE / "examples" / "feeder-1700.profile.json"


@pytest.fixture(scope="module")
def description():
    return tavocalc.evaluate(FEEDER, report=False)


def with_extra_containers(plan: bytes, extra: list[str]) -> bytes:
    """The plan with more segments before UNT, UNT counting them anew."""
    una, *segments = plan.decode("utf-8").splitlines()
    segments = [s.rstrip("'") for s in segments]
    unh = next(i for i, s in enumerate(segments) if s.startswith("UNH"))
    unt = next(i for i, s in enumerate(segments) if s.startswith("UNT"))
    segments[unt:unt] = extra
    segments[unt + len(extra)] = "UNT+%d+1" % (unt + len(extra) - unh + 1)
    return (una + "\n" + "".join(s + "'\n" for s in segments)).encode("utf-8")


@pytest.mark.parametrize("plan", ["feeder-1700.baplie", "feeder-1700.baplie3"])
def test_the_plan_gives_the_tables_of_its_description(plan, description, tmp_path):
    path = SOURCE / "examples" / plan
    evaluation = tavocalc.evaluate(PROFILE, plan=path)
    assert evaluation.verdict == "PASS"
    assert evaluation.stacks.equals(description.stacks)
    assert evaluation.positions.equals(description.positions)
    report = json.loads(evaluation.to_json())
    assert stable(report) == stable(tool_json(PROFILE, tmp_path, "--baplie", str(path)))
    assert [i["path"] for i in report["provenance"]["inputs"]] == [str(PROFILE), str(path)]
    # A profile dict and the plan's bytes are the same source.
    profile = json.loads(PROFILE.read_text(encoding="utf-8"))
    again = tavocalc.evaluate(profile, path.read_bytes(), report=False)
    assert again.stacks.equals(description.stacks) and again.positions.equals(description.positions)
    assert ll.get_cnt_of_bay() == 0


def test_containers_the_profile_cannot_place(tmp_path):
    # Bay 26 is not in the profile; the starboard stack of bay 06 ends at
    # tier 88. Nothing fails, but two containers are not evaluated.
    extra = ["LOC+147+0260982::5", "MEA+VGM++KGM:9000", "EQD+CN+NFDU9000017+45G1+++5",
             "LOC+147+0060990::5", "MEA+VGM++KGM:4000", "EQD+CN+NFDU9000022+45G1+++5"]
    plan = tmp_path / "plan.edi"
    plan.write_bytes(with_extra_containers((SOURCE / "examples" / "feeder-1700.baplie").read_bytes(), extra))
    with pytest.warns(tavocalc.LibraryMessage):
        evaluation = tavocalc.evaluate(PROFILE, plan=plan)
    # The plan's own warnings come first, named by the plan.
    assert evaluation.messages[0] == (f"{plan}: 2 container numbers with a wrong ISO 6346 check digit: "
                                      "NFDU9000017 at 0260982, NFDU9000022 at 0060990")
    assert evaluation.verdict == "INCOMPLETE"
    assert "2 of 206 containers of the plan not evaluated" in evaluation.verdict_text
    stacks = evaluation.stacks
    assert list(stacks[stacks["bay_index"] == 0]["verdict"][:2]) == ["INCOMPLETE", "PASS"]
    assert set(stacks[stacks["bay_index"] > 0]["verdict"]) == {"PASS"}
    report = json.loads(evaluation.to_json())
    assert [(n["position"], n["container"]) for n in report["plan"]["not_evaluated"]] == [
        ("0260982", "NFDU9000017"), ("0060990", "NFDU9000022")]
    assert stable(report) == stable(tool_json(PROFILE, tmp_path, "--baplie", str(plan)))


def test_a_partial_plan_is_incomplete_not_a_pass(tmp_path):
    # The feeder's whole plan said to be partial: its stacks all pass, but the
    # positions a partial plan leaves out are unknown.
    text = (SOURCE / "examples" / "feeder-1700.baplie3").read_bytes()
    assert text.count(b"BGM+658+") == 1
    plan = tmp_path / "plan.edi"
    plan.write_bytes(text.replace(b"BGM+658+", b"BGM+659+"))
    evaluation = tavocalc.evaluate(PROFILE, plan=plan)
    reason = "the plan is partial (BGM 659, segment 3): positions it does not list are unknown"
    assert evaluation.verdict == "INCOMPLETE"
    assert evaluation.verdict_text.startswith("Whole ship: INCOMPLETE, " + reason)
    assert set(evaluation.stacks["verdict"]) == {"INCOMPLETE"}
    report = json.loads(evaluation.to_json())
    assert report["plan"]["not_whole"] == [reason]
    assert stable(report) == stable(tool_json(PROFILE, tmp_path, "--baplie", str(plan)))


@pytest.mark.parametrize("source, plan, error, message", [
    (PROFILE, None, tavocalc.DescriptionError,
     "a vessel profile holds no containers: give the stowage plan with evaluate(..., plan=...)"),
    (FEEDER, SOURCE / "examples" / "feeder-1700.baplie", tavocalc.DescriptionError,
     "a stowage plan is evaluated on a vessel profile"),
    (PROFILE, b"UNB+garbage", tavocalc.DescriptionError, '<plan>: segment 1 (line 1) "UNB+garbage"'),
    (PROFILE, 42, TypeError, "plan as a file path or bytes"),
])
def test_sources_that_do_not_go_together(source, plan, error, message):
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        with pytest.raises(error) as raised:
            tavocalc.evaluate(source, plan)
    assert message in str(raised.value)
