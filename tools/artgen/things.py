"""Everything that is not a hero: boxes, avatars, ranks, chests, effects, items, frames."""

import math

from svg import INK, C, Doc, E, G, P, R, dark, hue_shift, light, mix, n, poly, rot, rrect_path, shape, shine, smooth, star_pts


def box_back(doc, col, special=False):
    doc.add(R(8, 8, 240, 240, 40, doc.lin([(0, light(col, 0.35)), (1, dark(col, 0.35))]), 10))
    doc.add(R(20, 20, 216, 216, 30, doc.rad([(0, light(col, 0.55)), (0.6, col), (1, dark(col, 0.25))], 0.5, 0.35, 0.75)))
    for i in range(12):
        a = i * 30
        p1 = rot((128, 30), (128, 128), a - 8)
        p2 = rot((128, 30), (128, 128), a + 8)
        doc.add(P(poly([(128, 128), p1, p2]), "#ffffff", op=0.08))


def box_front(doc, col, special=False):
    # a lip along the bottom hides where the bust is cut
    doc.add(P("M8,216 L248,216 L248,208 A40,40 0 0 1 208,248 L48,248 A40,40 0 0 1 8,208 Z", doc.lin([(0, dark(col, 0.15)), (1, dark(col, 0.45))]), 0))
    doc.add(P("M14,216 H242", None, 6, light(col, 0.4)))
    doc.add(P(rrect_path(20, 20, 216, 216, 30), None, 6, light(col, 0.6), op=0.7))
    doc.add(P("M36,60 Q40,32 72,30 L150,30", None, 8, "#ffffff", op=0.45))
    doc.add(R(8, 8, 240, 240, 40, None, 10))




def gem(doc, cx, cy, r, col):
    pts = [(cx, cy - r), (cx + r * 0.9, cy - r * 0.3), (cx + r * 0.6, cy + r * 0.8), (cx - r * 0.6, cy + r * 0.8), (cx - r * 0.9, cy - r * 0.3)]
    doc.add(P(poly(pts), doc.lin([(0, light(col, 0.6)), (0.5, col), (1, dark(col, 0.35))], 0, 0, 1, 1), max(4, r * 0.14)))
    doc.add(P(poly([(cx, cy - r * 0.6), (cx + r * 0.45, cy - r * 0.2), (cx, cy + r * 0.35), (cx - r * 0.45, cy - r * 0.2)]), light(col, 0.35), op=0.8))
    doc.add(P(poly([(cx - r * 0.3, cy - r * 0.55), (cx - r * 0.05, cy - r * 0.7), (cx - r * 0.45, cy - r * 0.1)]), "#ffffff", op=0.8))


def ring(doc, cx, cy, r, col, sw=8):
    doc.add(C(cx, cy, r, doc.rad([(0, light(col, 0.5)), (0.7, col), (1, dark(col, 0.3))], 0.4, 0.35, 0.75), sw))


# ---------------------------------------------------------------- avatars
AVATAR_COLS = ["#3a8ad8", "#e8843a", "#2fb87a", "#b04ad8", "#e84a5a", "#f2c230", "#4ac8e8", "#8a5ad8",
               "#f26aa8", "#5ab84a", "#3a5ab8", "#ff7a2a", "#2aa8a8", "#d84a8a", "#6a7ad8", "#c8783a"]


