#!/usr/bin/python3
"""The HTML report in a real browser: headless Chromium driven through
WebDriver (Debian's chromium, chromium-driver and python3-selenium, which
scripts/setup.sh installs; run with /usr/bin/python3).

One browser session serves every check: the page loads without a console
error and without any network request; its bay sections and positions are
those of the input; the failing stack of the post-panamax example is marked
and linked from the summary; hover and keyboard focus show a position's
tooltip; printed to PDF (through the session and through tavo-calc --pdf)
it has the summary and one page per bay, none of them blank. Screenshots of
the summary and of a bay are kept in TAVO_ARTEFACTS for a person to look at.

Run: TAVO_CALC=<tool> TAVO_SOURCE_DIR=<repository> TAVO_ARTEFACTS=<folder> /usr/bin/python3 test_report_browser.py
"""

import base64
import glob
import json
import os
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

TOOL = os.environ.get("TAVO_CALC", "tavo-calc")
SOURCE = os.environ.get("TAVO_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
POSTPANAMAX = os.path.join(SOURCE, "examples", "postpanamax-8500.json")
CHROMIUM = os.environ.get("TAVO_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("TAVO_CHROMEDRIVER", "/usr/bin/chromedriver")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def expected_positions(ship):
    """(positions, containers) per bay name, from the description file."""
    out = {}
    for bay in ship["bays"]:
        tiers = bay.get("tiers", max(len(s["tiers"]) for s in bay["stacks"]))
        containers = 0
        for stack in bay["stacks"]:
            for t in stack["tiers"]:
                weight = t if isinstance(t, (int, float)) else (t or {}).get("weight", 0.0)
                containers += 1 if weight and weight > 0 else 0
        out[bay["name"]] = (tiers * len(bay["stacks"]), containers)
    return out


def page_ink(ppm_path):
    """The share of pixels of a page that are not (nearly) white."""
    with open(ppm_path, "rb") as f:
        data = f.read()
    # P6 <width> <height> <maxval> then RGB bytes.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pixels = data[pos + 1:]
    self_width, height = int(fields[1]), int(fields[2])
    dark = sum(1 for i in range(0, len(pixels) - 2, 3) if min(pixels[i], pixels[i + 1], pixels[i + 2]) < 230)
    return dark / float(self_width * height)


class Browser(unittest.TestCase):
    """The post-panamax example's report in headless Chromium."""

    @classmethod
    def setUpClass(cls):
        cls.out = os.environ.get("TAVO_ARTEFACTS") or tempfile.mkdtemp(prefix="tavo-calc-browser-")
        os.makedirs(cls.out, exist_ok=True)
        cls.html = os.path.join(cls.out, "report.html")
        cls.pdf = os.path.join(cls.out, "report.pdf")
        cls.json = os.path.join(cls.out, "report.json")
        p = subprocess.run([TOOL, "evaluate", POSTPANAMAX, "--html", cls.html, "--pdf", cls.pdf, "--json", cls.json],
                           capture_output=True, text=True, timeout=300)
        assert p.returncode == 1, p.stderr  # the example fails on purpose
        cls.ship = load(POSTPANAMAX)
        options = Options()
        options.binary_location = CHROMIUM
        for arg in ("--headless=new", "--disable-gpu", "--window-size=1400,1000", "--no-first-run",
                    "--disable-background-networking", "--disable-extensions"):
            options.add_argument(arg)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        cls.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        cls.url = "file://" + os.path.abspath(cls.html)
        cls.driver.get(cls.url)
        # Logs are read once: each read empties them.
        cls.console = cls.driver.get_log("browser")
        cls.performance = [json.loads(e["message"])["message"] for e in cls.driver.get_log("performance")]

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def after_the_next_frames(self):
        """Returns once the page has drawn two more frames, so that the events
        of what the test did before (a scroll) have been delivered."""
        self.driver.execute_async_script(
            "var done = arguments[arguments.length - 1];"
            "requestAnimationFrame(function () { requestAnimationFrame(function () { done(); }); });")

    def until(self, condition, what):
        """Waits a little for what the page does in answer to an event."""
        WebDriverWait(self.driver, 5, poll_frequency=0.05).until(lambda _: condition(), what)

    def test_loads_without_console_errors_or_network_requests(self):
        errors = [e for e in self.console if e["level"] in ("SEVERE", "ERROR")]
        self.assertEqual(errors, [])
        requests = [m["params"]["request"]["url"] for m in self.performance if m["method"] == "Network.requestWillBeSent"]
        self.assertEqual([u for u in requests if u != self.url], [])
        self.assertEqual(self.script("return performance.getEntriesByType('resource').length"), 0)
        self.assertTrue(self.script("return document.readyState") == "complete")

    def test_bay_sections_and_positions_are_the_inputs(self):
        expected = expected_positions(self.ship)
        sections = self.script("""
            return Array.from(document.querySelectorAll('section.bay')).map(function (s) {
              var p = s.querySelectorAll('[data-position]');
              var loaded = Array.from(p).filter(function (e) { return e.hasAttribute('tabindex'); });
              return [s.getAttribute('data-bay'), p.length, loaded.length];
            });""")
        self.assertEqual([s[0] for s in sections], [b["name"] for b in self.ship["bays"]])
        for name, positions, loaded in sections:
            self.assertEqual((positions, loaded), expected[name], name)
        total = self.script("return document.querySelectorAll('[data-position]').length")
        self.assertEqual(total, sum(p for p, _ in expected.values()))
        # Every position names its bay, row and tier; no two the same.
        names = self.script("return Array.from(document.querySelectorAll('[data-position]'))"
                            ".map(function (e) { return e.getAttribute('data-position'); })")
        self.assertEqual(len(set(names)), len(names))
        self.assertIn("18 deck/09/82", names)

    def test_failing_stack_is_marked_and_linked_from_the_summary(self):
        # Bay 18 of the example has one stack loaded heavy to the top: 09.
        failing = self.script("""
            return Array.from(document.querySelectorAll('[data-stack][data-verdict=FAIL]'))
              .map(function (e) { return [e.getAttribute('data-stack'), e.id]; });""")
        self.assertEqual([f[0] for f in failing], ["18 deck/09"])
        links = self.script("return Array.from(document.querySelectorAll('#summary a[href^=\"#\"]'))"
                            ".map(function (a) { return a.getAttribute('href'); })")
        for _, ident in failing:
            self.assertIn("#" + ident, links)
        # The failing positions of the picture are those of the JSON report.
        report = load(self.json)
        expected = sorted("%s/%s/%s" % (b["name"], s["label"], t["label"].split(".")[1])
                          for b in report["bays"] for s in b["stacks"] for t in s["tiers"]
                          if t.get("verdict") == "FAIL")
        marked = self.script("return Array.from(document.querySelectorAll('[data-position][data-verdict=FAIL]'))"
                             ".map(function (e) { return e.getAttribute('data-position'); })")
        self.assertEqual(sorted(marked), expected)
        self.assertTrue(all(m.startswith("18 deck/09/") for m in marked))
        # Following the link shows the stack.
        self.driver.find_element(By.CSS_SELECTOR, "#summary a[href='#%s']" % failing[0][1]).click()
        self.until(lambda: self.script("var r = document.getElementById(arguments[0]).getBoundingClientRect();"
                                       "return r.bottom > 0 && r.top < window.innerHeight;", failing[0][1]),
                   "the stack in view")

    def test_hover_and_keyboard_focus_show_the_tooltip(self):
        tip = self.driver.find_element(By.ID, "tip")
        cell = self.driver.find_element(By.CSS_SELECTOR, "[data-position='18 deck/09/82']")
        self.script("arguments[0].scrollIntoView({block: 'center'})", cell)
        # The page hides the tooltip when it scrolls: the scroll event comes
        # with the next frame, so hovering before it would see the tooltip
        # shown and hidden again at once.
        self.after_the_next_frames()
        ActionChains(self.driver).move_to_element(cell).perform()
        self.until(tip.is_displayed, "the tooltip on hover")
        # The bottom container of stack 09 weighs 26.0 t in the file.
        for part in ("stack 09", "tier 09.82", "40'x8'x9'6", "26.00 t", "utilisation", "FAIL"):
            self.assertIn(part, tip.text)
        # Off the picture the tooltip goes.
        info = self.driver.find_element(By.CSS_SELECTOR, "section.bay[data-bay='18 deck'] .bay-info")
        ActionChains(self.driver).move_to_element(info).perform()
        self.until(lambda: not tip.is_displayed(), "no tooltip off the picture")
        # Keyboard: focus one position, the Tab key moves to the next.
        first = self.driver.find_element(By.CSS_SELECTOR, "[data-position='18 deck/09/84']")
        self.script("arguments[0].focus()", first)
        self.until(lambda: "tier 09.84" in tip.text, "the tooltip on focus")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.until(lambda: self.script("return document.activeElement !== arguments[0]", first), "the focus moved")
        focused = self.script("return document.activeElement.getAttribute('data-position')")
        self.assertTrue(focused and focused.startswith("18 deck/09/"), focused)
        self.assertTrue(tip.is_displayed())
        self.assertIn("tier 09." + focused.split("/")[2], tip.text)

    def test_print_has_the_summary_and_a_page_per_bay(self):
        printed = self.driver.execute_cdp_cmd("Page.printToPDF", {"printBackground": True, "preferCSSPageSize": True})
        session_pdf = os.path.join(self.out, "report-session.pdf")
        with open(session_pdf, "wb") as f:
            f.write(base64.b64decode(printed["data"]))
        for pdf in (session_pdf, self.pdf):
            with self.subTest(pdf=os.path.basename(pdf)):
                stem = pdf[:-4] + "-page"
                for old in glob.glob(stem + "-*.ppm"):
                    os.remove(old)
                subprocess.run(["pdftoppm", "-r", "20", pdf, stem], check=True, timeout=120)
                pages = sorted(glob.glob(stem + "-*.ppm"))
                self.assertEqual(len(pages), 1 + len(self.ship["bays"]))
                for page in pages:
                    self.assertGreater(page_ink(page), 0.01, page)
                info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
                self.assertRegex(info, r"Page size: +841\.\d+ x 59[45]\.\d+ pts \(A4\)")  # landscape

    def test_screenshots_for_a_person(self):
        self.script("document.activeElement && document.activeElement.blur(); window.scrollTo(0, 0)")
        self.assertTrue(self.driver.save_screenshot(os.path.join(self.out, "summary.png")))
        bay = self.driver.find_element(By.CSS_SELECTOR, "section.bay[data-bay='18 deck']")
        self.script("arguments[0].scrollIntoView()", bay)
        # With the tooltip of the failing position.
        cell = self.driver.find_element(By.CSS_SELECTOR, "[data-position='18 deck/09/84']")
        self.script("arguments[0].focus()", cell)
        self.assertTrue(bay.screenshot(os.path.join(self.out, "bay-18-deck.png")))


if __name__ == "__main__":
    unittest.main()
