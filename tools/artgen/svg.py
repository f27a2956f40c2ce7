"""Small SVG writer for the picture generator: colours, gradients, shapes, smooth paths.

Only the subset that Qt Svg draws is produced: paths, circles, ellipses, rects, polygons,
linear and radial gradients, groups with transforms and opacity.
"""

import math

INK = "#2a1838"  # one outline colour for everything keeps the cast coherent


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def light(c, t):
    return mix(c, "#ffffff", t)


def dark(c, t):
    return mix(c, "#000000", t)


def hue_shift(c, deg):
    """Rotates the hue, keeping lightness and saturation (for palette variants)."""
    r, g, b = (v / 255.0 for v in rgb(c))
    mx, mn = max(r, g, b), min(r, g, b)
    l = (mx + mn) / 2
    if mx == mn:
        return c
    d = mx - mn
    s = d / (2 - mx - mn) if l > 0.5 else d / (mx + mn)
    if mx == r:
        h = (g - b) / d + (6 if g < b else 0)
    elif mx == g:
        h = (b - r) / d + 2
    else:
        h = (r - g) / d + 4
    h = (h / 6 + deg / 360.0) % 1.0

    def f(p, q, t):
        t %= 1.0
        if t < 1 / 6:
            return p + (q - p) * 6 * t
        if t < 1 / 2:
            return q
        if t < 2 / 3:
            return p + (q - p) * (2 / 3 - t) * 6
        return p
    q = l * (1 + s) if l < 0.5 else l + s - l * s
    p = 2 * l - q
    return hexc((f(p, q, h + 1 / 3) * 255, f(p, q, h) * 255, f(p, q, h - 1 / 3) * 255))


def n(v):
    """Compact number text."""
    v = round(v, 1)
    if v == int(v):
        return str(int(v))
    return ("%.1f" % v)


def f3(v):
    return ("%.3f" % v).rstrip("0").rstrip(".") or "0"


def pt(p):
    return "%s,%s" % (n(p[0]), n(p[1]))


def smooth(pts, closed=True, tension=1 / 6):
    """A smooth path through the points (Catmull-Rom turned into cubic Beziers)."""
    k = len(pts)
    d = ["M" + pt(pts[0])]
    segs = k if closed else k - 1
    for i in range(segs):
        p0 = pts[(i - 1) % k] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % k]
        p3 = pts[(i + 2) % k] if (closed or i + 2 < k) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tension, p1[1] + (p2[1] - p0[1]) * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension, p2[1] - (p3[1] - p1[1]) * tension)
        d.append("C%s %s %s" % (pt(c1), pt(c2), pt(p2)))
    if closed:
        d.append("Z")
    return "".join(d)


def poly(pts, closed=True):
    d = "M" + " L".join(pt(p) for p in pts)
    return d + ("Z" if closed else "")


def superellipse(cx, cy, rx, ry, power=2.0, steps=24, jaw=1.0, chin=1.0, top=1.0):
    """Points of a rounded head-like outline: power>2 squares it, jaw narrows the lower half."""
    pts = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        c, s = math.cos(a), math.sin(a)
        x = math.copysign(abs(c) ** (2 / power), c) * rx
        y = math.copysign(abs(s) ** (2 / power), s) * ry
        if s > 0:
            x *= 1 + (jaw - 1) * (s ** 1.2)
            y *= 1 + (chin - 1) * (s ** 3)
        else:
            y *= 1 + (top - 1) * ((-s) ** 2)
        pts.append((cx + x, cy + y))
    return pts


def star_pts(cx, cy, r_out, r_in, k=5, rot=-90):
    pts = []
    for i in range(2 * k):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / k)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rot(p, c, deg):
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


def mirror(pts, cx):
    return [(2 * cx - x, y) for x, y in pts]


