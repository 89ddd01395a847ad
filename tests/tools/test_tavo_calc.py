#!/usr/bin/env python3
"""End-to-end tests of tavo-calc: the tool is run on the example ships and on
bad input files; exit statuses, messages, key figures and the picture are
checked. Expected figures are worked out here from the input and the
formulas of the securing rules, not taken from the tool.

Run: TAVO_CALC=<tool> TAVO_SOURCE_DIR=<repository> python3 test_tavo_calc.py [TestClass ...]
"""

import copy
import csv
import json
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOOL = os.environ.get("TAVO_CALC", "tavo-calc")
SOURCE = os.environ.get("TAVO_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
EXAMPLES = os.path.join(SOURCE, "examples")
FEEDER = os.path.join(EXAMPLES, "feeder-1700.json")
POSTPANAMAX = os.path.join(EXAMPLES, "postpanamax-8500.json")
ULTRA = os.path.join(EXAMPLES, "ultra-large-20000.json")

SVG = "{http://www.w3.org/2000/svg}"

# Container types used by the examples: height, width, length in mm.
TYPES = {
    "40'x8'x9'6": (2896, 2438, 12192),
    "40'x8'x8'6": (2591, 2438, 12192),
    "20'x8'x8'6": (2591, 2438, 6058),
}
SHORT_ROD_E = 140.0
ROD_AREA = 24.0 * 24.0 * math.pi * 0.25


# A fixed date for the reports, so that two runs print the same (2027-01-15T08:00:00Z).
FIXED_DATE = {"SOURCE_DATE_EPOCH": "1800000000"}


def run(*args, cwd=None, env=None, stdin=None):
    environment = dict(os.environ, **FIXED_DATE) if env is None else env
    return subprocess.run([TOOL, *args], capture_output=True, text=True, cwd=cwd, timeout=300, env=environment,
                          stdin=stdin)


def without_inputs(stdout):
    """The tables without the lines naming the input files."""
    return "".join(line for line in stdout.splitlines(True) if not line.startswith("input "))


def spreadsheet_text(cell):
    """A cell as a spreadsheet shows it: ="09.82" is the text 09.82."""
    return cell[2:-1] if cell.startswith('="') and cell.endswith('"') else cell


def read_csv(path):
    """The item lines of a CSV report as a spreadsheet shows them, the "#"
    lines naming the run left out."""
    with open(path, newline="", encoding="utf-8") as f:
        rows = csv.DictReader(line for line in f if not line.startswith("#"))
        return [{k: spreadsheet_text(v) for k, v in row.items()} for row in rows]


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class Evaluated:
    """An example evaluated once, with every report written."""

    cache = {}

    @classmethod
    def of(cls, example):
        if example not in cls.cache:
            out = tempfile.mkdtemp(prefix="tavo-calc-test-")
            paths = {k: os.path.join(out, "report." + k) for k in ("json", "csv", "svg")}
            p = run("evaluate", example, "--detail", "--json", paths["json"], "--csv", paths["csv"], "--svg",
                    paths["svg"])
            cls.cache[example] = (p, paths)
        return cls.cache[example]


def roll_axis(ship):
    # Editions from Jul.01.2018 on: (0.35 B + 1.4 T) / 2.
    return (0.35 * ship["breadth"] + 1.4 * ship["draught"]) / 2.0


def stack_tiers(bay, stack):
    """(type, weight) of every position of a stack as the file gives it."""
    out = []
    default = stack.get("type", bay.get("type"))
    for t in stack["tiers"]:
        if t is None:
            out.append((default, 0.0))
        elif isinstance(t, (int, float)):
            out.append((default, float(t)))
        else:
            out.append((t.get("type", default), float(t["weight"])))
    return out


class ExampleShips(unittest.TestCase):
    """The three example ships: exit statuses, weights, geometry and the
    reports' agreement with each other."""

    def test_exit_statuses(self):
        # The feeder and the ultra-large ship pass; the post-panamax ship has
        # one stack loaded heavy to the top in bay 18.
        for example, status in ((FEEDER, 0), (POSTPANAMAX, 1), (ULTRA, 0)):
            p, _ = Evaluated.of(example)
            self.assertEqual(p.returncode, status, example + "\n" + p.stderr)
            self.assertEqual(p.stderr, "", example)

    def test_failing_stack_is_named(self):
        p, paths = Evaluated.of(POSTPANAMAX)
        report = load(paths["json"])
        failing = [(b["name"], s["label"]) for b in report["bays"] for s in b["stacks"] if s["verdict"] == "FAIL"]
        self.assertEqual(failing, [("18 deck", "09")])
        self.assertRegex(p.stdout, r"\n  09 +121\.00 .* FAIL\n")
        self.assertIn("1 of 17 loaded stacks FAIL", p.stdout)
        self.assertEqual(report["verdict"], "FAIL")

    def test_stack_and_bay_weights_follow_the_file(self):
        for example in (FEEDER, POSTPANAMAX, ULTRA):
            ship = load(example)
            report = load(Evaluated.of(example)[1]["json"])
            for bay, result in zip(ship["bays"], report["bays"]):
                total = 0.0
                for stack, res in zip(bay["stacks"], result["stacks"]):
                    weight = sum(w for _, w in stack_tiers(bay, stack))
                    self.assertAlmostEqual(res["record"]["dStackWeight"], weight, places=9)
                    total += weight
                self.assertAlmostEqual(result["record"]["dTotalWeight"], total, places=9)

    def test_bay_records_take_the_file_values(self):
        # AddBayData takes the input fields only: the bay number and the
        # allowables must reach the model as well.
        ship = load(ULTRA)
        report = load(Evaluated.of(ULTRA)[1]["json"])
        hold = next(b for b in report["bays"] if b["name"] == "54 hold")["record"]
        self.assertEqual((hold["nBayNo"], hold["nAllowCornerLoad"], hold["nAllowCornerLoadHigh"]), (54, 800, 1050))
        self.assertEqual(hold["bOnDeck"], 0)
        for bay, result in zip(ship["bays"], report["bays"]):
            rec = result["record"]
            self.assertEqual(rec["dGM"], bay["gm"])
            self.assertEqual(rec["dBayPosX"], bay["position"])
            self.assertEqual(rec["nTotalRows"], len(bay["stacks"]))
            self.assertAlmostEqual(rec["dRollAxisZ"], roll_axis(ship["ship"]), places=9)

    def test_labels_and_first_tier_position(self):
        # Rows numbered from starboard: 11 rows are 09 07 05 03 01 00 02 04
        # 06 08 10; deck tiers 82, 84, ...; hold tiers 02, 04, ...
        report = load(Evaluated.of(FEEDER)[1]["json"])
        deck, hold = report["bays"][1], report["bays"][3]
        self.assertEqual([s["label"] for s in deck["stacks"]], "09 07 05 03 01 00 02 04 06 08 10".split())
        self.assertEqual([t["label"] for t in deck["stacks"][0]["tiers"]], ["09.82", "09.84", "09.86", "09.88", "09.90"])
        self.assertEqual(hold["stacks"][0]["tiers"][0]["label"], "07.02")
        # Centre of gravity of the lowest deck container: 0.45 of its height
        # above the hatch cover, measured from the roll axis.
        ship = load(FEEDER)["ship"]
        z = 0.45 * 2.896 + 16.55 - roll_axis(ship)
        self.assertAlmostEqual(deck["stacks"][0]["tiers"][0]["record"]["dCenterZ"], z, places=9)

    def test_lashing_from_the_container_geometry(self):
        # Short rods: upper rod over the container height plus the tier gap,
        # lower rod over the height, both across the width. Long rods reach
        # over two tiers. Kh = cos² a E A / L.
        cases = [
            (FEEDER, "22 deck", 3, 1, 0.0),  # short rods, no tier gap
            (FEEDER, "30 deck", 0, 2, 0.0),  # long rods in the outer stack
            (ULTRA, "02 deck", 2, 1, 0.030),  # short rods with a 30 mm tier gap
        ]
        for example, name, row, n, gap in cases:
            report = load(Evaluated.of(example)[1]["json"])
            bay = next(b for b in report["bays"] if b["name"] == name)
            h, w = 2.896, 2.438
            lash = bay["stacks"][row]["tiers"][0]["points"][0]["lashing"]
            upper = math.hypot(n * (h + gap), w) * 1000
            lower = math.hypot(n * h, w) * 1000
            self.assertAlmostEqual(lash["dUpperLength"], upper, places=6, msg=name)
            self.assertAlmostEqual(lash["dLowerLength"], lower, places=6, msg=name)
            self.assertAlmostEqual(lash["dUpperAngle"], math.degrees(math.atan(n * (h + gap) / w)), places=9)
            e = 175.0 if n == 2 else SHORT_ROD_E
            self.assertAlmostEqual(lash["dRodE"], e)
            kh = math.cos(math.radians(lash["dUpperAngle"])) ** 2 * e * ROD_AREA / upper
            self.assertAlmostEqual(lash["dKhUpper"], kh, places=9, msg=name)

    def test_lashing_from_the_bridge(self):
        # Bay 34 of the post-panamax ship: a bridge 2600 mm above the hatch
        # cover; the rods of tier 1 end at its top: 2 x 2896 mm above the
        # cover, 3192 mm above the bridge, at 52.6 degrees, so the bridge
        # level is not stepped up.
        report = load(Evaluated.of(POSTPANAMAX)[1]["json"])
        bay = next(b for b in report["bays"] if b["name"] == "34 deck")
        rise = 2 * 2896.0 - 2600.0
        lash = bay["stacks"][5]["tiers"][1]["points"][1]["lashing"]
        self.assertAlmostEqual(lash["dUpperLength"], math.hypot(2438.0, rise), places=6)
        self.assertAlmostEqual(lash["dLowerLength"], math.hypot(2438.0, rise), places=6)
        self.assertAlmostEqual(lash["dUpperAngle"], math.degrees(math.atan(rise / 2438.0)), places=9)
        self.assertEqual(bay["stacks"][5]["record"]["nBridgeTier"], 1)

    def test_wind_on_an_exposed_container(self):
        # Outer stack of a deck bay, rule edition Jul.01.2021: fully exposed
        # (100 %), force in case BSRL1 = 7.33 h l 36² cos(roll) / 2 * 1e-4.
        report = load(Evaluated.of(FEEDER)[1]["json"])
        bay = report["bays"][1]
        roll = bay["record"]["dRollAngle"]
        top = [t for t in bay["stacks"][0]["tiers"] if t["in_stack"]][-1]
        self.assertEqual(top["record"]["nWindRatio"], 1)
        force = 7.33 * 2.896 * 12.192 * 1296 * math.cos(math.radians(roll)) * 1e-4 * 0.5
        self.assertAlmostEqual(top["output"]["arrWindForce"][0], force, places=9)
        # The roll period of the wind step: 0.78 B / sqrt(GM).
        self.assertAlmostEqual(bay["record"]["dRollPeriod"], 0.78 * 27.3 / math.sqrt(1.2), places=9)
        # An inner stack as high as its neighbours catches no wind below its top.
        inner = bay["stacks"][5]["tiers"]
        self.assertEqual([t["record"]["nWindRatio"] for t in inner[:3]], [0, 0, 0])

    def test_hold_corner_loads(self):
        # A hold stack of 40-foot containers: the corner load at the bottom of
        # a tier is the sum of 0.25 a_z w of the containers from there up;
        # its ratio uses the bay's allowables (1050 kN for the lowest
        # container, 800 kN for the top corner load).
        ship = load(ULTRA)
        bay_file = next(b for b in ship["bays"] if b["name"] == "54 hold")
        report = load(Evaluated.of(ULTRA)[1]["json"])
        bay = next(b for b in report["bays"] if b["name"] == "54 hold")
        stack, weights = bay["stacks"][4], [w for _, w in stack_tiers(bay_file, bay_file["stacks"][4])]
        tiers = stack["tiers"]
        n = len(report["ship"]["load_cases"])
        for c in range(n):
            loads = []
            for d in range(len(weights)):
                loads.append(sum(0.25 * tiers[t]["output"]["arrAccZ"][c] * weights[t] for t in range(d, len(weights))))
            self.assertAlmostEqual(tiers[0]["output"]["arrCornerLoadBottom"][c], loads[0], places=6)
            self.assertAlmostEqual(tiers[0]["output"]["arrCornerLoadBottomRatio"][c], abs(loads[0]) / 1050.0,
                                   places=9)
            self.assertAlmostEqual(tiers[2]["output"]["arrCornerLoadTopRatio"][c], abs(loads[3]) / 800.0, places=9)

    def test_mean_utilisation(self):
        # The weight-weighted mean of the stacks' highest utilisation.
        for example in (FEEDER, POSTPANAMAX, ULTRA):
            report = load(Evaluated.of(example)[1]["json"])
            for bay in report["bays"]:
                key = "dMaxRatioUnlashed" if bay["record"]["bUnlashed"] else "dMaxRatioLashed"
                rows = [s["record"] for s in bay["stacks"] if s["record"]["dStackWeight"] > 0]
                mean = 100.0 * sum(r[key] * r["dStackWeight"] for r in rows) / sum(r["dStackWeight"] for r in rows)
                self.assertAlmostEqual(bay["record"]["dMeanUtilPercent"], mean, places=9)

    def test_verdicts_agree_with_the_ratios(self):
        # Every judged position: the utilisation is the largest magnitude of
        # the ratios of its basis at the TOTAL slot; it fails above 1.
        unlashed = ["arrRackingRatio", "arrShearRatio", "arrCornerLoadBottomRatio", "arrCornerLoadTopRatio",
                    "arrLiftingRatio"]
        ends = {e: [a + e for a in unlashed] + ["arrUpperLashRatio" + e, "arrLowerLashRatio" + e]
                for e in ("End1", "End2")}
        for example in (FEEDER, POSTPANAMAX, ULTRA):
            report = load(Evaluated.of(example)[1]["json"])
            total = report["ship"]["total_slot"]
            for bay in report["bays"]:
                for stack in bay["stacks"]:
                    worst = 0.0
                    for tier in stack["tiers"]:
                        if not tier["in_stack"]:
                            continue
                        out = tier["output"]
                        names = ends["End1"] + ends["End2"] if stack["lashed"] else unlashed
                        u = max(abs(out[a][total]) for a in names)
                        self.assertAlmostEqual(tier["utilisation"], u, places=12)
                        self.assertEqual(tier["verdict"], "FAIL" if u > 1.0 else "PASS")
                        worst = max(worst, u)
                    if "utilisation" in stack:
                        self.assertAlmostEqual(stack["utilisation"], worst, places=12)
                        self.assertEqual(stack["verdict"], "FAIL" if worst > 1.0 else "PASS")

    def test_csv_has_a_line_per_tier_and_item(self):
        for example in (FEEDER, POSTPANAMAX):
            _, paths = Evaluated.of(example)
            report = load(paths["json"])
            lines = read_csv(paths["csv"])
            expected = 0
            for bay in report["bays"]:
                for stack in bay["stacks"]:
                    judged = sum(1 for t in stack["tiers"] if t["in_stack"])
                    expected += judged * (5 + (14 if stack["lashed"] else 0))
            self.assertEqual(len(lines), expected)
            governing = {}
            for line in lines:
                key = (line["bay"], line["tier"])
                governing[key] = governing.get(key, 0) + int(line["governs"])
                self.assertIn(line["verdict"], ("PASS", "FAIL", "NOT JUDGED"))
                self.assertIn(line["tier_verdict"], ("PASS", "FAIL"))
            self.assertTrue(all(v == 1 for v in governing.values()))
            first = lines[0]
            self.assertEqual((first["bay"], first["stack"], first["tier"], first["item"]),
                             (report["bays"][0]["name"], report["bays"][0]["stacks"][0]["label"],
                              report["bays"][0]["stacks"][0]["tiers"][0]["label"], "racking"))

    def test_table_lines_match_the_json(self):
        p, paths = Evaluated.of(FEEDER)
        report = load(paths["json"])
        for bay in report["bays"]:
            for stack in bay["stacks"]:
                if "governing" not in stack:
                    continue
                line = re.search(r"\n  %s +([0-9.]+) .* ([0-9.]+) +(.+?) +(\w+) +%s\.\d\d +(PASS|FAIL)\n" % (
                    stack["label"], stack["label"]), p.stdout[p.stdout.index("Bay " + bay["name"]):])
                self.assertIsNotNone(line, bay["name"] + " " + stack["label"])
                self.assertAlmostEqual(float(line.group(1)), stack["record"]["dStackWeight"], places=2)
                self.assertAlmostEqual(float(line.group(2)), stack["utilisation"], places=3)
                self.assertEqual(line.group(4), stack["governing"]["load_case"])

    def test_detail_lists_every_position(self):
        p, paths = Evaluated.of(FEEDER)
        report = load(paths["json"])
        for bay in report["bays"]:
            for stack in bay["stacks"]:
                for tier in stack["tiers"]:
                    self.assertRegex(p.stdout, r"\n    %s " % re.escape(tier["label"]))


class Picture(unittest.TestCase):
    """The SVG parses as XML and shows every stack and tier of every bay."""

    def test_every_stack_and_tier_is_drawn(self):
        for example in (FEEDER, POSTPANAMAX, ULTRA):
            _, paths = Evaluated.of(example)
            ship = load(example)
            root = ET.parse(paths["svg"]).getroot()
            self.assertEqual(root.tag, SVG + "svg")
            bays = root.findall(SVG + "g[@class='bay']")
            self.assertEqual(len(bays), len(ship["bays"]))
            for b, (bay, group) in enumerate(zip(ship["bays"], bays)):
                self.assertEqual(group.get("data-name"), bay["name"])
                stacks = group.findall(SVG + "g[@class='stack']")
                self.assertEqual(len(stacks), len(bay["stacks"]))
                positions = max(len(s["tiers"]) for s in bay["stacks"])
                positions = bay.get("tiers", positions)
                for r, stack in enumerate(stacks):
                    rects = stack.findall(SVG + "rect")
                    self.assertEqual(sorted(int(x.get("data-tier")) for x in rects), list(range(positions)))
                    self.assertTrue(all(x.get("id") == "bay-%d-row-%d-tier-%s" % (b, r, x.get("data-tier"))
                                        for x in rects))
                    loaded = [w > 0 for _, w in stack_tiers(bay, bay["stacks"][r])]
                    loaded += [False] * (positions - len(loaded))
                    for x in rects:
                        self.assertEqual("empty" not in x.get("class"), loaded[int(x.get("data-tier"))])
                        self.assertIsNotNone(x.find(SVG + "title"))

    def test_failing_positions_are_marked(self):
        _, paths = Evaluated.of(POSTPANAMAX)
        report = load(paths["json"])
        root = ET.parse(paths["svg"]).getroot()
        failing = {x.get("id") for x in root.iter(SVG + "rect") if "fail" in (x.get("class") or "").split()}
        expected = {"bay-%d-row-%d-tier-%d" % (b, s["index"], t["index"])
                    for b, bay in enumerate(report["bays"]) for s in bay["stacks"] for t in s["tiers"]
                    if t.get("verdict") == "FAIL"}
        self.assertEqual(failing, expected)
        self.assertTrue(expected)
        marks = [x for x in root.iter(SVG + "text") if x.get("class") == "fail-mark" and x.text == "FAIL"]
        self.assertEqual(len(marks), len(expected) + len(report["bays"]))  # one in each legend
        self.assertTrue(root.findall(".//" + SVG + "line[@class='rod']"))


class BadInput(unittest.TestCase):
    """Bad input: a message naming the place, exit status 2, nothing written."""

    @staticmethod
    def documented():
        """The complete example of docs/ship-format.md."""
        text = open(os.path.join(SOURCE, "docs", "ship-format.md"), encoding="utf-8").read()
        return json.loads(re.search(r"```json\n(.*?)```", text, re.S).group(1))

    @classmethod
    def setUpClass(cls):
        cls.base = cls.documented()

    def check(self, ship, message, text=None):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "ship.json")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text if text is not None else json.dumps(ship))
            outputs = [os.path.join(d, "out." + k) for k in ("json", "csv", "svg")]
            p = run("evaluate", path, "--json", outputs[0], "--csv", outputs[1], "--svg", outputs[2])
            self.assertEqual(p.returncode, 2, p.stderr + p.stdout)
            self.assertIn(message, p.stderr)
            self.assertTrue(p.stderr.startswith("tavo-calc: error: " + path + ": "), p.stderr)
            self.assertEqual(p.stdout, "")
            self.assertEqual(sorted(os.listdir(d)), ["ship.json"])

    def test_the_documented_example_is_valid(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "ship.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(self.base, f)
            p = run("check", path)
            self.assertEqual(p.returncode, 0, p.stderr)
            self.assertIn("valid; 2 bays, 8 stacks, 31 containers", p.stdout)
            self.assertEqual(run("evaluate", path).returncode, 0)

    def test_the_documented_features_reach_the_model(self):
        # The example of docs/ship-format.md: rod data and geometry given in
        # the file, a stack's own base level, a wind ratio over the decided one.
        with tempfile.TemporaryDirectory() as d:
            path, out = os.path.join(d, "ship.json"), os.path.join(d, "out.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(self.base, f)
            self.assertEqual(run("evaluate", path, "--json", out).returncode, 0)
            report = load(out)
        deck = report["bays"][0]
        lash = deck["stacks"][3]["tiers"][0]["points"][1]["lashing"]
        area = 26.0 * 26.0 * math.pi / 4
        self.assertEqual((lash["nLashKind"], lash["bLashA"], lash["bLashC"]), (5, 1, 0))
        self.assertEqual((lash["dRodE"], lash["dRodDiameter"]), (150.0, 26.0))
        self.assertAlmostEqual(lash["dRodArea"], area, places=9)
        self.assertEqual((lash["dUpperLength"], lash["dUpperAngle"]), (3560.0, 46.7))
        kh = math.cos(math.radians(46.7)) ** 2 * 150.0 * area / 3560.0
        self.assertAlmostEqual(lash["dKhUpper"], kh, places=9)
        rows = deck["stacks"]
        self.assertEqual(rows[3]["record"]["dBaseZ"], 16.75)
        z = 0.45 * 2.896 + 16.75 - roll_axis(self.base["ship"])
        self.assertAlmostEqual(rows[3]["tiers"][0]["record"]["dCenterZ"], z, places=9)
        self.assertEqual(rows[2]["tiers"][4]["record"]["nWindRatio"], 1)
        self.assertEqual(rows[2]["tiers"][1]["record"]["strContainerName"], "40'x8'x8'6")
        self.assertEqual(rows[4]["verdict"], "EMPTY")
        # With "wind": "given" only the stated ratio is there.
        given = copy.deepcopy(self.base)
        given["bays"][0]["wind"] = "given"
        with tempfile.TemporaryDirectory() as d:
            path, out = os.path.join(d, "ship.json"), os.path.join(d, "out.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(given, f)
            self.assertEqual(run("evaluate", path, "--json", out).returncode, 0)
            winds = [t["record"]["nWindRatio"] for s in load(out)["bays"][0]["stacks"] for t in s["tiers"]]
        self.assertEqual(sum(winds), 1)
        hold = report["bays"][1]["stacks"][1]["tiers"]
        self.assertEqual([t["record"]["dWeight"] for t in hold], [22.0, 19.5, 17.0, 0.0, 0.0])
        self.assertEqual(hold[0]["record"]["dConLength"], 6.058)

    def test_mistakes_are_named_by_their_place(self):
        def edit(f):
            ship = copy.deepcopy(self.base)
            f(ship)
            return ship

        deck = lambda s: s["bays"][0]
        cases = [
            (lambda s: deck(s)["stacks"][2]["tiers"].__setitem__(3, {"type": "41'", "weight": 12}),
             "bays[0].stacks[2].tiers[3].type: unknown container type \"41'\""),
            (lambda s: s["ship"].pop("length"), "ship: missing field \"length\""),
            (lambda s: s["ship"].__setitem__("draught", 15.0), "ship.draught: must be less than the depth"),
            (lambda s: s["ship"].__setitem__("rule_edition", "Jul.01.2020"),
             "ship.rule_edition: unknown rule edition \"Jul.01.2020\""),
            (lambda s: s["ship"].__setitem__("rule_edition", 4), "ship.rule_edition: rule edition index 4 out of range 0..3"),
            (lambda s: deck(s).__setitem__("gm", 0), "bays[0].gm: must be greater than 0, found 0"),
            (lambda s: deck(s).__setitem__("service_route", "Baltic service"), "bays[0].service_route: unknown service route"),
            (lambda s: deck(s).__setitem__("location", "bridge"), "bays[0].location: expected \"deck\" or \"hold\""),
            (lambda s: deck(s).pop("deck_base_z"), "bays[0]: missing field \"deck_base_z\""),
            (lambda s: deck(s)["stacks"][1].__setitem__("tiers", [21.0, -3.0]),
             "bays[0].stacks[1].tiers[1]: must be 0 or more, found -3"),
            (lambda s: deck(s)["stacks"][1].__setitem__("tiers", [21000.0]), "bays[0].stacks[1].tiers[0]: a container of 21000 t?"),
            (lambda s: deck(s)["stacks"][1].__setitem__("wieght", 1), "bays[0].stacks[1].wieght: unknown field"),
            (lambda s: deck(s)["stacks"][1]["tiers"].__setitem__(0, {"weight": "heavy"}),
             "bays[0].stacks[1].tiers[0].weight: expected a number, found the text \"heavy\""),
            (lambda s: deck(s).__setitem__("rows", 4), "bays[0].rows: 4 rows, but \"stacks\" lists 5"),
            (lambda s: deck(s).__setitem__("tiers", 3), "bays[0].stacks[1].tiers: 5 tiers, but the bay has 3 positions"),
            (lambda s: deck(s)["stacks"][0]["lashing"][0].__setitem__("tier", 7),
             "bays[0].stacks[0].lashing[0].tier: tier index 7 out of range 0..4"),
            (lambda s: deck(s)["stacks"][0]["lashing"][0].__setitem__("tier", 4),
             "bays[0].stacks[0].lashing[0].tier: tier 4 of this stack is empty"),
            (lambda s: deck(s)["stacks"][0]["lashing"][0].__setitem__("geometry", "bridge"),
             "bays[0].stacks[0].lashing[0].geometry: lashing from a bridge, but the stack has no \"bridge\""),
            (lambda s: deck(s)["stacks"][0]["lashing"][0].__setitem__("flags", ["D"]),
             "bays[0].stacks[0].lashing[0].flags: a lashing needs flag A, B or C"),
            (lambda s: deck(s)["stacks"][0]["lashing"][0].__setitem__("flags", ["A", "E"]),
             "bays[0].stacks[0].lashing[0].flags[1]: unknown lashing flag \"E\""),
            (lambda s: deck(s)["stacks"][0]["lashing"][0].__setitem__("kind", "None"),
             "bays[0].stacks[0].lashing[0].kind: equipment \"None\" carries no rod"),
            (lambda s: deck(s)["stacks"][3]["lashing"][0].pop("rod"),
             "bays[0].stacks[3].lashing[0]: equipment \"User Input\" needs the rod's \"E\""),
            (lambda s: deck(s)["stacks"][3]["lashing"][0]["rod"].__setitem__("E", 206000.0),
             "bays[0].stacks[3].lashing[0].rod.E: must be at most 1000 kN/mm², found 206000 kN/mm²"),
            (lambda s: deck(s)["stacks"][3]["lashing"][0]["geometry"].__setitem__("upper_angle", 90),
             "bays[0].stacks[3].lashing[0].geometry.upper_angle: must lie between 0 and 90 degrees"),
            (lambda s: deck(s)["stacks"][2]["lashing"].append(
                {"tier": 0, "corners": [1], "kind": 1, "flags": ["A"]}),
             "bays[0].stacks[2].lashing[2]: corner 1 of tier 0 is already lashed by bays[0].stacks[2].lashing[0]"),
            (lambda s: s["bays"][1]["stacks"][0].__setitem__("bridge", {"tier": 1, "height": 2600}),
             "bays[1].stacks[0].bridge: lashing bridges stand on deck"),
            (lambda s: s["bays"][1].__setitem__("name", "22 deck"), "bays[1]: a second bay named \"22 deck\""),
            (lambda s: s["bays"].clear(), "bays: a ship needs at least one bay"),
        ]
        for mutation, message in cases:
            with self.subTest(message=message):
                self.check(edit(mutation), message)

    def test_not_json(self):
        self.check(None, "not valid JSON: parse error at line 1", text="{\"ship\": [1, 2,]")

    def test_missing_file_and_bad_command_lines(self):
        p = run("evaluate", "/nonexistent/ship.json")
        self.assertEqual(p.returncode, 2)
        self.assertIn("/nonexistent/ship.json: cannot open the file", p.stderr)
        p = run("evaluate", FEEDER, "--svg", "/nonexistent/folder/bays.svg")
        self.assertEqual(p.returncode, 2)
        self.assertIn("/nonexistent/folder/bays.svg: cannot write the file", p.stderr)
        self.assertEqual(p.stdout, "")
        for args in (["evaluate"], ["frobnicate"], [], ["evaluate", FEEDER, "--no-such-option"],
                     ["evaluate", FEEDER, "--bay", "99 deck"], ["load", "x.tavo", "--file-version", "7"],
                     ["optimise", POSTPANAMAX, "--bay", "18 deck", "--row", "09", "--search", "lashed",
                      "--target", "100", "--max", "10", "--min", "20"],
                     ["optimise", POSTPANAMAX, "--bay", "18 deck", "--row", "99", "--search", "lashed",
                      "--target", "100", "--max", "20", "--min", "10"]):
            with self.subTest(args=args):
                self.assertEqual(run(*args).returncode, 2)

    def test_help_everywhere(self):
        for command in ([], ["evaluate"], ["check"], ["demo"], ["optimise"], ["save"], ["load"], ["catalogue"]):
            with self.subTest(command=command):
                p = run(*command, "--help")
                self.assertEqual(p.returncode, 0)
                self.assertIn("Usage:", p.stdout)


class LibraryMessages(unittest.TestCase):
    """The library's messages and errors, named by bay, row and tier."""

    def write(self, d, ship):
        path = os.path.join(d, "ship.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(ship, f)
        return path

    def test_refused_lashing_arrangement(self):
        # A stack on long rods only that does not start at tier 0: the
        # library's pre-check refuses the bay.
        ship = load(FEEDER)
        bay = ship["bays"][1]
        bay["stacks"][4] = {"tiers": [None, 18.0, 12.0],
                            "lashing": [{"tier": 1, "kind": 2, "flags": ["A"]}, {"tier": 2, "kind": 2, "flags": ["A"]}]}
        ship["bays"] = [bay]
        with tempfile.TemporaryDirectory() as d:
            json_path = os.path.join(d, "out.json")
            p = run("evaluate", self.write(d, ship), "--json", json_path)
            self.assertEqual(p.returncode, 1)
            self.assertIn("tavo-calc: warning: bay 22 deck (index 0): Short(1 tier) lashing is need at the row "
                          "with long(2 tier) lashing.", p.stderr)
            self.assertIn("tavo-calc: warning: bay 22 deck (index 0), row index 4: stack 01 carries long", p.stderr)
            self.assertIn("NOT EVALUATED", p.stdout)
            report = load(json_path)
            self.assertFalse(report["bays"][0]["evaluated"])
            self.assertEqual(report["verdict"], "FAIL")

    def test_threads_keep_the_results_and_the_messages_of_each_bay_in_bay_order(self):
        # Two refused bays, the second one larger: whatever the number of
        # threads, the warnings come bay by bay in bay order and the results
        # are the same to the last digit.
        ship = load(FEEDER)
        long_rods = {"tiers": [None, 18.0, 12.0],
                     "lashing": [{"tier": 1, "kind": 2, "flags": ["A"]}, {"tier": 2, "kind": 2, "flags": ["A"]}]}
        ship["bays"][0]["stacks"][4] = dict(long_rods)
        ship["bays"][2]["stacks"][4] = dict(long_rods)
        with tempfile.TemporaryDirectory() as d:
            path = self.write(d, ship)
            runs = {}
            for threads in ("1", "2", "0"):
                json_path = os.path.join(d, f"out{threads}.json")
                p = run("evaluate", path, "--threads", threads, "--json", json_path)
                self.assertEqual(p.returncode, 1, p.stderr)
                runs[threads] = (p.stdout, p.stderr, open(json_path, encoding="utf-8").read())
            self.assertEqual(runs["1"], runs["2"])
            self.assertEqual(runs["1"], runs["0"])
            stderr = runs["1"][1]
            first = stderr.index("warning: bay 06 deck (index 0): Short(1 tier) lashing")
            first_row = stderr.index("warning: bay 06 deck (index 0), row index 4: stack")
            second = stderr.index("warning: bay 30 deck (index 2): Short(1 tier) lashing")
            self.assertLess(first, first_row)
            self.assertLess(first_row, second)
            self.assertEqual(stderr.count("Short(1 tier) lashing"), 2)
        p = run("evaluate", FEEDER, "--threads", "-1")
        self.assertEqual(p.returncode, 2)

    def test_archive_values_are_checked_like_a_file(self):
        # An archive whose first bay has a GM of 0: refused like a
        # description file with that GM (exit status 2), nothing written.
        with tempfile.TemporaryDirectory() as d:
            archive = os.path.join(d, "ship.tavo")
            self.assertEqual(run("save", FEEDER, archive).returncode, 0)
            data = bytearray(open(archive, "rb").read())
            ship = load(FEEDER)
            # Ship record: name line, five doubles, two int32; the bay count;
            # the presence byte; the bay's name line; then its GM.
            offset = 2 * len(ship["ship"]["name"]) + 2 + 5 * 8 + 2 * 4 + 4 + 1
            offset += 2 * len(ship["bays"][0]["name"]) + 2
            self.assertEqual(struct.unpack_from("<d", data, offset)[0], ship["bays"][0]["gm"])
            struct.pack_into("<d", data, offset, 0.0)
            open(archive, "wb").write(bytes(data))
            svg = os.path.join(d, "out.svg")
            p = run("load", archive, "--svg", svg)
            self.assertEqual(p.returncode, 2, p.stderr)
            self.assertIn("tavo-calc: error: %s: bays[0].gm: must be greater than 0, found 0 m" % archive, p.stderr)
            self.assertFalse(os.path.exists(svg))
            self.assertEqual(p.stdout, "")


    def test_a_rod_modulus_out_of_range_is_refused(self):
        # An archive whose rods have a modulus of 1e308 (the rod forces would
        # come out as not-a-number): refused before anything is evaluated.
        base = BadInput.documented()
        with tempfile.TemporaryDirectory() as d:
            path, archive = self.write(d, base), os.path.join(d, "ship.tavo")
            self.assertEqual(run("save", path, archive).returncode, 0)
            data = open(archive, "rb").read()
            modulus = struct.pack("<d", 150.0)
            self.assertEqual(data.count(modulus), 2)  # corners 0 and 1 of the User Input rod
            data = data.replace(modulus, struct.pack("<d", 1e308))
            open(archive, "wb").write(data)
            out = os.path.join(d, "out.json")
            p = run("load", archive, "--json", out)
            self.assertEqual(p.returncode, 2, p.stderr)
            self.assertIn("bays[0].stacks[3].tiers[0].lashing[corner 0].rod.E: must be at most 1000 kN/mm², "
                          "found 1e+308 kN/mm²", p.stderr)
            self.assertFalse(os.path.exists(out))


class Archives(unittest.TestCase):
    """save and load: the library's archive format."""

    def test_round_trip_gives_the_same_evaluation(self):
        with tempfile.TemporaryDirectory() as d:
            for example in (FEEDER, POSTPANAMAX):
                archive = os.path.join(d, "ship.tavo")
                p = run("save", example, archive)
                self.assertEqual(p.returncode, 0, p.stderr)
                self.assertIn("written in the library's archive format, version 14", p.stdout)
                loaded = run("load", archive, "--detail")
                direct = run("evaluate", example, "--detail")
                self.assertEqual(loaded.returncode, direct.returncode)
                self.assertEqual(without_inputs(loaded.stdout), without_inputs(direct.stdout))

    def test_damaged_archives(self):
        with tempfile.TemporaryDirectory() as d:
            archive = os.path.join(d, "ship.tavo")
            self.assertEqual(run("save", FEEDER, archive).returncode, 0)
            short = os.path.join(d, "short.tavo")
            open(short, "wb").write(open(archive, "rb").read()[:30])
            p = run("load", short)
            self.assertEqual(p.returncode, 2)
            self.assertIn("incomplete archive: it ends inside the ship record", p.stderr)
            p = run("load", os.path.join(d, "missing.tavo"))
            self.assertEqual(p.returncode, 2)
            self.assertIn("missing.tavo", p.stderr)


class Optimise(unittest.TestCase):
    """optimise: the weight searches of one stack."""

    def weights(self, stdout):
        return [float(m.group(2)) for m in re.finditer(r"\n  \d\d\.\d\d +\S+ +([0-9.]+) +([0-9.]+)", stdout)]

    def test_lashed_search_mends_the_failing_stack(self):
        args = ["optimise", POSTPANAMAX, "--bay", "18 deck", "--row", "09", "--search", "lashed", "--target", "130",
                "--max", "28", "--min", "8"]
        p = run(*args)
        self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
        after = self.weights(p.stdout)
        self.assertEqual(len(after), 5)
        self.assertTrue(all(8.0 <= w <= 28.0 and (2 * w) == int(2 * w) for w in after), after)
        self.assertLess(sum(after), 130.0)
        self.assertRegex(p.stdout, r"\n  total +121\.00 +%.2f\n" % sum(after))
        self.assertIn("\nThe search reached %.1f t of the 130.0 t asked.\n" % sum(after), p.stdout)
        self.assertIn("(uses --target, --max, --min)", p.stdout)
        self.assertRegex(p.stdout, r"\n  centre of gravity of the stack \d+\.\d\d m above the base line\n")
        self.assertRegex(p.stdout, r"Stack 09 with these weights: utilisation 0\.\d+ .*: PASS")
        # The library's raw report only with --verbose.
        self.assertNotIn("library message", p.stdout)
        self.assertNotRegex(p.stdout, r"\d\.\d{6}")
        p = run(*args, "--verbose")
        self.assertIn("library message (bay 18 deck (index 0), row index 3):\n", p.stdout)
        self.assertIn("    PASS\n", p.stdout)

    def test_refused_searches_and_no_result(self):
        lashed = ["--search", "lashed", "--target", "100", "--max", "25", "--min", "5"]
        hold = ["--search", "hold", "--short-weight", "25", "--long-weight", "28"]
        cases = [
            (["--bay", "34 deck", "--row", "00"] + hold, "the in-hold search needs a hold bay"),
            (["--bay", "34 hold", "--row", "00"] + lashed, "the lashed search needs a deck bay"),
            (["--bay", "34 hold", "--row", "00", "--search", "unlashed", "--target", "100", "--max", "25", "--min",
              "5"], "the unlashed search needs a deck bay"),
            (["--bay", "34 hold", "--row", "00"] + hold + ["--target", "100"],
             "--target: the in-hold search does not use it (it uses --short-weight, --long-weight)"),
            (["--bay", "18 deck", "--row", "09"] + lashed + ["--long-weight", "28"],
             "--long-weight: the lashed search does not use it"),
        ]
        for args, message in cases:
            with self.subTest(message=message):
                p = run("optimise", POSTPANAMAX, *args)
                self.assertEqual(p.returncode, 2, p.stdout)
                self.assertIn(message, p.stderr)
        # Every container at 8 t and no more: the search ends without a
        # result, and there is no "after" table.
        p = run("optimise", POSTPANAMAX, "--bay", "18 deck", "--row", "09", "--search", "lashed", "--target", "130",
                "--max", "8", "--min", "8")
        self.assertEqual(p.returncode, 1, p.stdout + p.stderr)
        self.assertIn("The search stopped without a result", p.stdout)
        self.assertNotIn("after t", p.stdout)

    def test_hold_search(self):
        p = run("optimise", POSTPANAMAX, "--bay", "34 hold", "--row", "00", "--search", "hold", "--short-weight", "25",
                "--long-weight", "28")
        self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
        after = self.weights(p.stdout)
        self.assertEqual(len(after), 9)
        self.assertTrue(all(0.0 <= w <= 28.0 for w in after))


class Demo(unittest.TestCase):
    """demo: the built-in example ship, with no file at all."""

    def test_demo(self):
        with tempfile.TemporaryDirectory() as d:
            p = run("demo", cwd=d)
            self.assertEqual(p.returncode, 0, p.stderr)
            self.assertEqual(os.listdir(d), ["tavo-calc-demo.svg"])
            root = ET.parse(os.path.join(d, "tavo-calc-demo.svg")).getroot()
            self.assertEqual(len(root.findall(SVG + "g[@class='bay']")), 4)
            # The built-in ship is the feeder of examples/.
            direct = run("evaluate", FEEDER)
            self.assertIn(without_inputs(direct.stdout), without_inputs(p.stdout))
            self.assertIn("tavo-calc-demo.svg", p.stdout)


if __name__ == "__main__":
    unittest.main()
