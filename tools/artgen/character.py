"""Parametric character builder: one bust of a fantasy adventurer on a 512x512 canvas.

A character is a dict of traits (species, face, hair, headwear, outfit, weapon, colours).
A look only changes the outfit palette, metal and sometimes the hair colour, so every look
keeps the face and the silhouette of its hero.
"""

import math

from svg import (INK, C, E, G, P, R, dark, hue_shift, light, mix, n, poly, rot, shape,
                 shine, smooth, star_pts, superellipse)

CX = 256

SPECIES = {
    # head half width, half height, squareness, jaw, chin, centre y
    "human": dict(hw=100, hh=112, pw=2.3, jaw=0.86, chin=1.0, cy=208),
    "elf": dict(hw=94, hh=114, pw=2.2, jaw=0.74, chin=1.08, cy=206),
    "dwarf": dict(hw=112, hh=100, pw=2.8, jaw=1.0, chin=1.0, cy=222),
    "orc": dict(hw=114, hh=108, pw=3.2, jaw=1.08, chin=0.98, cy=214),
    "goblin": dict(hw=92, hh=96, pw=2.1, jaw=0.78, chin=1.05, cy=226),
    "cat": dict(hw=106, hh=100, pw=2.2, jaw=0.86, chin=0.96, cy=220),
    "bear": dict(hw=116, hh=106, pw=2.3, jaw=0.95, chin=0.95, cy=216),
    "skeleton": dict(hw=98, hh=112, pw=2.4, jaw=0.72, chin=1.0, cy=208),
    "golem": dict(hw=116, hh=110, pw=5.0, jaw=1.0, chin=1.0, cy=212),
    "fairy": dict(hw=94, hh=104, pw=2.1, jaw=0.8, chin=1.05, cy=214),
    "lizard": dict(hw=100, hh=116, pw=2.4, jaw=0.78, chin=1.1, cy=206),
    "fish": dict(hw=104, hh=108, pw=2.2, jaw=0.92, chin=1.0, cy=214),
    "demon": dict(hw=98, hh=112, pw=2.5, jaw=0.8, chin=1.1, cy=212),
    "robot": dict(hw=110, hh=104, pw=4.0, jaw=0.95, chin=1.0, cy=214),
    "frog": dict(hw=122, hh=92, pw=2.2, jaw=1.0, chin=0.95, cy=228),
    "bird": dict(hw=100, hh=108, pw=2.2, jaw=0.9, chin=1.0, cy=212),
    "ghost": dict(hw=102, hh=114, pw=2.1, jaw=0.95, chin=1.0, cy=206),
    "yeti": dict(hw=120, hh=110, pw=2.3, jaw=1.0, chin=1.0, cy=214),
    "mushroom": dict(hw=96, hh=96, pw=2.3, jaw=0.9, chin=1.0, cy=236),
}


class Geo:
    def __init__(self, ch):
        sp = dict(SPECIES[ch["species"]])
        sp.update(ch.get("head", {}))
        self.hw, self.hh, self.cy = sp["hw"], sp["hh"], sp["cy"]
        self.pw, self.jaw, self.chin = sp["pw"], sp["jaw"], sp["chin"]
        self.cx = CX
        self.ey = self.cy + 0.1 * self.hh
        self.ex = 0.4 * self.hw
        self.er = ch.get("eye_size", 0.19) * self.hw
        self.my = self.cy + 0.6 * self.hh
        self.ny = self.cy + 0.36 * self.hh
        self.sy = self.cy + self.hh * 1.28 + 14  # shoulder line
        self.bw = ch.get("body_w", 188)

    def head_pts(self):
        return superellipse(self.cx, self.cy, self.hw, self.hh, self.pw, 28, self.jaw, self.chin)


# ---------------------------------------------------------------- back layer
def back_hair(doc, ch, g, hair):
    style = ch.get("hair")
    cx, cy, hw, hh = g.cx, g.cy, g.hw, g.hh
    if style in ("long", "braids", "wild"):
        low = cy + hh * (1.75 if style != "wild" else 1.5)
        w = hw * (1.28 if style != "wild" else 1.45)
        pts = [(cx - w, low), (cx - w * 1.02, cy + 0.3 * hh), (cx - hw * 0.9, cy - 0.95 * hh), (cx, cy - 1.18 * hh),
               (cx + hw * 0.9, cy - 0.95 * hh), (cx + w * 1.02, cy + 0.3 * hh), (cx + w, low)]
        if style == "wild":
            pts = [(cx - w, low), (cx - w * 1.15, cy + 0.5 * hh), (cx - w * 1.05, cy - 0.1 * hh), (cx - hw * 1.05, cy - 0.9 * hh),
                   (cx, cy - 1.25 * hh), (cx + hw * 1.05, cy - 0.9 * hh), (cx + w * 1.05, cy - 0.1 * hh), (cx + w * 1.15, cy + 0.5 * hh), (cx + w, low)]
        d = smooth(pts, closed=False)
        d += "Q%s,%s %s,%sZ" % (n(cx), n(low + 30), n(pts[0][0]), n(pts[0][1]))
        doc.add(shape(doc, d, dark(hair, 0.12), 8))
    elif style == "ponytail":
        d = smooth([(cx + hw * 0.6, cy - 0.7 * hh), (cx + hw * 1.35, cy - 0.3 * hh), (cx + hw * 1.45, cy + 0.6 * hh),
                    (cx + hw * 1.2, cy + 1.5 * hh), (cx + hw * 1.05, cy + 0.6 * hh), (cx + hw * 0.8, cy)], closed=True)
        doc.add(shape(doc, d, dark(hair, 0.1), 8))
    elif style == "bun":
        doc.add(C(cx, cy - hh * 1.12, hw * 0.38, doc.gloss(hair), 8))
        doc.add(shine("M%s,%s q%s,%s %s,%s" % (n(cx - hw * 0.2), n(cy - hh * 1.22), n(hw * 0.1), n(-hh * 0.12), n(hw * 0.3), n(-hh * 0.05)), 0.3))


def hood_back(doc, ch, g, col):
    cx, cy, hw, hh = g.cx, g.cy, g.hw, g.hh
    pts = [(cx - hw * 1.5, g.sy + 40), (cx - hw * 1.38, cy), (cx - hw * 0.9, cy - hh * 1.15), (cx, cy - hh * 1.42),
           (cx + hw * 0.9, cy - hh * 1.15), (cx + hw * 1.38, cy), (cx + hw * 1.5, g.sy + 40)]
    if ch.get("hood_tip"):
        pts[3] = (cx + hw * 0.3, cy - hh * 1.62)
    doc.add(shape(doc, smooth(pts, closed=True), dark(col, 0.1), 8))


def wings(doc, kind, g, col):
    cx, y = g.cx, g.sy - 30
    for side in (-1, 1):
        if kind == "fairy":
            for (dx, dy, rx, ry, a) in ((150, -120, 110, 60, -35), (130, 10, 80, 42, 25)):
                x0, y0 = cx + side * dx, y + dy
                doc.add(E(x0, y0, rx, ry, doc.rad([(0, "#ffffff", 0.9), (0.7, light(col, 0.3), 0.75), (1, col, 0.8)]), 6, rotate=side * a))
                doc.add(E(x0 - side * 15, y0 - 8, rx * 0.45, ry * 0.25, "#ffffff", op=0.5, rotate=side * a))
        elif kind == "bat":
            pts = [(cx + side * 60, y + 40), (cx + side * 120, y - 150), (cx + side * 250, y - 190), (cx + side * 235, y - 80),
                   (cx + side * 250, y + 10), (cx + side * 190, y - 20), (cx + side * 170, y + 60), (cx + side * 120, y + 30)]
            doc.add(shape(doc, poly(pts), col, 8))
            doc.add(P(poly([(cx + side * 120, y - 150), (cx + side * 190, y - 20)], False), None, 5, dark(col, 0.4)))
        elif kind == "feather":
            for i in range(5):
                a = -70 + i * 22
                tip = rot((cx + side * 250, y - 40), (cx + side * 70, y + 20), side * a * 0.6)
                base = (cx + side * 70, y + 20)
                mid = ((base[0] + tip[0]) / 2, (base[1] + tip[1]) / 2)
                nx, ny = -(tip[1] - base[1]) * 0.12, (tip[0] - base[0]) * 0.12
                d = smooth([base, (mid[0] + nx, mid[1] + ny), tip, (mid[0] - nx, mid[1] - ny)], closed=True)
                doc.add(shape(doc, d, mix(col, "#ffffff", 0.08 * i), 7))
        elif kind == "spirit":
            d = smooth([(cx + side * 60, y + 30), (cx + side * 200, y - 170), (cx + side * 250, y - 60), (cx + side * 180, y + 40)], closed=True)
            doc.add(P(d, doc.glow(col, 0.9), 0))
            doc.add(P(d, doc.rad([(0, "#ffffff", 0.8), (1, col, 0.6)]), 6, light(col, 0.2)))


def cape(doc, g, col):
    cx = g.cx
    pts = [(cx - g.bw - 26, 512), (cx - g.bw - 10, g.sy + 50), (cx - g.bw + 40, g.sy - 6), (cx + g.bw - 40, g.sy - 6),
           (cx + g.bw + 10, g.sy + 50), (cx + g.bw + 26, 512)]
    doc.add(shape(doc, smooth(pts, closed=False) + "Z", dark(col, 0.15), 8))


