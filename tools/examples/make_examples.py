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


# --- Vessel profiles and stowage plans ----------------------------------------
# The profile of a ship is its description without the containers; the plans
# carry exactly the containers of the description, so that the description
# and the profile with either plan give the same results.

ISO_CODES = {"40'x8'x9'6": "45G1", "40'x8'x8'6": "42G1", "20'x8'x8'6": "22G1"}
LONG_TYPES = {"40'x8'x9'6", "40'x8'x8'6"}
LETTER_VALUES = {c: v for c, v in zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                      [10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28,
                                       29, 30, 31, 32, 34, 35, 36, 37, 38])}
PORTS = ["NLRTM", "DEHAM", "BEANR", "GBFXT"]


def check_digit(code):
    """The ISO 6346 check digit of owner code, category and serial number."""
    total = 0
    for i, ch in enumerate(code):
        value = LETTER_VALUES[ch] if ch.isalpha() else int(ch)
        total += value * (1 << i)
    return total % 11 % 10


def row_number(n, r):
    """Plan row of stack r of n, from starboard: 11 stacks are 09 .. 01 00 02 .. 10."""
    h = n // 2
    if n % 2 == 0:
        return n - 1 - 2 * r if r < h else 2 * (r - h) + 2
    if r < h:
        return n - 2 - 2 * r
    return 0 if r == h else 2 * (r - h)


def tier_entries(bay, stack):
    """(type, weight) of every container of a stack, bottom first."""
    default = stack.get("type", bay.get("type"))
    out = []
    for t in stack["tiers"]:
        if isinstance(t, dict):
            out.append((t.get("type", default), t["weight"]))
        elif t is not None and t > 0:
            out.append((default, t))
        else:
            out.append(None)
    return out


def plan_bay(number, type_name):
    """20-foot containers stand in odd bays, 40-foot ones in even ones."""
    if type_name in LONG_TYPES:
        return number
    return number if number % 2 else number - 1


def profile_of(ship):
    profile = {"format": "tavo-calc profile 1",
               "comment": "The vessel profile of the example ship: bays, stacks, lashing, no containers.",
               "ship": ship["ship"], "bays": []}
    for bay in ship["bays"]:
        types = {e[0] for s in bay["stacks"] for e in tier_entries(bay, s) if e}
        numbers = sorted({plan_bay(bay["number"], t) for t in types})
        out = {}
        for key, value in bay.items():
            if key == "stacks":
                out["tiers"] = max(len(s["tiers"]) for s in bay["stacks"])
                out["stacks"] = []
                for s in value:
                    stack = {k: v for k, v in s.items() if k != "tiers"}
                    if len(s["tiers"]) < out["tiers"]:
                        stack["tiers"] = len(s["tiers"])  # a lower stack: its positions
                    out["stacks"].append(stack)
            else:
                out[key] = value
            if key == "number":
                out["plan_bays"] = numbers
        profile["bays"].append(out)
    return profile


def containers_of(ship, owner):
    """Every container of the ship with its plan position and what a plan says of it."""
    out = []
    serial = 0
    for b, bay in enumerate(ship["bays"]):
        deck = bay["location"] == "deck"
        n = len(bay["stacks"])
        for r, stack in enumerate(bay["stacks"]):
            for t, entry in enumerate(tier_entries(bay, stack)):
                if entry is None:
                    continue
                type_name, weight = entry
                serial += 1
                number = owner + "U" + "%06d" % serial
                number += str(check_digit(number))
                code = ISO_CODES[type_name]
                reefer = deck and r == n // 2 and t == 0
                if reefer:
                    code = code[:2] + "R1"
                position = "%03d%02d%02d" % (plan_bay(bay["number"], type_name), row_number(n, r),
                                             (82 if deck else 2) + 2 * t)
                out.append({
                    "position": position, "number": number, "code": code,
                    "kg": int(round(weight * 1000)), "empty": weight < 4.0,
                    "pod": PORTS[serial % len(PORTS)], "reefer": reefer,
                    "dg": serial % 37 == 5 and not reefer,
                })
    return out


