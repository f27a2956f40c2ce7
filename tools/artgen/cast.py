"""The cast: 47 invented adventurers, from plain folk (first) to rare wonders (last).

Designs are handed out to the heroes in the order of (rarity, id), so the most unusual
looks go to the rarest heroes. Weapons follow the hero's class unless a design sets one.
"""

from svg import dark, hue_shift, light, mix

# weapon choices per class number
CLASS_WEAPONS = {
    0: ["sword", "hammer", "mace", "sword"],          # Warden
    1: ["axe", "greatsword", "spear", "trident"],     # Striker
    2: ["staff", "crystal", "wand", "staff"],         # Arcanist
    3: ["bow", "bow", "spear", "gun"],                # Ranger
    4: ["staff", "wand", "mace", "staff"],            # Mender
    5: ["daggers", "scythe", "daggers", "gun"],       # Trickster
}
CLASS_FRONT = {0: "shield", 1: None, 2: "orb", 3: None, 4: "book", 5: None}


def D(**kw):
    return kw


DESIGNS = [
    # ---- plain folk
    D(species="human", skin="#f6c29a", hair="short", hair_col="#6a3e22", eyes="round", eye_col="#3a8ad8", mouth="smile",
      outfit="leather", main="#3a7bd5", second="#8a5a32", accent="#f2c230"),
    D(species="human", skin="#a86a44", hair="curly", hair_col="#2b2430", hat="headband", eyes="round", eye_col="#7a4a2a", mouth="grin",
      outfit="scarf", main="#e8843a", second="#6a3a8a", accent="#e8324a"),
    D(species="elf", skin="#ffe0c4", ears="elf", hair="long", hair_col="#f4d070", hat="circlet", eyes="round", eye_col="#3aa84a", mouth="smirk",
      outfit="robe", main="#2f9a62", second="#f4f0e0", accent="#e8b830"),
    D(species="dwarf", skin="#e8a47a", hair="bald", hat="helm_horns", beard="braided", hair_col="#d8602a", nose="big", eyes="dot", brows="thick",
      mouth="grin", outfit="armor", main="#8a3a2a", second="#5a3a2a", accent="#e8b830", metal="#9aa8b8"),
    D(species="human", skin="#7e4d30", hair="mohawk", hair_col="#e84a6a", eyes="round", eye_col="#4a3a2a", brows="angry", mouth="smirk",
      scar=True, outfit="fur", main="#6a4a8a", second="#e8dcc8", accent="#4ac8e8"),
    D(species="human", skin="#ffd9b8", hair="ponytail", hair_col="#e85a2a", freckles=True, eyes="round", eye_col="#3aa84a", mouth="grin",
      outfit="leather", main="#4aa84a", second="#7a4a2a", accent="#f2c230"),
    D(species="human", skin="#c98a5e", hair="short", hair_col="#2b2430", hat="hood", eyes="round", eye_col="#e8a02a", brows="angry",
      mouth="flat", outfit="scarf", main="#4a5a7a", second="#2a3048", accent="#c83a4a"),
    D(species="human", skin="#f2c8a0", hair="swoop", hair_col="#2b2430", glasses="#3a2a48", eyes="dot", mouth="smile",
      outfit="noble", main="#8a3ab8", second="#3a2a6a", accent="#f2c230"),
    D(species="goblin", skin="#9bd06a", ears="goblin", hair="spiky", hair_col="#3a3048", hat="goggles", eyes="round", eye_col="#e84a2a",
      mouth="fangs", outfit="leather", main="#c87a3a", second="#5a4a3a", accent="#4ac8e8", eye_size=0.22),
    D(species="human", skin="#5c3722", hair="braids", hair_col="#1e1a28", eyes="round", eye_col="#a86a2a", mouth="smile", face_paint="#f2f2f2",
      outfit="robe", main="#d84a3a", second="#f2c230", accent="#3ac8a8"),
    D(species="cat", skin="#f2a65a", ears="none", top_ears="cat", ear_col="#f2a65a", nose="cat", whiskers=True, muzzle_patch=True,
      eyes="slit", eye_col="#6ad84a", mouth="smile", hair="none", outfit="leather", main="#3a8ad8", second="#5a3a2a", accent="#e84a6a"),
    D(species="bear", skin="#8a5a3a", ears="none", top_ears="bear", ear_col="#8a5a3a", ear_in="#d8a07a", nose="muzzle", muzzle_col="#d8b08a",
      eyes="dot", mouth="smile", hair="none", outfit="armor", main="#3a7a4a", second="#5a3a2a", accent="#f2c230", metal="#b8a890", body_w=198),
    # ---- uncommon
    D(species="elf", skin="#f6d2b0", ears="elf", hair="long", hair_col="#3a2a48", hat="feather_hat", eyes="round", eye_col="#9a4ad8",
      mouth="smile", outfit="leather", main="#2a8a6a", second="#6a4a2a", accent="#e84a4a"),
    D(species="orc", skin="#7fb04a", ears="elf", hair="bun", hair_col="#2b2430", tusks=True, brows="angry", eyes="round", eye_col="#e8c02a",
      mouth="flat", nose="snout", outfit="fur", main="#8a3a2a", second="#cfc0a8", accent="#e8b830", body_w=200),
    D(species="human", skin="#f6c8a8", hair="bald", beard="full", hair_col="#f2f2f2", hat="wizard", brows="thick", eyes="dot", nose="big",
      mouth="smile", outfit="mage", main="#3a4ad8", second="#2a2a8a", accent="#f2c230", hat_col="#3a4ad8"),
    # ---- rare
    D(species="cat", skin="#ff8a3a", ears="none", top_ears="fox", ear_col="#ff8a3a", ear_in="#2b2430", nose="cat", nose_col="#2b2430",
      muzzle_patch=True, eyes="slit", eye_col="#f2c230", mouth="smirk", hair="none", outfit="scarf", main="#3a3a5a", second="#2a2a3a", accent="#e83a5a"),
    D(species="human", skin="#e0a47a", hair="none", hat="bandana", patch=True, earring=True, beard="short", hair_col="#3a2a20", eyes="round",
      eye_col="#4a7ad8", mouth="grin", outfit="leather", main="#e8e0d0", second="#5a3a2a", accent="#d83a3a", hat_col="#d83a3a"),
    D(species="fish", skin="#6fb4e8", ears="fin", fin_col="#f28a5a", hair="none", eyes="round", eye_col="#2ab8b0", mouth="o", blush=False,
      outfit="armor", main="#2a6aa8", second="#f28a5a", accent="#f2e05a", metal="#7ad8d0", eye_size=0.24),
    D(species="human", skin="#ffe0c8", hair="swoop", hair_col="#f4d070", hat="beret", eyes="round", eye_col="#3a8ad8", mouth="smirk",
      outfit="noble", main="#d83a6a", second="#f2c230", accent="#3ac8e8", hat_col="#6a2ab8"),
    D(species="skeleton", skin="#f2ecd8", ears="none", hair="none", hat="hood", eyes="socket", eye_col="#4af0e8", nose="skull", mouth="teeth",
      blush=False, outfit="robe", main="#3a3a5a", second="#5a4a7a", accent="#4af0e8", hat_col="#3a3050"),
    # ---- epic
    D(species="dwarf", skin="#f2b48a", hair="braids", hair_col="#e8542a", hat="goggles", freckles=True, nose="big", eyes="round", eye_col="#3a8a4a",
      mouth="grin", outfit="leather", main="#4a6ab8", second="#7a4a2a", accent="#f2c230", bead="#4ac8e8"),
    D(species="lizard", skin="#5fbf8a", ears="none", hair="none", hat="helm_crest", eyes="slit", eye_col="#f2d02a", nose="snout", mouth="smirk",
      blush=False, outfit="armor", main="#c8842a", second="#6a3a2a", accent="#e84a3a", metal="#d8b060"),
    D(species="fairy", skin="#ffe6f2", ears="elf", hair="bun", hair_col="#ff7ab8", hat="flowers", wings="fairy", wing_col="#9ad8ff", eyes="round",
      eye_col="#9a4ad8", mouth="smile", outfit="robe", main="#8ad85a", second="#fff4fa", accent="#ff5a9a", eye_size=0.22),
    D(species="frog", skin="#7ccf5a", ears="none", top_ears="frog", ear_col="#7ccf5a", hair="none", hat="crown", eyes="frog", eye_col="#2b2430",
      nose="snout", mouth="frog", outfit="noble", main="#d84a6a", second="#4a3a8a", accent="#4ac8e8"),
    D(species="bird", skin="#9a7a5a", ears="none", top_ears="tufts", ear_col="#7a5a3a", hair="none", nose="beak", eyes="round", eye_col="#f2a02a",
      glasses="#c89a3a", outfit="mage", main="#3a6a8a", second="#e8dcc8", accent="#e8b830", eye_size=0.24, muzzle_patch=True),
    D(species="demon", skin="#d8504a", ears="elf", hair="long", hair_col="#2b2430", hat="horns", wings="bat", wing_col="#6a2a4a", eyes="slit",
      eye_col="#f2d02a", mouth="fangs", outfit="noble", main="#2b2438", second="#a82a4a", accent="#f2c230"),
    D(species="yeti", skin="#eef4ff", ears="none", top_ears="bear", ear_col="#eef4ff", ear_in="#a8c8e8", nose="muzzle", muzzle_col="#a8c8e8",
      hair="wild", hair_col="#f4f8ff", eyes="dot", mouth="fangs", outfit="scarf", main="#4a8ad8", second="#2a4a8a", accent="#e84a3a", body_w=204),
    D(species="mushroom", skin="#f6e6cc", ears="none", hair="none", hat="cap", hat_col="#e8402a", eyes="dot", mouth="o", outfit="leather",
      main="#8ab84a", second="#7a5a3a", accent="#f2c230"),
    # ---- legendary
    D(species="elf", skin="#9a88c8", ears="elf", hair="swoop", hair_col="#f4f4fa", hat="hood", eyes="glow", eye_col="#ff4a6a", mouth="flat",
      blush=False, outfit="scarf", main="#2a2438", second="#4a3a6a", accent="#ff4a6a", hat_col="#3a2a4a"),
    D(species="human", skin="#ffd0a8", hair="short", hair_col="#c8802a", hat="helm_plume", eyes="round", eye_col="#3a8ad8", brows="soft",
      mouth="smile", outfit="armor", main="#f2f2f8", second="#3a5ab8", accent="#e83a4a", metal="#f0c040", cape=True),
    D(species="elf", skin="#e8c49a", ears="elf", hair="leafy", hair_col="#5ab84a", hat="antlers", eyes="round", eye_col="#8ad84a", mouth="smile",
      outfit="robe", main="#6a4a2a", second="#a8d86a", accent="#f2e05a"),
    D(species="robot", skin="#b8c4d0", ears="bolt", hair="none", hat="antenna", eyes="visor", eye_col="#4af0e8", nose="none", mouth="teeth",
      blush=False, outfit="tech", main="#e8a23a", second="#5a6a8a", accent="#4af0e8", metal="#c8d0dc"),
    D(species="golem", skin="#9aa0ac", ears="none", hair="none", eyes="glow", eye_col="#ff9a2a", nose="none", mouth="flat", brows="none",
      blush=False, outfit="tech", main="#6a707c", second="#4a505a", accent="#ff9a2a", metal="#8a909c", body_w=206),
    D(species="ghost", skin="#dff4ff", ears="none", hair="wild", hair_col="#bfe8ff", eyes="glow", eye_col="#4ad8ff", nose="none", mouth="o",
      blush=False, wings="spirit", wing_col="#8ae0ff", outfit="robe", main="#a8d8f0", second="#e8f8ff", accent="#4ad8ff"),
    D(species="cat", skin="#f5e6d0", ears="none", top_ears="rabbit", ear_col="#f5e6d0", nose="cat", hair="short", hair_col="#c8a07a",
      eyes="round", eye_col="#e84a6a", mouth="smile", outfit="leather", main="#5a8a3a", second="#7a4a2a", accent="#f2a02a"),
    D(species="orc", skin="#6a9b5a", ears="elf", hair="braids", hair_col="#f2f2f2", tusks=True, face_paint="#e84a3a", eyes="round",
      eye_col="#f2a02a", mouth="smile", nose="snout", outfit="fur", main="#6a3a7a", second="#d8c8a8", accent="#4ac8e8"),
    D(species="human", skin="#a86a44", hair="none", hat="turban", beard="goatee", hair_col="#1e1a28", eyes="round", eye_col="#3a8a8a",
      brows="thick", mouth="smirk", outfit="robe", main="#2a8aa8", second="#f2e0b0", accent="#e83a6a", hat_col="#f4eee0"),
    D(species="human", skin="#ffd9b8", hair="short", hair_col="#2b2430", hat="helm_wings", eyes="round", eye_col="#3a6ad8", mouth="smile",
      outfit="armor", main="#3a6ad8", second="#f2f2f8", accent="#f2c230", metal="#e8eef8"),
    # ---- mythic
    D(species="human", skin="#ffd0a8", hair="flame", hair_col="#ff6a1a", eyes="glow", eye_col="#ffb02a", mouth="smirk", wings="feather",
      wing_col="#ff8a2a", outfit="mage", main="#d83a1a", second="#f2c230", accent="#ffe05a"),
    D(species="human", skin="#ece6f4", ears="elf", hair="swoop", hair_col="#2b2438", hat="tiara", eyes="slit", eye_col="#e82a4a", mouth="fangs",
      wings="bat", wing_col="#8a1a3a", cape=True, outfit="noble", main="#2b2438", second="#a81a3a", accent="#e82a4a"),
    D(species="cat", skin="#f2b43a", ears="none", top_ears="cat", ear_col="#f2b43a", nose="cat", whiskers=True, muzzle_patch=True, hair="wild",
      hair_col="#c86a1a", hat="crown", eyes="slit", eye_col="#3ad86a", mouth="smile", outfit="armor", main="#a82a2a", second="#f2c230",
      accent="#3a8ad8", metal="#f0c040"),
    # ---- the rarest: one of a kind
    D(species="human", skin="#f4e8ff", ears="elf", hair="long", hair_col="#fff8e0", hat="halo", eyes="glow", eye_col="#ffd23a", mouth="smile",
      wings="spirit", wing_col="#ffe27a", outfit="robe", main="#f8f4ff", second="#f0c040", accent="#4ad8ff"),
    D(species="lizard", skin="#d8503a", ears="fin", fin_col="#f2c230", hair="none", hat="horns", horn="#f4e8c8", wings="bat", wing_col="#a82a2a",
      eyes="slit", eye_col="#ffe02a", nose="snout", mouth="fangs", blush=False, outfit="armor", main="#5a2a2a", second="#f2c230", accent="#ff8a2a",
      metal="#3a3a48"),
    D(species="human", skin="#6a5aa8", hair="none", hat="hood", hood_tip=True, eyes="glow", eye_col="#ff5af2", mouth="flat", blush=False,
      outfit="mage", main="#2a1a48", second="#5a2a8a", accent="#ff5af2", hat_col="#2a1a48", wings="spirit", wing_col="#b04aff"),
    D(species="elf", skin="#d8ecff", ears="elf", hair="long", hair_col="#f4faff", hat="crown", eyes="glow", eye_col="#4ae8ff", mouth="smile",
      outfit="robe", main="#4a8ad8", second="#e8f4ff", accent="#7ae8ff", metal="#d8f0ff"),
    D(species="golem", skin="#9a7a54", ears="none", hair="leafy", hair_col="#4aa84a", hat="antlers", eyes="glow", eye_col="#8aff5a", nose="none",
      mouth="flat", brows="none", blush=False, outfit="fur", main="#5a4a2a", second="#7ac84a", accent="#f2e05a", body_w=206),
    D(species="demon", skin="#3a3048", ears="elf", hair="flame", hair_col="#6a4aff", hat="horns", horn="#f2c230", eyes="glow", eye_col="#ff8a2a",
      mouth="smirk", blush=False, wings="feather", wing_col="#3a2a6a", outfit="armor", main="#2a2438", second="#f2c230", accent="#ff8a2a",
      metal="#5a4a7a", cape=True),
]

