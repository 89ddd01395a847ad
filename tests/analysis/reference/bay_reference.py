#!/usr/bin/env python3
"""Test-data generator for tests/analysis/SolveEndToEndTest.cpp.

An independent calculation of whole bays the way a host describes them: two
rows of four container positions, deck or hold, under the 2018 formula family
(a 24-case and a 6-case edition). It follows the rules for the placement of
the containers, the container-geometry lashing lengths and angles and their
stiffness, the motion parameters and accelerations, the wind exposure and
wind forces of a two-row deck bay, the stack forces, and then the lashed-stack
analysis of lashed_stack.py and the evaluation with the TOTAL over all cases
and the bay summary.

Run `python3 bay_reference.py` to print the figures the tests hold.
"""
import math

import lashed_stack as ls

PI = 3.141592653589793
DEG = 0.017453292519943295
G = 9.81

# --- ship, bay and stacks (mirrored in the test file) --------------------------
SHIP = dict(L=300.0, B=48.0, D=27.0, T=14.0, Cb=0.65)
BAY = dict(GM=2.5, posX=200.0, route=0, deckZ=28.0, holdZ=2.0)
# (type, weight) per tier, two rows
DECK_STACKS = [[(15, 25.0), (15, 22.0), (15, 18.0), (15, 14.0)],
               [(15, 20.0), (15, 20.0), (15, 15.0), (15, 0.0)]]
HOLD_STACKS = [[(1, 24.0), (1, 20.0), (1, 16.0), (1, 12.0)],
               [(1, 22.0), (1, 18.0), (1, 0.0), (1, 0.0)]]
# container types used: 15 "40'x8'x8'6", 1 "20'x8'x8'6"
TYPES = {15: (2438, 12192, 2591, 3.5, 15.4), 1: (2438, 6058, 2591, 3.5, 15.4)}
ROD_E = 140.0
ROD_AREA = 24.0 * 24.0 * PI * 0.25

ROUTE_ROLL = (1.015, 0.0035, 0.928)
ROUTE_PITCH = 0.894
ROUTE_HEAVE = 0.927

TRANS18 = [1.8, 1.6275862068965516, 1.4551724137931032, 1.3172413793103448, 1.2413793103448276, 1.2, 1.2,
           1.2344827586206897, 1.296551724137931, 1.393103448275862, 1.517241379310345, 1.6758620689655173]
VERT18 = [1.11, 1.11, 1.11, 1.05, 1.04, 1.02, 1.06, 1.18, 1.29, 1.40, 1.40, 1.40]

