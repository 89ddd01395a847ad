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
import math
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


    def test_selected_bays_are_not_the_whole_ship(self):
        # The post-panamax ship fails in bay 18 deck; its bay 34 hold alone
        # passes, and that is no verdict on the whole ship.
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "out.json")
            p = run("evaluate", POSTPANAMAX, "--bay", "34 hold", "--json", out)
            selected = load(out)["whole_ship"]
            run("evaluate", POSTPANAMAX, "--json", out)
            whole = load(out)["whole_ship"]
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertNotIn("Whole ship", p.stdout)
        self.assertTrue(p.stdout.endswith(
            "\nSelected bays: PASS, all 15 loaded stacks in 1 bay pass; not selected, so not judged: "
            "18 deck, 34 deck, 53 deck\n"), p.stdout[-300:])
        self.assertEqual(selected["not_selected_bays"], ["18 deck", "34 deck", "53 deck"])
        self.assertEqual(whole["not_selected_bays"], [])
        # A bay selected twice would count twice.
        p = run("evaluate", POSTPANAMAX, "--bay", "34 hold", "--bay", "2")
        self.assertEqual(p.returncode, 2)
        self.assertIn("--bay: bay \"34 hold\" (\"2\") is selected twice", p.stderr)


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
        self.assertEqual(csv_head[:4], ["# " + line + "\n" for line in lines] +
                         ["# Whole ship: PASS, all 42 loaded stacks in 4 bays pass\n"])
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


class CsvAsASpreadsheetReadsIt(unittest.TestCase):
    """Each item line carries its own verdict, labels stay text, a zero
    names no load case, and the allowables are listed with units."""

    def test_item_lines_labels_zeros_and_allowables(self):
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "out.csv")
            p = run("evaluate", POSTPANAMAX, "--detail", "--csv", out)
            self.assertEqual(p.returncode, 1, p.stderr)
            with open(out, newline="", encoding="utf-8") as f:
                text = f.read()
            raw = list(csv.DictReader(line for line in text.splitlines(True) if not line.startswith("#")))
            lines = read_csv(out)
        # Labels are written as formulas of text: ="09.82" stays 09.82.
        self.assertTrue(all(r["tier"].startswith('="') and r["stack"].startswith('="') for r in raw))
        self.assertTrue(all(re.fullmatch(r"\d\d\.\d\d", r["tier"]) for r in lines))
        judged_pass_in_failing_tier = 0
        for line in lines:
            ratio = abs(float(line["ratio"]))
            if line["verdict"] != "NOT JUDGED":
                self.assertEqual(line["verdict"], "FAIL" if ratio > 1.0 else "PASS", line)
                if line["tier_verdict"] == "FAIL" and ratio <= 1.0:
                    judged_pass_in_failing_tier += 1
            else:
                self.assertEqual(line["basis"], "unlashed")
            if ratio == 0.0:
                self.assertEqual(line["load_case"], "", line)
        self.assertGreater(judged_pass_in_failing_tier, 0)
        self.assertTrue(any(float(line["ratio"]) == 0.0 for line in lines))
        # The detail tables name no case for a zero either.
        self.assertNotRegex(p.stdout, r" 0\.0 0\.000 [A-Z]")
        allowables = ("allowables: lashing 250 kN, corner load 848 kN (lowest container 1100 kN), shear 150 kN, "
                      "racking 150 kN, lifting 250 kN")
        self.assertEqual(p.stdout.count("\n  " + allowables + "\n"), 4)
        self.assertIn("# bay 18 deck " + allowables + "\n", text)


    def test_names_that_a_spreadsheet_would_run_as_formulas_are_defused(self):
        # A bay name from the input such as =HYPERLINK(...) or @SUM(...) is
        # written with a leading apostrophe, so that opening the file runs
        # nothing; negative numbers stay numbers.
        ship = load(FEEDER)
        names = ["=HYPERLINK(\"http://x\";\"y\")", "@SUM(1+1)", "+cmd", "-1+2"]
        for bay, name in zip(ship["bays"], names):
            bay["name"] = name
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "ship.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(ship, f)
            out = os.path.join(d, "out.csv")
            p = run("evaluate", path, "--csv", out)
            self.assertIn(p.returncode, (0, 1), p.stderr)
            with open(out, newline="", encoding="utf-8") as f:
                raw = list(csv.DictReader(line for line in f if not line.startswith("#")))
        # A name that reads as a number is kept as text by the ="..." form.
        self.assertEqual({r["bay"] for r in raw},
                         {"'" + names[0], "'" + names[1], "'" + names[2], '="-1+2"'})
        self.assertTrue(any(r["force_kN"].startswith("-") for r in raw))  # negative forces stay numbers