def avatar(i):
    doc = Doc(256, 256)
    col = AVATAR_COLS[i]
    box_back(doc, col)
    cx, cy = 128, 124
    if i == 0:  # crossed blades over a round shield
        for a in (-35, 35):
            doc.add(G([R(-10, 62, 20, 44, 6, doc.gloss("#8a5a32"), 6), R(-34, 50, 68, 16, 8, doc.gloss("#f2c230"), 6),
                       P(poly([(-16, 50), (-16, -70), (0, -100), (16, -70), (16, 50)]), doc.metal("#c8d4e4"), 7)], "translate(128,128) rotate(%d)" % a))
        ring(doc, cx, cy + 34, 40, "#d84a3a")
        gem(doc, cx, cy + 34, 16, "#f2c230")
    elif i == 1:  # paw print
        doc.add(E(cx, cy + 28, 46, 38, doc.gloss("#fff4e8"), 8))
        for (x, y) in ((-52, -18), (-20, -52), (20, -52), (52, -18)):
            doc.add(E(cx + x, cy + y, 20, 25, doc.gloss("#fff4e8"), 7))
    elif i == 2:  # owl face
        doc.add(E(cx, cy + 8, 76, 70, doc.gloss("#9a6a3a"), 8))
        doc.add(P(poly([(cx - 70, cy - 30), (cx - 60, cy - 90), (cx - 20, cy - 50)]), doc.gloss("#9a6a3a"), 7))
        doc.add(P(poly([(cx + 70, cy - 30), (cx + 60, cy - 90), (cx + 20, cy - 50)]), doc.gloss("#9a6a3a"), 7))
        for s in (-1, 1):
            doc.add(C(cx + s * 32, cy, 28, "#fff8e8", 6))
            doc.add(C(cx + s * 30, cy + 2, 14, "#2a1838"))
            doc.add(C(cx + s * 30 - 5, cy - 4, 5, "#ffffff"))
        doc.add(P(poly([(cx - 12, cy + 24), (cx + 12, cy + 24), (cx, cy + 46)]), doc.gloss("#f2a02a"), 5))
    elif i == 3:  # fox face
        doc.add(P(poly([(cx - 86, cy - 70), (cx - 30, cy - 40), (cx + 30, cy - 40), (cx + 86, cy - 70), (cx + 70, cy + 10), (cx, cy + 76), (cx - 70, cy + 10)]), doc.gloss("#ff8a3a"), 8))
        doc.add(P(poly([(cx - 60, cy + 8), (cx, cy + 76), (cx + 60, cy + 8), (cx, cy + 30)]), "#fff4e8", 6))
        for s in (-1, 1):
            doc.add(E(cx + s * 30, cy - 4, 9, 13, "#2a1838"))
        doc.add(E(cx, cy + 62, 11, 8, "#2a1838"))
    elif i == 4:  # potion
        doc.add(C(cx, cy + 24, 62, doc.rad([(0, "#ffb0e0"), (0.7, "#e83aa8"), (1, "#8a1a6a")], 0.4, 0.35, 0.75), 8))
        doc.add(R(cx - 20, cy - 72, 40, 50, 8, doc.gloss("#d8ecf4"), 7))
        doc.add(R(cx - 26, cy - 88, 52, 22, 8, doc.gloss("#9a6234"), 6))
        doc.add(E(cx - 26, cy + 6, 14, 22, "#ffffff", op=0.6, rotate=25))
        doc.add(C(cx + 18, cy + 40, 8, "#ffffff", op=0.5))
    elif i == 5:  # crown
        pts = [(cx - 76, cy + 40), (cx - 84, cy - 40), (cx - 40, cy), (cx, cy - 66), (cx + 40, cy), (cx + 84, cy - 40), (cx + 76, cy + 40)]
        doc.add(P(poly(pts), doc.metal("#f0b428"), 9))
        doc.add(R(cx - 80, cy + 30, 160, 30, 10, doc.gloss("#e8a020"), 8))
        gem(doc, cx, cy + 6, 18, "#e83a5a")
        for x in (-84, 0, 84):
            doc.add(C(cx + x, cy - (66 if x == 0 else 40), 10, doc.gloss("#4ac8e8"), 5))
    elif i == 6:  # friendly skull
        doc.add(P(smooth([(cx - 70, cy + 10), (cx - 66, cy - 60), (cx, cy - 84), (cx + 66, cy - 60), (cx + 70, cy + 10), (cx + 40, cy + 40), (cx + 36, cy + 76), (cx - 36, cy + 76), (cx - 40, cy + 40)]), doc.gloss("#f4eedc"), 8))
        for s in (-1, 1):
            doc.add(E(cx + s * 30, cy - 10, 22, 24, "#3a2a48"))
            doc.add(C(cx + s * 30, cy - 8, 7, "#ffffff"))
        doc.add(P(poly([(cx, cy + 18), (cx + 10, cy + 34), (cx - 10, cy + 34)]), "#3a2a48"))
        for x in (-18, 0, 18):
            doc.add(P("M%d,%d V%d" % (cx + x, cy + 52, cy + 74), None, 5))
    elif i == 7:  # mushroom
        doc.add(R(cx - 28, cy, 56, 76, 22, doc.gloss("#fff4e0"), 8))
        doc.add(P(smooth([(cx - 90, cy + 10), (cx - 70, cy - 60), (cx, cy - 86), (cx + 70, cy - 60), (cx + 90, cy + 10), (cx, cy - 6)]), doc.gloss("#e8402a"), 9))
        for (x, y, r) in ((-46, -36, 16), (8, -60, 18), (52, -24, 13)):
            doc.add(C(cx + x, cy + y, r, "#fff8ee", 5))
    elif i == 8:  # star
        doc.add(P(poly(star_pts(cx, cy + 6, 88, 40)), doc.gloss("#ffd23a", 0.5), 9))
        doc.add(P(poly(star_pts(cx, cy + 6, 52, 24)), "#ffffff", op=0.3))
    elif i == 9:  # heart gem
        d = "M128,200 C60,150 40,110 48,80 C56,48 100,40 128,76 C156,40 200,48 208,80 C216,110 196,150 128,200Z"
        doc.add(P(d, doc.lin([(0, "#ff9ab8"), (0.5, "#e83a6a"), (1, "#9a1a3a")], 0, 0, 1, 1), 9))
        doc.add(E(92, 92, 18, 11, "#ffffff", op=0.7, rotate=-35))
    elif i == 10:  # moon and stars
        doc.add(P("M150,42 A88,88 0 1 0 206,176 A70,70 0 1 1 150,42Z", doc.gloss("#fff0a0", 0.4), 9))
        doc.add(P(poly(star_pts(188, 70, 20, 8)), doc.gloss("#ffffff"), 5))
        doc.add(P(poly(star_pts(160, 120, 12, 5)), "#ffffff", 4))
    elif i == 11:  # flame
        d = smooth([(128, 36), (170, 100), (190, 150), (168, 206), (128, 218), (88, 206), (66, 150), (92, 120), (100, 140), (112, 90)], True, 0.14)
        doc.add(P(d, doc.lin([(0, "#ffe05a"), (0.6, "#ff7a1a"), (1, "#d8301a")]), 9))
        doc.add(P(smooth([(128, 110), (150, 150), (150, 190), (128, 204), (106, 190), (108, 156)], True, 0.14), "#fff4a0"))
    elif i == 12:  # anchor
        doc.add(C(cx, cy - 64, 18, None, 12, "#e8eef8"))
        doc.add(P("M128,-46 V96 M84,-16 H172".replace("-46", str(cy - 46)).replace("96", str(cy + 76)).replace("-16", str(cy - 16)), None, 22, INK))
        doc.add(P("M60,%d Q128,%d 196,%d" % (cy + 20, cy + 110, cy + 20), None, 22, INK))
        doc.add(P("M128,%d V%d M84,%d H172" % (cy - 46, cy + 76, cy - 16), None, 12, "#e8eef8"))
        doc.add(P("M60,%d Q128,%d 196,%d" % (cy + 20, cy + 110, cy + 20), None, 12, "#e8eef8"))
    elif i == 13:  # cat face
        doc.add(P(poly([(cx - 80, cy - 10), (cx - 70, cy - 86), (cx - 24, cy - 50), (cx + 24, cy - 50), (cx + 70, cy - 86), (cx + 80, cy - 10)]), doc.gloss("#5a5a6a"), 8))
        doc.add(E(cx, cy + 10, 84, 66, doc.gloss("#5a5a6a"), 8))
        for s in (-1, 1):
            doc.add(E(cx + s * 32, cy, 16, 20, "#a8f05a", 5))
            doc.add(E(cx + s * 32, cy, 4, 15, "#2a1838"))
            for k in (-1, 1):
                doc.add(P("M%d,%d L%d,%d" % (cx + s * 40, cy + 36, cx + s * 96, cy + 30 + k * 12), None, 4, "#ffffff"))
        doc.add(P(poly([(cx - 10, cy + 26), (cx + 10, cy + 26), (cx, cy + 38)]), "#f88aa8", 4))
    elif i == 14:  # lightning bolt
        doc.add(P(poly([(150, 30), (72, 140), (124, 140), (100, 226), (188, 106), (134, 106), (160, 30)]), doc.lin([(0, "#fff8a0"), (1, "#f2a01a")]), 9))
    elif i == 15:  # key
        doc.add(C(cx - 40, cy - 30, 40, doc.metal("#f0c040"), 9))
        doc.add(C(cx - 40, cy - 30, 16, light(AVATAR_COLS[i], 0.3), 6))
        doc.add(P(poly([(cx - 16, cy - 2), (cx + 72, cy + 86), (cx + 56, cy + 102), (cx + 40, cy + 86), (cx + 30, cy + 96), (cx + 14, cy + 80), (cx + 24, cy + 70), (cx - 34, cy + 12)]), doc.metal("#f0c040"), 8))
    box_front(doc, col)
    return doc


