#!/usr/bin/env python3
"""End-to-end tests of what the reports of tavo-calc tell the user: the
whole-ship verdict, the provenance of every report, the CSV as a spreadsheet
reads it, the ship motion the load cases used, and runs without ship motion.

Run: TAVO_CALC=<tool> TAVO_SOURCE_DIR=<repository> python3 test_reports.py [TestClass ...]
"""

import copy
import csv
import hashlib
import json
import os
import re
import tempfile
import unittest

from test_tavo_calc import FEEDER, POSTPANAMAX, load, run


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


if __name__ == "__main__":
    unittest.main()