# ---------------------------------------------------------------- weapons
def weapon_shapes(doc, kind, pal):
    """Weapon drawn pointing up from (0,0); returns element strings."""
    m, wood, acc = pal["metal"], pal["wood"], pal["accent"]
    out = []
    if kind in ("sword", "greatsword"):
        L, w = (400, 30) if kind == "sword" else (430, 44)
        out.append(R(-11, -90, 22, 90, 8, doc.gloss(wood), 7))
        out.append(C(0, 4, 17, doc.gloss(acc), 7))
        out.append(P(poly([(-w / 2, -100), (-w / 2, -L + 60), (0, -L), (w / 2, -L + 60), (w / 2, -100)]), doc.lin([(0, light(m, 0.7)), (0.5, light(m, 0.3)), (0.51, m), (1, dark(m, 0.15))], 0, 0, 1, 0), 8))
        out.append(P(poly([(0, -110), (0, -L + 30)], False), None, 4, dark(m, 0.3), op=0.6))
        out.append(R(-w / 2 - 36, -112, w + 72, 24, 12, doc.gloss(acc), 8))
        out.append(C(0, -100, 11, doc.gloss(light(acc, 0.2)), 5))
    elif kind in ("axe", "hammer", "spear", "staff", "crystal", "scythe", "trident", "mace"):
        out.append(R(-12, -400, 24, 400, 10, doc.lin([(0, light(wood, 0.3)), (1, dark(wood, 0.2))], 0, 0, 1, 0), 8))
        for y in (-60, -300):
            out.append(R(-15, y - 10, 30, 20, 6, doc.gloss(acc), 6))
        if kind == "axe":
            d = "M10,-390 C90,-420 140,-360 130,-300 C120,-250 70,-230 10,-260 Z"
            out.append(P(d, doc.metal(m), 8))
            out.append(P("M-10,-380 C-60,-380 -80,-340 -70,-310 C-50,-300 -30,-300 -10,-310Z", doc.metal(m), 8))
            out.append(P("M120,-330 C125,-300 110,-270 85,-258", None, 6, "#ffffff", op=0.6))
        elif kind == "hammer":
            out.append(R(-75, -430, 150, 90, 22, doc.metal(m), 9))
            out.append(R(-20, -430, 40, 90, 6, doc.gloss(acc), 6))
            out.append(R(-60, -420, 100, 14, 7, "#ffffff", op=0.45))
        elif kind == "mace":
            for a in range(0, 360, 45):
                tip = rot((0, -470), (0, -400), a)
                b1, b2 = rot((-12, -440), (0, -400), a), rot((12, -440), (0, -400), a)
                out.append(P(poly([b1, tip, b2]), doc.gloss(light(m, 0.2)), 6))
            out.append(C(0, -400, 48, doc.rad([(0, light(m, 0.7)), (1, dark(m, 0.2))], 0.35, 0.3, 0.7), 8))
        elif kind == "spear":
            out.append(P("M0,-500 C26,-460 30,-430 22,-400 L-22,-400 C-30,-430 -26,-460 0,-500Z", doc.metal(m), 8))
            out.append(P("M-26,-395 L26,-395 L40,-370 L-40,-370Z", doc.gloss(acc), 6))
        elif kind == "trident":
            for x in (-46, 0, 46):
                out.append(P("M%d,-480 L%d,-440 L%d,-400 L%d,-400 L%d,-440Z" % (x, x + 12, x + 7, x - 7, x - 12), doc.metal(m), 6))
            out.append(R(-56, -410, 112, 22, 10, doc.metal(m), 7))
        elif kind == "staff":
            out.append(P("M-34,-400 C-50,-440 -20,-470 0,-476 C20,-470 50,-440 34,-400 C20,-420 -20,-420 -34,-400Z", doc.gloss(wood), 7))
            out.append(C(0, -448, 40, doc.rad([(0, "#ffffff"), (0.35, light(acc, 0.4)), (1, dark(acc, 0.2))], 0.38, 0.32, 0.7), 8))
            out.append(C(-12, -462, 10, "#ffffff", op=0.8))
        elif kind == "crystal":
            out.append(P("M0,-510 L32,-450 L18,-396 L-18,-396 L-32,-450Z", doc.lin([(0, light(acc, 0.6)), (1, dark(acc, 0.1))], 0, 0, 1, 1), 8))
            out.append(P("M0,-500 L10,-450 L0,-400", None, 4, "#ffffff", op=0.6))
            out.append(P("M-40,-400 L40,-400 L30,-380 L-30,-380Z", doc.metal(m), 6))
        elif kind == "scythe":
            out.append(P("M0,-400 C60,-460 170,-450 220,-380 C160,-410 80,-410 10,-360Z", doc.metal(m), 8))
    elif kind == "bow":
        out.append(P("M0,-30 L0,-450", None, 3, "#f4ead8"))
        out.append(P("M-6,-20 C120,-120 120,-360 -6,-460 C100,-360 100,-120 -6,-20Z", doc.gloss(wood), 8))
        out.append(R(36, -262, 40, 44, 10, doc.gloss(acc), 6))
    elif kind == "daggers":
        for a in (-22, 22):
            out.append(G([R(-9, -70, 18, 70, 6, doc.gloss(wood), 6), R(-30, -84, 60, 18, 8, doc.gloss(acc), 6),
                          P(poly([(-16, -86), (0, -290), (16, -86)]), doc.metal(m), 7)], "rotate(%d)" % a))
    elif kind == "wand":
        out.append(R(-9, -300, 18, 300, 8, doc.gloss(wood), 7))
        out.append(P(poly(star_pts(0, -320, 46, 20)), doc.gloss(acc), 7))
    elif kind == "gun":
        out.append(R(-24, -120, 48, 120, 14, doc.gloss(wood), 8))
        out.append(R(-18, -420, 36, 310, 10, doc.metal(m), 8))
        out.append(R(-28, -430, 56, 30, 10, doc.gloss(acc), 7))
    return out


def weapon(doc, ch, g, pal):
    kind = ch.get("weapon")
    if not kind:
        return
    side = ch.get("weapon_side", 1)
    x = g.cx + side * (g.bw - 44)
    doc.add(G(weapon_shapes(doc, kind, pal), "translate(%s,%s) rotate(%s)" % (n(x), 560, n(side * ch.get("weapon_tilt", 6)))))


def front_item(doc, ch, g, pal):
    kind = ch.get("front")
    side = -ch.get("weapon_side", 1)
    x, y = g.cx + side * 120, 452
    m, acc, main = pal["metal"], pal["accent"], pal["second"]
    if kind == "shield":
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % tuple(n(v) for v in (
            x, y - 100, x + 95, y - 100, x + 95, y - 60, x + 85, y, x + 70, y + 70, x + 20, y + 100, x, y + 110))
        d2 = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % tuple(n(v) for v in (
            x, y - 100, x - 95, y - 100, x - 95, y - 60, x - 85, y, x - 70, y + 70, x - 20, y + 100, x, y + 110))
        doc.add(P(d + d2, doc.gloss(main), 9))
        doc.add(P("M%s,%s V%s M%s,%s H%s" % (n(x), n(y - 95), n(y + 105), n(x - 88), n(y - 20), n(x + 88)), None, 12, m))
        doc.add(C(x, y - 20, 24, doc.gloss(acc), 7))
    elif kind == "book":
        doc.add(R(x - 70, y - 60, 140, 110, 12, doc.gloss(main), 8))
        doc.add(R(x - 60, y - 50, 120, 90, 8, light(main, 0.25), 0))
        doc.add(P(poly([(x, y - 42), (x + 28, y - 5), (x, y + 32), (x - 28, y - 5)]), doc.gloss(acc), 6))
        doc.add(R(x - 70, y - 60, 20, 110, 6, doc.gloss(m), 6))
    elif kind == "lantern":
        doc.add(C(x, y - 20, 70, doc.glow(acc, 0.7)))
        doc.add(R(x - 36, y - 60, 72, 86, 16, doc.rad([(0, "#ffffff"), (0.5, light(acc, 0.4)), (1, acc)]), 8))
        doc.add(R(x - 44, y - 76, 88, 20, 8, doc.gloss(m), 7))
        doc.add(R(x - 44, y + 20, 88, 20, 8, doc.gloss(m), 7))
    elif kind == "potion":
        doc.add(C(x, y, 56, doc.rad([(0, light(acc, 0.5)), (0.7, acc), (1, dark(acc, 0.3))], 0.4, 0.35, 0.7), 8))
        doc.add(R(x - 16, y - 90, 32, 40, 6, doc.gloss("#d8ecf4"), 7))
        doc.add(R(x - 20, y - 104, 40, 18, 6, doc.gloss(pal["wood"]), 6))
        doc.add(E(x - 20, y - 18, 14, 20, "#ffffff", op=0.55, rotate=20))
    elif kind == "orb":
        doc.add(C(x, y - 10, 90, doc.glow(acc, 0.6)))
        doc.add(C(x, y - 10, 52, doc.rad([(0, "#ffffff"), (0.4, light(acc, 0.4)), (1, dark(acc, 0.3))], 0.4, 0.35, 0.7), 8))
        doc.add(E(x - 18, y - 30, 16, 10, "#ffffff", op=0.7, rotate=-30))


