#!/usr/bin/env python3
"""End-to-end tests of what tavo-calc accepts: damaged archives, archives
read at the wrong version, archive content checked like a description file,
plausibility limits, and JSON that a lenient parser would take.

Run: TAVO_CALC=<tool> TAVO_SOURCE_DIR=<repository> python3 test_inputs.py [TestClass ...]
"""

import copy
import json
import os
import struct
import tempfile
import unittest

import test_tavo_calc
from test_tavo_calc import FEEDER, POSTPANAMAX, load, run


def write_ship(d, ship, name="ship.json"):
    path = os.path.join(d, name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(ship, f, indent=1)
    return path


def as_version_13(data):
    """The stream of version 14 written as version 13: without the bay's
    dExtra4, dExtra5 and item lists and the row's dBaseZ."""
    pos = 0
    out = bytearray()

    def skip(n):  # bytes kept
        nonlocal pos
        out.extend(data[pos:pos + n])
        pos += n

    def drop(n):
        nonlocal pos
        pos += n

    def line(keep=True):
        nonlocal pos
        end = pos
        while data[end:end + 2] != b"\n\0":
            end += 2
        (skip if keep else drop)(end + 2 - pos)

    def count(keep=True):
        n = struct.unpack_from("<i", data, pos)[0]
        (skip if keep else drop)(4)
        return n

    line()
    skip(5 * 8 + 4 + 4)  # particulars, bay count, rule edition
    for _ in range(count()):
        skip(1)  # presence
        line()
        skip(4 * 8 + 2 * 4 + 3 * 8 + 4 + 4 * 8 + 4 + 8 + 4)
        line()
        skip(4 * 4 + 9 * 8 + 4 * 4)
        drop(2 * 8)
        items = count(keep=False)
        for _ in range(items):
            line(keep=False)
        drop(2 * 8 * items)
        for _ in range(count()):
            skip(1 + 4 + 8 + 4)
            line()
            skip(2 * 4 + 1 + 8 * 8)
            drop(8)  # dBaseZ
            for _ in range(count()):
                skip(4 + 8 + 4)
                line()
                skip(7 * 8 + 2 * 4)
                line()
                skip(1 + 3 * 8 + 1 + 2 * 4)
                skip(5 * (4 * 8 + 5 * 4 + 13 * 8 + 4 + 6 * 8))
    assert pos == len(data)
    return bytes(out)


class ArchiveIntegrity(unittest.TestCase):
    """An archive that is cut short, read at another version, or holds
    values a description file may not hold is refused with exit status 2;
    nothing is written and no verdict shown."""

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.archive = os.path.join(cls.dir.name, "ship.tavo")
        assert run("save", POSTPANAMAX, cls.archive).returncode == 0
        with open(cls.archive, "rb") as f:
            cls.data = f.read()

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def refused(self, data, *args):
        path = os.path.join(self.dir.name, "damaged.tavo")
        out = os.path.join(self.dir.name, "out.json")
        with open(path, "wb") as f:
            f.write(data)
        if os.path.exists(out):  # left by a case that failed
            os.remove(out)
        p = run("load", path, "--json", out, *args)
        self.assertEqual(p.returncode, 2, p.stdout[-500:] + p.stderr)
        self.assertEqual(p.stdout, "")
        self.assertNotIn("PASS", p.stderr)
        self.assertFalse(os.path.exists(out))
        return p.stderr

    def test_truncated_archives(self):
        # The four bays take about a quarter of the stream each: a cut at
        # 5 % falls in the first bay, at 90 % in the last.
        for percent, bay in ((5, 1), (30, 2), (50, None), (90, 4), (99, 4)):
            with self.subTest(percent=percent):
                err = self.refused(self.data[:len(self.data) * percent // 100])
                self.assertRegex(err, r"incomplete archive: it ends inside bay %s of 4" % (bay or r"\d"))
        self.assertIn("ends inside the ship record", self.refused(self.data[:20]))
        self.assertIn("incomplete archive", self.refused(self.data[:-1]))

    def test_wrong_file_version(self):
        for version in range(8, 14):
            with self.subTest(version=version):
                err = self.refused(self.data, "--file-version", str(version))
                self.assertIn("read as an archive of version %d" % version, err)

    def test_an_archive_of_version_13_loads(self):
        # Before version 14 a stack has no base level of its own: it stands
        # on its bay's, and the archive reads as the same ship.
        with tempfile.TemporaryDirectory() as d:
            old = os.path.join(d, "v13.tavo")
            with open(old, "wb") as f:
                f.write(as_version_13(self.data))
            results = []
            for path, version in ((self.archive, "14"), (old, "13")):
                out = os.path.join(d, "out.json")
                p = run("load", path, "--file-version", version, "--json", out)
                self.assertEqual(p.returncode, 1, p.stderr)  # bay 18 deck fails
                results.append([s["utilisation"] for b in load(out)["bays"] for s in b["stacks"] if "utilisation" in s])
        self.assertEqual(results[0], results[1])

    def test_content_is_checked_like_a_description(self):
        ship = load(POSTPANAMAX)
        name = ship["ship"]["name"]
        # Ship record: name line, five doubles, the bay count, the rule edition.
        edition = 2 * len(name) + 2 + 5 * 8 + 4
        self.assertEqual(struct.unpack_from("<i", self.data, edition)[0], 1)  # "Jul.01.2018"
        data = bytearray(self.data)
        struct.pack_into("<i", data, edition, 77)
        self.assertIn("ship.rule_edition: rule edition index 77 out of range 0..3", self.refused(bytes(data)))
        # A container weight made negative: 23.4 t is the weight of one
        # container only in the file.
        weight = struct.pack("<d", 23.4)
        self.assertEqual(self.data.count(weight), 1)
        err = self.refused(self.data.replace(weight, struct.pack("<d", -26.0)))
        self.assertRegex(err, r"bays\[\d\]\.stacks\[\d+\]\.tiers\[\d\]: must be 0 or more, found -26 t")


    def test_derived_data_and_flags_are_checked(self):
        # Beside the inputs the archive holds data derived from them, which
        # the evaluation reads as they are: damage there is refused too.
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "out.json")
            self.assertEqual(run("load", self.archive, "--json", out).returncode, 1)  # bay 18 deck fails
            report = load(out)
        tier = next(t for t in report["bays"][0]["stacks"][0]["tiers"] if t["record"]["dWeight"] > 0)
        pack = lambda v: struct.pack("<d", v)

        def replaced(value, by):
            self.assertIn(pack(value), self.data)
            return self.data.replace(pack(value), pack(by))

        # The hold bay's record: its name line, dGM, dBayPosX, dRefX, dRollAxisZ,
        # nServiceRoute, bOnDeck.
        name = "34 hold\n".encode("utf-16-le")
        self.assertEqual(self.data.count(name), 1)
        bay = self.data.index(name) + len(name)
        roll_axis = struct.unpack_from("<d", self.data, bay + 24)[0]
        self.assertEqual(struct.unpack_from("<i", self.data, bay + 36)[0], 0)
        on_deck = bytearray(self.data)
        struct.pack_into("<i", on_deck, bay + 36, 64)
        # Flag C taken off a lashing that has a lower rod: the library would
        # still take the lower rod's stiffness.
        lash = next(p["lashing"] for p in tier["points"][:2] if p["lashing"]["bLashC"])
        fields = (lash["nLashKind"], 1, lash["bLashB"], 1, lash["bLashD"], lash["dRodE"], lash["dRodArea"])
        record = self.data.index(struct.pack("<5i2d", *fields))
        without_c = bytearray(self.data)
        struct.pack_into("<i", without_c, record + 12, 0)
        moved_axis = bytearray(self.data)
        struct.pack_into("<d", moved_axis, bay + 24, 2 * roll_axis)
        cases = [
            (bytes(moved_axis), r"bays\[2\]: inconsistent archive: dRollAxisZ is [\d.]+ where the ship's data give "),
            (replaced(tier["record"]["dCenterZ"], -tier["record"]["dCenterZ"]),
             r"bays\[0\]\.stacks\[0\]\.tiers\[\d\]: inconsistent archive: dCenterZ"),
            (replaced(tier["record"]["dRackStiffness1"], -tier["record"]["dRackStiffness1"]),
             r"inconsistent archive: dRackStiffness1 is -"),
            (replaced(tier["points"][0]["dY"], tier["points"][0]["dY"] / 256),
             r"bays\[0\]\.stacks\[0\]\.tiers\[\d\] corner 0: inconsistent archive: dY"),
            (bytes(on_deck), r"bays\[2\]\.bOnDeck: a flag holds 0 or 1, found 64"),
            (bytes(without_c), r"lashing\[corner \d\]: a lower rod \(length [\d.]+ mm, angle [\d.]+ degrees\) without flag C"),
            (self.data + b"\0", r"inconsistent archive: bytes follow the end of the ship"),
        ]
        for data, message in cases:
            with self.subTest(message=message):
                self.assertRegex(self.refused(data), message)


class Plausibility(unittest.TestCase):
    """Values given in the wrong unit, or that no ship has, are refused with
    the limit and its unit."""

    def test_limits(self):
        base = test_tavo_calc.BadInput.documented()  # L 161 m, B 27.3 m, D 14.2 m; deck bay 0, hold bay 1
        deck = lambda s: s["bays"][0]
        cases = [
            (lambda s: s["ship"].__setitem__("length", 120000), "ship.length: must be at most 500 m, found 120000 m"),
            (lambda s: s["ship"].__setitem__("length", 1e308), "ship.length: must be at most 500 m, found 1e+308 m"),
            (lambda s: s["ship"].__setitem__("breadth", 2.5), "ship.breadth: must be at least 5 m, found 2.5 m"),
            (lambda s: s["ship"].__setitem__("block_coefficient", 0.1),
             "ship.block_coefficient: must be at least 0.3, found 0.1"),
            (lambda s: s["ship"].__setitem__("draught", 14.2), "ship.draught: must be less than the depth (14.2 m)"),
            (lambda s: deck(s).__setitem__("position", 165.0),
             "bays[0].position: must be less than the rule length L (161 m), found 165 m"),
            (lambda s: deck(s).__setitem__("gm", 1200), "bays[0].gm: must be at most half the breadth (13.65 m)"),
            (lambda s: deck(s).__setitem__("gm", 0.012),
             "bays[0].gm: must be at least the least GM the intact stability criteria allow (0.15 m), found 0.012 m"),
            (lambda s: deck(s).__setitem__("deck_base_z", 1e300),
             "bays[0].deck_base_z: must be at most the depth plus 6 m for hatch coamings and covers (20.2 m), "
             "found 1e+300 m"),
            (lambda s: deck(s)["stacks"][0]["tiers"].__setitem__(0, 0.0205),
             "bays[0].stacks[0].tiers[0]: a container of 0.0205 t? A container weighs at least its tare, 1 t"),
            # A line break in a name would split the report lines that name it.
            (lambda s: deck(s).__setitem__("name", "22\ndeck"),
             "bays[0].name: a name is one line of text; this one holds the control character U+000A"),
            (lambda s: s["ship"].__setitem__("name", "TRADER\t1"), "ship.name: a name is one line of text"),
            # A deck bay standing at a hold's level: smaller accelerations.
            (lambda s: deck(s).__setitem__("deck_base_z", 1.6),
             "bays[0].deck_base_z: must be at least the depth: a deck stack stands on the hatch covers or the deck "
             "(14.2 m), found 1.6 m"),
            (lambda s: deck(s)["stacks"][3].__setitem__("base_z", 0.5), "bays[0].stacks[3].base_z: must be at least"),
            (lambda s: s["bays"][1].__setitem__("hold_base_z", 15.0),
             "bays[1].hold_base_z: must be less than the depth: a hold stack stands below the deck (14.2 m)"),
            (lambda s: s["ship"].__setitem__("breadth", 10.0),
             "bays[0].stacks: 5 stacks take 12.29 m with their gaps, more than the breadth 10 m"),
            (lambda s: deck(s)["stacks"][2]["bridge"].__setitem__("height", 99999),
             "bays[0].stacks[2].bridge.height: must be at most 3000 mm per tier below the bridge (3000 mm), "
             "found 99999 mm"),
            (lambda s: deck(s)["stacks"][3]["lashing"][0]["geometry"].__setitem__("upper_length", 1e9),
             "bays[0].stacks[3].lashing[0].geometry.upper_length: must be at most 12000 mm, found 1e+09 mm"),
            (lambda s: deck(s)["allowables"].__setitem__("corner_load", 848000),
             "bays[0].allowables.corner_load: must be at most 10000 kN, found 848000 kN"),
            (lambda s: deck(s).__setitem__("tier_gap", 30000), "bays[0].tier_gap: must be at most 500 mm"),
            (lambda s: deck(s).__setitem__("max_lift_displacement", -1),
             "bays[0].max_lift_displacement: must be 0 or more, found -1 mm"),
            # Lashing given in m, MN/mm² or radians.
            (lambda s: deck(s)["stacks"][2]["bridge"].__setitem__("height", 2.6),
             "bays[0].stacks[2].bridge.height: must be at least 1000 mm per tier below the bridge (1000 mm), "
             "found 2.6 mm"),
            (lambda s: deck(s)["stacks"][3]["lashing"][0]["geometry"].__setitem__("upper_length", 3.56),
             "bays[0].stacks[3].lashing[0].geometry.upper_length: must be at least 500 mm, found 3.56 mm"),
            (lambda s: deck(s)["stacks"][3]["lashing"][0]["geometry"].__setitem__("upper_angle", 0.815),
             "bays[0].stacks[3].lashing[0].geometry.upper_angle: must be at least 10 degrees, found 0.815 degrees"),
            (lambda s: deck(s)["stacks"][3]["lashing"][0]["rod"].__setitem__("diameter", 0.026),
             "bays[0].stacks[3].lashing[0].rod.diameter: must be at least 5 mm, found 0.026 mm"),
            (lambda s: deck(s)["stacks"][3]["lashing"][0]["rod"].__setitem__("E", 0.15),
             "bays[0].stacks[3].lashing[0].rod.E: must be at least 1 kN/mm², found 0.15 kN/mm²"),
        ]
        with tempfile.TemporaryDirectory() as d:
            for mutation, message in cases:
                with self.subTest(message=message):
                    ship = copy.deepcopy(base)
                    mutation(ship)
                    p = run("evaluate", write_ship(d, ship))
                    self.assertEqual(p.returncode, 2, p.stdout[-300:])
                    self.assertIn(message, p.stderr)
                    self.assertEqual(p.stdout, "")
            # The limits themselves are accepted.
            ship = copy.deepcopy(base)
            ship["ship"].update(length=500.0, block_coefficient=1.0)
            deck(ship)["gm"] = 13.65
            self.assertEqual(run("check", write_ship(d, ship)).returncode, 0)


class JsonSyntax(unittest.TestCase):
    """A number too large for a double and a key given twice are bad input
    named by file and line, or by their place."""

    def test_number_too_large_and_duplicate_keys(self):
        text = open(FEEDER, encoding="utf-8").read()
        self.assertEqual(text.count('"gm": 1.2,'), 4)
        lines = text[:text.index('"gm": 1.2,')].count("\n") + 1
        column = len(text[:text.index('"gm": 1.2,')].rsplit("\n", 1)[-1]) + 7
        cases = [
            (text.replace('"gm": 1.2,', '"gm": 1e400,', 1),
             "ship.json: line %d, column %d (bays[0].gm): the number 1e400 is too large for a double" % (lines, column)),
            (text.replace('"gm": 1.2,', '"gm": -1e400,', 1), "the number -1e400 is too large for a double"),
            (text.replace('"gm": 1.2,', '"gm": 1.2, "gm": 12,', 1),
             "ship.json: bays[0].gm: the field \"gm\" is given twice in one object"),
            (text.replace('"length": 161.0,', '"length": 161.0, "length": 161.0,', 1),
             "ship.json: ship.length: the field \"length\" is given twice"),
        ]
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "ship.json")
            for content, message in cases:
                with self.subTest(message=message):
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(content)
                    p = run("evaluate", path)
                    self.assertEqual(p.returncode, 2, p.stderr)
                    self.assertIn(message, p.stderr)


class Stowage(unittest.TestCase):
    """Stowage the model cannot represent, or that no ship would carry, is
    warned of by position; the ship is evaluated as given."""

    def test_warnings_name_the_position(self):
        ship = load(FEEDER)
        bay = ship["bays"][1]  # 22 deck, 11 rows: row index 4 is stack 01, 5 is 00, 6 is 02, 7 is 04
        self.assertEqual(bay["name"], "22 deck")
        bay["stacks"][4] = {"tiers": [None, 18.0, 12.0], "lashing": []}
        bay["stacks"][5] = {"tiers": [{"type": "20'x8'x8'6", "weight": 15.0}, {"type": "40'x8'x9'6", "weight": 20.0}],
                            "lashing": []}
        bay["stacks"][6] = {"tiers": [20.0, 15.0, 10.0], "lashing": [{"tier": 2, "kind": 1, "flags": ["A"]}]}
        bay["stacks"][7] = {"tiers": [20.0], "lashing": [{"tier": 0, "kind": 2, "flags": ["A", "C"]}]}
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "out.json")
            p = run("evaluate", write_ship(d, ship), "--json", out)
            report = load(out)
        place = "tavo-calc: warning: bay 22 deck (index 1), row index %d, tier index %d: "
        expected = [
            place % (4, 1) + "the container at 01.84 stands over the empty position 01.82",
            place % (5, 1) + "the 40'x8'x9'6 container at 00.84 stands on the shorter 20'x8'x8'6 at 00.82",
            place % (6, 2) + "the stack is lashed at its top tier 02.86 only, with no lashing bridge",
            place % (7, 0) + "long (two-tier) rods lash the one container of the stack at 04.82",
        ]
        for line in expected:
            self.assertIn(line, p.stderr)
        texts = [w["text"] for w in report["bays"][1]["warnings"]]
        self.assertEqual(len([t for t in texts if "04.82" in t or "02.86" in t or "00.84" in t or "01.84" in t]), 4)
        # The lashing stays as given.
        stacks = report["bays"][1]["stacks"]
        self.assertEqual(stacks[7]["tiers"][0]["points"][0]["lashing"]["nLashKind"], 2)
        self.assertEqual(stacks[6]["tiers"][2]["points"][0]["lashing"]["bLashA"], 1)
        self.assertEqual(stacks[6]["tiers"][0]["points"][0]["lashing"]["bLashA"], 0)
        # The example ships draw no warning.
        self.assertEqual(run("evaluate", FEEDER).stderr, "")

    def test_a_deck_bay_given_no_wind_at_all_is_warned_of(self):
        ship = load(FEEDER)
        bay = ship["bays"][1]
        bay["wind"] = "given"
        for stack in bay["stacks"]:
            for tier in stack["tiers"]:
                if isinstance(tier, dict):
                    tier.pop("wind", None)
        with tempfile.TemporaryDirectory() as d:
            p = run("evaluate", write_ship(d, ship))
            self.assertIn("tavo-calc: warning: bay 22 deck (index 1): the wind exposure is given container by "
                          "container and no container of this deck bay is exposed", p.stderr)
            self.assertEqual(p.stderr.count("warning"), 1)
            # One exposed container is a choice the file made: no warning.
            bay["stacks"][0]["tiers"][-1] = {"weight": 10.0, "wind": "100%"}
            self.assertEqual(run("evaluate", write_ship(d, ship)).stderr, "")


if __name__ == "__main__":
    unittest.main()
