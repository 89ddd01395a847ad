#!/usr/bin/env python3
"""End-to-end tests of tavo-calc on stowage plans: a vessel profile with a
BAPLIE message gives the results of the description with the same
containers; the reports name plan positions and container numbers; plans
with containers the profile cannot place are INCOMPLETE; bad messages are
named by their segment.

Run: TAVO_CALC=<tool> TAVO_SOURCE_DIR=<repository> python3 test_stowage_plans.py
"""

import csv
import hashlib
import json
import os
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_tavo_calc import EXAMPLES, FEEDER, POSTPANAMAX, SVG, load, run  # noqa: E402

PLAN_KEYS = {"plan_position", "container", "plan_details", "governing_position", "governing_container", "plan",
             "plan_containers", "not_evaluated_containers", "plan_not_whole"}
LETTERS = dict(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ", [10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27,
                                                   28, 29, 30, 31, 32, 34, 35, 36, 37, 38]))


def example(name):
    return os.path.join(EXAMPLES, name)


def without_plan(value):
    """A report with the plan's own fields taken out, and the input files of
    its provenance (the description, or the profile and the plan)."""
    if isinstance(value, dict):
        return {k: without_plan(v) for k, v in value.items()
                if k not in PLAN_KEYS and not (k == "inputs" and "tool" in value)}
    if isinstance(value, list):
        return [without_plan(v) for v in value]
    return value


def without_inputs(text):
    """Terminal output without the lines naming the input files of the run."""
    return "".join(line for line in text.splitlines(keepends=True) if not line.startswith("input "))


def iso6346_valid(number):
    """The check digit of a container number (owner code, category, serial)."""
    total = sum((LETTERS[c] if c.isalpha() else int(c)) * 2 ** i for i, c in enumerate(number[:10]))
    return len(number) == 11 and total % 11 % 10 == int(number[10])


def segments(path):
    """The segments of an example plan, one per line after the UNA line."""
    lines = open(path, encoding="utf-8").read().splitlines()
    return lines[0], [s.rstrip("'") for s in lines[1:]]


def message(una, segs):
    """The plan text with UNT counting its segments anew."""
    unh = next(i for i, s in enumerate(segs) if s.startswith("UNH"))
    unt = next(i for i, s in enumerate(segs) if s.startswith("UNT"))
    segs = list(segs)
    segs[unt] = "UNT+%d+1" % (unt - unh + 1)
    return una + "\n" + "".join(s + "'\n" for s in segs)


class Reports:
    """The reports of one run, all formats."""

    def __init__(self, *args):
        self.dir = tempfile.TemporaryDirectory()
        self.paths = {k: os.path.join(self.dir.name, "r." + k) for k in ("json", "csv", "svg")}
        self.p = run("evaluate", *args, "--detail", "--json", self.paths["json"], "--csv", self.paths["csv"],
                     "--svg", self.paths["svg"])
        self.json = load(self.paths["json"]) if os.path.exists(self.paths["json"]) else None
        with open(self.paths["csv"], encoding="utf-8") as f:
            rows = list(csv.reader(f))
        # The "#" lines name the run and give the verdict; the input files
        # differ between a description and a profile with its plan.
        self.comments = [r for r in rows if r and r[0].startswith("#") and not r[0].startswith("# input ")]
        self.csv = [r for r in rows if not (r and r[0].startswith("#"))]