# ---------------------------------------------------------------- body
def body(doc, ch, g, pal, skin, icon_bottom=None, icon_half=None):
    cx, sy = g.cx, g.sy
    bw = g.bw if icon_half is None else min(g.bw, icon_half)
    bottom = 512 if icon_bottom is None else icon_bottom
    main, second, acc, m = pal["main"], pal["second"], pal["accent"], pal["metal"]
    # neck
    nw = g.hw * (0.36 if ch["species"] not in ("golem", "orc", "bear", "yeti") else 0.5)
    if ch["species"] != "ghost":
        doc.add(R(cx - nw, g.cy + g.hh * 0.55, nw * 2, sy - g.cy - g.hh * 0.55 + 30, 0, doc.lin([(0, dark(skin, 0.25)), (1, dark(skin, 0.1))]), 8))
    d = ("M%s,%s V%s C%s,%s %s,%s %s,%s H%s C%s,%s %s,%s %s,%s V%sZ" % tuple(n(v) for v in (
        cx - bw, bottom, sy + 70, cx - bw, sy + 24, cx - bw + 26, sy, cx - bw + 70, sy - 4,
        cx + bw - 70, cx + bw - 26, sy, cx + bw, sy + 24, cx + bw, sy + 70, bottom)))
    if ch["species"] == "ghost":
        d = smooth([(cx - bw * 0.7, bottom - 10), (cx - bw * 0.85, sy + 60), (cx - bw * 0.5, sy), (cx + bw * 0.5, sy),
                    (cx + bw * 0.85, sy + 60), (cx + bw * 0.7, bottom - 10), (cx + bw * 0.35, bottom - 40), (cx, bottom - 8),
                    (cx - bw * 0.35, bottom - 40)])
    doc.add(shape(doc, d, main, 9))
    outfit = ch.get("outfit", "leather")
    top = sy - 4

    def L(y):
        return min(y, bottom)
    if outfit == "armor":
        doc.add(P(smooth([(cx - 84, top + 6), (cx + 84, top + 6), (cx + 96, L(top + 150)), (cx, L(top + 190)), (cx - 96, L(top + 150))]), doc.metal(m), 8))
        doc.add(P("M%s,%s C%s,%s %s,%s %s,%s" % tuple(n(v) for v in (cx - 60, top + 60, cx - 20, top + 80, cx + 20, top + 80, cx + 60, top + 60)), None, 6, dark(m, 0.35), op=0.6))
        for side in (-1, 1):
            px = cx + side * (bw - 40)
            doc.add(E(px, top + 30, 72, 52, doc.metal(m), 9, rotate=side * 14))
            doc.add(P("M%s,%s Q%s,%s %s,%s" % tuple(n(v) for v in (px - 60, top + 52, px, top + 90, px + 60, top + 52)), None, 10, acc))
            doc.add(C(px - side * 20, top + 14, 7, "#ffffff", op=0.8))
    elif outfit == "robe":
        for side in (-1, 1):
            doc.add(P(poly([(cx + side * 70, top - 2), (cx - side * 30, bottom), (cx + side * 30, bottom), (cx + side * 110, top + 4)]), doc.gloss(second), 8))
        doc.add(P("M%s,%s L%s,%s M%s,%s L%s,%s" % tuple(n(v) for v in (cx - 64, top + 4, cx + 22, bottom, cx + 64, top + 4, cx - 22, bottom)), None, 9, acc))
        if bottom - top > 130:
            doc.add(R(cx - bw, bottom - 58, 2 * bw, 30, 0, doc.gloss(acc), 7))
    elif outfit == "leather":
        doc.add(P(poly([(cx - 52, top), (cx, top + 74), (cx + 52, top)]), doc.lin([(0, dark(skin, 0.2)), (1, skin)]), 7))
        doc.add(P(poly([(cx - bw + 40, top + 10), (cx - bw + 86, top - 2), (cx + bw - 20, bottom - 20), (cx + bw - 70, bottom)]), doc.gloss(second), 8))
        if top + 120 < bottom:
            doc.add(R(cx + 30, top + 74, 46, 40, 8, doc.gloss(m), 7))
            doc.add(R(cx + 42, top + 86, 22, 16, 3, dark(m, 0.4)))
    elif outfit == "noble":
        for side in (-1, 1):
            doc.add(P(poly([(cx + side * 30, top + 10), (cx + side * 120, top - 60), (cx + side * 130, top + 20), (cx + side * 60, top + 40)]), doc.gloss(second), 8))
        doc.add(P(smooth([(cx - 30, top), (cx + 30, top), (cx + 40, L(top + 70)), (cx, L(top + 110)), (cx - 40, L(top + 70))]), doc.gloss("#f8f4ee"), 7))
        for i in range(3):
            if top + 130 + i * 36 + 12 < bottom:
                doc.add(C(cx, top + 130 + i * 36, 10, doc.gloss(acc), 5))
    elif outfit == "fur":
        for i in range(11):
            t = i / 10.0
            x = cx - bw + 30 + t * (2 * bw - 60)
            y = top + 18 - math.sin(t * math.pi) * 10 + (abs(t - 0.5) * 40)
            doc.add(C(x, y, 34, doc.gloss(second, 0.45, 0.2), 7))
        for i in range(11):
            t = i / 10.0
            x = cx - bw + 30 + t * (2 * bw - 60)
            y = top + 18 - math.sin(t * math.pi) * 10 + (abs(t - 0.5) * 40)
            doc.add(C(x, y - 4, 26, light(second, 0.25)))
        doc.add(C(cx, top + 60, 22, doc.gloss(acc), 7))
    elif outfit == "scarf":
        doc.add(P(smooth([(cx - 100, top - 10), (cx + 100, top - 10), (cx + 110, top + 30), (cx, top + 56), (cx - 110, top + 30)]), doc.gloss(acc), 8))
        doc.add(P(poly([(cx + 40, top + 30), (cx + 90, L(top + 150)), (cx + 50, L(top + 160)), (cx + 10, top + 40)]), doc.gloss(dark(acc, 0.1)), 8))
        if top + 96 < bottom:
            doc.add(P(poly([(cx - 80, top + 90), (cx + 80, top + 90)], False), None, 8, second, op=0.6))
    elif outfit == "mage":
        for side in (-1, 1):
            doc.add(P(poly([(cx + side * 40, top + 20), (cx + side * 90, top - 80), (cx + side * 140, top + 10), (cx + side * 80, top + 40)]), doc.gloss(second), 8))
        doc.add(P(poly([(cx - 40, top + 10), (cx, top + 60), (cx + 40, top + 10)]), doc.gloss(dark(main, 0.3)), 6))
        doc.add(P(poly([(cx, top + 30), (cx + 22, top + 60), (cx, top + 90), (cx - 22, top + 60)]), doc.gloss(acc), 6))
    elif outfit == "tech":
        doc.add(R(cx - 80, top + 30, 160, L(top + 140) - top - 30, 24, doc.metal(m), 8))
        doc.add(C(cx, min(top + 84, bottom - 32), 30, doc.rad([(0, "#ffffff"), (0.5, light(acc, 0.3)), (1, acc)]), 7))
        for side in (-1, 1):
            doc.add(C(cx + side * (bw - 50), top + 30, 30, doc.metal(m), 7))
            doc.add(C(cx + side * (bw - 50), top + 30, 8, dark(m, 0.4)))
    # the look's emblem
    em = pal.get("emblem", "gem")
    ex, ey = (cx, top + 150) if outfit not in ("noble", "tech", "fur", "mage") else (cx - 80, top + 110)
    if outfit == "armor":
        ex, ey = cx, top + 120
    if ey + 30 < bottom:
        if em == "star":
            doc.add(P(poly(star_pts(ex, ey, 30, 13)), doc.gloss(acc), 6))
        elif em == "diamond":
            doc.add(P(poly([(ex, ey - 30), (ex + 24, ey), (ex, ey + 30), (ex - 24, ey)]), doc.gloss(acc), 6))
        elif em == "moon":
            doc.add(P("M%s,%s A28,28 0 1 0 %s,%s A20,20 0 1 1 %s,%sZ" % (n(ex + 8), n(ey - 27), n(ex + 8), n(ey + 27), n(ex + 8), n(ey - 27)), doc.gloss(acc), 6))
        else:
            doc.add(C(ex, ey, 22, doc.rad([(0, "#ffffff"), (0.45, light(acc, 0.2)), (1, dark(acc, 0.3))], 0.38, 0.32, 0.7), 6))
    doc.add(shine("M%s,%s C%s,%s %s,%s %s,%s" % tuple(n(v) for v in (cx - bw + 14, sy + 80, cx - bw + 14, sy + 30, cx - bw + 40, sy + 14, cx - bw + 80, sy + 10)), 0.0))
    doc.add(P("M%s,%s C%s,%s %s,%s %s,%s" % tuple(n(v) for v in (cx - bw + 18, sy + 80, cx - bw + 18, sy + 36, cx - bw + 40, sy + 18, cx - bw + 76, sy + 14)), None, 8, "#ffffff", op=0.4))