# ---------------------------------------------------------------- ranks
TIERS = [("#d0884a", "#8a4a1a"), ("#c8d4e4", "#6a7a90"), ("#ffd23a", "#b8820a"), ("#6ae8d8", "#1a8a8a"),
         ("#7ac0ff", "#2a5ad8"), ("#c07aff", "#6a1ab8"), ("#ff6a7a", "#b81a3a")]


def badge_shape(tier):
    cx, cy = 128, 132
    if tier == 0:
        return smooth([(cx, 48), (cx + 72, 70), (cx + 70, 150), (cx, 214), (cx - 70, 150), (cx - 72, 70)], True, 0.12)
    if tier == 1:
        return "M128,44 L204,66 C206,140 180,190 128,218 C76,190 50,140 52,66Z"
    if tier == 2:
        return poly([(cx + 78 * math.cos(math.radians(a)), cy + 80 * math.sin(math.radians(a))) for a in range(-90, 270, 60)])
    if tier == 3:
        return poly([(cx + (82 if k % 2 == 0 else 64) * math.cos(math.radians(-90 + k * 30)), cy + (84 if k % 2 == 0 else 66) * math.sin(math.radians(-90 + k * 30))) for k in range(12)])
    if tier == 4:
        return poly([(cx, 40), (cx + 80, 104), (cx + 56, 196), (cx, 222), (cx - 56, 196), (cx - 80, 104)])
    if tier == 5:
        return poly(star_pts(cx, cy, 92, 62, 8, -90))
    return smooth([(cx, 36), (cx + 40, 62), (cx + 86, 70), (cx + 80, 150), (cx, 224), (cx - 80, 150), (cx - 86, 70), (cx - 40, 62)], True, 0.1)


