#!/usr/bin/env python3
"""Writes the example ships of examples/*.json.

The ships are invented but plausible: particulars of real ship sizes, stack
weights that fall from bottom to top, the lashing of common practice. Weights
come from a fixed pseudo-random sequence, so that every run writes the same
files. Run from the repository: python3 tools/examples/make_examples.py
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "examples")


class Weights:
    """A small linear congruential sequence: the same weights on every run."""

    def __init__(self, seed):
        self.state = seed

    def uniform(self, lo, hi):
        self.state = (self.state * 1103515245 + 12345) % (1 << 31)
        return lo + (hi - lo) * self.state / float(1 << 31)

    def stack(self, n, bottom, top, spread=1.5):
        """n weights falling from about bottom to about top, 0.1 t steps."""
        out = []
        for i in range(n):
            mean = bottom + (top - bottom) * (i / max(1, n - 1))
            out.append(round(max(2.5, self.uniform(mean - spread, mean + spread)), 1))
        return out


def emit(value, indent=0):
    """JSON with objects spread over lines and short lists kept on one."""
    pad = "  " * indent
    if isinstance(value, dict):
        flat = json.dumps(value, ensure_ascii=False)
        if len(flat) + len(pad) < 100:
            return flat
        items = []
        for k, v in value.items():
            items.append(pad + "  " + json.dumps(k) + ": " + emit(v, indent + 1))
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        flat = json.dumps(value, ensure_ascii=False)
        if len(flat) + len(pad) < 100 and "\n" not in flat:
            return flat.replace(", ", ", ")
        items = [pad + "  " + emit(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def lash(tier, kind, flags, geometry=None, corners=None):
    entry = {"tier": tier, "kind": kind, "flags": flags}
    if corners is not None:
        entry["corners"] = corners
    if geometry is not None:
        entry["geometry"] = geometry
    return entry


SHORT = "Short steel rod(knob type)"
LONG = "Long steel rod(knob type)"


def feeder():
    w = Weights(1700)
    rows_deck = 11
    deck_heights = [4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4]

    def deck_bay(name, number, position, heights, bottom, top, lashing):
        return {
            "name": name,
            "number": number,
            "location": "deck",
            "position": position,
            "gm": 1.2,
            "service_route": "North Sea-Mediterranean Short Sea service",
            "stack_gap": 25,
            "deck_base_z": 16.55,
            "type": "40'x8'x9'6",
            "lashing": lashing,
            "stacks": [{"tiers": w.stack(h, bottom, top)} for h in heights],
        }

    bay06 = deck_bay("06 deck", 6, 131.6, deck_heights, 20.0, 7.0,
                     [lash(0, SHORT, ["A", "C"])])
    bay22 = deck_bay("22 deck", 22, 74.2, deck_heights, 22.0, 8.0,
                     [lash(0, SHORT, ["A", "C"])])
    # The outer stacks of bay 30 have long rods to the third tier; the inner
    # ones short rods to the second.
    bay30 = deck_bay("30 deck", 30, 45.8, [4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4], 21.0, 7.0, [])
    for r, stack in enumerate(bay30["stacks"]):
        kind = LONG if r in (0, rows_deck - 1) else SHORT
        stack["lashing"] = [lash(0, kind, ["A", "C"])]
    hold22 = {
        "name": "22 hold",
        "number": 22,
        "location": "hold",
        "position": 74.2,
        "gm": 1.2,
        "service_route": "North Sea-Mediterranean Short Sea service",
        "stack_gap": 25,
        "hold_base_z": 1.6,
        "type": "40'x8'x8'6",
        "stacks": [],
    }
    for r in range(9):
        weights = w.stack(5, 24.0, 12.0)
        if r in (3, 4, 5):
            # 20-foot containers in the middle stacks of the hold.
            hold22["stacks"].append({"type": "20'x8'x8'6", "tiers": w.stack(5, 22.0, 12.0)})
        else:
            hold22["stacks"].append({"tiers": weights})
    return {
        "format": "tavo-calc ship 1",
        "ship": {
            "name": "NORDIC FEEDER (example, 1 700 TEU)",
            "rule_edition": "Jul.01.2021",
            "length": 161.0,
            "breadth": 27.3,
            "depth": 14.2,
            "draught": 9.2,
            "block_coefficient": 0.68,
        },
        "bays": [bay06, bay22, bay30, hold22],
    }


def postpanamax():
    w = Weights(8500)
    common = {
        "gm": 2.1,
        "service_route": "Asia-Europe service",
        "stack_gap": 25,
    }
    heights = [5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 5]
    # Bay 18 (forward): no lashing bridge; long rods in the outer stacks.
    bay18 = dict(name="18 deck", number=18, location="deck", position=222.0, **common)
    bay18.update({"deck_base_z": 27.1, "type": "40'x8'x9'6", "stacks": []})
    for r, h in enumerate(heights):
        kind = LONG if r in (0, 16) else SHORT
        stack = {"tiers": w.stack(h - 1, 24.0, 8.0), "lashing": [lash(0, kind, ["A", "C"])]}
        bay18["stacks"].append(stack)
    # A stack loaded heavy to the top: the example shows a failure.
    bay18["stacks"][3]["tiers"] = [26.0, 25.5, 24.0, 23.5, 22.0]
    # Bay 34: a lashing bridge one tier high; rods from the bridge to the
    # third tier, short rods from the hatch cover to the second.
    bay34 = dict(name="34 deck", number=34, location="deck", position=150.5, **common)
    bay34.update({
        "deck_base_z": 27.1,
        "type": "40'x8'x9'6",
        "lashing": [lash(0, SHORT, ["A", "C"]), lash(1, SHORT, ["A", "C"], "bridge")],
        "stacks": [],
    })
    for h in heights:
        bay34["stacks"].append({"bridge": {"tier": 1, "height": 2600}, "tiers": w.stack(h, 23.0, 8.0)})
    # Bay 34 in the hold: 15 stacks of nine high cubes.
    hold34 = dict(name="34 hold", number=34, location="hold", position=150.5, **common)
    hold34.update({"hold_base_z": 1.9, "type": "40'x8'x9'6",
                   "stacks": [{"tiers": w.stack(8 if r in (0, 14) else 9, 25.0, 13.0)} for r in range(15)]})
    # Bay 53 aft: 20-foot containers on deck, short rods.
    bay53 = dict(name="53 deck", number=53, location="deck", position=62.0, **common)
    bay53.update({"deck_base_z": 27.4, "type": "20'x8'x8'6",
                  "lashing": [lash(0, SHORT, ["A", "C"])],
                  "stacks": [{"tiers": w.stack(h - 1, 20.0, 8.0)} for h in heights]})
    return {
        "format": "tavo-calc ship 1",
        "ship": {
            "name": "EURASIA BRIDGE (example, 8 500 TEU)",
            "rule_edition": "Jul.01.2018",
            "length": 286.0,
            "breadth": 42.8,
            "depth": 24.6,
            "draught": 13.0,
            "block_coefficient": 0.66,
        },
        "bays": [bay18, bay34, hold34, bay53],
    }


def ultralarge():
    w = Weights(20000)
    common = {
        "gm": 3.4,
        "service_route": "Asia-Europe service",
        "stack_gap": 25,
        "allowables": {"lashing_force": 250, "corner_load": 848, "corner_load_high": 1100, "shear_force": 150},
    }
    rows = 23
    heights = [6, 7, 8] + [8] * 17 + [8, 7, 6]
    # Bays 26 and 54: lashing bridges two tiers high; short rods from the
    # bridge to the fourth tier and long rods to the fifth.
    def bridge_bay(name, number, position, bottom, top):
        bay = dict(name=name, number=number, location="deck", position=position, **common)
        bay.update({
            "deck_base_z": 33.5,
            "tier_gap": 0,
            "type": "40'x8'x9'6",
            "lashing": [lash(2, SHORT, ["A", "C"], "bridge"), lash(3, LONG, ["A"], "bridge")],
            "stacks": [{"bridge": {"tier": 2, "height": 5800}, "tiers": w.stack(h, bottom, top)}
                       for h in heights],
        })
        return bay
    bay26 = bridge_bay("26 deck", 26, 300.0, 23.0, 6.0)
    bay54 = bridge_bay("54 deck", 54, 168.0, 24.0, 7.0)
    # Bay 02 at the bow: no bridge, short rods from the hatch cover.
    bay02 = dict(name="02 deck", number=2, location="deck", position=352.0, **common)
    bay02.update({"deck_base_z": 34.2, "tier_gap": 30, "type": "40'x8'x9'6", "lashing": [lash(0, SHORT, ["A", "C"])],
                  "stacks": [{"tiers": w.stack(min(h, 5) - (1 if r in (0, 18) else 0), 20.0, 7.0)}
                             for r, h in enumerate(heights[2:-2])]})
    hold54 = dict(name="54 hold", number=54, location="hold", position=168.0, **common)
    hold54.update({"hold_base_z": 2.4, "type": "40'x8'x9'6",
                   "allowables": {"lashing_force": 250, "corner_load": 800, "corner_load_high": 1050,
                                  "shear_force": 150},
                   "stacks": [{"tiers": w.stack(10 if r in (0, 20) else 11, 26.0, 14.0)} for r in range(21)]})
    # 20-foot containers in the hold of bay 55.
    hold55 = dict(name="55 hold", number=55, location="hold", position=161.9, **common)
    hold55.update({"hold_base_z": 2.4, "type": "20'x8'x8'6",
                   "stacks": [{"tiers": w.stack(9 if r in (0, 20) else 10, 22.0, 9.0)} for r in range(21)]})
    del rows
    return {
        "format": "tavo-calc ship 1",
        "ship": {
            "name": "PACIFIC MONARCH (example, 20 000 TEU)",
            "rule_edition": "Jul.01.2021",
            "length": 383.0,
            "breadth": 58.6,
            "depth": 30.5,
            "draught": 14.5,
            "block_coefficient": 0.68,
        },
        "bays": [bay02, bay26, bay54, hold54, hold55],
    }


def megamax():
    """A whole ship: 24 deck bays of 24 stacks and 24 hold bays of 22 stacks,
    12 720 containers in all.

    The deck stacks are laden twelve high, beyond what their lashing holds:
    every one of them fails, more so towards the ends of the ship, where the
    upper tiers are heavier. The hold stacks pass. The example of a
    whole-ship report with many failures.
    """
    w = Weights(24000)
    common = {
        "gm": 3.2,
        "service_route": "Asia-Europe service",
        "stack_gap": 25,
        "allowables": {"lashing_force": 250, "corner_load": 848, "corner_load_high": 1100, "shear_force": 150},
    }
    deck_heights = [10, 11] + [12] * 20 + [11, 10]
    hold_heights = [9, 10, 11, 11, 11] + [12] * 12 + [11, 11, 11, 10, 9]
    bays = []
    for k in range(24):
        number = 2 + 4 * k
        position = round(370.0 - 14.0 * k, 1)
        # 0 at midships, 1 at the ends: heavier upper tiers there.
        end = abs(k - 11.5) / 11.5
        top = 4.0 + 6.0 * end
        deck = dict(name="%02d deck" % number, number=number, location="deck", position=position, **common)
        if k % 3 == 0:
            # No lashing bridge: short rods from the hatch cover.
            deck.update({"deck_base_z": 35.5, "tier_gap": 30, "type": "40'x8'x9'6",
                         "lashing": [lash(0, SHORT, ["A", "C"])],
                         "stacks": [{"tiers": w.stack(h, 20.0, top)} for h in deck_heights]})
        else:
            deck.update({
                "deck_base_z": 35.5,
                "tier_gap": 0,
                "type": "40'x8'x9'6",
                "lashing": [lash(2, SHORT, ["A", "C"], "bridge"), lash(3, LONG, ["A"], "bridge")],
                "stacks": [{"bridge": {"tier": 2, "height": 5800}, "tiers": w.stack(h, 21.0, top)}
                           for h in deck_heights],
            })
        hold = dict(name="%02d hold" % number, number=number, location="hold", position=position, **common)
        hold.update({"hold_base_z": 2.4, "type": "40'x8'x8'6",
                     "stacks": [{"tiers": w.stack(h, 26.0, 12.0)} for h in hold_heights]})
        bays += [deck, hold]
    return {
        "format": "tavo-calc ship 1",
        "ship": {
            "name": "OCEAN SOVEREIGN (example, 24 000 TEU)",
            "rule_edition": "Jul.01.2021",
            "length": 400.0,
            "breadth": 61.5,
            "depth": 33.2,
            "draught": 16.0,
            "block_coefficient": 0.68,
        },
        "bays": bays,
    }


def main():
    ships = {
        "feeder-1700.json": feeder(),
        "postpanamax-8500.json": postpanamax(),
        "ultra-large-20000.json": ultralarge(),
        "megamax-24000.json": megamax(),
    }
    for name, ship in ships.items():
        path = os.path.join(OUT, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(emit(ship) + "\n")
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    sys.exit(main())
