"""`cmake --install` puts a package that imports and evaluates from the
installation alone: the module finds the installed shared library."""

from __future__ import annotations

import os
import pathlib
import subprocess
import sys

import pytest

from conftest import FEEDER

BUILD = os.environ.get("TAVO_BUILD_DIR")
CMAKE = os.environ.get("CMAKE_COMMAND", "cmake")
SITE = os.environ.get("TAVO_PYTHON_INSTALL_DIR")

CHECK = """
import pathlib, sys, tavocalc
prefix = pathlib.Path(sys.argv[1]).resolve()
assert pathlib.Path(tavocalc.__file__).resolve().is_relative_to(prefix), tavocalc.__file__
maps = pathlib.Path("/proc/self/maps").read_text()
library = [line.split()[-1] for line in maps.splitlines() if "libTavoCalcAPI.so" in line]
assert library and all(pathlib.Path(p).resolve().is_relative_to(prefix) for p in library), library
print(tavocalc.__version__, tavocalc.evaluate(sys.argv[2]).verdict)
"""


@pytest.mark.skipif(not BUILD or not SITE, reason="needs TAVO_BUILD_DIR and TAVO_PYTHON_INSTALL_DIR (CTest sets them)")
def test_installed_package_runs_on_its_own(tmp_path):
    prefix = tmp_path / "prefix"
    for component in ("Runtime", "Python"):
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", str(prefix), "--component", component],
                       check=True, capture_output=True, timeout=120)
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "LD_LIBRARY_PATH")}
    env["PYTHONPATH"] = str(prefix / SITE)
    run = subprocess.run([sys.executable, "-c", CHECK, str(prefix), str(FEEDER)], capture_output=True, text=True,
                         env=env, cwd=tmp_path, timeout=120)
    assert run.returncode == 0, run.stderr
    assert run.stdout.split() == [__import__("tavocalc").__version__, "PASS"]
    assert (prefix / SITE / "tavocalc" / "_tavocalc.pyi").exists()
    assert (prefix / SITE / "tavocalc" / "py.typed").exists()


def test_the_version_is_the_library_version():
    import json
    import re

    import tavocalc
    from conftest import SOURCE

    project = re.search(r"project\(TavoCalcAPI\s+VERSION\s+([0-9.]+)", (SOURCE / "CMakeLists.txt").read_text())
    assert project and tavocalc.__version__ == project.group(1)
    provenance = json.loads(tavocalc.evaluate(FEEDER).to_json())["provenance"]
    assert provenance["library_version"] == provenance["tool_version"] == tavocalc.__version__