def rank(n_):
    """Rank 1..35: seven tiers of five steps."""
    tier, step = divmod(n_ - 1, 5)
    hi, lo = TIERS[tier]
    doc = Doc(256, 256)
    if tier >= 2:  # wings grow with the tier
        span = 10 + 8 * (tier - 2) + 3 * step
        for s in (-1, 1):
            for k in range(3):
                y0 = 100 + k * 26
                tip = (128 + s * (64 + span - k * 14), y0 - 30 + k * 8)
                doc.add(P(smooth([(128 + s * 50, y0 + 10), (128 + s * 70, y0 - 20), tip, (128 + s * 80, y0 + 26)], True, 0.14),
                          doc.gloss(light(hi, 0.15 * k)), 6))
    if tier == 6:
        doc.add(P(poly([(84, 52), (90, 14), (110, 36), (128, 6), (146, 36), (166, 14), (172, 52)]), doc.metal("#f0c040"), 7))
    d = badge_shape(tier)
    doc.add(P(d, doc.lin([(0, light(hi, 0.45)), (0.5, hi), (1, lo)], 0, 0, 0.3, 1), 10))
    doc.add(G([P(d, None, 10, light(hi, 0.55))], "translate(128,132) scale(0.8) translate(-128,-132)", op=0.8))
    doc.add(G([P(d, doc.rad([(0, light(lo, 0.25)), (1, dark(lo, 0.3))], 0.5, 0.4, 0.7), 0)], "translate(128,132) scale(0.7) translate(-128,-132)"))
    # centre piece per tier
    if tier in (0, 1):
        doc.add(P(poly(star_pts(128, 128, 40, 18)), doc.gloss(hi, 0.5), 6))
    elif tier in (2, 3):
        doc.add(P(poly(star_pts(128, 128, 46, 20)), doc.gloss(light(hi, 0.2), 0.5), 6))
        doc.add(C(128, 128, 12, "#ffffff", op=0.7))
    else:
        gem(doc, 128, 126, 40, light(hi, 0.1))
    # pips for the step within the tier
    for k in range(step + 1):
        x = 128 + (k - step / 2.0) * 26
        doc.add(P(poly(star_pts(x, 200, 14, 6)), doc.gloss("#ffe45a", 0.5), 4))
    doc.add(P("M84,70 Q128,50 172,70", None, 8, "#ffffff", op=0.5))
    return doc