F24 = [  # g_sin g_surge g_pitch h_sin h_sway h_roll v_heave v_roll v_pitch
    (0.95, -0.3, -1, 0, 0, 0, 0.3, 0, -1), (0.95, -0.3, -1, 0, 0, 0, -0.3, 0, -1),
    (-0.95, 0.3, 1, 0, 0, 0, -0.3, 0, 1), (-0.95, 0.3, 1, 0, 0, 0, 0.3, 0, 1),
    (0.6, 0.25, -1, 0, -0.15, 0, 0.4, 0, -1), (0.6, 0.25, -1, 0, -0.15, 0, -0.4, 0, -1),
    (-0.6, -0.25, 1, 0, 0.15, 0, -0.4, 0, 1), (-0.6, -0.25, 1, 0, 0.15, 0, 0.4, 0, 1),
    (0, 0, 0, 1, 0.1, -1, -0.1, -1, 0), (0, 0, 0, 1, 0.1, -1, 0.1, -1, 0),
    (0, 0, 0, -1, -0.1, 1, 0.1, 1, 0), (0, 0, 0, -1, -0.1, 1, -0.1, 1, 0),
    (-0.6, -0.25, 1, 0.1, -0.2, 0.2, -0.3, 0.2, 1), (-0.6, -0.25, 1, -0.1, 0.2, -0.2, -0.3, -0.2, 1),
    (0.6, 0.25, -1, -0.1, 0.2, -0.2, 0.3, -0.2, -1), (0.6, 0.25, -1, 0.1, -0.2, 0.2, 0.3, 0.2, -1),
    (0, -0.1, -0.1, -0.1, -0.6, 0.15, 1, 0.15, -0.1), (0, -0.1, -0.1, -0.1, -0.6, 0.15, -1, 0.15, -0.1),
    (0, 0.1, 0.1, 0.1, 0.6, -0.15, -1, -0.15, 0.1), (0, 0.1, 0.1, 0.1, 0.6, -0.15, 1, -0.15, 0.1),
    (1, 0.6, -1, 0.1, 0.4, -0.1, 0.4, -0.1, -1), (1, 0.6, -1, 0.1, 0.4, -0.1, -0.4, -0.1, -1),
    (-1, -0.6, 1, -0.1, -0.4, 0.1, -0.4, 0.1, 1), (-1, -0.6, 1, -0.1, -0.4, 0.1, 0.4, 0.1, 1),
]
F6 = [
    (0, 0, 0, 1, 0.1, -1, -0.1, -1, 0), (0, 0, 0, -1, -0.1, 1, 0.1, 1, 0),
    (0, -0.1, -0.1, -0.1, -0.6, 0.15, -1, 0.15, -0.1), (0, 0.1, 0.1, 0.1, 0.6, -0.15, -1, -0.15, 0.1),
    (1, -0.6, -1, 0.1, 0.4, -0.1, -0.4, -0.1, -1), (-1, 0.6, 1, -0.1, -0.4, 0.1, -0.4, 0.1, 1),
]
WIND_F24 = [0, 0, 0, 0, -0.5, -0.5, 0.5, 0.5, 1, 1, -1, -1, -0.5, 0.5, 0.5, -0.5, -1, -1, 1, 1, 0.5, 0.5, -0.5, -0.5]
WIND_F6 = [1, -1, -1, 1, 0.5, -0.5]


def pos_factor(table, xi):
    k = int(math.floor((xi + 0.1) * 10.0 + 1e-12))
    x0 = -0.1 + 0.1 * k
    return table[k] + (table[k + 1] - table[k]) * (xi - x0) / 0.1


def roll_factor(B):
    a, b, cap = ROUTE_ROLL
    return min(cap, a - b * B)


def roll_angle_2018(f, TR, B):
    v = f * 9000.0 * (1.25 - 0.025 * TR) / (PI * (B + 75.0))
    if v > 30.0:
        return 30.0
    tmin = 22.0 if B < 40 else (30.0 - 0.2 * B if B < 60 else 18.0)
    return max(v, f * tmin)


