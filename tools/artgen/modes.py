"""The twelve game-mode pictures: an emblem on a rounded tile in the mode's own colour."""

import math

from svg import C, Doc, E, G, P, R, dark, light, poly, rot, rrect_path, shape, shine, smooth, star_pts

# Tile colour of each mode, in mode order.
MODE_COLS = ["#4cc04a", "#e8583a", "#f0a830", "#4aa8e8", "#ff6a2a", "#e0b060",
             "#7a8af0", "#d8489a", "#3a9a6a", "#8a4ad8", "#30b8b0", "#f2c230"]


def tile(doc, col):
    doc.add(R(8, 8, 240, 240, 44, doc.lin([(0, light(col, 0.3)), (1, dark(col, 0.45))]), 10))
    doc.add(R(20, 20, 216, 216, 34, doc.rad([(0, light(col, 0.5)), (0.65, col), (1, dark(col, 0.3))], 0.5, 0.3, 0.8)))
    for i in range(10):
        a = i * 36
        doc.add(P(poly([(128, 128), rot((128, 24), (128, 128), a - 7), rot((128, 24), (128, 128), a + 7)]), "#ffffff", op=0.07))


def tile_front(doc, col):
    doc.add(P(rrect_path(20, 20, 216, 216, 34), None, 6, light(col, 0.6), op=0.6))
    doc.add(P("M38,64 Q42,34 76,32 L150,32", None, 8, "#ffffff", op=0.4))
    doc.add(R(8, 8, 240, 240, 44, None, 10))


def blade(doc, deg, metal="#d0dbe8", grip="#8a5a32"):
    return G([R(-9, 54, 18, 40, 6, doc.gloss(grip), 6), R(-30, 44, 60, 14, 7, doc.gloss("#f2c230"), 6),
              P(poly([(-13, 44), (-13, -64), (0, -90), (13, -64), (13, 44)]), doc.metal(metal), 6)],
             "translate(128,124) rotate(%d)" % deg)


def mode_0(doc):  # a meadow under crossed swords
    doc.add(P(smooth([(22, 190), (80, 150), (140, 176), (200, 140), (236, 170), (236, 236), (22, 236)], True), doc.gloss("#6ad84a"), 0))
    for a in (-38, 38):
        doc.add(blade(doc, a))
    for x, y in ((70, 196), (176, 204), (120, 214)):
        doc.add(C(x, y, 9, "#fff27a", 4))


def mode_1(doc):  # ten players crashing into one spark
    for i in range(10):
        x, y = rot((128, 46), (128, 130), i * 36)
        doc.add(C(x, y, 14, doc.gloss(["#ff7a5a", "#ffd25a"][i % 2]), 5))
    doc.add(P(poly(star_pts(128, 130, 62, 26, 8, -90)), doc.gloss("#fff27a"), 7))
    doc.add(C(128, 130, 16, "#ffffff", 0, op=0.8))


def mode_2(doc):  # a hanging lantern
    doc.add(P("M128,30 V58", None, 8))
    doc.add(R(96, 56, 64, 18, 8, doc.gloss("#6a4a2a"), 6))
    doc.add(P(smooth([(92, 78), (164, 78), (180, 130), (164, 184), (92, 184), (76, 130)]), doc.gloss("#ff9a3a"), 8))
    doc.add(E(128, 132, 30, 40, doc.glow("#fff27a"), 0))
    doc.add(P(smooth([(120, 150), (128, 104), (138, 150), (128, 160)]), doc.gloss("#fff6b0"), 4))
    doc.add(R(96, 182, 64, 18, 8, doc.gloss("#6a4a2a"), 6))
    doc.add(shine("M96,96 Q100,84 112,84 L108,120 Z"))


def mode_3(doc):  # a tower of ice with a snowflake
    doc.add(P(poly([(84, 212), (84, 96), (100, 96), (100, 80), (116, 80), (116, 96), (140, 96), (140, 80), (156, 80),
                    (156, 96), (172, 96), (172, 212)]), doc.gloss("#cfefff"), 8))
    doc.add(P("M112,212 V170 Q128,150 144,170 V212 Z", doc.gloss("#3a6ab8"), 6))
    for a in (0, 60, 120):
        doc.add(G([P("M0,-34 V34", None, 8, "#ffffff"), P("M-10,-24 L0,-14 L10,-24 M-10,24 L0,14 L10,24", None, 6, "#ffffff")],
                  "translate(128,130) rotate(%d)" % a))