# ---------------------------------------------------------------- chests
CHESTS = [
    dict(wood="#b8733a", band="#8a94a8", trim="#5a3a1e", lock="#c8d0dc", glow="#ffd25a"),
    dict(wood="#4a7ad8", band="#e8eef8", trim="#2a3a8a", lock="#f4f8ff", glow="#8ae8ff"),
    dict(wood="#7a2ab8", band="#f2c230", trim="#4a1a7a", lock="#ffd23a", glow="#ff9af2"),
]


def chest_body(doc, c, k):
    x0, x1, y0, y1 = 96, 416, 250, 446
    doc.add(E(256, 452, 190, 26, "#000000", op=0.25))
    doc.add(R(x0, y0, x1 - x0, y1 - y0, 22, doc.gloss(c["wood"], 0.3, 0.35), 10))
    for y in (290, 330, 370, 410):
        doc.add(P("M%d,%d H%d" % (x0 + 14, y, x1 - 14), None, 4, dark(c["wood"], 0.3), op=0.5))
    for x in (x0, x1 - 46):
        doc.add(R(x, y0, 46, y1 - y0, 12, doc.metal(c["band"]), 8))
        for y in (y0 + 30, y1 - 30):
            doc.add(C(x + 23, y, 7, light(c["band"], 0.5), 4))
    doc.add(R(x0, y1 - 30, x1 - x0, 30, 12, doc.metal(c["band"]), 8))
    # lock plate
    doc.add(R(222, 244, 68, 86, 16, doc.metal(c["lock"]), 8))
    doc.add(C(256, 280, 12, INK))
    doc.add(P("M256,284 L256,306", None, 10))
    if k == 2:
        gem(doc, 256, 370, 22, "#e83a6a")
    elif k == 1:
        gem(doc, 256, 372, 18, "#8ae8ff")
    doc.add(P("M%d,%d Q%d,%d %d,%d" % (x0 + 60, y0 + 24, x0 + 120, y0 + 16, x0 + 160, y0 + 18), None, 8, "#ffffff", op=0.35))


def chest_lid(doc, c, k):
    x0, x1 = 90, 422
    d = "M%d,252 L%d,196 C%d,140 %d,120 256,120 C%d,120 %d,140 %d,196 L%d,252Z" % (x0, x0, x0, x0 + 60, x1 - 60, x1, x1, x1)
    doc.add(P(d, doc.gloss(c["wood"], 0.4, 0.3), 10))
    doc.add(P("M110,252 V168 C110,150 130,136 156,130 V252Z", doc.metal(c["band"]), 8))
    doc.add(P("M402,252 V168 C402,150 382,136 356,130 V252Z", doc.metal(c["band"]), 8))
    doc.add(R(x0, 236, x1 - x0, 24, 10, doc.metal(c["band"]), 8))
    doc.add(R(226, 214, 60, 50, 14, doc.metal(c["lock"]), 7))
    if k >= 1:
        gem(doc, 256, 170, 26 if k == 2 else 20, "#e83a6a" if k == 2 else "#5ab8ff")
    if k == 2:
        for s in (-1, 1):
            doc.add(P(poly(star_pts(256 + s * 90, 178, 14, 6)), doc.gloss("#ffe45a"), 4))
    doc.add(P("M120,200 C122,160 150,140 200,134", None, 10, "#ffffff", op=0.45))


def chest_open(doc, c, k):
    # lid thrown back: its inside shows above the body
    doc.add(C(256, 230, 230, doc.glow(c["glow"], 0.9)))
    d = "M96,252 L110,92 C120,70 150,62 256,62 C362,62 392,70 402,92 L416,252Z"
    doc.add(P(d, doc.lin([(0, dark(c["wood"], 0.5)), (1, dark(c["wood"], 0.2))]), 10))
    doc.add(P("M96,252 L110,92 L150,92 L140,252Z", doc.metal(c["band"]), 7))
    doc.add(P("M416,252 L402,92 L362,92 L372,252Z", doc.metal(c["band"]), 7))
    doc.add(R(100, 236, 312, 22, 10, doc.metal(c["band"]), 8))
    # inner light and treasure
    doc.add(E(256, 252, 150, 26, doc.rad([(0, "#ffffff"), (0.5, light(c["glow"], 0.4)), (1, c["glow"])]), 6))
    for (x, y) in ((196, 246), (232, 238), (270, 242), (306, 248), (250, 252)):
        doc.add(E(x, y, 22, 10, doc.gloss("#ffd23a", 0.5), 5))
    gem(doc, 286, 226, 18, "#e83a6a" if k else "#4ac8e8")
    for a in range(-60, 61, 20):
        p1 = rot((256, 60), (256, 250), a - 5)
        p2 = rot((256, 60), (256, 250), a + 5)
        doc.add(P(poly([(256, 250), p1, p2]), "#ffffff", op=0.25))
    chest_body(doc, c, k)


