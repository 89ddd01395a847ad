#!/usr/bin/env python3
"""Test-data generator for tests/analysis/LashingAnalysisTest.cpp.

An independent calculation, from the rules of the lashed-stack analysis, of
the forces of small hand-built stacks: the lashing systems of both container
ends (solved here by Gaussian elimination with partial pivoting, not by the
library's solver), rod forces, components, lifting, racking, shear and corner
loads, the second stage with its lift adjustment and the final vertical
adjustment, and the lashed ratios.

The stacks and their loads are described the same way as in the test file
(see MakeLoads there); run `python3 lashed_stack.py` to print the expected
figures the tests hold.
"""
import math

PI = 3.141592653589793


def rad(a):
    return (a * PI) / 180.0


class Corner:
    def __init__(self, a=0, b=0, c=0, d=0, ku=0.0, kl=0.0, angU=0.0, angL=0.0, E=0.0, area=0.0, lenU=0.0):
        self.A, self.B, self.C, self.D = a, b, c, d
        self.kU, self.kL, self.angU, self.angL = ku, kl, angU, angL
        self.E, self.area, self.lenU = E, area, lenU
        self.f = {"U1": 0.0, "L1": 0.0, "U2": 0.0, "L2": 0.0}


ARRAYS = ["RF", "TF", "TI", "WIND", "LONG", "VF", "CLB", "LIFT",
          "UF1", "LF1", "UF2", "LF2", "UH1", "UH2", "UV1", "UV2", "LH1", "LH2", "LV1", "LV2",
          "REL1", "REL2", "RF1", "RF2", "TS1", "TS2", "SF1", "SF2", "CLB1", "CLB2", "CLT1", "CLT2",
          "LIFT1", "LIFT2"]


class Tier:
    def __init__(self, weight, c0=None, c1=None, height=2.591, gap=0.0, width=2.438, k1=3.5, k2=15.4):
        self.w, self.h, self.gap, self.width, self.k1, self.k2 = weight, height, gap, width, k1, k2
        self.c = [c0 or Corner(), c1 or Corner()]
        self.o = {name: [0.0] * 25 for name in ARRAYS}

    def flag(self, name):
        return getattr(self.c[0], name) != 0 or getattr(self.c[1], name) != 0

    def angU(self):
        return self.c[0].angU if self.c[0].angU != 0.0 else self.c[1].angU

    def angL(self):
        return self.c[0].angL if self.c[0].angL != 0.0 else self.c[1].angL

    def kU(self):
        return self.c[1].kU if self.c[1].kU > self.c[0].kU else self.c[0].kU

    def kL(self):
        return self.c[1].kL if self.c[1].kL > self.c[0].kL else self.c[0].kL


DEFAULT_SHAPE = (90.0, 8.0, 70.0, 5.0, 40.0, 2.0)


def make_loads(tiers, first, end, cases, shape=DEFAULT_SHAPE):
    """The loads of the test stacks: simple functions of tier and case."""
    tf0, tf1, ti0, ti1, vf0, vf1 = shape
    for c in range(cases):
        scale = 1.0 + 0.05 * c
        for t in range(first, end):
            o = tiers[t].o
            o["TF"][c] = (tf0 - tf1 * t) * scale
            o["TI"][c] = (ti0 - ti1 * t) * scale
            o["WIND"][c] = 6.0 * scale
            o["LONG"][c] = (8.0 - 0.5 * t) * scale
            o["VF"][c] = -(vf0 + vf1 * t) * (2.0 - scale)
            o["CLB"][c] = -(300.0 - 20.0 * t) * scale
            o["LIFT"][c] = (40.0 - 5.0 * t) * scale
        for t in range(first, end):
            s = 0.0
            for u in range(t, end):
                s += tiers[u].o["TF"][c]
            tiers[t].o["RF"][c] = s