class Doc:
    """One SVG document: a viewBox, shared gradient definitions and a body."""

    def __init__(self, w, h, vb=None, size=None):
        self.vb = vb or (0, 0, w, h)
        self.size = size or (w, h)
        self.defs = []
        self.keys = {}
        self.body = []

    # gradients -------------------------------------------------------------
    def _grad(self, key, text_fn):
        if key in self.keys:
            return "url(#%s)" % self.keys[key]
        gid = "g%d" % len(self.keys)
        self.keys[key] = gid
        self.defs.append(text_fn(gid))
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            op = s[2] if len(s) > 2 else 1
            extra = "" if op >= 1 else ' stop-opacity="%s"' % f3(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (f3(s[0]), s[1], extra))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        key = ("l", tuple(tuple(s) for s in stops), x1, y1, x2, y2, user)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""

        def t(gid):
            g = tuple((n if user else f3)(v) for v in (x1, y1, x2, y2))
            return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
                (gid,) + g + (units, self._stops(stops)))
        return self._grad(key, t)

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        key = ("r", tuple(tuple(s) for s in stops), cx, cy, r, fx, fy, user)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""

        f = n if user else f3

        def t(gid):
            return '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s"%s>%s</radialGradient>' % (
                gid, f(cx), f(cy), f(r), f(fx), f(fy), units, self._stops(stops))
        return self._grad(key, t)

    def gloss(self, base, up=0.38, down=0.28):
        """The house fill: bright top, full colour middle, deeper bottom."""
        return self.lin([(0, light(base, up)), (0.55, base), (1, dark(base, down))])

    def metal(self, base):
        return self.lin([(0, light(base, 0.7)), (0.45, light(base, 0.15)), (0.5, dark(base, 0.15)),
                         (1, light(base, 0.25))])

    def glow(self, col, inner=1.0):
        return self.rad([(0, light(col, 0.6), inner), (0.45, col, 0.55 * inner), (1, col, 0)])

    # elements --------------------------------------------------------------
    def add(self, s):
        self.body.append(s)

    def text(self):
        vb = " ".join(n(v) for v in self.vb)
        head = '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%s" height="%s" viewBox="%s">' % (
            n(self.size[0]), n(self.size[1]), vb)
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + defs + "\n".join(self.body) + "</svg>\n"


def attrs(fill=None, stroke=INK, sw=0, op=None, fop=None, extra=""):
    a = []
    a.append('fill="%s"' % (fill if fill else "none"))
    if sw and stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, n(sw)))
    if op is not None and op < 1:
        a.append('opacity="%s"' % ("%.2f" % op))
    if fop is not None and fop < 1:
        a.append('fill-opacity="%s"' % ("%.2f" % fop))
    if extra:
        a.append(extra)
    return " ".join(a)


def P(d, fill=None, sw=0, stroke=INK, op=None, fop=None, extra=""):
    return '<path d="%s" %s/>' % (d, attrs(fill, stroke, sw, op, fop, extra))


def C(cx, cy, r, fill=None, sw=0, stroke=INK, op=None):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (n(cx), n(cy), n(r), attrs(fill, stroke, sw, op))


def E(cx, cy, rx, ry, fill=None, sw=0, stroke=INK, op=None, rotate=0):
    t = ' transform="rotate(%s %s %s)"' % (n(rotate), n(cx), n(cy)) if rotate else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s%s/>' % (n(cx), n(cy), n(rx), n(ry), attrs(fill, stroke, sw, op), t)


def R(x, y, w, h, rx=0, fill=None, sw=0, stroke=INK, op=None):
    r = ' rx="%s" ry="%s"' % (n(rx), n(rx)) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (n(x), n(y), n(w), n(h), r, attrs(fill, stroke, sw, op))


def rrect_path(x, y, w, h, r):
    """Rounded rectangle as a path (usable where a path is needed, e.g. with evenodd)."""
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%sZ" % (
        n(x + r), n(y), n(x + w - r), n(r), n(r), n(x + w), n(y + r), n(y + h - r), n(r), n(r), n(x + w - r), n(y + h),
        n(x + r), n(r), n(r), n(x), n(y + h - r), n(y + r), n(r), n(r), n(x + r), n(y)))


def G(children, transform=None, op=None):
    a = []
    if transform:
        a.append('transform="%s"' % transform)
    if op is not None and op < 1:
        a.append('opacity="%.2f"' % op)
    return "<g %s>%s</g>" % (" ".join(a), "".join(children))


def shape(doc, d, base, sw=8, gloss=True, up=0.38, down=0.28):
    """A filled outlined path in the glossy house fill."""
    return P(d, doc.gloss(base, up, down) if gloss else base, sw)


def shine(d, op=0.45):
    """White highlight shape."""
    return P(d, "#ffffff", op=op)