# ---------------------------------------------------------------- head
def ears(doc, ch, g, skin):
    kind = ch.get("ears", "human")
    cx, cy, hw, hh = g.cx, g.cy, g.hw, g.hh
    for s in (-1, 1):
        if kind == "human":
            doc.add(E(cx + s * hw * 0.96, cy + 0.12 * hh, hw * 0.2, hh * 0.25, doc.gloss(skin), 8))
            doc.add(E(cx + s * hw * 1.0, cy + 0.12 * hh, hw * 0.08, hh * 0.13, dark(skin, 0.2)))
        elif kind in ("elf", "goblin"):
            tip = (cx + s * hw * (1.6 if kind == "elf" else 1.95), cy - hh * (0.55 if kind == "elf" else 0.2))
            pts = [(cx + s * hw * 0.86, cy - 0.1 * hh), tip, (cx + s * hw * 1.05, cy + 0.4 * hh)]
            d = "M%s L%s Q%s,%s %sZ" % (",".join(n(v) for v in pts[0]), ",".join(n(v) for v in tip),
                                        n(cx + s * hw * 1.3), n(cy + 0.3 * hh), ",".join(n(v) for v in pts[2]))
            doc.add(P(d, doc.gloss(skin), 8))
            inner = (cx + s * hw * 1.0, cy + 0.05 * hh)
            doc.add(P("M%s L%s" % (",".join(n(v) for v in inner), ",".join(n(v) for v in ((inner[0] * 0.6 + tip[0] * 0.4), (inner[1] * 0.6 + tip[1] * 0.4)))), None, 10, dark(skin, 0.2)))
        elif kind == "fin":
            base = (cx + s * hw * 0.9, cy + 0.1 * hh)
            pts = [base]
            for i in range(4):
                pts.append((cx + s * hw * (1.5 - 0.1 * i), cy - hh * (0.5 - 0.3 * i)))
                pts.append((cx + s * hw * (1.22 - 0.05 * i), cy - hh * (0.3 - 0.3 * i)))
            pts.append((cx + s * hw * 0.95, cy + 0.5 * hh))
            doc.add(P(poly(pts), doc.gloss(ch.get("fin_col", light(skin, 0.2))), 7))
        elif kind == "bolt":
            doc.add(R(cx + s * hw * 1.0 - 14, cy - 10, 28, 50, 8, doc.metal("#9aa4b8"), 7))


def top_ears(doc, ch, g, col, inner):
    kind = ch.get("top_ears")
    cx, cy, hw, hh = g.cx, g.cy, g.hw, g.hh
    for s in (-1, 1):
        if kind in ("cat", "fox"):
            tall = 1.55 if kind == "cat" else 1.75
            pts = [(cx + s * hw * 0.3, cy - hh * 0.86), (cx + s * hw * 0.88, cy - hh * tall), (cx + s * hw * 0.92, cy - hh * 0.45)]
            doc.add(P(smooth(pts, True, 0.08), doc.gloss(col), 8))
            pin = [(cx + s * hw * 0.46, cy - hh * 0.86), (cx + s * hw * 0.84, cy - hh * (tall - 0.25)), (cx + s * hw * 0.84, cy - hh * 0.62)]
            doc.add(P(smooth(pin, True, 0.08), inner))
        elif kind == "bear":
            doc.add(C(cx + s * hw * 0.72, cy - hh * 0.82, hw * 0.3, doc.gloss(col), 8))
            doc.add(C(cx + s * hw * 0.72, cy - hh * 0.8, hw * 0.15, inner))
        elif kind == "rabbit":
            doc.add(E(cx + s * hw * 0.4, cy - hh * 1.5, hw * 0.2, hh * 0.65, doc.gloss(col), 8, rotate=s * 12))
            doc.add(E(cx + s * hw * 0.4, cy - hh * 1.45, hw * 0.09, hh * 0.48, inner, rotate=s * 12))
        elif kind == "frog":
            for_x = cx + s * hw * 0.55
            doc.add(C(for_x, cy - hh * 0.75, hw * 0.34, doc.gloss(col), 8))
        elif kind == "tufts":
            pts = [(cx + s * hw * 0.35, cy - hh * 0.85), (cx + s * hw * 1.0, cy - hh * 1.35), (cx + s * hw * 0.85, cy - hh * 0.55)]
            doc.add(P(poly(pts), doc.gloss(col), 8))


def eyes(doc, ch, g, skin):
    kind = ch.get("eyes", "round")
    col = ch.get("eye_col", "#3a8ad8")
    cx, ey, ex, er = g.cx, g.ey, g.ex, g.er
    for s in (-1, 1):
        x = cx + s * ex
        if ch.get("patch") and s == 1:
            doc.add(E(x, ey, er * 1.05, er * 0.95, doc.gloss("#3a3040"), 7))
            continue
        if kind in ("round", "sleepy"):
            doc.add(E(x, ey, er * 0.84, er, "#ffffff", 6))
            doc.add(C(x + s * er * 0.05, ey + er * 0.1, er * 0.6, doc.rad([(0, light(col, 0.45)), (1, dark(col, 0.25))], 0.5, 0.3, 0.7)))
            doc.add(C(x + s * er * 0.05, ey + er * 0.12, er * 0.3, INK))
            doc.add(C(x - er * 0.22, ey - er * 0.22, er * 0.2, "#ffffff"))
            if kind == "sleepy":
                doc.add(P("M%s,%s A%s,%s 0 0 1 %s,%s Z" % (n(x - er * 0.9), n(ey - er * 0.05), n(er * 0.9), n(er * 1.05), n(x + er * 0.9), n(ey - er * 0.05)), doc.gloss(skin), 6))
        elif kind == "dot":
            doc.add(E(x, ey, er * 0.42, er * 0.6, INK))
            doc.add(C(x - er * 0.12, ey - er * 0.25, er * 0.16, "#ffffff"))
        elif kind == "glow":
            doc.add(E(x, ey, er * 1.6, er * 1.1, doc.glow(col, 0.8)))
            doc.add(E(x, ey, er * 0.8, er * 0.5, doc.rad([(0, "#ffffff"), (1, light(col, 0.2))]), 5))
        elif kind == "slit":
            doc.add(E(x, ey, er * 0.9, er * 0.85, doc.rad([(0, light(col, 0.5)), (1, col)]), 6))
            doc.add(E(x, ey, er * 0.16, er * 0.7, INK))
            doc.add(C(x - er * 0.35, ey - er * 0.3, er * 0.14, "#ffffff"))
        elif kind == "happy":
            doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(x - er * 0.8), n(ey + er * 0.3), n(x), n(ey - er * 1.0), n(x + er * 0.8), n(ey + er * 0.3)), None, 8))
        elif kind == "socket":
            doc.add(E(x, ey, er * 1.05, er * 1.1, doc.gloss("#3a2a48", 0.1, 0.2), 6))
            doc.add(C(x, ey + er * 0.1, er * 0.6, doc.glow(col, 1)))
            doc.add(C(x, ey + er * 0.1, er * 0.25, light(col, 0.6)))
        elif kind == "frog":
            y = g.cy - g.hh * 0.75
            doc.add(C(x + s * g.hw * 0.15, y, er * 0.85, "#ffffff", 5))
            doc.add(E(x + s * g.hw * 0.15, y + er * 0.1, er * 0.5, er * 0.32, INK))
            doc.add(C(x + s * g.hw * 0.15 - er * 0.2, y - er * 0.25, er * 0.16, "#ffffff"))
    if kind == "visor":
        doc.add(R(cx - ex - er * 1.4, ey - er * 0.6, 2 * ex + er * 2.8, er * 1.2, er * 0.6, dark(ch.get("visor_col", "#2a3048"), 0.0), 7))
        doc.add(R(cx - ex - er * 1.1, ey - er * 0.3, 2 * ex + er * 2.2, er * 0.6, er * 0.3, doc.rad([(0, "#ffffff"), (1, col)])))
    if ch.get("patch"):
        doc.add(P("M%s,%s L%s,%s" % (n(cx - g.hw * 0.98), n(g.cy - g.hh * 0.45), n(cx + g.hw * 0.98), n(ey + er * 0.2)), None, 8, "#3a3040"))


def brows(doc, ch, g, hair):
    kind = ch.get("brows", "soft")
    if kind == "none":
        return
    cx, ey, ex, er = g.cx, g.ey, g.ex, g.er
    col = dark(hair, 0.3)
    for s in (-1, 1):
        x = cx + s * ex
        y = ey - er * 1.45
        if kind == "soft":
            doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(x - s * er * 0.8), n(y + 4), n(x), n(y - er * 0.35), n(x + s * er * 0.8), n(y + 4)), None, 9, col))
        elif kind == "angry":
            doc.add(P("M%s,%s L%s,%s" % (n(x - s * er * 0.9), n(y + er * 0.45), n(x + s * er * 0.8), n(y - er * 0.2)), None, 12, col))
        elif kind == "thick":
            doc.add(P(smooth([(x - s * er * 1.0, y + er * 0.3), (x, y - er * 0.4), (x + s * er * 1.05, y), (x, y + er * 0.15)]), doc.gloss(hair), 6))
        elif kind == "worried":
            doc.add(P("M%s,%s L%s,%s" % (n(x - s * er * 0.8), n(y - er * 0.25), n(x + s * er * 0.8), n(y + er * 0.25)), None, 9, col))


