#!/usr/bin/env python3
"""End-to-end tests of the whole-ship reports of tavo-calc: the HTML report's
structure and hooks (its behaviour in a browser is tested by
test_report_browser.py), --summary-json, --pdf without a browser, and
tavo-calc diff.

Run: TAVO_CALC=<tool> TAVO_SOURCE_DIR=<repository> python3 test_whole_ship.py [TestClass ...]
"""

import copy
import html.parser
import json
import os
import subprocess
import tempfile
import unittest

TOOL = os.environ.get("TAVO_CALC", "tavo-calc")
SOURCE = os.environ.get("TAVO_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
EXAMPLES = os.path.join(SOURCE, "examples")
FEEDER = os.path.join(EXAMPLES, "feeder-1700.json")
POSTPANAMAX = os.path.join(EXAMPLES, "postpanamax-8500.json")
ULTRA = os.path.join(EXAMPLES, "ultra-large-20000.json")
VERDICTS = {"PASS", "FAIL", "EMPTY", "NOT EVALUATED"}


def run(*args, env=None):
    return subprocess.run([TOOL, *args], capture_output=True, text=True, timeout=300,
                          env=dict(os.environ, **(env or {})))


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def write(folder, name, ship):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(ship, f)
    return path


def weights(bay, stack):
    out = []
    for t in stack["tiers"]:
        out.append(t if isinstance(t, (int, float)) else (t or {}).get("weight", 0.0))
    return out


class Page(html.parser.HTMLParser):
    """The elements of a page: tag, attributes and the section they are in."""

    def __init__(self):
        super().__init__()
        self.elements = []
        self.section = None
        self.styles = ""
        self.in_style = False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "section" and a.get("class") == "bay":
            self.section = a.get("data-bay")
        self.elements.append((tag, a, self.section))
        self.in_style = tag == "style"

    def handle_endtag(self, tag):
        self.in_style = False

    def handle_data(self, data):
        if self.in_style:
            self.styles += data


def parse(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        page.feed(f.read())
    return page


class HtmlReport(unittest.TestCase):
    """--html: one page that needs nothing from outside, with a section per
    bay and an element per position, named as the input names them."""

    def test_self_contained_with_a_hook_per_bay_and_position(self):
        for example in (FEEDER, POSTPANAMAX, ULTRA):
            with self.subTest(example=os.path.basename(example)), tempfile.TemporaryDirectory() as d:
                out = os.path.join(d, "report.html")
                p = run("evaluate", example, "--html", out)
                self.assertIn(p.returncode, (0, 1), p.stderr)
                page = parse(out)
                for tag, a, _ in page.elements:
                    self.assertNotIn(tag, ("link", "img", "iframe", "object", "embed"))
                    self.assertNotIn("src", a)
                    if "href" in a:
                        self.assertTrue(a["href"].startswith("#"), a["href"])
                self.assertNotIn("url(", page.styles)
                self.assertNotIn("@import", page.styles)
                ship = load(example)
                sections = [a["data-bay"] for tag, a, _ in page.elements
                            if tag == "section" and a.get("class") == "bay"]
                self.assertEqual(sections, [b["name"] for b in ship["bays"]])
                positions = [(s, a) for tag, a, s in page.elements if "data-position" in a]
                names = [a["data-position"] for _, a in positions]
                self.assertEqual(len(set(names)), len(names))
                for bay in ship["bays"]:
                    mine = [a for s, a in positions if s == bay["name"]]
                    tiers = bay.get("tiers", max(len(st["tiers"]) for st in bay["stacks"]))
                    self.assertEqual(len(mine), tiers * len(bay["stacks"]), bay["name"])
                    containers = sum(1 for st in bay["stacks"] for w in weights(bay, st) if w and w > 0)
                    self.assertEqual(sum(1 for a in mine if "tabindex" in a), containers, bay["name"])
                    self.assertTrue(all(a["data-verdict"] in VERDICTS for a in mine))
                    self.assertTrue(all(a["data-position"].startswith(bay["name"] + "/") for a in mine))
                    self.assertTrue(all(a.get("aria-label") for a in mine))

    def test_only_the_bays_asked_for(self):
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "report.html")
            self.assertEqual(run("evaluate", POSTPANAMAX, "--bay", "34 hold", "--html", out).returncode, 0)
            page = parse(out)
            self.assertEqual([a["data-bay"] for t, a, _ in page.elements if t == "section"], ["34 hold"])
            self.assertEqual([a["href"] for t, a, _ in page.elements if t == "a" and a.get("href") == "#bay-2"],
                             ["#bay-2", "#bay-2"])  # from the profile and the table of bays

    def test_pdf_without_a_browser_says_so_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as d:
            p = run("evaluate", FEEDER, "--html", os.path.join(d, "r.html"), "--pdf", os.path.join(d, "r.pdf"),
                    env={"TAVO_CHROMIUM": os.path.join(d, "no-such-chromium")})
            self.assertEqual(p.returncode, 2, p.stderr)
            self.assertIn("r.pdf: no headless Chromium found", p.stderr)
            self.assertIn("install Debian's chromium", p.stderr)
            self.assertEqual(os.listdir(d), [])


class SummaryJson(unittest.TestCase):
    """--summary-json: the verdicts and the figures of every bay and stack,
    without the per-tier records."""

    def test_figures_follow_the_file(self):
        with tempfile.TemporaryDirectory() as d:
            summary, full = os.path.join(d, "s.json"), os.path.join(d, "f.json")
            self.assertEqual(run("evaluate", POSTPANAMAX, "--summary-json", summary, "--json", full).returncode, 1)
            s, f = load(summary), load(full)
            self.assertLess(os.path.getsize(summary) * 20, os.path.getsize(full))
        ship = load(POSTPANAMAX)
        self.assertEqual(s["format"], "tavo-calc summary 1")
        self.assertEqual((s["verdict"], s["whole_ship"]), (f["verdict"], f["whole_ship"]))
        self.assertEqual(s["provenance"]["inputs"], f["provenance"]["inputs"])
        self.assertEqual([b["name"] for b in s["bays"]], [b["name"] for b in ship["bays"]])
        for bay, result in zip(ship["bays"], s["bays"]):
            self.assertNotIn("record", result)
            self.assertAlmostEqual(result["total_weight"], sum(sum(weights(bay, st)) for st in bay["stacks"]), places=9)
            for stack, line in zip(bay["stacks"], result["stacks"]):
                self.assertNotIn("tiers", line)
                self.assertAlmostEqual(line["weight"], sum(weights(bay, stack)), places=9)
        failing = [(b["name"], st["label"]) for b in s["bays"] for st in b["stacks"] if st["verdict"] == "FAIL"]
        self.assertEqual(failing, [("18 deck", "09")])  # loaded heavy to the top on purpose
        self.assertEqual(s["bays"][0]["utilisation"], max(st["utilisation"] for st in s["bays"][0]["stacks"]))


class Comparison(unittest.TestCase):
    """diff: the stacks that changed, new failures first, exit status 1
    when B fails where A did not."""

    @staticmethod
    def changed_plan():
        """The post-panamax example with stack 09 of bay 18 unloaded to a
        falling stack, stack 05 loaded like 09 was (heavy to the top), a
        hold container 6 t lighter and bay 53 gone."""
        ship = load(POSTPANAMAX)
        ship["bays"][0]["stacks"][3]["tiers"] = [24.0, 20.0, 16.0, 12.0, 8.0]
        ship["bays"][0]["stacks"][5]["tiers"] = [26.0, 25.5, 24.0, 23.5, 22.0]
        ship["bays"][2]["stacks"][0]["tiers"][0] -= 6.0
        del ship["bays"][3]
        return ship

    def test_new_failures_come_first_and_set_the_exit_status(self):
        with tempfile.TemporaryDirectory() as d:
            b = write(d, "b.json", self.changed_plan())
            out, page = os.path.join(d, "diff.json"), os.path.join(d, "diff.html")
            p = run("diff", POSTPANAMAX, b, "--json", out, "--html", page)
            self.assertEqual(p.returncode, 1, p.stderr)
            report = load(out)
            html = parse(page)
        self.assertEqual([(c["bay"], c["stack"]) for c in report["new_failures"]], [("18 deck", "05")])
        self.assertEqual([(c["bay"], c["stack"]) for c in report["passing_now"]], [("18 deck", "09")])
        self.assertTrue(report["new_failure_in_b"])
        text = p.stdout
        self.assertLess(text.index("New failures in B (1):\n  bay 18 deck stack 05: PASS"),
                        text.index("Passing in B, failing in A (1):\n  bay 18 deck stack 09: FAIL"))
        self.assertLess(text.index("Passing in B"), text.index("Bay 18 deck: FAIL -> FAIL, 2 of 17 stacks changed"))
        bays = {b["name"]: b for b in report["bays"]}
        hold = bays["34 hold"]["changes"]
        self.assertEqual([(c["stack"], c["changed"]) for c in hold], [(hold[0]["stack"], ["weight"])])
        self.assertAlmostEqual(hold[0]["a"]["weight"] - hold[0]["b"]["weight"], 6.0, places=9)
        self.assertEqual((bays["53 deck"]["in_a"], bays["53 deck"]["in_b"]), (True, False))
        self.assertEqual(len(bays["53 deck"]["changes"]), 17)
        self.assertEqual(bays["34 deck"]["changes"], [])
        self.assertIn("B FAILS WHERE A DID NOT: 1 new failing stack", text)
        rows = [a for t, a, _ in html.elements if t == "tr" and a.get("data-stack") == "18 deck/05"]
        self.assertTrue(rows and all(a["data-verdict"] == "FAIL" for a in rows))

    def test_no_new_failure_exits_0_though_b_fails(self):
        # B keeps the example's failing stack and changes a hold stack only.
        ship = load(POSTPANAMAX)
        ship["bays"][2]["stacks"][0]["tiers"][0] -= 6.0
        with tempfile.TemporaryDirectory() as d:
            p = run("diff", POSTPANAMAX, write(d, "b.json", ship))
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertIn("New failures in B (0): none", p.stdout)
        self.assertIn("No new failure in B: 0 new failing stacks, 0 stacks pass that failed in A", p.stdout)

    def test_the_same_ship_from_a_description_and_its_archive(self):
        with tempfile.TemporaryDirectory() as d:
            archive = os.path.join(d, "ship.tavo")
            self.assertEqual(run("save", FEEDER, archive).returncode, 0)
            p = run("diff", FEEDER, archive, "--json", os.path.join(d, "diff.json"))
            self.assertEqual(p.returncode, 0, p.stderr)
            report = load(os.path.join(d, "diff.json"))
        self.assertEqual(sum(len(b["changes"]) for b in report["bays"]), 0)
        self.assertEqual([i["path"] for i in report["provenance"]["inputs"]], [FEEDER, archive])

    def test_bad_input_names_the_file(self):
        with tempfile.TemporaryDirectory() as d:
            ship = copy.deepcopy(load(FEEDER))
            ship["ship"]["draught"] = 99.0
            p = run("diff", FEEDER, write(d, "bad.json", ship), "--json", os.path.join(d, "diff.json"))
            self.assertEqual(p.returncode, 2)
            self.assertIn("bad.json: ship.draught", p.stderr)
            self.assertEqual(sorted(os.listdir(d)), ["bad.json"])


if __name__ == "__main__":
    unittest.main()