def bay_case(edition, on_deck):
    L, B, D, T, Cb = SHIP["L"], SHIP["B"], SHIP["D"], SHIP["T"], SHIP["Cb"]
    GM = BAY["GM"]
    cases = 24 if edition < 2 else 6
    F = F24 if edition < 2 else F6
    WF = WIND_F24 if edition < 2 else WIND_F6
    stacks = DECK_STACKS if on_deck else HOLD_STACKS
    k = 0.45
    refX = 0.45 * L
    R = (0.35 * B + 1.4 * T) / 2.0
    rollZ = R
    base = BAY["deckZ"] if on_deck else BAY["holdZ"]

    # motion parameters
    kr = 0.35 * B
    TR = 7.225663103256523 * kr / math.sqrt(G * GM)
    thR = roll_angle_2018(roll_factor(B), TR, B)
    TP = math.sqrt(2 * PI * L / G)
    phi = 1350.0 * ROUTE_PITCH * L ** (-0.94) * (1 + (15.0 / math.sqrt(G * L)) ** 1.6)
    a0 = (1.58 - 0.47 * Cb) * (2.4 / math.sqrt(L) + 100.0 / L - 600.0 / L ** 2)
    PhiR = thR * DEG * (2 * PI / TR) ** 2
    PhiP = (1.4 + 3.1 / math.sqrt(G * L)) * phi * DEG * (2 * PI / TP) ** 2
    a_surge, a_sway, a_heave = 0.18 * G * a0, 0.29 * G * a0, 0.5 * ROUTE_HEAVE * a0 * G
    # wind roll angle: 2015 roll period
    Tw = 0.78 * B / math.sqrt(GM)
    thW = roll_angle_2018(roll_factor(B), Tw, B)

    rows = []
    for r, spec in enumerate(stacks):
        w_m = TYPES[spec[0][0]][0] / 1000.0
        y = -w_m / 2 if r == 0 else w_m / 2
        tiers = []
        z = None
        for t, (typ, weight) in enumerate(spec):
            wd, ln, ht, k1, k2 = TYPES[typ]
            wd, ln, ht = wd / 1000.0, ln / 1000.0, ht / 1000.0
            x = BAY["posX"] - refX if ln >= 7.0 else BAY["posX"] - 0.5 * ln - refX
            if t == 0:
                z = k * ht + base - rollZ
            else:
                z = z + (1 - k) * tiers[-1]["h"] + k * ht
            tiers.append(dict(w=weight, h=ht, len=ln, width=wd, k1=k1, k2=k2, x=x, y=y, z=z))
        loaded = [t for t, d in enumerate(tiers) if d["w"] != 0.0]
        first, end = (loaded[0], loaded[-1] + 1) if loaded else (0, 0)
        rows.append(dict(tiers=tiers, first=first, end=end))

    # accelerations
    for row in rows:
        for t in range(row["first"], row["end"]):
            d = row["tiers"][t]
            d["ax"], d["ay"], d["az"] = [0.0] * 25, [0.0] * 25, [0.0] * 25
            if d["w"] == 0.0:
                continue
            xp = d["x"] + 0.45 * L
            zp = d["z"] + rollZ
            kY = pos_factor(TRANS18, xp / L)
            kZ = pos_factor(VERT18, xp / L)
            for c in range(cases):
                gs, gsu, gp, hs, hsw, hr, vh, vr, vp = F[c]
                d["ax"][c] = gsu * a_surge - gs * G * math.sin(phi * DEG) + gp * PhiP * (zp - R)
                d["ay"][c] = hs * G * math.sin(thR * DEG) + kY * hsw * a_sway - kY * hr * PhiR * (zp - R)
                d["az"][c] = kZ * (vh * a_heave + vr * PhiR * abs(d["y"]) - vp * PhiP * (xp - 0.45 * L)) - G
    # vertical accelerations of the two mirrored rows
    for t in range(rows[0]["first"], rows[0]["end"]):
        a = rows[0]["tiers"][t]
        b = rows[1]["tiers"][t]
        for key in ("ax", "ay", "az"):
            a.setdefault(key, [0.0] * 25)
            b.setdefault(key, [0.0] * 25)
        for c in range(cases):
            if abs(b["az"][c]) >= abs(a["az"][c]):
                a["az"][c] = b["az"][c]
            else:
                b["az"][c] = a["az"][c]

    # wind types: two rows are both outermost
    for row in rows:
        for t, d in enumerate(row["tiers"]):
            d["windType"] = 1 if (on_deck or True) and row["end"] != 0 and t <= row["end"] - 1 else 0

    # stack loads
    out_rows = []
    for row in rows:
        T_ = row["tiers"]
        first, end = row["first"], row["end"]
        top = end - 1
        lt = []
        for d in T_:
            lt.append(ls.Tier(d["w"], height=d["h"], width=d["width"], k1=d["k1"], k2=d["k2"]))
        for t in range(first, end):
            d, o = T_[t], lt[t].o
            o["ACCX"], o["ACCY"], o["ACCZ"] = d["ax"], d["ay"], d["az"]
            for name in ("FX", "W", "SHEAR", "TSH", "CLT"):
                o[name] = [0.0] * 25
        for c in range(cases):
            for t in range(first, end):
                d, o = T_[t], lt[t].o
                w = d["w"]
                if on_deck:
                    o["TI"][c] = abs(0.5 * d["ay"][c] * w)
                elif d["len"] < 7.0:
                    o["TI"][c] = abs(0.35 * d["ay"][c] * w)
                else:
                    o["TI"][c] = 0.0
                o["VF"][c] = 0.25 * d["az"][c] * w
                o["FX"][c] = abs(0.5 * d["ax"][c] * w)
                if on_deck and d["windType"] != 0:
                    s = F[c][3]
                    f = WF[c]
                    o["WIND"][c] = abs(7.33 * 1.0 * f * d["h"] * d["len"] * 1296.0 * math.cos(s * thW * DEG) * 1e-4 * 0.5)
                else:
                    o["WIND"][c] = 0.0
            for t in range(first, end):
                o = lt[t].o
                if t < top:
                    up = lt[t + 1].o
                    o["TF"][c] = k * o["TI"][c] + (1 - k) * up["TI"][c] + 0.5 * (o["WIND"][c] + up["WIND"][c])
                else:
                    o["TF"][c] = k * o["TI"][c] + 0.5 * o["WIND"][c]
            for t in range(first, end):
                o = lt[t].o
                S = sum(lt[u].o["TF"][c] for u in range(t, end))
                if on_deck:
                    o["RF"][c] = S
                    o["TSH"][c] = 0.55 * sum(lt[u].o["TI"][c] + lt[u].o["WIND"][c] for u in range(t, end))
                    o["LONG"][c] = 0.55 * sum(lt[u].o["FX"][c] for u in range(t, end))
                    o["SHEAR"][c] = math.sqrt(o["TSH"][c] ** 2 + o["LONG"][c] ** 2)
                else:
                    o["RF"][c] = S if T_[t]["len"] < 7.0 else 0.0
            for dd in range(first, end):
                X = sum(lt[j].o["VF"][c] for j in range(dd, end))
                Y = 0.0
                for j in range(dd, end):
                    h = sum(T_[m]["h"] for m in range(dd, j + 1))
                    Y += lt[j].o["TF"][c] * h / 2.259
                o = lt[dd].o
                if on_deck:
                    o["CLB"][c] = X - Y
                    o["LIFT"][c] = X + Y
                else:
                    o["CLB"][c] = X
                    o["LIFT"][c] = 0.0
            for t in range(first, top):
                lt[t].o["CLT"][c] = lt[t + 1].o["CLB"][c]
        out_rows.append(dict(lt=lt, first=first, end=end, spec=T_))
    return out_rows, cases, dict(thR=thR, TR=TR, thW=thW, Tw=Tw)