def nose(doc, ch, g, skin):
    kind = ch.get("nose", "button")
    cx, y = g.cx, g.ny
    if kind == "button":
        doc.add(E(cx, y, g.hw * 0.09, g.hw * 0.07, dark(skin, 0.18)))
        doc.add(C(cx - 4, y - 3, 3, "#ffffff", op=0.6))
    elif kind == "big":
        doc.add(E(cx, y + 4, g.hw * 0.2, g.hw * 0.17, doc.gloss(mix(skin, "#e07060", 0.25)), 7))
        doc.add(C(cx - 8, y - 4, 6, "#ffffff", op=0.6))
    elif kind == "cat":
        doc.add(P(poly([(cx - 13, y - 6), (cx + 13, y - 6), (cx, y + 9)]), ch.get("nose_col", "#e8708a"), 5))
        doc.add(P("M%s,%s L%s,%s" % (n(cx), n(y + 9), n(cx), n(y + 22)), None, 5))
    elif kind == "muzzle":
        doc.add(E(cx, y + 22, g.hw * 0.46, g.hh * 0.32, doc.gloss(ch.get("muzzle_col", light(skin, 0.4))), 7))
        doc.add(E(cx, y, g.hw * 0.16, g.hw * 0.11, doc.gloss("#3a2a30", 0.3), 5))
    elif kind == "beak":
        col = ch.get("beak_col", "#f4b030")
        doc.add(P(smooth([(cx - 34, y - 16), (cx + 34, y - 16), (cx + 8, y + 46), (cx, y + 54), (cx - 8, y + 46)], True, 0.12), doc.gloss(col), 7))
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx - 26), n(y + 8), n(cx), n(y + 16), n(cx + 26), n(y + 8)), None, 4, dark(col, 0.4)))
    elif kind == "snout":
        doc.add(C(cx - 10, y, 5, dark(skin, 0.45)))
        doc.add(C(cx + 10, y, 5, dark(skin, 0.45)))
    elif kind == "skull":
        doc.add(P(poly([(cx, y - 14), (cx + 12, y + 10), (cx - 12, y + 10)]), "#3a2a48", 4))


def mouth(doc, ch, g, skin):
    kind = ch.get("mouth", "smile")
    cx, y = g.cx, g.my
    w = g.hw * 0.26
    if ch.get("nose") == "muzzle":
        y = g.ny + 38
    if kind == "smile":
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx - w), n(y - 4), n(cx), n(y + w * 0.8), n(cx + w), n(y - 4)), None, 7))
    elif kind in ("grin", "fangs", "tusks_open"):
        d = "M%s,%s Q%s,%s %s,%s Z" % (n(cx - w * 1.1), n(y - 6), n(cx), n(y + w * 1.5), n(cx + w * 1.1), n(y - 6))
        doc.add(P(d, "#7a2438", 6))
        doc.add(P("M%s,%s Q%s,%s %s,%s Z" % (n(cx - w * 0.9), n(y - 3), n(cx), n(y + w * 0.3), n(cx + w * 0.9), n(y - 3)), "#ffffff"))
        doc.add(E(cx, y + w * 0.55, w * 0.45, w * 0.22, "#e8607a"))
        if kind == "fangs":
            for s in (-1, 1):
                doc.add(P(poly([(cx + s * w * 0.55, y - 3), (cx + s * w * 0.35, y - 3), (cx + s * w * 0.45, y + w * 0.45)]), "#ffffff", 3))
    elif kind == "smirk":
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx - w * 0.8), n(y + 4), n(cx + w * 0.2), n(y + w * 0.5), n(cx + w), n(y - w * 0.35)), None, 7))
    elif kind == "o":
        doc.add(E(cx, y + 4, w * 0.35, w * 0.45, "#7a2438", 6))
    elif kind == "flat":
        doc.add(P("M%s,%s L%s,%s" % (n(cx - w * 0.7), n(y), n(cx + w * 0.7), n(y)), None, 7))
    elif kind == "teeth":
        doc.add(R(cx - w * 1.2, y - 10, w * 2.4, 26, 8, "#f4ecd8", 5))
        for i in range(1, 5):
            x = cx - w * 1.2 + i * w * 0.48
            doc.add(P("M%s,%s V%s" % (n(x), n(y - 10), n(y + 16)), None, 4))
    elif kind == "frog":
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx - g.hw * 0.7), n(y - 16), n(cx), n(y + 30), n(cx + g.hw * 0.7), n(y - 16)), None, 8))
    if ch.get("tusks"):
        for s in (-1, 1):
            doc.add(P(poly([(cx + s * w * 0.9, y + 6), (cx + s * w * 1.35, y - w * 1.0), (cx + s * w * 1.45, y + 4)]), doc.gloss("#f6eed6"), 5))


def beard(doc, ch, g, hair):
    kind = ch.get("beard")
    if not kind:
        return
    cx, cy, hw, hh = g.cx, g.cy, g.hw, g.hh
    col = ch.get("beard_col", hair)
    if kind in ("full", "braided"):
        pts = [(cx - hw * 0.98, cy + 0.05 * hh), (cx - hw * 1.0, cy + 0.9 * hh), (cx - hw * 0.6, cy + 1.6 * hh), (cx, cy + 1.95 * hh),
               (cx + hw * 0.6, cy + 1.6 * hh), (cx + hw * 1.0, cy + 0.9 * hh), (cx + hw * 0.98, cy + 0.05 * hh),
               (cx + hw * 0.7, cy + 0.45 * hh), (cx, cy + 0.42 * hh), (cx - hw * 0.7, cy + 0.45 * hh)]
        doc.add(shape(doc, smooth(pts), col, 8, up=0.3))
        if kind == "braided":
            for s in (-1, 1):
                doc.add(R(cx + s * hw * 0.35 - 14, cy + 1.45 * hh, 28, 22, 6, doc.metal(ch.get("bead", "#e8b830")), 6))
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx - hw * 0.3), n(cy + 1.1 * hh), n(cx - hw * 0.2), n(cy + 1.5 * hh), n(cx - hw * 0.05), n(cy + 1.7 * hh)), None, 5, dark(col, 0.3), op=0.6))
    elif kind == "short":
        pts = [(cx - hw * 0.92, cy + 0.2 * hh), (cx - hw * 0.7, cy + 0.95 * hh), (cx, cy + 1.18 * hh), (cx + hw * 0.7, cy + 0.95 * hh),
               (cx + hw * 0.92, cy + 0.2 * hh), (cx + hw * 0.5, cy + 0.7 * hh), (cx, cy + 0.5 * hh), (cx - hw * 0.5, cy + 0.7 * hh)]
        doc.add(shape(doc, smooth(pts), col, 7, up=0.3))
    elif kind == "goatee":
        doc.add(P(smooth([(cx - 24, g.my + 14), (cx + 24, g.my + 14), (cx + 8, cy + 1.3 * hh), (cx, cy + 1.4 * hh), (cx - 8, cy + 1.3 * hh)]), doc.gloss(col), 6))
    if kind in ("full", "braided", "mustache", "short"):
        y = g.ny + 0.17 * hh
        for s in (-1, 1):
            d = smooth([(cx, y - 6), (cx + s * hw * 0.32, y - 8), (cx + s * hw * 0.56, y + 16), (cx + s * hw * 0.3, y + 14), (cx + s * 4, y + 10)])
            doc.add(P(d, doc.gloss(light(col, 0.08)), 6))