def solve(m, r):
    """Gaussian elimination with partial pivoting."""
    n = len(r)
    a = [row[:] + [r[i]] for i, row in enumerate(m)]
    for i in range(n):
        p = max(range(i, n), key=lambda j: abs(a[j][i]))
        a[i], a[p] = a[p], a[i]
        for j in range(i + 1, n):
            f = a[j][i] / a[i][i]
            for k in range(i, n + 1):
                a[j][k] -= f * a[i][k]
    x = [0.0] * n
    for i in reversed(range(n)):
        s = a[i][n]
        for k in range(i + 1, n):
            s -= a[i][k] * x[k]
        x[i] = s / a[i][i]
    return x


class Stack:
    def __init__(self, tiers, first, end, edition=0, support=0.0, second=1, maxlift=0.0,
                 allow=(250, 848, 1100, 150)):
        self.t, self.first, self.end = tiers, first, end
        self.edition, self.S, self.second, self.maxlift = edition, support, second, maxlift
        self.allowLash, self.allowCorner, self.allowHigh, self.allowShear = allow
        self.cases = 24 if edition < 2 else 6

    def lashed(self):
        out = []
        for t in range(self.first, self.end):
            if self.t[t].flag("A") or self.t[t].flag("B") or self.t[t].flag("C"):
                if len(out) < 3:
                    out.append(t)
        return out

    def flags(self):
        rng = range(self.first, self.end)
        return (any(self.t[t].flag("A") for t in rng), any(self.t[t].flag("B") for t in rng),
                any(self.t[t].flag("D") for t in rng))

    def sums(self, t, c):
        T = self.t
        r = dict(W=0.0, W1=0.0, W2=0.0, W1A=0.0, W2A=0.0, W1B=0.0, W2B=0.0, OT1=0.0, OT2=0.0)
        lever = 0.0
        for s in range(t, self.end):
            o = T[s].o
            lever += T[s].h + T[s].gap
            if self.edition >= 1:
                dist = 2.259 if abs(T[s].width) >= 1e-07 else 0.0
            else:
                dist = T[s].width
            v = o["VF"][c]
            n1 = v - o["UV1"][c] - o["LV1"][c]
            n2 = v - o["UV2"][c] - o["LV2"][c]
            a = T[s].flag("A")
            b0 = T[s].c[0].B != 0
            r["W"] += v
            r["W1"] += n1
            r["W2"] += n2
            r["W1A"] += n1 if a else v
            r["W2A"] += n2 if a else v
            r["W1B"] += n1 if b0 else v
            r["W2B"] += n2 if b0 else v
            r["OT1"] += (o["TF"][c] - o["UH1"][c] - o["LH1"][c]) * lever / dist
            r["OT2"] += (o["TF"][c] - o["UH2"][c] - o["LH2"][c]) * lever / dist
        return r

    # steps of one case
    def first_stage(self, c):
        T = self.t
        L = self.lashed()
        n = len(L)
        S = self.S
        zero = abs(S) < 0.0001 if n == 1 else S == 0.0
        K = []
        for t in L:
            ku, kl = T[t].kU(), T[t].kL()
            K.append(ku + kl if zero else ku * S / (ku + S) + kl * S / (kl + S))
        X = {}
        for e, key in ((1, "k1"), (2, "k2")):
            F, D = [], []
            for t in L:
                f = d = 0.0
                for u in range(self.first, t + 1):
                    k = getattr(T[u], key)
                    f += 1.0 / k
                    d += T[u].o["RF"][c] / k
                F.append(f)
                D.append(d)
            M = [[F[min(i, j)] + (1.0 / K[i] if i == j else 0.0) for j in range(n)] for i in range(n)]
            X[e] = solve(M, D)
        for i, t in enumerate(L):
            ku, kl = T[t].kU(), T[t].kL()
            if ku + kl == 0.0:
                d1 = d2 = 0.0
            else:
                d1, d2 = X[1][i] / (ku + kl), X[2][i] / (ku + kl)
            for cr in T[t].c:
                cu, cl = math.cos(rad(T[t].angU())), math.cos(rad(T[t].angL()))
                if cr.D == 1:
                    cr.f = {"U1": 0.0, "L1": 0.0, "U2": 0.0, "L2": 0.0}
                    cr.angU = cr.angL = 0.0
                else:
                    cr.f = {"U1": d1 * ku / cu, "L1": d1 * kl / cl, "U2": d2 * ku / cu, "L2": d2 * kl / cl}
            o = T[t].o
            for key, arr in (("L1", "LF1"), ("U1", "UF1"), ("L2", "LF2"), ("U2", "UF2")):
                v0 = T[t].c[0].f[key]
                o[arr][c] = v0 if v0 != 0.0 else T[t].c[1].f[key]
        for t in range(self.first, self.end):
            rel = 150.0 if T[t].flag("D") else 0.0
            T[t].o["REL1"][c] = rel
            T[t].o["REL2"][c] = rel
        for t in L:
            o = T[t].o
            au, al = rad(T[t].angU()), rad(T[t].angL())
            for e in ("1", "2"):
                o["UH" + e][c] = o["UF" + e][c] * math.cos(au)
                o["LH" + e][c] = o["LF" + e][c] * math.cos(al)
                o["UV" + e][c] = o["UF" + e][c] * math.sin(au)
                o["LV" + e][c] = o["LF" + e][c] * math.sin(al)
        self.lifting(c)
        self.racking(c)
        self.shear(c)
        self.corners(c)
        return L

    def lifting(self, c):
        T = self.t
        hasA, hasB, hasD = self.flags()
        for t in range(self.end - 1, self.first - 1, -1):
            if T[t].w == 0.0:
                continue
            R1 = R2 = 0.0
            for s in range(t, self.end):
                R1 += T[s].o["REL1"][c]
                R2 += T[s].o["REL2"][c]
            z = self.sums(t, c)
            if not hasA and hasB:
                P2, P1 = z["W2"] + z["OT2"], z["W1"] + z["OT1"]
            elif hasA and not hasB:
                P2, P1 = z["W"] + z["OT2"], z["W"] + z["OT1"]
            elif hasA and hasB:
                P2, P1 = z["W2B"] + z["OT2"], z["W1B"] + z["OT1"]
            elif hasD:
                P2 = P1 = T[t].o["LIFT"][c]
            else:
                continue
            if P2 > 0:
                T[t].o["LIFT2"][c], T[t].o["LIFT1"][c] = P2 - R2, P1 - R1
            else:
                T[t].o["LIFT2"][c], T[t].o["LIFT1"][c] = P2, P1

    def racking(self, c):
        T = self.t
        for t in range(self.first, self.end):
            s1 = s2 = 0.0
            for u in range(t, self.end):
                o = T[u].o
                s1 += o["TF"][c] - o["UH1"][c] - o["LH1"][c]
                s2 += o["TF"][c] - o["UH2"][c] - o["LH2"][c]
            T[t].o["RF1"][c], T[t].o["RF2"][c] = s1, s2

    def shear(self, c):
        T = self.t
        for t in range(self.first, self.end):
            s1 = s2 = 0.0
            for u in range(t, self.end):
                o = T[u].o
                s1 += o["WIND"][c] + o["TI"][c] - o["UH1"][c] - o["LH1"][c]
                s2 += o["WIND"][c] + o["TI"][c] - o["UH2"][c] - o["LH2"][c]
            o = T[t].o
            o["TS1"][c], o["TS2"][c] = 0.55 * s1, 0.55 * s2
            o["SF1"][c] = math.sqrt(o["LONG"][c] ** 2 + o["TS1"][c] ** 2)
            o["SF2"][c] = math.sqrt(o["LONG"][c] ** 2 + o["TS2"][c] ** 2)

    def corners(self, c):
        T = self.t
        hasA, hasB, hasD = self.flags()
        for t in range(self.end - 1, self.first - 1, -1):
            if T[t].w == 0.0:
                continue
            o = T[t].o
            z = self.sums(t, c)
            if not hasA and not hasB:
                if hasD:
                    o["CLB2"][c] = o["CLB1"][c] = o["CLB"][c]
            elif not hasA:
                o["CLB2"][c], o["CLB1"][c] = z["W"] - z["OT2"], z["W"] - z["OT1"]
            elif not hasB:
                o["CLB2"][c], o["CLB1"][c] = z["W2"] - z["OT2"], z["W1"] - z["OT1"]
            else:
                o["CLB2"][c], o["CLB1"][c] = z["W2A"] - z["OT2"], z["W1A"] - z["OT1"]
        for t in range(self.end - 2, self.first - 1, -1):
            if T[t].w == 0.0:
                continue
            o, up = T[t].o, T[t + 1].o
            if T[t].flag("A"):
                o["CLT2"][c] = up["CLB2"][c] - o["UV2"][c] - o["LV2"][c]
                o["CLT1"][c] = up["CLB1"][c] - o["UV1"][c] - o["LV1"][c]
            else:
                o["CLT2"][c], o["CLT1"][c] = up["CLB2"][c], up["CLB1"][c]

    def lift_above(self, top, c):
        return self.t[top + 1].o["LIFT2"][c] if top + 1 < len(self.t) else 0.0

    def condition(self, c):
        T = self.t
        L = self.lashed()
        if not L:
            return False
        if len(L) >= 2 and not (T[L[1]].c[0].B != 0 and T[L[1]].c[1].B != 0):
            return False
        if len(L) == 3 and (T[L[2]].c[0].B != 0 or T[L[2]].c[1].B != 0):
            return False
        if not T[L[0]].flag("B"):
            return False
        top = L[-1]
        return self.lift_above(top, c) - T[top].o["UV2"][c] > 0

    def second_stage(self, c):
        T = self.t
        L = self.lashed()
        while L and T[L[-1]].c[0].B == 0:
            L.pop()
        if not L:
            return False
        top = L[-1]
        o = T[top].o
        v = self.lift_above(top, c) - o["UV2"][c]
        if v <= 0:
            return False
        c0 = T[top].c[0]
        kv = 0.0
        if c0.lenU != 0.0:
            s0 = math.sin(rad(c0.angU))
            kv = c0.E * c0.area * (s0 * s0) / c0.lenU
        alpha = rad(T[top].angU())
        s = math.sin(alpha)
        f = 0.85 * s ** 2 if c0.kL == 0.0 else min(1.23 * s ** 2, s ** 1.4)
        lift = v / (f * kv)
        if self.maxlift < lift:
            lift = self.maxlift
        o["UV2"][c] += lift * f * kv
        o["UH2"][c] = o["UV2"][c] / math.tan(alpha)
        o["UF2"][c] = math.sqrt(o["UH2"][c] ** 2 + o["UV2"][c] ** 2)
        # points (lower, upper) per remaining lashed tier, highest removed
        pts = []
        for t in L:
            pts.append([t if T[t].kL() != 0.0 else None, t if T[t].kU() != 0.0 else None])
        removed = False
        for p in reversed(pts):
            for k in (1, 0):
                if p[k] is not None and not removed:
                    p[k] = None
                    removed = True
        pts = [p for p in pts if p[0] is not None or p[1] is not None]
        m = len(pts)
        if m == 0:
            return True
        tiers = [p[0] if p[0] is not None else p[1] for p in pts]
        ktop = T[tiers[-1]].k2
        S = self.S
        K = []
        for p, t in zip(pts, tiers):
            ku, kl = T[t].kU(), T[t].kL()
            if abs(S) >= 0.0001:
                ku, kl = ku * S / (ku + S), kl * S / (kl + S)
            K.append((ku if p[1] is not None else 0.0) + (kl if p[0] is not None else 0.0))
        first = self.first
        d = float(tiers[-1] - first)
        if m == 1:
            M = [[ktop / K[0] + float(tiers[0] - first) + 1.0]]
        elif m == 2:
            M = [[ktop / K[0] + d, d], [d, ktop / K[1] + d + 1.0]]
        else:
            M = [[ktop / K[0] + d, d, d], [d, ktop / K[1] + d + 1.0, d + 1.0], [d, d + 1.0, ktop / K[2] + d + 2.0]]
        for p, t in zip(pts, tiers):
            if p[0] is not None:
                T[t].o["LH2"][c] = T[t].o["LV2"][c] = 0.0
            if p[1] is not None:
                T[t].o["UH2"][c] = T[t].o["UV2"][c] = 0.0
        Q = {}
        for u in range(first, self.end):
            q = 0.0
            for s2 in range(u, self.end):
                q += T[s2].o["TF"][c] - T[s2].o["UH2"][c]
            Q[u] = q
        R = []
        for t in tiers:
            r = 0.0
            for u in range(first, t + 1):
                r += Q[u]
            R.append(r)
        X = solve(M, R)
        tiny = lambda x: x if x > 0 else 0.0001
        for p, t, x in zip(pts, tiers, X):
            o = T[t].o
            if p[1] is not None:
                o["UH2"][c] = tiny(x)
                o["UV2"][c] = tiny(x * math.tan(rad(T[t].angU())))
                o["UF2"][c] = math.sqrt(o["UH2"][c] ** 2 + o["UV2"][c] ** 2)
            if p[0] is not None:
                o["LH2"][c] = tiny(x)
                o["LV2"][c] = tiny(x * math.tan(rad(T[t].angL())))
                o["LF2"][c] = math.sqrt(o["LH2"][c] ** 2 + o["LV2"][c] ** 2)
        return True

    def second_lifting(self, c):
        T = self.t
        vals = {}
        for u in range(self.first, self.end):
            z = self.sums(u, c)
            p2 = z["W2"] + z["OT2"]
            if p2 > 0:
                r = 0.0
                for s in range(u, self.end):
                    r += T[s].o["REL2"][c]
                p2 -= r
            vals[u] = p2
        for u, v in vals.items():
            T[u].o["LIFT2"][c] = v

    def final_adjustment(self, c):
        T = self.t
        hasA, hasB, _ = self.flags()
        for flag, pair in (("A", ("CLB2", "CLB1")), ("B", ("LIFT2", "LIFT1"))):
            if not (hasA if flag == "A" else hasB):
                continue
            for t in range(self.end - 1, self.first - 1, -1):
                v2, v1 = T[t].o["UV2"][c], T[t].o["UV1"][c]
                if t != self.end - 1 and (v2 != 0 or v1 != 0) and T[t].flag(flag):
                    T[t + 1].o[pair[0]][c] -= v2
                    T[t + 1].o[pair[1]][c] -= v1

    def analyse(self):
        """Returns per case: 'none', 'first' (no second stage), 'second', 'failed'."""
        report = []
        for c in range(self.cases):
            if not self.lashed():
                report.append("none")
                continue
            self.first_stage(c)
            state = "first"
            if self.edition >= 1:
                if self.condition(c) and self.second:
                    if self.second_stage(c):
                        self.second_lifting(c)
                        self.racking(c)
                        self.shear(c)
                        self.corners(c)
                        state = "second"
                    else:
                        state = "failed"
                self.final_adjustment(c)
            report.append(state)
        return report