def lash_corner(tier_h, width, flags):
    """Corner lashing of the container-geometry method, short rod, and its stiffness."""
    a, b, cflag = flags
    span = width
    up_len = math.sqrt((tier_h + 0.0) ** 2 + span ** 2) * 1000.0
    up_ang = abs(math.atan((tier_h + 0.0) / span)) * 180.0 / PI
    low_len = math.sqrt(tier_h ** 2 + span ** 2) * 1000.0 if cflag else 0.0
    low_ang = abs(math.atan(tier_h / span)) * 180.0 / PI if cflag else 0.0
    kh = lambda ang, L_: 0.0 if L_ == 0.0 else math.cos(ang * PI / 180.0) ** 2.0 * (ROD_E * ROD_AREA) / L_
    return ls.Corner(a=a, b=b, c=cflag, ku=kh(up_ang, up_len), kl=kh(low_ang, low_len), angU=up_ang, angL=low_ang,
                     E=ROD_E, area=ROD_AREA, lenU=up_len)


def ratios_unlashed(o, tier_high, c, allow=(250, 848, 1100, 150)):
    lash, corner, high, shear = allow
    o.setdefault("R", {})
    r = o["R"]
    for name in ("RR", "SR", "CBR", "CTR", "LR", "RR2", "SR2", "CBR2", "CTR2", "LR2", "RR1", "SR1", "CBR1", "CTR1",
                 "LR1", "UR1", "LOR1", "UR2", "LOR2"):
        r.setdefault(name, [0.0] * 25)
    r["RR"][c] = o["RF"][c] / 150.0
    r["SR"][c] = o["SHEAR"][c] / shear
    r["CBR"][c] = abs(o["CLB"][c]) / (high if tier_high else corner) if o["CLB"][c] < 0 else 0.0
    r["CTR"][c] = abs(o["CLT"][c]) / corner if o["CLT"][c] < 0 else 0.0
    r["LR"][c] = o["LIFT"][c] / 250.0 if o["LIFT"][c] > 0 else 0.0