def hair_front(doc, ch, g, hair):
    style = ch.get("hair")
    cx, cy, hw, hh = g.cx, g.cy, g.hw, g.hh
    if style in (None, "bald", "none"):
        if style == "bald":
            doc.add(E(cx - hw * 0.35, cy - hh * 0.7, hw * 0.25, hh * 0.12, "#ffffff", op=0.35, rotate=-20))
        return
    top = [(cx - hw * 1.07, cy + 0.1 * hh), (cx - hw * 1.05, cy - 0.55 * hh), (cx - hw * 0.62, cy - 1.08 * hh), (cx, cy - 1.17 * hh),
           (cx + hw * 0.62, cy - 1.08 * hh), (cx + hw * 1.05, cy - 0.55 * hh), (cx + hw * 1.07, cy + 0.1 * hh)]
    if style == "spiky":
        sp = [(cx - hw * 1.1, cy + 0.05 * hh), (cx - hw * 1.3, cy - 0.55 * hh), (cx - hw * 0.95, cy - 0.75 * hh), (cx - hw * 1.05, cy - 1.2 * hh),
              (cx - hw * 0.55, cy - 1.1 * hh), (cx - hw * 0.4, cy - 1.55 * hh), (cx - hw * 0.05, cy - 1.2 * hh), (cx + hw * 0.3, cy - 1.6 * hh),
              (cx + hw * 0.45, cy - 1.15 * hh), (cx + hw * 0.95, cy - 1.35 * hh), (cx + hw * 0.95, cy - 0.85 * hh), (cx + hw * 1.35, cy - 0.7 * hh),
              (cx + hw * 1.1, cy + 0.05 * hh)]
        fringe = [(cx + hw * 0.9, cy - 0.2 * hh), (cx + hw * 0.7, cy - 0.5 * hh), (cx + hw * 0.45, cy - 0.25 * hh), (cx + hw * 0.25, cy - 0.55 * hh),
                  (cx, cy - 0.3 * hh), (cx - hw * 0.25, cy - 0.55 * hh), (cx - hw * 0.5, cy - 0.25 * hh), (cx - hw * 0.7, cy - 0.5 * hh), (cx - hw * 0.9, cy - 0.15 * hh)]
        doc.add(P(poly(sp + fringe), doc.gloss(hair), 8))
    elif style == "mohawk":
        pts = [(cx - hw * 0.25, cy - 0.7 * hh)]
        for i in range(5):
            t = i / 4.0
            pts.append((cx - hw * 0.3 + t * hw * 0.9, cy - hh * (1.35 + 0.35 * math.sin(t * math.pi))))
            pts.append((cx - hw * 0.1 + t * hw * 0.8, cy - hh * (1.05 + 0.1 * math.sin(t * math.pi))))
        pts.append((cx + hw * 0.3, cy - 0.75 * hh))
        doc.add(P(poly(pts), doc.gloss(hair), 8))
        return
    elif style == "curly":
        ring = []
        for i in range(13):
            a = math.pi * (1.05 + i / 12.0 * 0.9)
            ring.append((cx + math.cos(a) * hw * 1.02, cy - 0.18 * hh + math.sin(a) * hh * 0.98))
        for (x, y) in ring:
            doc.add(C(x, y, hw * 0.3, hair, 8))
        for (x, y) in ring:
            doc.add(C(x, y, hw * 0.3 - 4, hair))
        doc.add(P(smooth([(cx - hw * 0.95, cy - 0.2 * hh), (cx - hw * 0.6, cy - 0.95 * hh), (cx + hw * 0.6, cy - 0.95 * hh), (cx + hw * 0.95, cy - 0.2 * hh), (cx, cy - 0.6 * hh)]), hair))
        for i in range(0, 13, 3):
            x, y = ring[i]
            doc.add(C(x - 6, y - 8, hw * 0.1, "#ffffff", op=0.35))
        return
    elif style == "leafy":
        for i in range(11):
            a = math.pi * (1.0 + i / 10.0)
            x, y = cx + math.cos(a) * hw * 1.05, cy - 0.1 * hh + math.sin(a) * hh * 1.05
            doc.add(E(x, y, hw * 0.38, hw * 0.16, doc.gloss(mix(hair, "#ffffff", 0.1 * (i % 3))), 7, rotate=math.degrees(a) + 90))
        doc.add(P(smooth([(cx - hw * 0.95, cy - 0.3 * hh), (cx, cy - 1.15 * hh), (cx + hw * 0.95, cy - 0.3 * hh), (cx, cy - 0.55 * hh)]), doc.gloss(hair), 7))
        return
    elif style == "flame":
        pts = [(cx - hw * 1.05, cy + 0.05 * hh)]
        for i in range(7):
            t = i / 6.0
            x = cx - hw * 1.05 + t * hw * 2.1
            pts.append((x + hw * 0.08, cy - hh * (1.05 + 0.6 * math.sin(t * math.pi)) - (i % 2) * 30))
            if i < 6:
                pts.append((x + hw * 0.25, cy - hh * (0.9 + 0.25 * math.sin(t * math.pi))))
        pts += [(cx + hw * 1.05, cy + 0.05 * hh), (cx + hw * 0.6, cy - 0.45 * hh), (cx, cy - 0.6 * hh), (cx - hw * 0.6, cy - 0.45 * hh)]
        doc.add(P(smooth(pts, True, 0.1), doc.lin([(0, "#fff4a0"), (0.5, hair), (1, dark(hair, 0.2))]), 8))
        return
    else:
        # short, long, bun, ponytail, braids, swoop, wild: a cap with a fringe
        if style == "swoop":
            fringe = [(cx + hw * 0.95, cy - 0.1 * hh), (cx + hw * 0.5, cy - 0.3 * hh), (cx - hw * 0.1, cy - 0.45 * hh), (cx - hw * 0.6, cy - 0.75 * hh),
                      (cx - hw * 0.9, cy - 0.35 * hh)]
        else:
            fringe = [(cx + hw * 0.88, cy - 0.2 * hh), (cx + hw * 0.6, cy - 0.5 * hh), (cx + hw * 0.3, cy - 0.38 * hh), (cx, cy - 0.56 * hh),
                      (cx - hw * 0.32, cy - 0.36 * hh), (cx - hw * 0.62, cy - 0.52 * hh), (cx - hw * 0.9, cy - 0.2 * hh)]
        doc.add(P(smooth(top + fringe, True, 0.12), doc.gloss(hair), 8))
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx - hw * 0.6), n(cy - hh * 0.75), n(cx - hw * 0.2), n(cy - hh * 1.02), n(cx + hw * 0.2), n(cy - hh * 0.98)), None, 10, "#ffffff", op=0.35))
    if style == "braids":
        for s in (-1, 1):
            for i in range(5):
                doc.add(E(cx + s * hw * 1.05, cy + hh * (0.35 + 0.3 * i), hw * 0.17, hh * 0.17, doc.gloss(hair), 6))
            doc.add(C(cx + s * hw * 1.05, cy + hh * 1.72, hw * 0.1, doc.gloss(ch.get("bead", "#e84a6a")), 5))