def fmt(x):
    return repr(x)


def show(name, stack, keys, tiers, cases=(0,)):
    print("// cases: %s" % " ".join(str(r) for r in stack.analyse_report))
    print("const Expected k%s[] = {" % name)
    for c in cases:
        for t in tiers:
            for k in keys:
                print("    {%d, %d, %s, %s}," % (t, c, k, fmt(stack.t[t].o[k][c])))
    print("};")


# --- the stacks of the tests --------------------------------------------------

def lashA(ku=7.0, kl=5.0, angU=42.0, angL=60.0, **kw):
    return Corner(a=1, ku=ku, kl=kl, angU=angU, angL=angL, **kw)


def lashB(ku=7.0, kl=5.0, angU=42.0, angL=60.0, **kw):
    return Corner(b=1, ku=ku, kl=kl, angU=angU, angL=angL, **kw)


ROD = dict(E=98.0, area=452.0, lenU=3200.0)

KEYS = ["UF1", "LF1", "UF2", "LF2", "RF1", "RF2", "SF1", "SF2", "CLB1", "CLB2", "CLT1", "CLT2", "LIFT1", "LIFT2"]


def scenario(name, tiers, first, end, keys=KEYS, cases=(0,), shape=DEFAULT_SHAPE, **kw):
    make_loads(tiers, first, end, 24, shape)
    s = Stack(tiers, first, end, **kw)
    s.analyse_report = s.analyse()
    show(name, s, keys, range(first, end), cases)
    return s