# looks beyond the first: palette themes that keep the face
THEMES = ["shift", "royal", "shadow", "frost", "ember", "jade", "dawn"]


def base_palette(d):
    return dict(main=d["main"], second=d["second"], accent=d["accent"], metal=d.get("metal", "#b8c4d4"),
                wood=d.get("wood", "#9a6234"), hat=d.get("hat_col", d["main"]), emblem="gem",
                hair=d.get("hair_col", "#5a3a22"), wing=d.get("wing_col", "#9ad8ff"), horn=d.get("horn", "#3a3048"))


def look_palette(d, hero_id, s):
    p = base_palette(d)
    if s == 0:
        return p
    theme = THEMES[(hero_id * 2 + s - 1) % len(THEMES)]
    emblems = ["star", "diamond", "moon", "star", "diamond", "moon", "star"]
    p["emblem"] = emblems[(hero_id + s) % len(emblems)]
    if theme == "shift":
        for k in ("main", "second", "hat", "wing"):
            p[k] = hue_shift(p[k], 150)
        p["accent"] = hue_shift(p["accent"], 60)
    elif theme == "royal":
        p.update(main="#5a2a9a", second="#f0c040", accent="#e83a5a", metal="#f0c040", hat="#5a2a9a", wood="#6a3a2a", wing="#f0c040")
    elif theme == "shadow":
        p.update(main="#2a2838", second="#5a1a2a", accent="#4af0e8", metal="#5a6070", hat="#2a2838", wood="#3a2a2a", wing="#3a3050")
    elif theme == "frost":
        p.update(main="#8ad0f8", second="#f4faff", accent="#3a6ad8", metal="#d8f0ff", hat="#8ad0f8", wing="#bff0ff")
        p["hair"] = mix(p["hair"], "#e8f6ff", 0.75)
    elif theme == "ember":
        p.update(main="#d8401a", second="#2a1a1a", accent="#ffd02a", metal="#3a3038", hat="#d8401a", wing="#ff8a2a")
        p["hair"] = mix(p["hair"], "#ff5a1a", 0.6)
    elif theme == "jade":
        p.update(main="#1a9a7a", second="#f2e8c8", accent="#f2c230", metal="#e0c070", hat="#1a9a7a", wing="#6ae8c0")
    elif theme == "dawn":
        p.update(main="#ff8ab0", second="#fff0c8", accent="#9a4ad8", metal="#f4d8e8", hat="#ff8ab0", wing="#ffc0e0")
    return p


def assign(heroes):
    """Design dict for every hero id, given the catalogue rows."""
    order = sorted(heroes, key=lambda h: (h["rarity"], h["id"]))
    out = {}
    for i, h in enumerate(order):
        d = dict(DESIGNS[i % len(DESIGNS)])
        cls = h.get("class_n", 0) % len(CLASS_WEAPONS)
        d.setdefault("weapon", CLASS_WEAPONS[cls][h["id"] % len(CLASS_WEAPONS[cls])])
        d.setdefault("front", CLASS_FRONT[cls])
        d.setdefault("weapon_side", 1 if h["id"] % 3 else -1)
        out[h["id"]] = d
    return out