class LoadCaseMotion(unittest.TestCase):
    """The bay header prints the ship motion the load cases used, whatever
    the wind step left in the bay record."""

    def test_motion_of_the_2018_formulas_with_and_without_wind(self):
        # Feeder, rule edition Jul.01.2021 (2018 formulas), B 27.3 m, L 161 m,
        # GM 1.2 m, North Sea-Mediterranean Short Sea service: roll factor
        # min(0.974, 1.056 - 0.0033 B), pitch factor 0.945.
        ship = load(FEEDER)
        bay = ship["bays"][1]
        self.assertEqual((bay["name"], bay["service_route"]), ("22 deck", "North Sea-Mediterranean Short Sea service"))
        b, length, gm = ship["ship"]["breadth"], ship["ship"]["length"], bay["gm"]
        f = min(0.974, 1.056 - 0.0033 * b)
        period = 2.3 * math.pi * 0.35 * b / math.sqrt(9.81 * gm)
        v = f * 9000 * (1.25 - 0.025 * period) / (math.pi * (b + 75))
        roll = 30.0 if v > 30 else max(v, 22 * f)
        pitch_period = math.sqrt(2 * math.pi * length / 9.81)
        pitch = 1350 * 0.945 * length ** -0.94 * (1 + (15 / math.sqrt(9.81 * length)) ** 1.6)
        header = "  roll %.2f deg, period %.2f s; pitch %.2f deg, period %.2f s " % (roll, period, pitch, pitch_period)
        with tempfile.TemporaryDirectory() as d:
            for wind in ("auto", "given"):
                bay["wind"] = wind
                out = os.path.join(d, "out.json")
                p = run("evaluate", write_ship(d, ship), "--json", out)
                self.assertEqual(p.returncode, 0, p.stderr)
                text = p.stdout[p.stdout.index("Bay 22 deck"):]
                self.assertEqual(text.splitlines()[1][:len(header)], header, wind)
                motion = load(out)["bays"][1]["load_case_motion"]
                for key, value in (("roll_angle", roll), ("roll_period", period), ("pitch_angle", pitch),
                                   ("pitch_period", pitch_period)):
                    self.assertAlmostEqual(motion[key], value, places=9)


class ZeroMotion(unittest.TestCase):
    """The route "User-Defined" applies no ship motion: refused unless
    --allow-zero-motion, and then every report says so."""

    def test_refused_and_then_marked(self):
        ship = load(FEEDER)
        ship["bays"][1]["service_route"] = "User-Defined"
        with tempfile.TemporaryDirectory() as d:
            path, archive = write_ship(d, ship), os.path.join(d, "ship.tavo")
            self.assertEqual(run("save", path, archive).returncode, 0)
            for args in (["evaluate", path], ["check", path], ["load", archive],
                         ["optimise", path, "--bay", "22 deck", "--row", "05", "--search", "lashed", "--target", "100",
                          "--max", "25", "--min", "5"]):
                with self.subTest(args=args):
                    p = run(*args)
                    self.assertEqual(p.returncode, 2, p.stdout[-300:])
                    self.assertIn("bays[1].service_route: bay 22 deck: the service route \"User-Defined\" applies "
                                  "no ship motion", p.stderr)
                    self.assertIn("--allow-zero-motion", p.stderr)
                    self.assertEqual(p.stdout, "")
            paths = {k: os.path.join(d, "out." + k) for k in ("json", "csv", "svg")}
            for command, source in (("evaluate", path), ("load", archive)):
                p = run(command, source, "--allow-zero-motion", "--json", paths["json"], "--csv", paths["csv"],
                        "--svg", paths["svg"])
                self.assertEqual(p.returncode, 0, p.stderr)
                self.assertIn("\n  NO SHIP MOTION APPLIED: the service route User-Defined has no roll, pitch or "
                              "heave", p.stdout[p.stdout.index("Bay 22 deck"):p.stdout.index("Bay 30 deck")])
                self.assertEqual(p.stdout.count("NO SHIP MOTION APPLIED"), 1)
                line = "Whole ship: PASS, all 42 loaded stacks in 4 bays pass; NO SHIP MOTION was applied in bays: 22 deck"
                self.assertTrue(p.stdout.endswith(line + "\n"))
                report = load(paths["json"])
                self.assertEqual([b["ship_motion_applied"] for b in report["bays"]], [True, False, True, True])
                self.assertFalse(report["whole_ship"]["ship_motion_applied"])
                self.assertEqual(report["whole_ship"]["no_motion_bays"], ["22 deck"])
                self.assertEqual(report["bays"][1]["load_case_motion"]["roll_angle"], 0.0)
                with open(paths["csv"], encoding="utf-8") as f:
                    self.assertIn("# " + line + "\n", f.read())
                with open(paths["svg"], encoding="utf-8") as f:
                    svg = f.read()
                self.assertIn(line, svg)
                self.assertIn("Bay 22 deck, deck bay, seen from aft: all stacks PASS, NO SHIP MOTION APPLIED", svg)


if __name__ == "__main__":
    unittest.main()