if __name__ == "__main__":
    # One lashed tier (A on both corners), three tiers, edition 0.
    scenario("OneLashedTier", [Tier(20.0, lashA(), lashA(ku=6.0, kl=5.5)), Tier(18.0), Tier(15.0)], 0, 3,
             cases=(0, 23), keys=["UF1", "LF1", "UF2", "LF2", "RF1", "RF2", "SF2", "CLB1", "CLB2", "CLT2", "LIFT1",
                                  "LIFT2"])
    # Two lashed tiers with cross lashings, edition 1: the second stage runs.
    scenario("TwoLashedTiersSecondStage",
             [Tier(22.0, lashB(**ROD), lashB(**ROD)), Tier(20.0, lashB(**ROD), lashB(**ROD)), Tier(12.0),
              Tier(10.0)], 0, 4, edition=1, maxlift=1e9, cases=(0,))
    # The same stack under heavier vertical loads: cases 0 to 8 do not lift the
    # corner above the lashed tiers and keep their first stage, the later cases
    # take the second stage.
    scenario("SecondStageInTheLaterCasesOnly",
             [Tier(22.0, lashB(**ROD), lashB(**ROD)), Tier(20.0, lashB(**ROD), lashB(**ROD)), Tier(12.0),
              Tier(10.0)], 0, 4, edition=1, maxlift=1e9, cases=(8, 9), shape=(90.0, 8.0, 70.0, 5.0, 200.0, 2.0),
             keys=["UF2", "LF2", "RF2", "SF2", "CLB2", "CLT2", "LIFT1", "LIFT2"])
    # The same stack with the second stage switched off in the bay.
    scenario("TwoLashedTiersNoSecondStage",
             [Tier(22.0, lashB(**ROD), lashB(**ROD)), Tier(20.0, lashB(**ROD), lashB(**ROD)), Tier(12.0),
              Tier(10.0)], 0, 4, edition=1, second=0, cases=(0,),
             keys=["UF2", "LF2", "RF2", "SF2", "CLB2", "CLT2", "LIFT2"])
    # Three lashed tiers (A on tier 0, A+C on 1 and 2), a fourth ignored; tier 0 empty, support stiffness 40.
    scenario("ThreeLashedTiersFourthIgnored",
             [Tier(0.0), Tier(20.0, lashA(), lashA()), Tier(18.0, lashA(c=1), lashA()), Tier(16.0, lashA(c=1), lashA()),
              Tier(14.0, lashA(), lashA()), Tier(9.0)], 1, 6, support=40.0, cases=(0,),
             keys=["UF1", "LF1", "UF2", "LF2", "RF1", "RF2", "CLB1", "CLB2", "CLT1", "LIFT1", "LIFT2"])
    # One lashed tier with a tiny support stiffness: counts as none.
    scenario("OneTierTinySupport", [Tier(20.0, lashA(), lashA(ku=6.0, kl=5.5)), Tier(18.0), Tier(15.0)], 0, 3,
             support=5e-5, keys=["UF1", "LF2"], cases=(0,))
    # Two lashed tiers with the tiny support stiffness: it enters in series.
    scenario("TwoTiersTinySupport", [Tier(20.0, lashA(), lashA()), Tier(18.0, lashA(), lashA()), Tier(15.0)], 0, 3,
             support=5e-5, keys=["UF1", "LF2"], cases=(0,))
    # Lifting relief: corner 0 of tier 0 with bLashD = 1 (its forces 0), corner 1 carries; edition 0.
    scenario("LiftingRelief", [Tier(20.0, Corner(a=1, d=1, ku=7.0, kl=5.0, angU=42.0, angL=60.0),
                                     Corner(a=1, ku=6.0, kl=4.0, angU=40.0, angL=58.0)), Tier(18.0), Tier(15.0)], 0, 3,
             keys=["UF1", "LF1", "UF2", "LF2", "CLB1", "CLB2", "LIFT1", "LIFT2"], cases=(0,))
    # bLashD without A or B (lower lashing C only), bLashD = 2 keeps the corner's forces; edition 0.
    scenario("ReliefWithoutAOrB", [Tier(20.0, Corner(c=1, d=2, ku=7.0, kl=5.0, angU=42.0, angL=60.0),
                                         Corner(c=1, ku=6.0, kl=4.0, angU=40.0, angL=58.0)), Tier(18.0), Tier(15.0)],
             0, 3, keys=["UF1", "LIFT1", "LIFT2", "CLB1", "CLB2"], cases=(0,))
    # Empty slot above the lashed tier, edition 1 (final vertical adjustment once).
    scenario("EmptySlotAboveLashedTier", [Tier(20.0, lashA(), lashA()), Tier(0.0), Tier(15.0)], 0, 3, edition=1,
             keys=["UV1", "UV2", "CLB1", "CLB2", "CLT1", "CLT2", "LIFT1", "LIFT2"], cases=(0,))
    # Second stage that fails: one lashed tier with bLashB only on corner 1, edition 2 (6 cases).
    scenario("SecondStageFails", [Tier(20.0, lashA(), lashB(**ROD)), Tier(18.0), Tier(15.0)], 0, 3, edition=2,
             keys=["UF2", "LIFT1", "LIFT2", "CLB1", "CLB2"], cases=(0, 5))
    # A tall stack: lashed tiers 15 and 16 of 19 tiers, second stage, edition 3.
    tall = [Tier(0.0) for _ in range(14)] + [Tier(5.0) for _ in range(5)]
    tall[15] = Tier(5.0, lashB(**ROD), lashB(**ROD))
    tall[16] = Tier(5.0, lashB(**ROD), lashB(**ROD))
    scenario("TallStackSecondStage", tall, 14, 19, edition=3, maxlift=1e9, keys=["UF2", "LF2", "LIFT2"],
             cases=(0,), shape=(100.0, 1.0, 30.0, 1.0, 10.0, 0.5))
    # The same stack under edition 0: no second stage, no final adjustment.
    scenario("TwoLashedTiersEdition0",
             [Tier(22.0, lashB(**ROD), lashB(**ROD)), Tier(20.0, lashB(**ROD), lashB(**ROD)), Tier(12.0),
              Tier(10.0)], 0, 4, edition=0, keys=["UF2", "CLB2", "LIFT1", "LIFT2"], cases=(0,))
    # The two-tier stack of the second stage with the default lift cap 0.
    scenario("SecondStageNoLift",
             [Tier(22.0, lashB(**ROD), lashB(**ROD)), Tier(20.0, lashB(**ROD), lashB(**ROD)), Tier(12.0),
              Tier(10.0)], 0, 4, edition=1, keys=["UH2", "UV2", "UF2", "LH2", "LV2", "LF2", "LIFT2"], cases=(0,))
    # The highest lashed tier is the last tier of the row: nothing above it.
    scenario("TopLashedTierIsLastTier", [Tier(22.0, lashB(**ROD), lashB(**ROD)), Tier(20.0, lashB(**ROD), lashB(**ROD))],
             0, 2, edition=1, maxlift=1e9, keys=["UF2", "LIFT2", "CLB2"], cases=(0,))
    # SecondStage on its own with three cross-lashed tiers: the 3 x 3 system.
    tiers = [Tier(22.0, lashB(**ROD), lashB(**ROD)), Tier(20.0, lashB(**ROD), lashB(**ROD)),
             Tier(18.0, lashB(**ROD), lashB(**ROD)), Tier(12.0)]
    make_loads(tiers, 0, 4, 24)
    st = Stack(tiers, 0, 4, edition=1, maxlift=0.5)
    for t in range(3):
        tiers[t].o["UV2"][0] = 10.0 + t
        tiers[t].o["UH2"][0] = 5.0 + t
        tiers[t].o["LH2"][0] = 3.0 + t
        tiers[t].o["LV2"][0] = 4.0 + t
    tiers[3].o["LIFT2"][0] = 80.0
    st.analyse_report = [st.second_stage(0)]
    show("SecondStageThreeTiers", st, ["UH2", "UV2", "UF2", "LH2", "LV2", "LF2"], range(0, 3))