# ---------------------------------------------------------------- effects
def fx(kind):
    if kind == "glow":
        doc = Doc(256, 256)
        doc.add(C(128, 128, 128, doc.rad([(0, "#ffffff", 1), (0.25, "#fff4c0", 0.8), (0.6, "#ffd25a", 0.3), (1, "#ffd25a", 0)])))
    elif kind == "sparkle":
        doc = Doc(128, 128)
        doc.add(C(64, 64, 40, doc.rad([(0, "#ffffff", 0.9), (1, "#ffffff", 0)])))
        d = "M64,4 Q70,58 124,64 Q70,70 64,124 Q58,70 4,64 Q58,58 64,4Z"
        doc.add(P(d, doc.rad([(0, "#ffffff"), (0.6, "#fff4b0"), (1, "#ffd25a")])))
    elif kind == "ray":
        doc = Doc(512, 512)
        for i in range(16):
            a = i * 22.5
            p1 = rot((256, -60), (256, 256), a - 5)
            p2 = rot((256, -60), (256, 256), a + 5)
            doc.add(P(poly([(256, 256), p1, p2]), doc.rad([(0, "#ffffff", 0.9), (1, "#fff4c0", 0)], 256, 256, 300, user=True), op=0.9 if i % 2 == 0 else 0.5))
    else:
        doc = Doc(128, 128)
        doc.add(P(poly(star_pts(64, 66, 58, 26)), doc.gloss("#ffe14a", 0.6, 0.25), 6, "#c87a0a"))
        doc.add(P(poly(star_pts(64, 66, 30, 14)), "#ffffff", op=0.45))
    return doc


# ---------------------------------------------------------------- items
def x2_glyph(doc, cx, cy, s, col):
    """The mark "x2" drawn with strokes (no text in pictures)."""
    x = "M%s,%s L%s,%s M%s,%s L%s,%s" % tuple(n(v) for v in (cx - s * 1.0, cy - s * 0.3, cx - s * 0.3, cy + s * 0.5, cx - s * 0.3, cy - s * 0.3, cx - s * 1.0, cy + s * 0.5))
    two = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s" % tuple(n(v) for v in (
        cx + s * 0.05, cy - s * 0.35, cx + s * 0.1, cy - s * 0.8, cx + s * 0.9, cy - s * 0.8, cx + s * 0.85, cy - s * 0.3,
        cx + s * 0.8, cy, cx + s * 0.4, cy + s * 0.2, cx + s * 0.05, cy + s * 0.55, cx + s * 0.95, cy + s * 0.55))
    for d in (x, two):
        doc.add(P(d, None, s * 0.42, INK))
        doc.add(P(d, None, s * 0.24, col))


def coin_shape(doc, cx, cy, r, col=("#ffe45a", "#e8a010"), mark="star"):
    doc.add(E(cx, cy + r * 0.18, r, r * 0.95, doc.lin([(0, col[1]), (1, dark(col[1], 0.3))]), 8))
    doc.add(E(cx, cy, r, r * 0.95, doc.lin([(0, light(col[0], 0.4)), (0.6, col[0]), (1, col[1])]), 8))
    doc.add(E(cx, cy, r * 0.72, r * 0.68, None, 5, dark(col[1], 0.15), op=0.7))
    if mark == "star":
        doc.add(P(poly(star_pts(cx, cy, r * 0.45, r * 0.2)), light(col[0], 0.4), 4, dark(col[1], 0.25)))
    doc.add(P("M%s,%s Q%s,%s %s,%s" % tuple(n(v) for v in (cx - r * 0.6, cy - r * 0.4, cx - r * 0.4, cy - r * 0.75, cx, cy - r * 0.8)), None, 6, "#ffffff", op=0.7))