def headwear(doc, ch, g, pal, hair):
    kind = ch.get("hat")
    if not kind:
        return
    cx, cy, hw, hh = g.cx, g.cy, g.hw, g.hh
    main, second, acc, m = pal["hat"], pal["second"], pal["accent"], pal["metal"]
    if kind == "hood":
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % tuple(n(v) for v in (
            cx - hw * 1.3, cy + 0.9 * hh, cx - hw * 1.4, cy - 0.6 * hh, cx - hw * 0.8, cy - 1.35 * hh, cx, cy - 1.35 * hh,
            cx + hw * 0.8, cy - 1.35 * hh, cx + hw * 1.4, cy - 0.6 * hh, cx + hw * 1.3, cy + 0.9 * hh,
            cx + hw * 0.95, cy + 0.7 * hh, cx + hw * 1.05, cy - 0.3 * hh, cx + hw * 0.6, cy - 0.98 * hh, cx, cy - 1.0 * hh,
            cx - hw * 0.6, cy - 0.98 * hh, cx - hw * 1.05, cy - 0.3 * hh, cx - hw * 0.95, cy + 0.7 * hh))
        doc.add(shape(doc, d, main, 8))
        doc.add(P("M%s,%s C%s,%s %s,%s %s,%s" % tuple(n(v) for v in (cx - hw * 1.0, cy + 0.4 * hh, cx - hw * 1.0, cy - 0.5 * hh, cx - hw * 0.5, cy - 1.0 * hh, cx, cy - 1.02 * hh)), None, 7, acc))
    elif kind == "wizard":
        by = cy - 0.72 * hh
        doc.add(E(cx, by, hw * 1.55, hh * 0.26, doc.gloss(main), 8))
        tip = (cx + hw * 0.9, cy - 2.15 * hh)
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Q%s,%s %s,%sZ" % tuple(n(v) for v in (
            cx - hw * 0.85, by, cx - hw * 0.6, cy - 1.5 * hh, cx - hw * 0.1, cy - 2.0 * hh, tip[0], tip[1],
            cx + hw * 0.3, cy - 1.8 * hh, cx + hw * 0.6, cy - 1.3 * hh, cx + hw * 0.85, by, cx, by + hh * 0.12, cx - hw * 0.85, by))
        doc.add(shape(doc, d, main, 8))
        doc.add(P("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%sZ" % tuple(n(v) for v in (
            cx - hw * 0.85, by, cx, by + hh * 0.12, cx + hw * 0.85, by, cx + hw * 0.78, by - 36, cx, by - 24, cx - hw * 0.8, by - 36)), doc.gloss(acc), 7))
        doc.add(P(poly(star_pts(cx + hw * 0.05, cy - 1.35 * hh, 24, 10)), doc.gloss(light(acc, 0.3)), 5))
        doc.add(C(tip[0], tip[1], 14, doc.gloss(acc), 6))
    elif kind.startswith("helm"):
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%sZ" % tuple(n(v) for v in (
            cx - hw * 1.1, cy + 0.35 * hh, cx - hw * 1.2, cy - 0.9 * hh, cx - hw * 0.6, cy - 1.25 * hh, cx, cy - 1.25 * hh,
            cx + hw * 0.6, cy - 1.25 * hh, cx + hw * 1.2, cy - 0.9 * hh, cx + hw * 1.1, cy + 0.35 * hh,
            cx + hw * 0.9, cy + 0.35 * hh, cx + hw * 0.85, cy - 0.45 * hh, cx + hw * 0.2, cy - 0.42 * hh,
            cx - hw * 0.2, cy - 0.42 * hh, cx - hw * 0.85, cy - 0.45 * hh, cx - hw * 0.9, cy + 0.35 * hh))
        if kind == "helm_horns":
            for s in (-1, 1):
                hd = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % tuple(n(v) for v in (
                    cx + s * hw * 0.85, cy - 0.75 * hh, cx + s * hw * 1.5, cy - 0.8 * hh, cx + s * hw * 1.7, cy - 1.3 * hh, cx + s * hw * 1.55, cy - 1.75 * hh,
                    cx + s * hw * 1.45, cy - 1.3 * hh, cx + s * hw * 1.2, cy - 1.15 * hh, cx + s * hw * 0.7, cy - 1.15 * hh))
                doc.add(P(hd, doc.gloss("#f4ead0"), 8))
        if kind == "helm_plume":
            doc.add(P(smooth([(cx - 20, cy - 1.2 * hh), (cx - 10, cy - 1.7 * hh), (cx + hw * 0.6, cy - 1.85 * hh), (cx + hw * 1.3, cy - 1.2 * hh),
                              (cx + hw * 1.2, cy - 0.6 * hh), (cx + hw * 0.9, cy - 1.2 * hh), (cx + 20, cy - 1.2 * hh)]), doc.gloss(acc), 8))
        doc.add(P(d, doc.metal(m), 9))
        doc.add(R(cx - 13, cy - 0.5 * hh, 26, hh * 0.85, 10, doc.metal(m), 7))
        doc.add(P("M%s,%s Q%s,%s %s,%s" % tuple(n(v) for v in (cx - hw * 0.75, cy - 0.85 * hh, cx - hw * 0.3, cy - 1.15 * hh, cx + hw * 0.1, cy - 1.12 * hh)), None, 10, "#ffffff", op=0.55))
        if kind == "helm_crest":
            doc.add(P(poly([(cx - 16, cy - 1.2 * hh), (cx, cy - 1.75 * hh), (cx + 16, cy - 1.2 * hh)]), doc.gloss(acc), 7))
        if kind == "helm_wings":
            for s in (-1, 1):
                doc.add(P(poly([(cx + s * hw * 0.95, cy - 0.55 * hh), (cx + s * hw * 1.6, cy - 1.3 * hh), (cx + s * hw * 1.45, cy - 0.9 * hh),
                                (cx + s * hw * 1.7, cy - 0.95 * hh), (cx + s * hw * 1.1, cy - 0.3 * hh)]), doc.gloss("#ffffff", 0.2, 0.2), 7))
    elif kind in ("crown", "tiara"):
        y0 = cy - 0.82 * hh
        h = hh * (0.55 if kind == "crown" else 0.35)
        w = hw * (0.8 if kind == "crown" else 0.6)
        pts = [(cx - w, y0), (cx - w * 1.05, y0 - h), (cx - w * 0.5, y0 - h * 0.5), (cx, y0 - h * 1.3), (cx + w * 0.5, y0 - h * 0.5),
               (cx + w * 1.05, y0 - h), (cx + w, y0)]
        doc.add(P(poly(pts), doc.metal("#f0b428"), 8))
        doc.add(C(cx, y0 - h * 0.35, 13, doc.gloss(acc), 5))
        for s in (-1, 1):
            doc.add(C(cx + s * w * 1.05, y0 - h, 9, doc.gloss(light(acc, 0.3)), 5))
    elif kind == "circlet":
        y = cy - 0.55 * hh
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx - hw * 1.0), n(y + 20), n(cx), n(y - 34), n(cx + hw * 1.0), n(y + 20)), None, 12, "#f0c040"))
        doc.add(P(poly([(cx, y - 40), (cx + 18, y - 12), (cx, y + 14), (cx - 18, y - 12)]), doc.gloss(acc), 6))
    elif kind == "headband":
        y = cy - 0.5 * hh
        doc.add(P("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%sZ" % tuple(n(v) for v in (
            cx - hw * 1.04, y + 6, cx, y - 36, cx + hw * 1.04, y + 6, cx + hw * 1.02, y + 38, cx, y - 4, cx - hw * 1.02, y + 38)), doc.gloss(acc), 7))
        doc.add(P(poly([(cx + hw * 1.0, y + 10), (cx + hw * 1.55, y + 50), (cx + hw * 1.35, y + 72), (cx + hw * 0.98, y + 34)]), doc.gloss(dark(acc, 0.1)), 7))
    elif kind == "bandana":
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Q%s,%s %s,%sZ" % tuple(n(v) for v in (
            cx - hw * 1.08, cy - 0.2 * hh, cx - hw * 1.1, cy - 1.0 * hh, cx - hw * 0.5, cy - 1.22 * hh, cx, cy - 1.22 * hh,
            cx + hw * 0.5, cy - 1.22 * hh, cx + hw * 1.1, cy - 1.0 * hh, cx + hw * 1.08, cy - 0.2 * hh, cx, cy - 0.62 * hh, cx - hw * 1.08, cy - 0.2 * hh))
        doc.add(shape(doc, d, main, 8))
        for (x, y) in ((cx - hw * 0.4, cy - 0.9 * hh), (cx + hw * 0.3, cy - 0.95 * hh), (cx + hw * 0.7, cy - 0.6 * hh), (cx - hw * 0.75, cy - 0.55 * hh)):
            doc.add(C(x, y, 9, "#ffffff", op=0.8))
        doc.add(P(poly([(cx + hw * 1.0, cy - 0.35 * hh), (cx + hw * 1.45, cy - 0.1 * hh), (cx + hw * 1.3, cy + 0.2 * hh)]), doc.gloss(main), 7))
    elif kind == "feather_hat":
        by = cy - 0.72 * hh
        doc.add(P(smooth([(cx + hw * 0.5, by - 30), (cx + hw * 1.5, cy - 1.9 * hh), (cx + hw * 1.2, cy - 1.95 * hh), (cx + hw * 0.3, by - 50)]), doc.gloss(acc), 7))
        doc.add(E(cx, by, hw * 1.6, hh * 0.24, doc.gloss(main), 8, rotate=-6))
        doc.add(P(smooth([(cx - hw * 0.8, by + 5), (cx - hw * 0.75, cy - 1.35 * hh), (cx, cy - 1.5 * hh), (cx + hw * 0.75, cy - 1.35 * hh), (cx + hw * 0.8, by - 10)], False) + "Z", doc.gloss(main), 8))
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx - hw * 0.78), n(by - 22), n(cx), n(by - 34), n(cx + hw * 0.78), n(by - 36)), None, 18, second))
    elif kind == "beret":
        doc.add(E(cx - hw * 0.2, cy - 0.85 * hh, hw * 1.15, hh * 0.42, doc.gloss(main), 8, rotate=-10))
        doc.add(C(cx - hw * 0.3, cy - 1.25 * hh, 12, doc.gloss(main), 6))
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx - hw * 0.95), n(cy - 0.55 * hh), n(cx), n(cy - 0.8 * hh), n(cx + hw * 0.85), n(cy - 0.72 * hh)), None, 14, second))
    elif kind == "turban":
        for i, (rx, ry, y) in enumerate(((1.1, 0.5, -0.8), (0.95, 0.42, -1.1), (0.7, 0.35, -1.35))):
            doc.add(E(cx, cy + y * hh, hw * rx, hh * ry, doc.gloss(mix(main, "#ffffff", 0.08 * i)), 8))
        doc.add(P(poly([(cx, cy - 1.05 * hh), (cx + 20, cy - 0.8 * hh), (cx, cy - 0.6 * hh), (cx - 20, cy - 0.8 * hh)]), doc.gloss(acc), 6))
    elif kind == "horns":
        for s in (-1, 1):
            d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % tuple(n(v) for v in (
                cx + s * hw * 0.35, cy - 0.85 * hh, cx + s * hw * 0.5, cy - 1.4 * hh, cx + s * hw * 1.0, cy - 1.5 * hh, cx + s * hw * 1.25, cy - 1.9 * hh,
                cx + s * hw * 1.25, cy - 1.3 * hh, cx + s * hw * 0.95, cy - 0.95 * hh, cx + s * hw * 0.75, cy - 0.7 * hh))
            doc.add(P(d, doc.gloss(pal.get("horn", "#3a3048"), 0.45), 8))
    elif kind == "antlers":
        col = "#b08050"
        for s in (-1, 1):
            b = (cx + s * hw * 0.45, cy - 0.9 * hh)
            t = (cx + s * hw * 1.2, cy - 1.85 * hh)
            doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(b[0]), n(b[1]), n(cx + s * hw * 0.7), n(cy - 1.5 * hh), n(t[0]), n(t[1])), None, 24, INK))
            doc.add(P("M%s,%s L%s,%s M%s,%s L%s,%s" % tuple(n(v) for v in (
                cx + s * hw * 0.7, cy - 1.35 * hh, cx + s * hw * 0.35, cy - 1.8 * hh, cx + s * hw * 0.95, cy - 1.6 * hh, cx + s * hw * 1.5, cy - 1.55 * hh)), None, 22, INK))
            doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(b[0]), n(b[1]), n(cx + s * hw * 0.7), n(cy - 1.5 * hh), n(t[0]), n(t[1])), None, 10, col))
            doc.add(P("M%s,%s L%s,%s M%s,%s L%s,%s" % tuple(n(v) for v in (
                cx + s * hw * 0.7, cy - 1.35 * hh, cx + s * hw * 0.35, cy - 1.8 * hh, cx + s * hw * 0.95, cy - 1.6 * hh, cx + s * hw * 1.5, cy - 1.55 * hh)), None, 9, col))
    elif kind == "goggles":
        y = cy - 0.5 * hh
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx - hw * 1.05), n(y + 16), n(cx), n(y - 30), n(cx + hw * 1.05), n(y + 16)), None, 16, dark(second, 0.2)))
        for s in (-1, 1):
            doc.add(C(cx + s * hw * 0.38, y - 12, hw * 0.26, doc.metal(m), 8))
            doc.add(C(cx + s * hw * 0.38, y - 12, hw * 0.17, doc.rad([(0, "#ffffff"), (0.6, light(acc, 0.3)), (1, acc)], 0.35, 0.3, 0.8), 5))
    elif kind == "flowers":
        for i in range(7):
            a = math.pi * (1.1 + i / 6.0 * 0.8)
            x, y = cx + math.cos(a) * hw * 0.95, cy - 0.25 * hh + math.sin(a) * hh * 0.85
            for k in range(5):
                px, py = rot((x, y - 15), (x, y), k * 72)
                doc.add(C(px, py, 11, light(acc, 0.15 * (i % 2)), 4))
            doc.add(C(x, y, 8, "#ffe060", 3))
    elif kind == "cap":  # mushroom cap
        d = smooth([(cx - hw * 1.55, cy - 0.2 * hh), (cx - hw * 1.2, cy - 1.1 * hh), (cx, cy - 1.55 * hh), (cx + hw * 1.2, cy - 1.1 * hh),
                    (cx + hw * 1.55, cy - 0.2 * hh), (cx, cy - 0.5 * hh)])
        doc.add(shape(doc, d, main, 9))
        for (x, y, r) in ((-0.7, -0.75, 0.2), (0.1, -1.15, 0.24), (0.8, -0.7, 0.18), (-0.25, -0.55, 0.12), (1.15, -0.35, 0.1)):
            doc.add(E(cx + x * hw, cy + y * hh, r * hw, r * hw * 0.8, "#fff8ee", 5))
    elif kind == "halo":
        doc.add(E(cx, cy - 1.35 * hh, hw * 0.75, hh * 0.18, None, 12, "#ffe27a"))
        doc.add(E(cx, cy - 1.35 * hh, hw * 0.75, hh * 0.18, None, 4, "#ffffff", op=0.8))
    elif kind == "antenna":
        for s in (-1, 1):
            doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(cx + s * hw * 0.3), n(cy - 0.9 * hh), n(cx + s * hw * 0.4), n(cy - 1.5 * hh), n(cx + s * hw * 0.75), n(cy - 1.65 * hh)), None, 8))
            doc.add(C(cx + s * hw * 0.75, cy - 1.65 * hh, 16, doc.glow(acc, 1)))
            doc.add(C(cx + s * hw * 0.75, cy - 1.65 * hh, 11, doc.gloss(light(acc, 0.2)), 5))
    elif kind == "tophat":
        by = cy - 0.8 * hh
        doc.add(E(cx, by, hw * 1.2, hh * 0.2, doc.gloss(main), 8))
        doc.add(P("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%sZ" % tuple(n(v) for v in (
            cx - hw * 0.7, by, cx - hw * 0.75, by - hh * 0.9, cx, by - hh * 1.0, cx + hw * 0.75, by - hh * 0.9, cx + hw * 0.7, by, cx, by + 12, cx - hw * 0.7, by)), doc.gloss(main), 8))
        doc.add(R(cx - hw * 0.72, by - 40, hw * 1.44, 28, 4, doc.gloss(acc), 6))


