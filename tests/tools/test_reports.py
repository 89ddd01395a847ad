#!/usr/bin/env python3
"""End-to-end tests of what the reports of tavo-calc tell the user: the
whole-ship verdict, the provenance of every report, the CSV as a spreadsheet
reads it, the ship motion the load cases used, and runs without ship motion.

Run: TAVO_CALC=<tool> TAVO_SOURCE_DIR=<repository> python3 test_reports.py [TestClass ...]
"""

import calendar
import copy
import csv
import hashlib
import json
import os
import re
import tempfile
import time
import unittest

from test_tavo_calc import FEEDER, POSTPANAMAX, SOURCE, load, read_csv, run


def write_ship(d, ship, name="ship.json"):
    path = os.path.join(d, name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(ship, f)
    return path


class WholeShipVerdict(unittest.TestCase):
    """Every evaluation ends with one verdict on the whole ship, in the
    tables and in the JSON."""

    def test_failing_stacks_are_listed_by_bay_and_stack(self):
        # Post-panamax ship with a second failing stack: row index 3 of bay
        # 34 deck (17 rows: 15 13 11 09 ..., so stack 09) loaded with 90 t
        # containers is far over its allowables.
        ship = load(POSTPANAMAX)
        bay = next(b for b in ship["bays"] if b["name"] == "34 deck")
        loaded = sum(1 for b in ship["bays"] for s in b["stacks"] if any(
            (t if isinstance(t, (int, float)) else (t or {}).get("weight", 0)) for t in s["tiers"]))
        with tempfile.TemporaryDirectory() as d:
            bay["stacks"][3]["tiers"] = [90.0] * len(bay["stacks"][3]["tiers"])
            out = os.path.join(d, "out.json")
            p = run("evaluate", write_ship(d, ship), "--json", out)
            self.assertEqual(p.returncode, 1, p.stderr)
            whole = load(out)["whole_ship"]
        self.assertEqual(whole["verdict"], "FAIL")
        self.assertEqual(whole["loaded_stacks"], loaded)
        self.assertEqual(whole["failing_stacks"], 2)
        self.assertEqual(whole["failing_bays"], ["18 deck", "34 deck"])
        self.assertEqual(whole["failing"], [{"bay": "18 deck", "stack": "09"}, {"bay": "34 deck", "stack": "09"}])
        self.assertTrue(p.stdout.endswith(
            "\nWhole ship: FAIL, 2 of %d loaded stacks fail; failing bays: 18 deck, 34 deck; "
            "failing stacks: 18 deck 09, 34 deck 09\n" % loaded), p.stdout[-300:])

    def test_pass_and_no_loaded_stack(self):
        p = run("evaluate", FEEDER)
        self.assertEqual(p.returncode, 0)
        self.assertTrue(p.stdout.endswith("\nWhole ship: PASS, all 42 loaded stacks in 4 bays pass\n"))
        # Nothing loaded: nothing judged, never a PASS.
        ship = load(FEEDER)
        for bay in ship["bays"]:
            bay.pop("lashing", None)
            for stack in bay["stacks"]:
                stack["tiers"] = []
                stack.pop("lashing", None)
                stack.pop("bridge", None)
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "out.json")
            p = run("evaluate", write_ship(d, ship), "--json", out)
            self.assertEqual(p.returncode, 1, p.stderr)
            self.assertIn("Whole ship: NO VERDICT, no loaded stack in the 4 bays evaluated", p.stdout)
            self.assertEqual(load(out)["verdict"], "NO VERDICT")


def project_version():
    with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(TavoCalcAPI\s+VERSION\s+([0-9.]+)", f.read()).group(1)


class Provenance(unittest.TestCase):
    """Every report names the tool and library versions, the input files
    with their SHA-256, the rule edition and the date."""

    def test_version(self):
        p = run("--version")
        self.assertEqual(p.returncode, 0)
        version = project_version()
        self.assertEqual(p.stdout, "tavo-calc %s (TavoCalcAPI library %s)\n" % (version, version))

    def test_every_report_names_the_run(self):
        version = project_version()
        with open(FEEDER, "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        with tempfile.TemporaryDirectory() as d:
            paths = {k: os.path.join(d, "out." + k) for k in ("json", "csv", "svg")}
            p = run("evaluate", FEEDER, "--json", paths["json"], "--csv", paths["csv"], "--svg", paths["svg"])
            self.assertEqual(p.returncode, 0, p.stderr)
            provenance = load(paths["json"])["provenance"]
            with open(paths["csv"], encoding="utf-8") as f:
                csv_head = [line for line in f if line.startswith("#")]
            with open(paths["svg"], encoding="utf-8") as f:
                svg = f.read()
            self.assertEqual(read_csv(paths["csv"])[0]["item"], "racking")  # the table follows the "#" lines
        self.assertEqual(provenance, {
            "tool": "tavo-calc", "tool_version": version, "library": "TavoCalcAPI", "library_version": version,
            "inputs": [{"path": FEEDER, "sha256": digest}], "rule_edition": 3, "rule_edition_name": "Jul.01.2021",
            "date": "2027-01-15T08:00:00Z"})
        lines = ["tavo-calc %s, TavoCalcAPI %s, 2027-01-15T08:00:00Z" % (version, version),
                 "input %s SHA-256 %s" % (FEEDER, digest), "rule edition Jul.01.2021 (6 load cases)"]
        self.assertTrue(p.stdout.startswith("".join(line + "\n" for line in lines)), p.stdout[:400])
        self.assertEqual(csv_head, ["# " + line + "\n" for line in lines])
        for line in lines:
            self.assertIn(">%s</text>" % line, svg)

    def test_date_is_now_in_utc(self):
        env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
        before = time.time()
        p = run("evaluate", FEEDER, env=env)
        after = time.time()
        date = re.match(r"tavo-calc \S+, TavoCalcAPI \S+, (\S+)\n", p.stdout).group(1)
        seconds = calendar.timegm(time.strptime(date, "%Y-%m-%dT%H:%M:%SZ"))
        self.assertTrue(int(before) <= seconds <= after, (before, date, after))


if __name__ == "__main__":
    unittest.main()