def ratios_lashed(o, tier_high, c, allow=(250, 848, 1100, 150)):
    lash, corner, high, shear = allow
    r = o["R"]
    r["RR2"][c] = o["RF2"][c] / 150.0
    r["SR2"][c] = o["SF2"][c] / shear
    r["CBR2"][c] = abs(o["CLB2"][c]) / high if o["CLB2"][c] < 0 else 0.0
    r["CTR2"][c] = abs(o["CLT2"][c]) / corner if o["CLT2"][c] < 0 else 0.0
    r["LR2"][c] = o["LIFT2"][c] / 250.0 if o["LIFT2"][c] > 0 else 0.0
    r["RR1"][c] = o["RF1"][c] / 150.0
    r["SR1"][c] = o["SF1"][c] / shear
    r["CBR1"][c] = abs(o["CLB1"][c]) / (high if tier_high else corner) if o["CLB1"][c] < 0 else 0.0
    r["CTR1"][c] = abs(o["CLT1"][c]) / corner if o["CLT1"][c] < 0 else 0.0
    r["LR1"][c] = o["LIFT1"][c] / 250.0 if o["LIFT1"][c] > 0 else 0.0
    for key, force in (("UR1", "UF1"), ("LOR1", "LF1"), ("UR2", "UF2"), ("LOR2", "LF2")):
        r[key][c] = o[force][c] / lash if o[force][c] > 0 else 0.0


def total(values, n, rule):
    best, chosen = (1e19, 0) if rule == "min" else (-1e19, 0)
    for c in range(n):
        v = values[c]
        if rule == "abs" and abs(v) > best:
            best, chosen = abs(v), c
        elif rule == "max" and v > best:
            best, chosen = v, c
        elif rule == "min" and v < best:
            best, chosen = v, c
    return values[chosen], chosen


def solve_bay(edition, on_deck, lashing):
    rows, cases, motion = bay_case(edition, on_deck)
    bay_lashed = False
    for r, row in enumerate(rows):
        lt = row["lt"]
        # lashing of corners 0 and 1 of the listed tiers (empty tiers are reset)
        for t, flags in lashing.get(r, {}).items():
            if lt[t].w == 0.0:
                continue
            lt[t].c = [lash_corner(lt[t].h, lt[t].width, flags), lash_corner(lt[t].h, lt[t].width, flags)]
            bay_lashed = True
    for r, row in enumerate(rows):
        for t in range(row["first"], row["end"]):
            ratios_unlashed(row["lt"][t].o, t == row["first"], 0)
            for c in range(cases):
                ratios_unlashed(row["lt"][t].o, t == row["first"], c)
        if bay_lashed and row["end"] != 0:
            st = ls.Stack(row["lt"], row["first"], row["end"], edition=edition, maxlift=0.0)
            row["report"] = st.analyse()
            for t in range(row["first"], row["end"]):
                for c in range(cases):
                    ratios_lashed(row["lt"][t].o, t == row["first"], c)
    # evaluation
    T = cases
    summary = []
    for row in rows:
        maxU, maxL, weight = -1e19, -1e19, 0.0
        for t in range(row["first"], row["end"]):
            o = row["lt"][t].o
            r = o["R"]
            res = {}
            for name, rule in (("ACCX", "abs"), ("ACCY", "abs"), ("ACCZ", "abs"), ("WIND", "abs"), ("RF", "abs"),
                               ("SHEAR", "abs"), ("CLB", "min"), ("CLT", "min"), ("LIFT", "max"), ("RF2", "abs"),
                               ("SF2", "abs"), ("CLB2", "min"), ("CLT2", "min"), ("LIFT2", "max"), ("RF1", "abs"),
                               ("SF1", "abs"), ("CLB1", "min"), ("CLT1", "min"), ("LIFT1", "max"),
                               ("UF1", "max"), ("LF1", "max"), ("UF2", "max"), ("LF2", "max")):
                res[name] = total(o[name], T, rule)
            for name in r:
                res["R" + name] = total(r[name], T, "abs")
            un = [abs(res["R" + n][0]) for n in ("RR", "SR", "CBR", "CTR", "LR")]
            e2 = [res["R" + n][0] for n in ("RR2", "SR2", "CBR2", "CTR2", "LR2", "UR2", "LOR2")]
            e1 = [res["R" + n][0] for n in ("RR1", "SR1", "CBR1", "CTR1", "LR1", "UR1", "LOR1")]
            res["maxUnlashed"] = max(un)
            res["maxLashed"] = max(max(e1), max(e2))
            o["TOTAL"] = res
            weight += row["lt"][t].w
            maxU = max(maxU, res["maxUnlashed"])
            maxL = max(maxL, res["maxLashed"])
        summary.append((weight, maxU, maxL))
    tw = sum(w for w, _, _ in summary if w > 0)
    s = sum((mu if not bay_lashed else ml) * w for w, mu, ml in summary if w > 0)
    return rows, cases, motion, dict(totalWeight=tw, meanUtil=s * 100.0 / tw, lashed=bay_lashed)


