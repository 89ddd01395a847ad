"""evaluate_many on a local cluster of two worker processes: every stack of
every source in one table, a failing source reported in its row, the
command line on top."""

from __future__ import annotations

import json
import subprocess
import sys

import pytest

import tavocalc
from tavocalc.distributed import SOURCE_COLUMNS, evaluate_many

from conftest import EXAMPLES, FEEDER

pytest.importorskip("dask.distributed")


@pytest.fixture(scope="module")
def cluster():
    from dask.distributed import Client, LocalCluster

    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None) as c, \
            Client(c) as client:
        yield client


def test_every_stack_of_every_source_and_the_failure_in_its_row(cluster, tmp_path):
    bad = json.loads(FEEDER.read_text(encoding="utf-8"))
    bad["bays"][1]["stacks"][2]["tiers"][0] = {"type": "41'", "weight": 20.0}
    no_json = json.loads(FEEDER.read_text(encoding="utf-8"))
    no_json["bays"][0]["gm"] = float("nan")
    sources = [str(EXAMPLES[0]), bad, str(tmp_path / "missing.json"), str(EXAMPLES[1]), no_json]
    table = evaluate_many(sources, cluster)

    assert list(table.columns[: len(SOURCE_COLUMNS)]) == SOURCE_COLUMNS
    assert list(table["source_index"].drop_duplicates()) == [0, 1, 2, 3, 4]
    for index in (0, 3):
        expected = tavocalc.evaluate(sources[index])
        rows = table[table["source_index"] == index]
        assert (rows["source"] == sources[index]).all() and rows["error"].isna().all()
        assert (rows["ship_verdict"] == expected.verdict).all()
        assert list(rows["stack"]) == list(expected.stacks["stack"])
        assert list(rows["utilisation"].fillna(-1)) == list(expected.stacks["utilisation"].fillna(-1))
    failed = table[table["source_index"].isin([1, 2, 4])]
    assert list(failed["source"]) == ["<dict 1>", sources[2], "<dict 4>"]
    assert list(failed["ship_verdict"]) == ["ERROR"] * 3
    assert 'DescriptionError: <dict>: bays[1].stacks[2].tiers[0].type: unknown container type' in failed.iloc[0].error
    assert failed.iloc[1].error.startswith("FileNotFoundError")
    assert failed.iloc[2].error.startswith("DescriptionError: <dict>: Out of range float values")
    assert table["bay_index"].dtype == "Int64"


def test_a_profile_with_its_plan_is_one_source(cluster):
    profile = FEEDER.with_name("feeder-1700.profile.json")
    plan = FEEDER.with_name("feeder-1700.baplie")
    sources = [(str(profile), str(plan)), (json.loads(profile.read_text(encoding="utf-8")), plan.read_bytes()),
               (str(FEEDER), str(plan))]
    table = evaluate_many(sources, cluster)
    expected = tavocalc.evaluate(FEEDER, report=False).stacks
    for index, name in ((0, f"{profile} + {plan}"), (1, "<dict 1> + <plan>")):
        rows = table[table["source_index"] == index]
        assert (rows["source"] == name).all() and (rows["ship_verdict"] == "PASS").all()
        assert list(rows["utilisation"].fillna(-1)) == list(expected["utilisation"].fillna(-1))
    refused = table[table["source_index"] == 2]
    assert list(refused["ship_verdict"]) == ["ERROR"]
    assert "a stowage plan is evaluated on a vessel profile" in refused.iloc[0].error


def test_command_line(tmp_path):
    out = tmp_path / "stacks.csv"
    run = subprocess.run([sys.executable, "-m", "tavocalc", str(FEEDER), str(tmp_path / "missing.json"),
                          "--workers", "2", "--csv", str(out)], capture_output=True, text=True, timeout=300)
    assert run.returncode == 2, run.stderr
    assert f"{FEEDER}: PASS (42 stacks, 0 failing)" in run.stdout
    assert "missing.json: ERROR: FileNotFoundError" in run.stdout
    assert out.read_text(encoding="utf-8").startswith(",".join(SOURCE_COLUMNS) + ",bay,")
    profile, plan = FEEDER.with_name("feeder-1700.profile.json"), FEEDER.with_name("feeder-1700.baplie")
    run = subprocess.run([sys.executable, "-m", "tavocalc", "--profile", str(profile), str(plan), "--workers", "1"],
                         capture_output=True, text=True, timeout=300)
    assert run.returncode == 0, run.stderr
    assert run.stdout == f"{profile} + {plan}: PASS (42 stacks, 0 failing)\n"
