#!/usr/bin/env python3
"""End-to-end tests of how tavo-calc writes its outputs: regular files are
replaced whole and keep their mode, links lead to their target, devices and
pipes are written directly, "-" is standard output, a failed write leaves the
old file and exits 2, and no output may be an input or another output.

Every special file is made under a temporary folder; no real device or
system path is written.

Run: TAVO_CALC=<tool> TAVO_SOURCE_DIR=<repository> python3 test_outputs.py [TestClass ...]
"""

import json
import os
import stat
import subprocess
import tempfile
import threading
import unittest

from test_tavo_calc import FEEDER, TOOL, run

OLD = "old content\n"


def make(path, text=OLD, mode=0o644):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    os.chmod(path, mode)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def char_device(test, path, major, minor):
    """A character device like the system's (1, 3 null; 1, 7 full), or skip."""
    try:
        os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(major, minor))
    except (PermissionError, OSError) as e:
        test.skipTest("cannot make a character device here: %s" % e)


class OutputFiles(unittest.TestCase):
    """Regular files, links, devices, pipes and standard output."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.d = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.d, name)

    def test_regular_file_keeps_its_mode_and_is_replaced_whole(self):
        out = self.path("out.json")
        make(out, mode=0o640)
        p = run("evaluate", FEEDER, "--json", out)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(stat.S_IMODE(os.stat(out).st_mode), 0o640)
        self.assertEqual(json.loads(read(out))["verdict"], "PASS")
        self.assertEqual(os.listdir(self.d), ["out.json"])  # no temporary file left

    def test_link_writes_its_target(self):
        target, link = self.path("target.csv"), self.path("link.csv")
        make(target, mode=0o600)
        os.symlink("target.csv", link)
        p = run("evaluate", FEEDER, "--csv", link)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertTrue(os.path.islink(link))
        self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o600)
        self.assertIn("bay,location,stack", read(target))

    def test_read_only_file_stays(self):
        out = self.path("out.svg")
        make(out, mode=0o444)
        p = run("evaluate", FEEDER, "--svg", out)
        self.assertEqual(p.returncode, 2)
        self.assertIn(out + ": the file is read-only", p.stderr)
        self.assertEqual(read(out), OLD)

    def test_devices_are_written_directly(self):
        null, full = self.path("null"), self.path("full")
        char_device(self, null, 1, 3)
        char_device(self, full, 1, 7)
        p = run("evaluate", FEEDER, "--json", null)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertTrue(stat.S_ISCHR(os.stat(null).st_mode))
        p = run("evaluate", FEEDER, "--json", full)
        self.assertEqual(p.returncode, 2)
        self.assertIn(full + ": cannot write the file (No space left on device)", p.stderr)
        self.assertTrue(stat.S_ISCHR(os.stat(full).st_mode))
        self.assertEqual(sorted(os.listdir(self.d)), ["full", "null"])
        # Standard output on a full device: the tables cannot be written.
        with open(full, "w") as stdout:
            q = subprocess.run([TOOL, "evaluate", FEEDER], stdout=stdout, stderr=subprocess.PIPE, text=True,
                               timeout=300)
        self.assertEqual(q.returncode, 2)
        self.assertIn("standard output: cannot write (No space left on device)", q.stderr)

    def test_pipe_is_written_directly(self):
        fifo = self.path("fifo")
        os.mkfifo(fifo)
        received = []
        reader = threading.Thread(target=lambda: received.append(read(fifo)), daemon=True)
        reader.start()
        p = run("evaluate", FEEDER, "--json", fifo)
        reader.join(60)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(len(received), 1, "nothing came through the pipe")
        self.assertTrue(stat.S_ISFIFO(os.stat(fifo).st_mode))
        self.assertEqual(json.loads(received[0])["verdict"], "PASS")

    def test_dash_is_standard_output(self):
        p = run("evaluate", FEEDER, "--json", "-")
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(json.loads(p.stdout)["verdict"], "PASS")  # the tables stay out of it
        self.assertIn("Whole ship: PASS", p.stderr)
        # /dev/stdout is standard output too (here a pipe): written directly.
        p = run("evaluate", FEEDER, "--json", "/dev/stdout")
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(json.loads(p.stdout)["verdict"], "PASS")
        for second in ("-", "/dev/stdout"):
            p = run("evaluate", FEEDER, "--json", "-", "--csv", second)
            self.assertEqual(p.returncode, 2)
            self.assertIn("--csv: only one output may go to standard output", p.stderr)
        # The archive of save as well.
        p = subprocess.run([TOOL, "save", FEEDER, "-"], capture_output=True, timeout=300)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertGreater(len(p.stdout), 1000)
        self.assertIn(b"written in the library's archive format", p.stderr)


class OutputPaths(unittest.TestCase):
    """An output that is an input or another output is refused before
    anything is written, however the path is spelt."""

    def test_collisions(self):
        with tempfile.TemporaryDirectory() as d:
            ship = os.path.join(d, "ship.json")
            make(ship, read(FEEDER))
            os.link(ship, os.path.join(d, "hard.json"))
            os.symlink("ship.json", os.path.join(d, "soft.json"))
            os.mkdir(os.path.join(d, "sub"))
            spelt = os.path.join(d, "sub", "..", "ship.json")
            cases = [
                (["evaluate", ship, "--json", ship], "--json %s: is the input file" % ship),
                (["evaluate", ship, "--csv", spelt], "--csv %s: is the input file" % spelt),
                (["evaluate", ship, "--svg", os.path.join(d, "hard.json")], "is the input file"),
                (["evaluate", ship, "--json", os.path.join(d, "soft.json")], "is the input file"),
                (["save", ship, ship], "archive %s: is the input file" % ship),
                (["evaluate", ship, "--json", os.path.join(d, "new.json"), "--csv",
                  os.path.join(d, "sub", "..", "new.json")], "is the same file as --json"),
                # A link to a file not yet there and that file.
                (["evaluate", ship, "--json", os.path.join(d, "dangling"), "--csv", os.path.join(d, "new.csv")],
                 "is the same file as --json"),
            ]
            os.symlink("new.csv", os.path.join(d, "dangling"))
            for args, message in cases:
                with self.subTest(args=args):
                    p = run(*args)
                    self.assertEqual(p.returncode, 2, p.stderr)
                    self.assertIn(message, p.stderr)
                    self.assertEqual(p.stdout, "")
            self.assertEqual(read(ship), read(FEEDER))
            self.assertFalse(os.path.exists(os.path.join(d, "new.json")))


if __name__ == "__main__":
    unittest.main()