def baplie2(ship, reference, containers):
    """A BAPLIE 2.2 message (D.95B) with a service string advice and a line per segment."""
    seg = ["UNB+UNOA:2+TAVOCALC+RECEIVER+261218:0900+" + reference,
           "UNH+1+BAPLIE:D:95B:UN:SMDG22", "BGM++" + reference + "+9", "DTM+137:2612180900:201",
           "TDT+20+V001E+++TAV:172:20+++CALL1:103::" + ship["ship"]["name"].split(" (")[0],
           "LOC+5+DEHAM:139:6", "LOC+61+NLRTM:139:6", "DTM+178:2612180800:201", "DTM+132:2612201200:201",
           "RFF+VON:V001E"]
    for c in containers:
        seg.append("LOC+147+" + c["position"] + "::5")
        seg.append("FTX+AAA+++GENERAL CARGO?: STOW AS PLANNED")
        seg.append("MEA+WT++KGM:%d" % c["kg"])
        seg.append("MEA+VGM++KGM:%d" % c["kg"])
        if c["reefer"]:
            seg.append("TMP+2+-18:CEL")
        seg.append("LOC+9+DEHAM")
        seg.append("LOC+11+" + c["pod"])
        seg.append("RFF+BM:1")
        seg.append("EQD+CN+%s+%s+++%d" % (c["number"], c["code"], 4 if c["empty"] else 5))
        seg.append("NAD+CA+TAV:172:20")
        if c["dg"]:
            seg.append("DGS+IMD+3+1203")
    count = len(seg)  # from UNH on, with UNT
    seg.append("UNT+%d+1" % count)
    seg.append("UNZ+1+" + reference)
    return "UNA:+.? '\n" + "".join(s + "'\n" for s in seg)


def baplie3(ship, reference, containers):
    """A BAPLIE 3.1 message (D.13B), default separators, a line per segment."""
    seg = ["UNB+UNOA:3+TAVOCALC+RECEIVER+20261218:0900+" + reference,
           "UNH+1+BAPLIE:D:13B:UN:SMDG31", "BGM+658+" + reference + "+9", "DTM+137:202612180900:203",
           "RFF+VON:V001E", "NAD+CA+TAV:LINES:306",
           "TDT+20+V001E+++TAV:LINES:306+++9123456:IMO:146:" + ship["ship"]["name"].split(" (")[0],
           "LOC+5+DEHAM:139:6", "LOC+61+NLRTM:139:6", "DTM+133:202612201200:203"]
    for c in containers:
        seg.append("LOC+147+" + c["position"] + "::5")
        seg.append("EQD+CN+%s:6346:5+%s:6346:5+++%d" % (c["number"], c["code"], 4 if c["empty"] else 5))
        seg.append("NAD+CF+TAV:LINES:306")
        seg.append("MEA+AAE+VGM+KGM:%d" % c["kg"])
        if c["reefer"]:
            seg.append("TMP+2+-18.0:CEL")
        seg.append("LOC+9+DEHAM:139:6")
        seg.append("LOC+11+" + c["pod"] + ":139:6")
        if c["dg"]:
            seg.append("DGS+IMD+3+1203")
    count = len(seg)
    seg.append("UNT+%d+1" % count)
    seg.append("UNZ+1+" + reference)
    return "".join(s + "'\n" for s in seg)


def write(name, text):
    path = os.path.join(OUT, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", os.path.relpath(path))


def main():
    ships = {
        "feeder-1700": feeder(),
        "postpanamax-8500": postpanamax(),
        "ultra-large-20000": ultralarge(),
        "megamax-24000": megamax(),
    }
    owners = {"feeder-1700": "NFD", "postpanamax-8500": "EUB"}
    for name, ship in ships.items():
        write(name + ".json", emit(ship) + "\n")
        write(name + ".profile.json", emit(profile_of(ship)) + "\n")
        if name in owners:
            containers = containers_of(ship, owners[name])
            reference = name.replace("-", "").upper()[:14]
            write(name + ".baplie", baplie2(ship, reference, containers))
            write(name + ".baplie3", baplie3(ship, reference, containers))


if __name__ == "__main__":
    sys.exit(main())