def item(name):
    doc = Doc(256, 256)
    if name == "coin":
        coin_shape(doc, 92, 170, 58)
        coin_shape(doc, 170, 164, 58)
        coin_shape(doc, 128, 100, 64)
    elif name == "cristal":
        for (x, y, r, col) in ((80, 150, 54, "#b04aff"), (180, 156, 50, "#ff4ab8"), (128, 112, 74, "#e83ae0")):
            gem(doc, x, y, r, col)
    elif name == "ticket":
        d = "M40,72 H216 V108 A20,20 0 0 0 216,148 V184 H40 V148 A20,20 0 0 0 40,108Z"
        doc.add(G([P(d, doc.gloss("#ff9a2a", 0.4), 9), P("M160,80 V176", None, 5, "#ffffff", op=0.8, extra='stroke-dasharray="10,10"'),
                   P(poly(star_pts(100, 128, 30, 13)), doc.gloss("#fff0a0"), 5)], "rotate(-12 128 128)"))
    elif name == "token_x2":
        coin_shape(doc, 110, 120, 84, ("#5ad8ff", "#1a7ad8"), mark=None)
        doc.add(P(poly([(90, 96), (110, 70), (130, 96)]), "#ffffff", op=0.0))
        x2_glyph(doc, 112, 126, 44, "#ffffff")
        doc.add(P(poly(star_pts(200, 64, 30, 13)), doc.gloss("#ffe45a"), 5))
    elif name == "multiplier":
        doc.add(C(128, 128, 98, doc.rad([(0, "#fff4a0"), (0.6, "#ff9a2a"), (1, "#d8401a")], 0.4, 0.35, 0.75), 9))
        for (x, h) in ((76, 60), (116, 100), (156, 140)):
            doc.add(R(x, 190 - h, 30, h, 8, doc.gloss("#ffffff", 0.1, 0.2), 6))
        doc.add(P("M60,150 L120,100 L150,120 L196,66", None, 22, INK))
        doc.add(P("M60,150 L120,100 L150,120 L196,66", None, 12, "#5ae84a"))
        doc.add(P(poly([(176, 54), (212, 48), (206, 84)]), "#5ae84a", 6))
    elif name == "power":
        doc.add(C(128, 128, 108, doc.glow("#ff5ae8", 0.8)))
        doc.add(P(poly([(150, 20), (64, 142), (118, 142), (94, 236), (196, 104), (140, 104), (166, 20)]), doc.lin([(0, "#ffd0ff"), (0.5, "#ff5ae8"), (1, "#b01ab8")]), 9))
        doc.add(P("M140,44 L96,118", None, 8, "#ffffff", op=0.6))
    elif name == "pass":
        doc.add(R(40, 50, 176, 156, 24, doc.gloss("#f2c230", 0.45), 9))
        doc.add(R(56, 66, 144, 124, 16, doc.lin([(0, "#7a3ad8"), (1, "#3a1a8a")]), 5))
        doc.add(P(poly(star_pts(128, 124, 44, 20)), doc.gloss("#ffe45a", 0.5), 6))
        doc.add(P("M80,206 L80,244 L100,228 L120,244 L120,206Z", doc.gloss("#e83a5a"), 6))
        doc.add(P("M60,72 Q64,56 90,56 H150", None, 8, "#ffffff", op=0.5))
    elif name == "token":
        coin_shape(doc, 128, 120, 96, ("#5ad8ff", "#1a7ad8"), mark=None)
        doc.add(R(88, 112, 80, 48, 10, doc.gloss("#b8733a"), 6))
        doc.add(P("M86,116 C86,90 100,80 128,80 C156,80 170,90 170,116Z", doc.gloss("#c8843a", 0.4), 6))
        doc.add(R(120, 104, 16, 22, 5, doc.metal("#f2c230"), 4))
    elif name == "star":
        doc.add(P(poly(star_pts(128, 134, 112, 50)), doc.gloss("#ffd23a", 0.55, 0.25), 10))
        doc.add(P(poly(star_pts(128, 134, 60, 28)), "#ffffff", op=0.3))
        doc.add(E(96, 88, 16, 9, "#ffffff", op=0.7, rotate=-35))
    elif name == "star_token":
        coin_shape(doc, 128, 120, 96, ("#c07aff", "#6a1ab8"), mark=None)
        doc.add(P(poly(star_pts(128, 122, 56, 25)), doc.gloss("#ffe45a", 0.5), 7))
    elif name == "booty":
        doc.add(P("M64,52 C20,52 20,122 80,130 M192,52 C236,52 236,122 176,130", None, 26, INK))
        doc.add(P("M64,52 C20,52 20,122 80,130 M192,52 C236,52 236,122 176,130", None, 14, "#f2c230"))
        doc.add(P("M60,36 H196 C196,120 168,150 128,156 C88,150 60,120 60,36Z", doc.metal("#f0b428"), 9))
        doc.add(R(112, 152, 32, 40, 6, doc.metal("#e8a020"), 7))
        doc.add(R(72, 190, 112, 36, 10, doc.gloss("#7a3ad8"), 8))
        doc.add(P(poly(star_pts(128, 88, 30, 13)), doc.gloss("#fff0a0"), 5))
        doc.add(P("M80,52 C82,90 92,116 110,132", None, 8, "#ffffff", op=0.55))
    return doc


