#!/usr/bin/env python3
"""Draws every picture of the game into data/art/ (deterministic; standard library only).

    python3 tools/artgen/artgen.py            # regenerate data/art/
    python3 tools/artgen/artgen.py --sheet    # also render contact sheets (needs the artsheet tool)
    python3 tools/artgen/artgen.py --check    # only verify that every resource is there and Qt-safe
"""

import json
import math
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cast  # noqa: E402
import character  # noqa: E402
import modes  # noqa: E402
import things  # noqa: E402
from svg import INK, Doc, G, P, R, dark, light, n, rrect_path  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "data", "art")

RARITY = ["#95d6f4", "#2edd1c", "#0386f8", "#b116ee", "#ef4140", "#f8c820", "#ff5ad8"]


def write(rel, doc):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(doc.text())
    return path


def load_heroes():
    path = os.path.join(ROOT, "data", "heroes.json")
    try:
        with open(path, encoding="utf-8") as f:
            rows = json.load(f)["Hero_list"]
        return [dict(id=int(h["id"]), rarity=int(h.get("rarity", 0)), class_n=int(h.get("class_n", 0)),
                     skins=max(1, int(h.get("skins", 1)))) for h in rows]
    except (OSError, ValueError, KeyError, TypeError) as e:
        print("artgen: cannot read %s (%s); drawing 47 heroes with one look each" % (path, e), file=sys.stderr)
        return [dict(id=i, rarity=0, class_n=i % 6, skins=1) for i in range(47)]


def icon_frame(d):
    """Square crop (x, y, size) around the head, and the body bottom/half width for it."""
    g = character.Geo(d)
    top = character.top_extent(d, g) - 12
    bottom = g.sy + 62
    size = max(300.0, bottom - top)
    return (g.cx - size / 2, bottom - size, size), bottom


def portrait(hid, d, s):
    doc = Doc(512, 512)
    character.draw(doc, d, cast.look_palette(d, hid, s))
    return doc


def head_icon(hid, d, s=0):
    (x, y, size), bottom = icon_frame(d)
    doc = Doc(256, 256, vb=(x, y, size, size))
    character.draw(doc, d, cast.look_palette(d, hid, s), mode="icon", icon_bottom=bottom, icon_half=size / 2 - 40)
    return doc


def box_icon(hid, d, rarity):
    doc = Doc(256, 256)
    col = RARITY[min(max(rarity, 0), 6)]
    things.box_back(doc, col, rarity == 6)
    (x, y, size), bottom = icon_frame(d)
    inner = 212.0
    k = inner / size
    sub = Doc(256, 256)
    sub.keys, sub.defs = doc.keys, doc.defs  # share gradients
    character.draw(sub, d, cast.look_palette(d, hid, 0), mode="icon", icon_bottom=bottom, icon_half=size / 2 - 44)
    doc.add(G(sub.body, "translate(%s,%s) scale(%s) translate(%s,%s)" % (n(22), n(26), "%.4f" % k, n(-x), n(-y))))
    things.box_front(doc, col, rarity == 6)
    return doc


ALLOWED = {"svg", "defs", "linearGradient", "radialGradient", "stop", "g", "path", "circle", "ellipse", "rect", "polygon"}


def check(heroes):
    """Every resource the game asks for exists and uses only what Qt Svg draws."""
    import re
    import xml.etree.ElementTree as ET
    want = []
    for h in heroes:
        want += ["Hero/Hero_%d_%d" % (h["id"], s) for s in range(h["skins"])]
        want += ["Hero_icon/Icon_hero_%d" % h["id"], "User_badges/Box_icon_hero_%d" % h["id"]]
        want += ["Hero_icon/Icon_hero_%d_%d" % (h["id"], s) for s in range(1, h["skins"])]
    want += ["User_badges/Box_icon_%d" % i for i in range(16)] + ["rank/rank_%d" % i for i in range(1, 36)]
    want += ["Chest/Chest_%d_%s" % (k, p) for k in range(3) for p in ("body", "lid", "open")]
    want += ["Fx/" + f for f in ("glow", "sparkle", "ray", "star")] + ["Frame/" + f for f in ("card", "rarity_6", "rarity_glow")]
    want += ["Items/" + f for f in ("coin", "cristal", "ticket", "token_x2", "multiplier", "power", "pass", "token", "star",
                                    "star_token", "booty")]
    want += modes.names()
    bad = []
    for name in want:
        path = os.path.join(ART, name + ".svg")
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as e:
            bad.append("%s: %s" % (name, e))
            continue
        tags = {re.sub(r"^\{.*\}", "", el.tag) for el in root.iter()}
        if tags - ALLOWED:
            bad.append("%s: uses %s" % (name, ", ".join(sorted(tags - ALLOWED))))
    for b in bad:
        print("artgen check:", b, file=sys.stderr)
    print("artgen check: %d resources, %d problems" % (len(want), len(bad)))
    return 1 if bad else 0


def main(argv):
    heroes = load_heroes()
    if "--check" in argv:
        return check(heroes)
    designs = cast.assign(heroes)
    files = {"portraits": [], "icons": [], "boxes": [], "other": []}
    for h in heroes:
        d = designs[h["id"]]
        for s in range(h["skins"]):
            files["portraits"].append(write("Hero/Hero_%d_%d.svg" % (h["id"], s), portrait(h["id"], d, s)))
        files["icons"].append(write("Hero_icon/Icon_hero_%d.svg" % h["id"], head_icon(h["id"], d)))
        for s in range(1, h["skins"]):  # the head in each further look, for the new-look card
            files["icons"].append(write("Hero_icon/Icon_hero_%d_%d.svg" % (h["id"], s), head_icon(h["id"], d, s)))
        files["boxes"].append(write("User_badges/Box_icon_hero_%d.svg" % h["id"], box_icon(h["id"], d, h["rarity"])))
    for rel, doc in things.all_things() + modes.all_modes():
        files["other"].append(write(rel, doc))
    total = sum(os.path.getsize(p) for v in files.values() for p in v)
    print("artgen: %d files, %.1f KB" % (sum(len(v) for v in files.values()), total / 1024.0))
    if "--sheet" in argv:
        tool = os.path.join(ROOT, "build-art", "artsheet", "artsheet")
        out = os.path.join(ROOT, "build-art", "sheets")
        os.makedirs(out, exist_ok=True)
        env = dict(os.environ, XDG_RUNTIME_DIR=os.environ.get("XDG_RUNTIME_DIR", "/tmp"), QT_QPA_PLATFORM="offscreen")
        for name, paths in files.items():
            if not paths:
                continue
            cmd = [tool, os.path.join(out, name + ".png"), "128", "12"] + paths
            r = subprocess.run(cmd, capture_output=True, text=True, env=env)
            if r.returncode or r.stderr.strip():
                print(r.stderr, file=sys.stderr)
        print("artgen: sheets in", out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