def show(name, edition, on_deck, lashing, picks):
    rows, cases, motion, bay = solve_bay(edition, on_deck, lashing)
    print("// %s: reports %s; motion %s" % (name, [r.get("report", ["-"])[:3] for r in rows], motion))
    print("const E2E k%s[] = {" % name)
    for (r, t, key, slot) in picks:
        o = rows[r]["lt"][t].o
        if slot == "T":
            v, case = o["TOTAL"][key]
            print("    {%d, %d, %s, %d, %r},  // case %d" % (r, t, key, cases, v, case))
        else:
            src = o["R"][key[1:]] if key.startswith("R") and key[1:] in o["R"] else o[key]
            print("    {%d, %d, %s, %d, %r}," % (r, t, key, slot, src[slot]))
    print("};")
    print("// totalWeight %r meanUtil %r lashed %s" % (bay["totalWeight"], bay["meanUtil"], bay["lashed"]))
    for r, row in enumerate(rows):
        for t in range(row["first"], row["end"]):
            res = row["lt"][t].o["TOTAL"]
            print("//  row %d tier %d maxUnlashed %r maxLashed %r CTR case %d UR1 case %d" % (
                r, t, res["maxUnlashed"], res["maxLashed"], res["RCTR"][1], res["RUR1"][1]))


DECK_LASHING = {0: {0: (0, 1, 1), 1: (0, 1, 0)}, 1: {0: (0, 1, 1), 1: (0, 1, 0)}}
DECK_PICKS = [(0, 0, "ACCY", 8), (0, 3, "ACCX", 20), (1, 1, "ACCZ", 3), (0, 2, "WIND", 9), (0, 1, "RF", 8),
              (0, 0, "UF1", 8), (0, 0, "LF2", 8), (0, 1, "UF2", 9), (0, 0, "CLB1", 10), (0, 2, "LIFT2", 11),
              (1, 0, "RF2", 8), (1, 2, "SF1", 16), (0, 0, "RF1", "T"), (0, 0, "UF1", "T"), (0, 1, "LIFT2", "T"),
              (1, 0, "CLB2", "T"), (0, 0, "RUR1", "T"), (0, 2, "RCTR", "T"), (1, 1, "RLR2", "T")]
HOLD_PICKS = [(0, 0, "ACCY", 8), (1, 1, "ACCZ", 2), (0, 0, "RF", 8), (0, 1, "CLB", 9), (0, 2, "CLT", 9),
              (0, 0, "RF", "T"), (0, 0, "CLB", "T"), (1, 0, "RRR", "T"), (0, 1, "RCBR", "T")]


def adapt(picks, cases):
    return [(r, t, k, s if s == "T" or s < cases else s % cases) for r, t, k, s in picks]


if __name__ == "__main__":
    show("DeckLashed24", 1, True, DECK_LASHING, DECK_PICKS)
    show("DeckLashed6", 3, True, DECK_LASHING, adapt(DECK_PICKS, 6))
    show("Hold24", 1, False, {}, HOLD_PICKS)
    show("Hold6", 2, False, {}, adapt(HOLD_PICKS, 6))