class StowagePlans(unittest.TestCase):
    cache = {}

    @classmethod
    def reports(cls, *args):
        if args not in cls.cache:
            cls.cache[args] = Reports(*args)
        return cls.cache[args]

    def test_the_three_inputs_agree(self):
        for name, description in (("feeder-1700", FEEDER), ("postpanamax-8500", POSTPANAMAX)):
            direct = self.reports(description)
            ship = load(description)
            loaded = sum(1 for b in ship["bays"] for s in b["stacks"] for t in s["tiers"]
                         if (t["weight"] if isinstance(t, dict) else t or 0) > 0)
            for plan, version in ((name + ".baplie", "BAPLIE 2.2"), (name + ".baplie3", "BAPLIE 3.1")):
                with self.subTest(plan=plan):
                    r = self.reports(example(name + ".profile.json"), "--baplie", example(plan))
                    self.assertEqual(r.p.returncode, direct.p.returncode, r.p.stderr)
                    self.assertEqual(without_plan(r.json), without_plan(direct.json))
                    self.assertEqual([row[:-2] for row in r.csv], direct.csv)
                    self.assertEqual(r.comments, direct.comments)
                    self.assertEqual(r.json["plan"]["version"], version)
                    self.assertEqual(r.json["plan"]["containers"], loaded)
                    self.assertEqual(r.json["plan"]["not_evaluated"], [])
                    self.assertEqual(r.p.stderr, direct.p.stderr)

    def test_reports_name_plan_positions_and_containers(self):
        r = self.reports(example("feeder-1700.profile.json"), "--baplie", example("feeder-1700.baplie"))
        # 9 hold stacks from starboard: rows 07 05 03 01 00 02 04 06 08; the
        # 20-foot stacks 3 to 5 stand in bay 21, the others in 22.
        hold = r.json["bays"][3]["stacks"]
        rows = "07 05 03 01 00 02 04 06 08".split()
        for s, stack in enumerate(hold):
            for t, tier in enumerate(stack["tiers"]):
                bay = "021" if s in (3, 4, 5) else "022"
                self.assertEqual(tier["plan_position"], bay + rows[s] + "%02d" % (2 + 2 * t))
                self.assertTrue(iso6346_valid(tier["container"]), tier["container"])
        deck = r.json["bays"][0]["stacks"][0]
        self.assertEqual(deck["governing_position"], "0060982")
        self.assertEqual(deck["tiers"][0]["plan_details"], "45G1, full, VGM, POD DEHAM")
        numbers = [t["container"] for b in r.json["bays"] for s in b["stacks"] for t in s["tiers"] if "container" in t]
        self.assertEqual(len(set(numbers)), len(numbers))
        # The reefer in the centre stack of each deck bay.
        self.assertIn("reefer -18 CEL", r.json["bays"][0]["stacks"][5]["tiers"][0]["plan_details"])
        # Text: the stack table and the detail name position and container.
        first = deck["tiers"][0]
        self.assertRegex(r.p.stdout, r"\n  09 .* 09\.82  0060982   %s  PASS\n" % first["container"])
        self.assertRegex(r.p.stdout, r"\n    09\.82  0060982   %s  40'x8'x9'6" % first["container"])
        self.assertIn("Plan %s (BAPLIE 2.2, vessel NORDIC FEEDER, voyage V001E): 204 containers, 0 not evaluated\n"
                      % example("feeder-1700.baplie"), r.p.stdout)
        self.assertTrue(r.p.stdout.endswith("\nWhole ship: PASS, all 42 loaded stacks in 4 bays pass\n"), r.p.stdout)
        # CSV and SVG.
        self.assertEqual(r.csv[0][-2:], ["plan_position", "container"])
        self.assertTrue(all(row[-2] and row[-1] for row in r.csv[1:]))
        rect = ET.parse(r.paths["svg"]).getroot().find(".//" + SVG + "rect[@data-position='0060982']")
        self.assertEqual(rect.get("data-container"), first["container"])
        self.assertIn("plan position 0060982, " + first["container"], rect.find(SVG + "title").text)

    def test_containers_the_profile_cannot_place_make_it_incomplete(self):
        una, segs = segments(example("feeder-1700.baplie"))
        unt = next(i for i, s in enumerate(segs) if s.startswith("UNT"))
        extra = ["LOC+147+0260982::5", "MEA+VGM++KGM:9000", "EQD+CN+NFDU9000017+45G1+++5",
                 # the starboard stack of bay 06 has four positions, 82 to 88
                 "LOC+147+0060990::5", "MEA+VGM++KGM:4000", "EQD+CN+NFDU9000022+45G1+++5"]
        with tempfile.TemporaryDirectory() as d:
            plan, out = os.path.join(d, "plan.edi"), os.path.join(d, "r.json")
            open(plan, "w", encoding="utf-8").write(message(una, segs[:unt] + extra + segs[unt:]))
            page, summary = os.path.join(d, "r.html"), os.path.join(d, "s.json")
            p = run("evaluate", example("feeder-1700.profile.json"), "--baplie", plan, "--json", out, "--html", page,
                    "--summary-json", summary)
            self.assertEqual(p.returncode, 1, p.stderr)
            report = load(out)
            short = load(summary)
            with open(page, encoding="utf-8") as f:
                html = f.read()
        self.assertEqual(report["verdict"], "INCOMPLETE")
        self.assertEqual((short["verdict"], short["whole_ship"]["not_evaluated_containers"]), ("INCOMPLETE", 2))
        self.assertEqual(short["plan"]["not_evaluated"], report["plan"]["not_evaluated"])
        # The page: the verdict, the containers not evaluated, plan positions on the pictures.
        self.assertIn("Whole ship: INCOMPLETE, 2 of 206 containers of the plan not evaluated", html)
        self.assertIn("<td>0060990</td><td>NFDU9000022</td>", html)
        self.assertIn('data-verdict="INCOMPLETE" aria-label="bay 06 deck, stack 09, tier 09.82', html)
        self.assertIn('data-plan-position="0060982" data-container="NFDU0000011"', html)
        # The starboard stack of bay 06 lacks its container at tier 90: that
        # stack, its positions and its bay cannot pass; the rest do.
        self.assertEqual([b["verdict"] for b in report["bays"]], ["INCOMPLETE", "PASS", "PASS", "PASS"])
        stacks = report["bays"][0]["stacks"]
        self.assertEqual([s["verdict"] for s in stacks[:2]], ["INCOMPLETE", "PASS"])
        self.assertEqual({t["verdict"] for t in stacks[0]["tiers"] if t["in_stack"]}, {"INCOMPLETE"})
        self.assertEqual([(n["bay"], n["row"]) for n in report["plan"]["not_evaluated"] if "bay" in n], [(0, 0)])
        self.assertRegex(p.stdout, r"\n  09 .* 0060982   NFDU0000011  INCOMPLETE\n")
        self.assertIn("; INCOMPLETE: 1 containers of the plan at this bay not evaluated\n", p.stdout)
        self.assertEqual([(n["position"], n["container"]) for n in report["plan"]["not_evaluated"]],
                         [("0260982", "NFDU9000017"), ("0060990", "NFDU9000022")])
        self.assertIn("206 containers, 2 not evaluated", p.stdout)
        self.assertRegex(p.stdout, r"0260982 +NFDU9000017 +%d +no bay of the profile evaluates plan bay 26 on deck"
                         % (unt + 1))
        self.assertRegex(p.stdout, r"0060990 +NFDU9000022 +%d +tier 90 lies above the last level 88 of stack 09 of "
                         r"bay \"06 deck\"" % (unt + 4))
        self.assertIn("\nWhole ship: INCOMPLETE, 2 of 206 containers of the plan not evaluated; the 42 loaded stacks "
                      "evaluated in 4 bays pass\n", p.stdout)
        self.assertEqual(report["whole_ship"]["verdict"], "INCOMPLETE")
        self.assertEqual(report["whole_ship"]["not_evaluated_containers"], 2)

    def test_bad_messages_name_the_segment(self):
        una, segs = segments(example("feeder-1700.baplie"))
        first = segs.index("LOC+147+0060982::5")
        second = segs.index("LOC+147+0060984::5")

        def at(pattern, start=0):
            return next(i for i in range(start, len(segs)) if re.match(pattern, segs[i]))

        vgm, wt, eqd = at(r"MEA\+VGM"), at(r"MEA\+WT"), at(r"EQD")
        unt, unz = at(r"UNT"), at(r"UNZ")
        cases = [
            # (segments after the change, segment index of the error, reason)
            (segs[:unt] + ["UNT+5+1"] + segs[unt + 1:], unt, "UNT counts segments 5, but there are %d" % unt),
            (segs[:unz] + ["UNZ+2+FEEDER1700"], unz, "UNZ counts messages 2, but there are 1"),
            (segs[:second] + ["LOC+147+0060982::5"] + segs[second + 1:], second, "which NFDU0000011"),
            (segs[:second] + ["LOC+147+0050982::5"] + segs[second + 1:at(r"EQD", second)]
             + ["EQD+CN+NFDU0000027+22G1+++5"] + segs[at(r"EQD", second) + 1:], second, "are both taken"),
            ([s for i, s in enumerate(segs) if i not in (vgm, wt)], first, "no weight (MEA VGM or WT)"),
            (segs[:vgm] + ["MEA+VGM++KGM:-20200"] + segs[vgm + 1:], vgm, "a negative weight"),
            (segs[:eqd] + ["EQD+CN+NFDU0000011+4310+++5"] + segs[eqd + 1:], eqd, "size-type code \"4310\""),
            (segs[:unz] + ["UNZ+1+FEEDER1700?"], unz, "no segment terminator"),
        ]
        for changed, index, reason in cases:
            with self.subTest(reason=reason):
                with tempfile.TemporaryDirectory() as d:
                    plan = os.path.join(d, "plan.edi")
                    recount = "UNT+5+1" not in changed
                    text = message(una, changed) if recount else una + "\n" + "".join(s + "'\n" for s in changed)
                    open(plan, "w", encoding="utf-8").write(text)
                    outputs = [os.path.join(d, "out." + k) for k in ("json", "csv", "svg")]
                    p = run("evaluate", example("feeder-1700.profile.json"), "--baplie", plan, "--json", outputs[0],
                            "--csv", outputs[1], "--svg", outputs[2])
                    self.assertEqual(p.returncode, 2, p.stderr)
                    # Segment numbers count from UNB, the first line after UNA.
                    self.assertTrue(p.stderr.startswith("tavo-calc: error: %s: segment %d (line %d) \"%s"
                                                        % (plan, index + 1, index + 2, changed[index])), p.stderr)
                    self.assertIn(reason, p.stderr)
                    self.assertEqual(p.stdout, "")
                    self.assertEqual(os.listdir(d), ["plan.edi"])

    def test_gross_weight_where_the_vgm_belongs_is_a_warning(self):
        una, segs = segments(example("feeder-1700.baplie"))
        with tempfile.TemporaryDirectory() as d:
            plan = os.path.join(d, "plan.edi")
            open(plan, "w", encoding="utf-8").write(message(una, [s for s in segs if not s.startswith("MEA+VGM")]))
            p = run("evaluate", example("feeder-1700.profile.json"), "--baplie", plan)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertIn("tavo-calc: warning: %s: 204 containers give only a gross weight (WT)" % plan, p.stderr)
        self.assertEqual(without_inputs(p.stdout),
                         without_inputs(run("evaluate", example("feeder-1700.profile.json"), "--baplie",
                                            example("feeder-1700.baplie")).stdout.replace(
                                                example("feeder-1700.baplie"), plan)))

    def test_profiles_alone_and_mixed_up_inputs(self):
        for name in ("feeder-1700", "postpanamax-8500", "ultra-large-20000", "megamax-24000"):
            # Each stack of the examples' profiles has the positions of its
            # stack in the description.
            positions = sum(len(s["tiers"]) for b in load(example(name + ".json"))["bays"] for s in b["stacks"])
            p = run("check", example(name + ".profile.json"))
            self.assertEqual(p.returncode, 0, p.stderr)
            self.assertIn("valid vessel profile; ", p.stdout)
            self.assertIn(" %d positions" % positions, p.stdout)
        p = run("check", example("feeder-1700.profile.json"), "--baplie", example("feeder-1700.baplie3"))
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertIn("204 containers, 3041.5 t", p.stdout)
        p = run("evaluate", example("feeder-1700.profile.json"))
        self.assertEqual(p.returncode, 2)
        self.assertIn("a vessel profile holds no containers: give the stowage plan with --baplie", p.stderr)
        p = run("evaluate", FEEDER, "--baplie", example("feeder-1700.baplie"))
        self.assertEqual(p.returncode, 2)
        self.assertIn("--baplie: a stowage plan is evaluated on a vessel profile", p.stderr)

    def test_save_and_optimise_take_a_plan(self):
        profile, plan = example("postpanamax-8500.profile.json"), example("postpanamax-8500.baplie")
        with tempfile.TemporaryDirectory() as d:
            archive = os.path.join(d, "ship.tavo")
            self.assertEqual(run("save", profile, archive, "--baplie", plan).returncode, 0)
            self.assertEqual(without_inputs(run("load", archive).stdout),
                             without_inputs(run("evaluate", POSTPANAMAX).stdout))
        args = ["--bay", "18 deck", "--row", "09", "--search", "lashed", "--target", "130", "--max", "28", "--min", "8"]
        self.assertEqual(without_inputs(run("optimise", profile, "--baplie", plan, *args).stdout),
                         without_inputs(run("optimise", POSTPANAMAX, *args).stdout))

    def test_checks_of_a_description_apply_to_a_profile_with_its_plan(self):
        profile, plan = example("feeder-1700.profile.json"), example("feeder-1700.baplie")
        text = open(profile, encoding="utf-8").read()
        ship = load(profile)
        ship["ship"]["length"] = 120000
        moving = load(profile)
        moving["bays"][1]["service_route"] = "User-Defined"
        cases = [
            (text.replace('"gm": 1.2,', '"gm": 1.2, "gm": 12,', 1), "profile.json: bays[0].gm: the field \"gm\" is given twice"),
            (json.dumps(ship), "profile.json: ship.length: must be at most 500 m, found 120000 m"),
            (json.dumps(moving), "bays[1].service_route: bay 22 deck: the service route \"User-Defined\" applies no ship motion"),
        ]
        with tempfile.TemporaryDirectory() as d:
            path, out = os.path.join(d, "profile.json"), os.path.join(d, "r.json")
            for content, reason in cases:
                with self.subTest(reason=reason):
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(content)
                    p = run("evaluate", path, "--baplie", plan, "--json", out)
                    self.assertEqual(p.returncode, 2, p.stdout[-300:])
                    self.assertIn(reason, p.stderr)
                    self.assertFalse(os.path.exists(out))
            # Then allowed, and said.
            p = run("evaluate", path, "--baplie", plan, "--allow-zero-motion", "--json", out)
            self.assertEqual(p.returncode, 0, p.stderr)
            self.assertIn("NO SHIP MOTION was applied in bays: 22 deck", p.stdout)
            # The profile and the plan are inputs: never overwritten, and both named with their SHA-256.
            for output in (path, plan):
                before = open(output, "rb").read()
                p = run("evaluate", path, "--baplie", plan, "--allow-zero-motion", "--csv", output)
                self.assertEqual(p.returncode, 2)
                self.assertEqual(open(output, "rb").read(), before)
            inputs = load(out)["provenance"]["inputs"]
        self.assertEqual([i["path"] for i in inputs], [path, plan])
        with open(plan, "rb") as f:
            self.assertEqual(inputs[1]["sha256"], hashlib.sha256(f.read()).hexdigest())

    def test_diff_takes_plans_on_their_profile(self):
        profile, plan = example("feeder-1700.profile.json"), example("feeder-1700.baplie3")
        una, segs = segments(example("feeder-1700.baplie"))
        unt = next(i for i, s in enumerate(segs) if s.startswith("UNT"))
        extra = ["LOC+147+0060990::5", "MEA+VGM++KGM:4000", "EQD+CN+NFDU9000022+45G1+++5"]
        with tempfile.TemporaryDirectory() as d:
            incomplete, out = os.path.join(d, "plan.edi"), os.path.join(d, "diff.json")
            with open(incomplete, "w", encoding="utf-8") as f:
                f.write(message(una, segs[:unt] + extra + segs[unt:]))
            # The description and its plan: the same ship, nothing changed.
            p = run("diff", FEEDER, plan, "--profile", profile, "--json", out)
            self.assertEqual(p.returncode, 0, p.stderr)
            report = load(out)
            self.assertEqual([i["path"] for i in report["provenance"]["inputs"]], [FEEDER, profile, plan])
            # B lacks a container: it does not pass where A did.
            p = run("diff", plan, incomplete, "--profile", profile)
            self.assertEqual(p.returncode, 1, p.stderr)
            self.assertIn("B: NORDIC FEEDER (example, 1 700 TEU): Whole ship: INCOMPLETE", p.stdout)
            p = run("diff", FEEDER, plan)
            self.assertEqual(p.returncode, 2)
            self.assertIn("give it with --profile", p.stderr)

    def test_save_and_optimise_refuse_to_pass_an_incomplete_plan(self):
        una, segs = segments(example("feeder-1700.baplie"))
        unt = next(i for i, s in enumerate(segs) if s.startswith("UNT"))
        # Above the last level 88 of the starboard stack of bay 06.
        extra = ["LOC+147+0060990::5", "MEA+VGM++KGM:4000", "EQD+CN+NFDU9000022+45G1+++5"]
        profile = example("feeder-1700.profile.json")
        with tempfile.TemporaryDirectory() as d:
            plan, archive = os.path.join(d, "plan.edi"), os.path.join(d, "ship.tavo")
            open(plan, "w", encoding="utf-8").write(message(una, segs[:unt] + extra + segs[unt:]))
            p = run("check", profile, "--baplie", plan)
            self.assertEqual(p.returncode, 1, p.stderr)
            self.assertIn("205 containers, 1 not evaluated\n", p.stdout)
            self.assertTrue(p.stdout.endswith("INCOMPLETE: containers of the plan would not be evaluated\n"))
            p = run("save", profile, archive, "--baplie", plan)
            self.assertEqual(p.returncode, 1, p.stderr)
            self.assertIn("0060990   NFDU9000022", p.stdout)
            self.assertIn("%s: not written: 1 container of the plan is not evaluated" % archive, p.stderr)
            self.assertEqual(sorted(os.listdir(d)), ["plan.edi"])
            p = run("optimise", profile, "--baplie", plan, "--bay", "06 deck", "--row", "09", "--search", "lashed",
                    "--target", "60", "--max", "28", "--min", "2")
            self.assertEqual(p.returncode, 1, p.stderr)
            self.assertRegex(p.stdout, r"Stack 09 with these weights: utilisation .*: INCOMPLETE\n")
            self.assertTrue(p.stdout.endswith("Verdict: INCOMPLETE (containers of the plan are not evaluated)\n"))


    def test_a_plan_that_is_not_whole_never_passes(self):
        """A partial plan, an update of some positions, a control total that
        disagrees: the positions the plan does not list are unknown, so the
        ship cannot pass though every stack evaluated does; a cancellation
        holds no plan at all."""
        with open(example("feeder-1700.baplie3"), encoding="utf-8") as f:
            lines = f.read().splitlines()
        unb, segs = lines[0], [s.rstrip("'") for s in lines[1:]]  # segs[i] is segment i + 2
        # The deck of bays 21 to 23 left out: the rest passes on its own.
        kept, skip = [], False
        for s in segs:
            if s.startswith("LOC+147+") or s.startswith("UNT"):
                skip = s[8:11] in ("021", "022", "023") and s[13:15] >= "82"
            if not skip:
                kept.append(s)
        bgm = kept.index("BGM+658+FEEDER1700+9")
        unt = next(i for i, s in enumerate(kept) if s.startswith("UNT"))
        listed = sum(1 for s in kept if s.startswith("EQD"))
        self.assertLess(listed, sum(1 for s in segs if s.startswith("EQD")))
        profile = example("feeder-1700.profile.json")
        partial = "the plan is partial (BGM 659, segment 3): positions it does not list are unknown"
        with tempfile.TemporaryDirectory() as d:
            plan, out, page = (os.path.join(d, n) for n in ("plan.edi", "r.json", "r.html"))

            def write(bgm_text, extra=()):
                body = kept[:bgm] + [bgm_text] + kept[bgm + 1:unt] + list(extra) + kept[unt:]
                with open(plan, "w", encoding="utf-8") as f:
                    f.write(message(unb, body))

            # Said to be whole, the part passes: what a partial plan must not do.
            write("BGM+658+FEEDER1700+9")
            p = run("evaluate", profile, "--baplie", plan)
            self.assertEqual(p.returncode, 0, p.stderr)
            self.assertIn("\nWhole ship: PASS, ", p.stdout)

            write("BGM+659+FEEDER1700+9")
            p = run("evaluate", profile, "--baplie", plan, "--json", out, "--html", page)
            self.assertEqual(p.returncode, 1, p.stderr)
            self.assertIn("\n  INCOMPLETE: %s\n" % partial, p.stdout)
            self.assertIn("\nWhole ship: INCOMPLETE, %s; the " % partial, p.stdout)
            self.assertNotIn("PASS", p.stdout)
            report = load(out)
            self.assertEqual((report["verdict"], report["whole_ship"]["verdict"]), ("INCOMPLETE", "INCOMPLETE"))
            self.assertEqual(report["whole_ship"]["plan_not_whole"], [partial])
            self.assertEqual(report["plan"]["not_whole"], [partial])
            self.assertEqual({b["verdict"] for b in report["bays"]}, {"INCOMPLETE"})
            self.assertEqual({s["verdict"] for b in report["bays"] for s in b["stacks"]}, {"INCOMPLETE"})
            with open(page, encoding="utf-8") as f:
                html = f.read()
            self.assertIn("<li class=\"fail\">%s</li>" % partial, html)
            self.assertNotIn('data-verdict="PASS"', html)

            p = run("check", profile, "--baplie", plan)
            self.assertEqual(p.returncode, 1, p.stderr)
            self.assertTrue(p.stdout.endswith("INCOMPLETE: the plan may not list every container on board "
                                              "(see above)\n"))
            p = run("save", profile, os.path.join(d, "ship.tavo"), "--baplie", plan)
            self.assertEqual(p.returncode, 1, p.stderr)
            self.assertIn("not written: the plan may not list every container on board", p.stderr)
            self.assertNotIn("ship.tavo", os.listdir(d))

            for bgm_text, extra, reason in (
                    ("BGM+658+FEEDER1700+4", (), "the message is an update, a change (BGM message function 4, "
                                                 "segment 3)"),
                    ("BGM+658+FEEDER1700+9", ("CNT+16:%d" % (listed + 3),),
                     "the control total CNT 16 (segment %d) states %d units of equipment in message 1, which lists "
                     "%d" % (unt + 2, listed + 3, listed))):
                with self.subTest(reason=reason):
                    write(bgm_text, extra)
                    p = run("evaluate", profile, "--baplie", plan)
                    self.assertEqual(p.returncode, 1, p.stderr)
                    self.assertIn("\nWhole ship: INCOMPLETE, " + reason, p.stdout)
            # A control total that agrees changes nothing.
            write("BGM+658+FEEDER1700+9", ("CNT+16:%d" % listed,))
            self.assertEqual(run("evaluate", profile, "--baplie", plan).returncode, 0)

            write("BGM+658+FEEDER1700+1")
            p = run("evaluate", profile, "--baplie", plan)
            self.assertEqual(p.returncode, 2)
            self.assertIn('segment 3 (line 3) "BGM+658+FEEDER1700+1": message function 1 (cancellation)', p.stderr)


if __name__ == "__main__":
    unittest.main()