def top_extent(ch, g):
    """How high above the head centre the character reaches (for icon framing)."""
    hat = ch.get("hat")
    k = {"wizard": 2.3, "helm_horns": 1.85, "helm_plume": 1.9, "helm_crest": 1.8, "helm_wings": 1.4, "antlers": 1.95,
         "horns": 1.95, "antenna": 1.8, "feather_hat": 2.0, "tophat": 2.0, "cap": 1.6, "halo": 1.55, "crown": 1.55,
         "hood": 1.45, "turban": 1.75}.get(hat, 1.25)
    if ch.get("top_ears") in ("cat", "fox", "rabbit"):
        k = max(k, {"cat": 1.6, "fox": 1.8, "rabbit": 2.2}[ch["top_ears"]])
    if ch.get("hair") in ("spiky", "mohawk", "flame"):
        k = max(k, 1.75)
    if ch.get("hair") == "bun":
        k = max(k, 1.55)
    return g.cy - g.hh * k


def draw(doc, ch, pal, mode="portrait", icon_bottom=None, icon_half=None):
    g = Geo(ch)
    skin = ch["skin"]
    hair = pal.get("hair", ch.get("hair_col", "#5a3a22"))
    portrait = mode == "portrait"
    if portrait and ch.get("wings"):
        wings(doc, ch["wings"], g, pal.get("wing", ch.get("wing_col", "#9ad8ff")))
    if portrait and ch.get("cape"):
        cape(doc, g, pal["second"])
    if ch.get("hat") == "hood":
        hood_back(doc, ch, g, pal["hat"])
    back_hair(doc, ch, g, hair)
    if portrait:
        weapon(doc, ch, g, pal)
    body(doc, ch, g, pal, skin, icon_bottom, icon_half)
    if portrait:
        front_item(doc, ch, g, pal)
    ears(doc, ch, g, skin)
    if ch.get("hat") in ("horns",):
        headwear(doc, ch, g, pal, hair)
    if ch.get("top_ears") and ch.get("hat") not in ("helm", "hood"):
        top_ears(doc, ch, g, ch.get("ear_col", skin), ch.get("ear_in", "#f4a0b0"))
    hd = smooth(g.head_pts())
    alpha = 0.85 if ch["species"] == "ghost" else 1
    doc.add(P(hd, doc.gloss(skin, 0.3, 0.18), 9, op=alpha if alpha < 1 else None))
    if ch["species"] == "golem":
        doc.add(P("M%s,%s L%s,%s L%s,%s" % (n(g.cx - g.hw * 0.6), n(g.cy - g.hh * 0.9), n(g.cx - g.hw * 0.4), n(g.cy - g.hh * 0.6), n(g.cx - g.hw * 0.55), n(g.cy - g.hh * 0.35)), None, 5, dark(skin, 0.4)))
        doc.add(P("M%s,%s L%s,%s" % (n(g.cx + g.hw * 0.7), n(g.cy + g.hh * 0.5), n(g.cx + g.hw * 0.45), n(g.cy + g.hh * 0.75)), None, 5, dark(skin, 0.4)))
    if ch["species"] in ("lizard", "fish"):
        for (x, y) in ((-0.5, -0.6), (-0.2, -0.8), (0.2, -0.75), (0.55, -0.55), (0.0, -0.55)):
            doc.add(C(g.cx + x * g.hw, g.cy + y * g.hh, 9, dark(skin, 0.15), op=0.7))
    if ch.get("face_paint"):
        for s in (-1, 1):
            doc.add(P("M%s,%s L%s,%s" % (n(g.cx + s * g.ex * 0.7), n(g.ey + g.er * 1.3), n(g.cx + s * g.ex * 1.5), n(g.ey + g.er * 1.9)), None, 9, ch["face_paint"]))
    # soft forehead highlight and cheeks
    doc.add(E(g.cx - g.hw * 0.35, g.cy - g.hh * 0.5, g.hw * 0.3, g.hh * 0.16, "#ffffff", op=0.22, rotate=-25))
    if ch.get("blush", True) and ch["species"] not in ("skeleton", "golem", "robot"):
        for s in (-1, 1):
            doc.add(E(g.cx + s * g.ex * 1.3, g.ey + g.er * 1.55, g.hw * 0.16, g.hw * 0.09, "#ff6a8a", op=0.3))
    if ch.get("freckles"):
        for s in (-1, 1):
            for (dx, dy) in ((0, 0), (14, 6), (-10, 10), (6, 16)):
                doc.add(C(g.cx + s * (g.ex * 1.2 + dx), g.ey + g.er * 1.4 + dy, 3.2, dark(skin, 0.3)))
    if ch.get("scar"):
        x = g.cx - g.ex
        doc.add(P("M%s,%s L%s,%s" % (n(x - 10), n(g.ey - g.er * 1.9), n(x + 14), n(g.ey + g.er * 1.6)), None, 6, dark(skin, 0.35)))
    if ch.get("whiskers"):
        for s in (-1, 1):
            for k in (-1, 0, 1):
                doc.add(P("M%s,%s L%s,%s" % (n(g.cx + s * g.hw * 0.35), n(g.ny + 12 + k * 10), n(g.cx + s * g.hw * 0.95), n(g.ny + 8 + k * 22)), None, 4, op=0.7))
    if ch.get("muzzle_patch"):
        doc.add(E(g.cx, g.ny + 20, g.hw * 0.5, g.hh * 0.34, light(skin, 0.5)))
    eyes(doc, ch, g, skin)
    brows(doc, ch, g, hair)
    beard(doc, ch, g, hair)
    nose(doc, ch, g, skin)
    mouth(doc, ch, g, skin)
    hair_front(doc, ch, g, hair)
    if ch.get("hat") not in ("horns",):
        headwear(doc, ch, g, pal, hair)
    if ch.get("glasses"):
        for s in (-1, 1):
            doc.add(C(g.cx + s * g.ex, g.ey, g.er * 1.25, None, 7, ch["glasses"]))
        doc.add(P("M%s,%s Q%s,%s %s,%s" % (n(g.cx - g.ex + g.er * 1.2), n(g.ey - 4), n(g.cx), n(g.ey - 16), n(g.cx + g.ex - g.er * 1.2), n(g.ey - 4)), None, 6, ch["glasses"]))
    if ch.get("earring"):
        doc.add(C(g.cx - g.hw * 1.0, g.cy + 0.45 * g.hh, 10, doc.gloss("#f0c040"), 5))
    return g