def mode_4(doc):  # a rushing flame
    doc.add(P(smooth([(128, 30), (176, 96), (190, 156), (160, 214), (96, 214), (66, 156), (84, 110), (104, 130), (108, 80)]),
              doc.lin([(0, "#fff27a"), (0.5, "#ff9a2a"), (1, "#e8382a")]), 8))
    doc.add(P(smooth([(128, 110), (152, 150), (150, 196), (106, 196), (104, 156)]), doc.gloss("#fff6b0"), 5))
    for y in (120, 160, 200):
        doc.add(P("M30,%d H62" % y, None, 8, "#ffffff", op=0.6))


def mode_5(doc):  # dunes under a low sun
    doc.add(C(168, 96, 38, doc.gloss("#ffe45a"), 7))
    doc.add(P(smooth([(22, 170), (90, 128), (150, 168), (236, 140), (236, 236), (22, 236)]), doc.gloss("#f2c878"), 0))
    doc.add(P(smooth([(22, 206), (110, 172), (180, 200), (236, 184), (236, 236), (22, 236)]), doc.gloss("#d89a48"), 0))
    doc.add(P("M60,150 L80,104 L100,150 Z", doc.gloss("#8a5a32"), 6))


def mode_6(doc):  # a ring in the sky with wings
    for side in (-1, 1):
        pts = [(128 + side * 48, 120), (128 + side * 108, 84), (128 + side * 100, 118), (128 + side * 112, 140), (128 + side * 56, 150)]
        doc.add(P(smooth(pts), doc.gloss("#ffffff"), 7))
    doc.add(C(128, 128, 48, None, 22, "#2a1838"))
    doc.add(C(128, 128, 48, None, 14, "#ffd25a"))
    doc.add(E(84, 200, 40, 18, doc.gloss("#ffffff"), 6))
    doc.add(E(176, 206, 34, 15, doc.gloss("#ffffff"), 6))


def mode_7(doc):  # five players crashing into one spark
    for i in range(5):
        x, y = rot((128, 46), (128, 132), i * 72)
        doc.add(C(x, y, 18, doc.gloss(["#ffd25a", "#ff8ac8"][i % 2]), 6))
    doc.add(P(poly(star_pts(128, 132, 56, 24, 5, -90)), doc.gloss("#ffffff"), 7))


def mode_8(doc):  # a shield grown over with moss
    doc.add(P("M128,36 L196,60 Q196,156 128,216 Q60,156 60,60 Z", doc.metal("#b8c4d4"), 8))
    doc.add(P("M128,56 L178,74 Q178,148 128,194 Q78,148 78,74 Z", doc.gloss("#4aa85a"), 5))
    for x, y, a in ((104, 100, -30), (150, 120, 30), (118, 152, -10)):
        doc.add(E(x, y, 20, 10, doc.gloss("#a8e878"), 4, rotate=a))


def mode_9(doc):  # a vault door struck by lightning
    doc.add(C(128, 134, 80, doc.metal("#8a8ab8"), 8))
    doc.add(C(128, 134, 56, None, 6, "#2a1838"))
    doc.add(P(poly([(142, 40), (96, 140), (128, 140), (110, 224), (168, 116), (136, 116), (160, 40)]), doc.gloss("#fff27a"), 7))


def mode_10(doc):  # a gear with clock hands
    teeth = []
    for i in range(24):
        r = 84 if i % 2 == 0 else 66
        teeth.append(rot((128, 128 - r), (128, 128), i * 15))
    doc.add(P(poly(teeth), doc.metal("#c8d4e4"), 7))
    doc.add(C(128, 128, 48, doc.gloss("#ffffff"), 6))
    doc.add(P("M128,128 V94 M128,128 L152,140", None, 8))
    doc.add(C(128, 128, 7, "#2a1838"))


def mode_11(doc):  # a crown over crossed swords
    for a in (-34, 34):
        doc.add(blade(doc, a, "#ffe9a8"))
    doc.add(P(poly([(72, 104), (72, 54), (100, 78), (128, 44), (156, 78), (184, 54), (184, 104)]), doc.gloss("#ffd23a"), 8))
    for x in (100, 128, 156):
        doc.add(C(x, 92, 8, doc.gloss("#e84a5a"), 4))


def picture(n):
    doc = Doc(256, 256)
    col = MODE_COLS[n]
    tile(doc, col)
    [mode_0, mode_1, mode_2, mode_3, mode_4, mode_5, mode_6, mode_7, mode_8, mode_9, mode_10, mode_11][n](doc)
    tile_front(doc, col)
    return doc


def all_modes():
    return [("Event/Mode_%d.svg" % n, picture(n)) for n in range(12)]


def names():
    return ["Event/Mode_%d" % n for n in range(12)]
