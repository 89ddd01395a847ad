#!/usr/bin/env python3
"""Runs a reference generator and compares the tables it prints with the
tables a test file holds, so that the two cannot drift apart.

Usage: check_tables.py GENERATOR TEST_FILE

A table is a block `const <Type> k<Name>[] = { ... };`. Every table the
generator prints must be in the test file with the same entries in the same
order (comments and spacing aside), and the test file must hold no table of
the generator's type that the generator does not print. Exit status 0 when
they agree, 1 with the differences on standard error otherwise.
"""
import re
import subprocess
import sys
from pathlib import Path
from typing import Dict, List

TABLE = re.compile(r"^const (\w+) (k\w+)\[\] = \{$")


def parse_tables(text: str) -> Dict[str, List[str]]:
    """The tables of a C++ text: name -> its {...} entries without comments and spaces."""
    tables: Dict[str, List[str]] = {}
    current = None
    for line in text.splitlines():
        stripped = line.strip()
        match = TABLE.match(stripped)
        if match:
            current = "%s %s" % (match.group(1), match.group(2))
            tables[current] = []
            continue
        if current is None:
            continue
        if stripped == "};":
            current = None
            continue
        body = re.sub(r"\s+", "", stripped.split("//")[0])
        tables[current].extend(re.findall(r"\{[^{}]*\}", body))
    return tables


def main(argv: List[str]) -> int:
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    generator = Path(argv[1])
    test_file = Path(argv[2])
    printed = subprocess.run([sys.executable, generator.name], cwd=generator.parent, check=True,
                             capture_output=True, text=True).stdout
    generated = parse_tables(printed)
    held = parse_tables(test_file.read_text(encoding="utf-8"))
    if not generated:
        print("%s printed no table" % generator, file=sys.stderr)
        return 1

    types = {name.split()[0] for name in generated}
    problems = []
    for name, entries in generated.items():
        if name not in held:
            problems.append("%s: table %s is not in %s" % (generator.name, name, test_file.name))
        elif held[name] != entries:
            problems.append("%s: table %s differs from %s" % (generator.name, name, test_file.name))
            for i, (a, b) in enumerate(zip(entries, held[name])):
                if a != b:
                    problems.append("  entry %d: generated %s, held %s" % (i, a, b))
                    break
            if len(entries) != len(held[name]):
                problems.append("  %d entries generated, %d held" % (len(entries), len(held[name])))
    for name in held:
        if name.split()[0] in types and name not in generated:
            problems.append("%s: table %s of %s is not generated" % (generator.name, name, test_file.name))
    for p in problems:
        print(p, file=sys.stderr)
    if not problems:
        print("%d tables of %s agree with %s" % (len(generated), generator.name, test_file.name))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
