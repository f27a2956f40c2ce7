"""Everything that is not a hero: boxes, avatars, ranks, chests, effects, items, frames."""

import math

from svg import INK, C, Doc, E, G, P, R, dark, hue_shift, light, mix, n, poly, rot, rrect_path, shape, shine, smooth, star_pts


def box_back(doc, col, special=False):
    doc.add(R(8, 8, 240, 240, 40, doc.lin([(0, light(col, 0.35)), (1, dark(col, 0.35))]), 10))
    doc.add(R(20, 20, 216, 216, 30, doc.rad([(0, light(col, 0.55)), (0.6, col), (1, dark(col, 0.25))], 0.5, 0.35, 0.75)))
    for i in range(12):
        a = i * 30
        p1 = rot((128, -40), (128, 110), a - 6)
        p2 = rot((128, -40), (128, 110), a + 6)
        doc.add(P(poly([(128, 110), p1, p2]), "#ffffff", op=0.08))


def box_front(doc, col, special=False):
    # a lip along the bottom hides where the bust is cut
    doc.add(P("M8,216 L248,216 L248,208 A40,40 0 0 1 208,248 L48,248 A40,40 0 0 1 8,208 Z", doc.lin([(0, dark(col, 0.15)), (1, dark(col, 0.45))]), 0))
    doc.add(P("M14,216 H242", None, 6, light(col, 0.4)))
    doc.add(P(rrect_path(20, 20, 216, 216, 30), None, 6, light(col, 0.6), op=0.7))
    doc.add(P("M36,60 Q40,32 72,30 L150,30", None, 8, "#ffffff", op=0.45))
    doc.add(R(8, 8, 240, 240, 40, None, 10))


def all_things():
    return []