# ---------------------------------------------------------------- frames
def frame(kind):
    doc = Doc(360, 480)
    outer = rrect_path(6, 6, 348, 468, 36)
    inner = rrect_path(26, 26, 308, 428, 22)
    if kind == "card":
        doc.add(P(outer + inner, doc.lin([(0, "#f4f0ff"), (0.5, "#b8b0d8"), (1, "#6a5a9a")], 0, 0, 1, 1), 8, extra='fill-rule="evenodd"'))
        doc.add(P(inner, None, 5, "#ffffff", op=0.8))
        doc.add(P("M24,90 Q24,24 90,24 H200", None, 8, "#ffffff", op=0.6))
    elif kind == "rarity_glow":
        for i, op in enumerate((0.12, 0.18, 0.25, 0.35)):
            m = 4 + i * 6
            doc.add(P(rrect_path(m, m, 360 - 2 * m, 480 - 2 * m, 40 - i * 3), None, 10, "#ffffff", op=op))
        doc.add(R(20, 20, 320, 440, 28, doc.rad([(0, "#ffffff", 0.0), (0.7, "#ffffff", 0.1), (1, "#ffffff", 0.35)])))
    else:  # rarity_6: ornate, in parts that can glow and shimmer separately
        doc.add(P(outer + inner, doc.lin([(0, "#ffe98a"), (0.3, "#f2b428"), (0.5, "#ff7ae0"), (0.7, "#7ad8ff"), (1, "#f2b428")], 0, 0, 1, 1), 9, extra='fill-rule="evenodd"'))
        doc.add(P(rrect_path(16, 16, 328, 448, 28), None, 4, "#fff8d0", op=0.9))
        doc.add(P(inner, None, 6, INK))
        # wings on top, crest at the bottom, gems in the corners
        for s in (-1, 1):
            for k in range(3):
                tip = (180 + s * (120 - k * 22), 10 + k * 14)
                doc.add(P(smooth([(180 + s * 20, 30), (180 + s * 60, 6 + k * 6), tip, (180 + s * 70, 36)], True, 0.14), doc.gloss("#fff4c0", 0.3, 0.3), 5))
        doc.add(P(poly([(150, 30), (156, -2 + 10), (170, 16), (180, 2), (190, 16), (204, 8), (210, 30)]), doc.metal("#f0c040"), 5))
        gem(doc, 180, 40, 20, "#ff3a8a")
        gem(doc, 180, 462, 18, "#5ad8ff")
        for (x, y) in ((26, 26), (334, 26), (26, 454), (334, 454)):
            doc.add(C(x, y, 20, doc.metal("#f0c040"), 6))
            gem(doc, x, y + 2, 11, "#b04aff")
        for y in (160, 320):
            for x in (16, 344):
                doc.add(P(poly(star_pts(x, y, 14, 6, 4, -90)), "#ffffff", 3))
        doc.add(P("M30,110 Q30,30 110,30", None, 8, "#ffffff", op=0.7))
    return doc


def all_things():
    out = []
    for i in range(16):
        out.append(("User_badges/Box_icon_%d.svg" % i, avatar(i)))
    for r in range(1, 36):
        out.append(("rank/rank_%d.svg" % r, rank(r)))
    for k, c in enumerate(CHESTS):
        for part, fn in (("body", chest_body), ("lid", chest_lid), ("open", chest_open)):
            doc = Doc(512, 512)
            fn(doc, c, k)
            out.append(("Chest/Chest_%d_%s.svg" % (k, part), doc))
    for f in ("glow", "sparkle", "ray", "star"):
        out.append(("Fx/%s.svg" % f, fx(f)))
    for it in ("coin", "cristal", "ticket", "token_x2", "multiplier", "power", "pass", "token", "star", "star_token", "booty"):
        out.append(("Items/%s.svg" % it, item(it)))
    for f in ("card", "rarity_6", "rarity_glow"):
        out.append(("Frame/%s.svg" % f, frame(f)))
    return out
