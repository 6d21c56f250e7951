"""Draws every picture the game uses and writes it into assets/.

Run from the repository root:

    /usr/bin/python3 assets/generate_assets.py

Needs only Debian's python3-pil and the DejaVu fonts (fonts-dejavu-core). The output is
deterministic, so re-running it on an unchanged script leaves git with nothing to commit.

Writes:
  assets/compiled/  board.png, die1-6.png, star.png, token1-8.png, missing.png,
                    resources.qrc (compiled into the program under :/pictures)
  assets/runtime/   Icon1-8.gif and Props/<name>.gif title-deed cards (read beside
                    the program at run time)

Every picture also comes at twice the size, named with "@2x" before the extension
(board@2x.png, Props/Dovre@2x.gif), for high-density screens. Both sizes are drawn from
the same logical coordinates: the larger one is painted afresh at double scale, not
enlarged, so its text and edges are sharp.

Board text orientation: each side's cell text is rotated so its top faces the board
centre (bottom row upright, left side turned 90 degrees clockwise, top row turned 180,
right side turned 90 degrees counter-clockwise). The cells are drawn upright and turned
in whole quarter turns, which moves pixels without resampling, so the 7-8 px text stays
as crisp as upright text. Corner spaces read upright.
"""

import math
import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
COMPILED = os.path.join(HERE, "compiled")
RUNTIME = os.path.join(HERE, "runtime")
PROPS = os.path.join(RUNTIME, "Props")

SANS = "DejaVuSans.ttf"
BOLD = "DejaVuSans-Bold.ttf"
COND_BOLD = "DejaVuSansCondensed-Bold.ttf"
SERIF_BOLD = "DejaVuSerif-Bold.ttf"

_font_cache = {}


def font(name, size):
    key = (name, size)
    if key not in _font_cache:
        # Pillow finds the file by name in the system font folders.
        _font_cache[key] = ImageFont.truetype(name, size)
    return _font_cache[key]


class Pen:
    """Draws on an image `k` times its logical size in logical pixels: places, line widths
    and font sizes are given as for the 1x picture and multiplied by `k` here. A box names
    its first and last pixel, so at 2x it covers both device pixels of each."""

    def __init__(self, image, k):
        self.k = k
        self.draw = ImageDraw.Draw(image)

    def _box(self, box):
        x0, y0, x1, y1 = box
        k = self.k
        return [x0 * k, y0 * k, x1 * k + k - 1, y1 * k + k - 1]

    def _points(self, points):
        # Pixel centres, so a one-pixel line at 1x stays on the same logical pixel.
        flat = [c for point in points for c in point] if isinstance(points[0], tuple) else list(points)
        half = (self.k - 1) / 2
        return [c * self.k + half for c in flat]

    def rectangle(self, box, fill=None, outline=None, width=1):
        self.draw.rectangle(self._box(box), fill=fill, outline=outline, width=width * self.k)

    def rounded_rectangle(self, box, radius, fill=None, outline=None, width=1):
        self.draw.rounded_rectangle(self._box(box), radius=radius * self.k, fill=fill, outline=outline,
                                    width=width * self.k)

    def line(self, points, fill=None, width=1):
        self.draw.line(self._points(points), fill=fill, width=width * self.k)

    def text(self, xy, text, font, fill=None, anchor=None, stroke_width=0, stroke_fill=None):
        scaled = globals()["font"](font.path, font.size * self.k)
        self.draw.text((xy[0] * self.k, xy[1] * self.k), text, font=scaled, fill=fill, anchor=anchor,
                       stroke_width=stroke_width * self.k, stroke_fill=stroke_fill)


def blank(w, h, colour, k):
    """A new picture of logical size w x h at scale k."""
    return Image.new("RGBA", (w * k, h * k), colour)


def place(canvas, picture, xy, k):
    """Lays `picture` (already drawn at scale k) over `canvas` at logical place xy."""
    canvas.alpha_composite(picture, (int(xy[0] * k), int(xy[1] * k)))


# ---------------------------------------------------------------------------
# Shared data
# ---------------------------------------------------------------------------

INK = (28, 28, 30)
FIELD = (214, 232, 210)       # pale green of the board
CELL = (232, 242, 226)        # slightly lighter cells so the ring reads as a ring
CENTRE = (206, 228, 203)
GRID = (40, 48, 42)

GROUP_COLOURS = {
    1: (128, 78, 44),     # umber
    2: (142, 202, 236),   # sky
    3: (190, 84, 168),    # orchid
    4: (238, 146, 36),    # amber
    5: (204, 36, 48),     # crimson
    6: (240, 206, 48),    # gold
    7: (28, 148, 82),     # emerald
    8: (30, 52, 132),     # navy
}

# Space index -> (kind, name, price, group). Kinds: street, railroad, utility, chest,
# chance, tax, and the four corners.
SPACES = [
    ("go", "Go", None, None),
    ("street", "Dovrel Avenue", 60, 1),
    ("chest", "Tessary Chest", None, None),
    ("street", "Quenby Avenue", 60, 1),
    ("tax", "Income Tax", None, None),
    ("railroad", "Tarrow Railroad", 200, None),
    ("street", "Vintal Avenue", 100, 2),
    ("chance", "Chance", None, None),
    ("street", "Ebrin Avenue", 100, 2),
    ("street", "Pradel Avenue", 120, 2),
    ("jail", "Jail", None, None),
    ("street", "St. Berrin Place", 140, 3),
    ("utility", "Electric Company", 150, None),
    ("street", "Wyndle Avenue", 140, 3),
    ("street", "Carrow Avenue", 160, 3),
    ("railroad", "Ostley Railroad", 200, None),
    ("street", "St. Kelvar Place", 180, 4),
    ("chest", "Tessary Chest", None, None),
    ("street", "Morrant Avenue", 180, 4),
    ("street", "Zenley Avenue", 200, 4),
    ("parking", "Free Parking", None, None),
    ("street", "Ostrid Avenue", 220, 5),
    ("chance", "Chance", None, None),
    ("street", "Bellomy Avenue", 220, 5),
    ("street", "Faldor Avenue", 240, 5),
    ("railroad", "K. & V. Railroad", 200, None),
    ("street", "Rimsby Avenue", 260, 6),
    ("street", "Pelvane Avenue", 260, 6),
    ("utility", "Water Works", 150, None),
    ("street", "Torvick Gardens", 280, 6),
    ("gotojail", "Go to Jail", None, None),
    ("street", "Delmare Avenue", 300, 7),
    ("street", "Upper Wendel Avenue", 300, 7),
    ("chest", "Tessary Chest", None, None),
    ("street", "Grisholm Avenue", 320, 7),
    ("railroad", "Cinder Line", 200, None),
    ("chance", "Chance", None, None),
    ("street", "Quorrel Place", 350, 8),
    ("tax", "Luxury Tax", None, None),
    ("street", "CrownMere", 400, 8),
]

TAX_NOTES = {"Income Tax": ["PAY 10%", "OR $200"], "Luxury Tax": ["PAY $75"]}


# Token shapes and colours, shared by the compiled placeholders and the run-time icons
# so a player's token looks the same wherever it appears.
TOKENS = [
    ("circle", (214, 40, 40), (110, 12, 12)),
    ("square", (40, 90, 214), (14, 36, 110)),
    ("triangle", (246, 210, 30), (120, 92, 0)),
    ("diamond", (36, 168, 72), (10, 80, 30)),
    ("hexagon", (246, 132, 24), (126, 58, 0)),
    ("ring", (30, 200, 214), (0, 92, 104)),
    ("cross", (214, 40, 190), (100, 10, 90)),
    ("pentagon", (24, 24, 28), (255, 255, 255)),
]


# ---------------------------------------------------------------------------
# Drawing helpers
# ---------------------------------------------------------------------------

def text_width(f, s):
    return f.getlength(s)


def wrap_words(s, f, width):
    """Greedy word wrap; a single word wider than the width stays on its own line."""
    lines = []
    for word in s.split():
        if lines and text_width(f, lines[-1] + " " + word) <= width:
            lines[-1] += " " + word
        else:
            lines.append(word)
    return lines


def centred_lines(draw, lines, f, cx, top, step, fill=INK):
    """Draws lines centred on cx; `top` is the first line's baseline."""
    y = top
    for line in lines:
        draw.text((cx, y), line, font=f, fill=fill, anchor="ms")
        y += step
    return y


def supersampled(w, h, painter, k, scale=4):
    """Paints on a canvas `scale` times larger than the w x h picture at scale k and
    shrinks it, for smooth shapes."""
    big = Image.new("RGBA", (w * scale * k, h * scale * k), (0, 0, 0, 0))
    painter(ImageDraw.Draw(big), scale * k, big)
    return big.resize((w * k, h * k), Image.LANCZOS)


def regular_polygon(cx, cy, r, n, start_deg=-90.0):
    return [(cx + r * math.cos(math.radians(start_deg + 360.0 * i / n)),
             cy + r * math.sin(math.radians(start_deg + 360.0 * i / n))) for i in range(n)]


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90.0 + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def luminance(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b


def text_on(rgb):
    return (255, 255, 255) if luminance(rgb) < 140 else INK


# ---------------------------------------------------------------------------
# Symbols, painted in a unit box (0..1 x 0..1) scaled to the requested size
# ---------------------------------------------------------------------------

def paint_locomotive(d, ox, oy, w, h, colour=INK):
    """Side view facing left: chimney, boiler, cab, cowcatcher and three wheels."""
    def p(x, y):
        return (ox + x * w, oy + y * h)
    light = (245, 240, 220)
    lw = max(1, int(h * 0.035))
    d.polygon([p(0.20, 0.04), p(0.34, 0.04), p(0.32, 0.32), p(0.22, 0.32)], fill=colour)  # chimney
    d.rectangle([p(0.16, 0.30), p(0.66, 0.64)], fill=colour)                            # boiler
    d.ellipse([p(0.42, 0.18), p(0.54, 0.34)], fill=colour)                               # dome
    d.rectangle([p(0.62, 0.14), p(0.92, 0.64)], fill=colour)                            # cab
    d.rectangle([p(0.58, 0.06), p(0.96, 0.15)], fill=colour)                            # roof
    d.rectangle([p(0.69, 0.22), p(0.85, 0.40)], fill=light)                             # window
    d.rectangle([p(0.06, 0.62), p(0.96, 0.70)], fill=colour)                            # frame
    d.polygon([p(0.16, 0.62), p(0.16, 0.84), p(0.01, 0.84)], fill=colour)               # cowcatcher

    def wheel(cx, r):
        rx = r * h / w
        box = [p(cx - rx, 0.98 - 2 * r), p(cx + rx, 0.98)]
        d.ellipse(box, fill=colour)
        inner = r * 0.45
        d.ellipse([p(cx - inner * h / w, 0.98 - r - inner), p(cx + inner * h / w, 0.98 - r + inner)],
                  fill=light)
        return (cx, 0.98 - r)
    hubs = [wheel(0.30, 0.15), wheel(0.50, 0.15), wheel(0.78, 0.20)]
    d.line([p(*hubs[0]), p(*hubs[2])], fill=colour, width=lw * 2)                       # coupling rod


def paint_bulb(d, ox, oy, w, h):
    def p(x, y):
        return (ox + x * w, oy + y * h)
    lw = max(1, int(min(w, h) * 0.035))
    glass = (255, 222, 60)
    edge = (120, 90, 0)
    d.ellipse([p(0.30, 0.10), p(0.70, 0.58)], fill=glass, outline=edge, width=lw)
    d.polygon([p(0.36, 0.48), p(0.64, 0.48), p(0.60, 0.68), p(0.40, 0.68)], fill=glass)
    d.line([p(0.36, 0.48), p(0.40, 0.68)], fill=edge, width=lw)
    d.line([p(0.64, 0.48), p(0.60, 0.68)], fill=edge, width=lw)
    d.rectangle([p(0.40, 0.68), p(0.60, 0.84)], fill=(150, 150, 156), outline=(70, 70, 76), width=lw)
    for y in (0.73, 0.78):
        d.line([p(0.40, y), p(0.60, y)], fill=(70, 70, 76), width=lw)
    d.ellipse([p(0.45, 0.82), p(0.55, 0.90)], fill=(70, 70, 76))
    d.line([p(0.45, 0.48), p(0.48, 0.30), p(0.52, 0.30), p(0.55, 0.48)], fill=edge, width=lw)  # filament
    for a in (-150, -120, -90, -60, -30):
        r1, r2 = 0.30, 0.40
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        d.line([p(0.5 + r1 * ca, 0.34 + r1 * sa * w / h * 0.9),
                p(0.5 + r2 * ca, 0.34 + r2 * sa * w / h * 0.9)], fill=edge, width=lw)


def paint_tap(d, ox, oy, w, h):
    """A wall tap with a fat drop falling from it."""
    def p(x, y):
        return (ox + x * w, oy + y * h)
    lw = max(1, int(min(w, h) * 0.04))
    metal = (150, 160, 176)
    dark = (50, 56, 66)
    d.rectangle([p(0.02, 0.16), p(0.10, 0.46)], fill=dark)                          # wall plate
    d.rectangle([p(0.08, 0.24), p(0.62, 0.38)], fill=metal, outline=dark, width=lw)  # pipe
    d.pieslice([p(0.44, 0.24), p(0.80, 0.60)], 270, 360, fill=metal, outline=dark, width=lw)
    d.rectangle([p(0.62, 0.40), p(0.80, 0.50)], fill=metal, outline=dark, width=lw)  # spout mouth
    d.rectangle([p(0.36, 0.10), p(0.44, 0.24)], fill=dark)                          # stem
    d.rounded_rectangle([p(0.22, 0.04), p(0.58, 0.12)], radius=max(1, int(h * 0.03)),
                        fill=(200, 40, 40), outline=dark, width=lw)                  # handle
    water, rim = (40, 130, 220), (14, 70, 140)
    cx, r, bottom = 0.71, 0.15, 0.97
    cy = bottom - r
    tip = (cx, 0.56)
    # Tangent points from the tip to the round bottom of the drop.
    dist = cy - tip[1]
    ang = math.asin(min(1.0, r / dist))
    tx = r * math.cos(ang)
    ty = r * math.sin(ang)
    d.ellipse([p(cx - r, cy - r), p(cx + r, cy + r)], fill=water, outline=rim, width=lw)
    d.polygon([p(*tip), p(cx - tx, cy - ty), p(cx + tx, cy - ty)], fill=water)
    d.line([p(*tip), p(cx - tx, cy - ty)], fill=rim, width=lw)
    d.line([p(*tip), p(cx + tx, cy - ty)], fill=rim, width=lw)
    d.ellipse([p(cx - r * 0.5, cy - r * 0.3), p(cx - r * 0.1, cy + r * 0.3)], fill=(200, 230, 255))


def paint_chest(d, ox, oy, w, h):
    def p(x, y):
        return (ox + x * w, oy + y * h)
    lw = max(1, int(min(w, h) * 0.04))
    wood = (150, 92, 44)
    dark = (70, 40, 16)
    brass = (232, 186, 60)
    d.rectangle([p(0.10, 0.46), p(0.90, 0.92)], fill=wood, outline=dark, width=lw)
    d.chord([p(0.10, 0.14), p(0.90, 0.78)], 180, 360, fill=(170, 108, 54), outline=dark, width=lw)
    d.line([p(0.10, 0.46), p(0.90, 0.46)], fill=dark, width=lw)
    for x in (0.27, 0.73):
        d.rectangle([p(x - 0.045, 0.22), p(x + 0.045, 0.92)], fill=brass, outline=dark, width=max(1, lw // 2))
    d.rectangle([p(0.41, 0.40), p(0.59, 0.60)], fill=brass, outline=dark, width=lw)
    d.ellipse([p(0.47, 0.46), p(0.53, 0.53)], fill=dark)


def paint_coins(d, ox, oy, w, h):
    def p(x, y):
        return (ox + x * w, oy + y * h)
    lw = max(1, int(min(w, h) * 0.04))
    gold = (236, 192, 60)
    dark = (130, 92, 10)
    for i in range(4):
        y = 0.80 - i * 0.14
        d.rectangle([p(0.18, y), p(0.62, y + 0.10)], fill=gold)
        d.ellipse([p(0.18, y + 0.02), p(0.62, y + 0.18)], fill=gold, outline=dark, width=lw)
        d.ellipse([p(0.18, y - 0.08), p(0.62, y + 0.08)], fill=gold, outline=dark, width=lw)
    d.ellipse([p(0.52, 0.10), p(0.92, 0.62)], fill=gold, outline=dark, width=lw)
    d.ellipse([p(0.58, 0.17), p(0.86, 0.55)], outline=dark, width=lw)


def paint_gem(d, ox, oy, w, h):
    def p(x, y):
        return (ox + x * w, oy + y * h)
    lw = max(1, int(min(w, h) * 0.03))
    edge = (30, 70, 120)
    d.ellipse([p(0.30, 0.50), p(0.70, 0.96)], outline=(214, 170, 40), width=lw * 3)  # ring band
    top = [p(0.28, 0.22), p(0.72, 0.22), p(0.86, 0.36), p(0.50, 0.72), p(0.14, 0.36)]
    d.polygon(top, fill=(150, 214, 246), outline=edge)
    d.polygon([p(0.28, 0.22), p(0.72, 0.22), p(0.62, 0.36), p(0.38, 0.36)], fill=(210, 240, 255))
    for a, b in (((0.14, 0.36), (0.86, 0.36)), ((0.38, 0.36), (0.50, 0.72)),
                 ((0.62, 0.36), (0.50, 0.72)), ((0.28, 0.22), (0.38, 0.36)),
                 ((0.72, 0.22), (0.62, 0.36))):
        d.line([p(*a), p(*b)], fill=edge, width=lw)
    d.polygon(top, outline=edge)


def paint_car(d, ox, oy, w, h):
    def p(x, y):
        return (ox + x * w, oy + y * h)
    lw = max(1, int(min(w, h) * 0.03))
    body = (200, 44, 44)
    dark = (60, 20, 20)
    d.rounded_rectangle([p(0.04, 0.44), p(0.96, 0.74)], radius=int(h * 0.08), fill=body, outline=dark, width=lw)
    d.polygon([p(0.24, 0.46), p(0.34, 0.18), p(0.68, 0.18), p(0.80, 0.46)], fill=body, outline=dark)
    d.polygon([p(0.30, 0.44), p(0.37, 0.24), p(0.50, 0.24), p(0.50, 0.44)], fill=(200, 230, 246))
    d.polygon([p(0.54, 0.44), p(0.54, 0.24), p(0.65, 0.24), p(0.74, 0.44)], fill=(200, 230, 246))
    for cx in (0.25, 0.75):
        d.ellipse([p(cx - 0.11, 0.58), p(cx + 0.11, 0.94)], fill=(40, 40, 44))
        d.ellipse([p(cx - 0.05, 0.68), p(cx + 0.05, 0.84)], fill=(190, 190, 196))


def symbol(painter, w, h, k, *args):
    def paint(d, s, _img):
        painter(d, 0, 0, w * s, h * s, *args)
    return supersampled(w, h, paint, k)


# ---------------------------------------------------------------------------
# Board
# ---------------------------------------------------------------------------

BOARD = 651
CORNER = 87
STEP = 53

NAME_FONT = (COND_BOLD, 8)
SMALL_FONT = (SANS, 7)
PRICE_FONT = (BOLD, 8)


def cell_rect(i):
    """Board rectangle (x0, y0, x1, y1) of side space i, exclusive of x1/y1."""
    if 1 <= i <= 9:
        x0 = BOARD - CORNER - STEP * i
        return (x0, BOARD - CORNER, x0 + STEP, BOARD)
    if 11 <= i <= 19:
        y0 = BOARD - CORNER - STEP * (i - 10)
        return (0, y0, CORNER, y0 + STEP)
    if 21 <= i <= 29:
        x0 = CORNER + STEP * (i - 21)
        return (x0, 0, x0 + STEP, CORNER)
    if 31 <= i <= 39:
        y0 = CORNER + STEP * (i - 31)
        return (BOARD - CORNER, y0, BOARD, y0 + STEP)
    raise ValueError(i)


def side_tile(i, k):
    """One side cell drawn upright, 53 x 87, with its board-centre edge at the top."""
    kind, name, price, group = SPACES[i]
    tile = blank(STEP, CORNER, CELL + (255,), k)
    d = Pen(tile, k)
    nf = font(*NAME_FONT)
    if any(text_width(nf, word) > STEP - 7 for word in name.upper().split()):
        nf = font(NAME_FONT[0], NAME_FONT[1] - 1)
    cx = STEP / 2
    name_top = 9
    if kind == "street":
        band = GROUP_COLOURS[group]
        d.rectangle([0, 0, STEP - 1, 10], fill=band)
        d.line([0, 11, STEP - 1, 11], fill=GRID)
        name_top = 20
    lines = wrap_words(name.upper(), nf, STEP - 5)
    y = centred_lines(d, lines, nf, cx, name_top, 9)

    sym = None
    if kind == "railroad":
        sym = (paint_locomotive, 36, 22)
    elif kind == "utility":
        sym = (paint_bulb if name.startswith("Electric") else paint_tap, 30, 30)
    elif kind == "chest":
        sym = (paint_chest, 32, 28)
    elif kind == "tax":
        sym = (paint_coins if name.startswith("Income") else paint_gem, 30, 28)
    if sym is not None:
        # Centre the symbol in the room left between the name and the price line.
        painter, w, h = sym
        room_top, room_bot = y - 5, CORNER - 13
        place(tile, symbol(painter, w, h, k), (int(cx - w / 2), int((room_top + room_bot - h) / 2)), k)
    if kind == "chance":
        qf = font(SERIF_BOLD, 34)
        d.text((cx, 62), "?", font=qf, fill=(220, 96, 24), anchor="ms", stroke_width=1,
               stroke_fill=(120, 40, 0))

    if price is not None:
        d.text((cx, CORNER - 4), "$%d" % price, font=font(*PRICE_FONT), fill=INK, anchor="ms")
    elif kind == "tax":
        centred_lines(d, TAX_NOTES[name], font(*SMALL_FONT), cx,
                      CORNER - 4 - 8 * (len(TAX_NOTES[name]) - 1), 8)
    return tile


def corner_go(k):
    tile = blank(CORNER, CORNER, CELL + (255,), k)
    d = Pen(tile, k)
    sf = font(BOLD, 7)
    centred_lines(d, ["COLLECT $200", "AS YOU PASS"], sf, CORNER / 2, 12, 8)
    d.text((CORNER / 2 + 2, 56), "GO", font=font(BOLD, 34), fill=(204, 36, 48), anchor="ms",
           stroke_width=1, stroke_fill=(110, 10, 20))

    def arrow(dr, s, _img):
        # Points left: play leaves Go along the bottom row towards the jail corner.
        y = 8 * s
        dr.rectangle([24 * s, y - 3 * s, 76 * s, y + 3 * s], fill=(204, 36, 48))
        dr.polygon([(8 * s, y), (26 * s, y - 8 * s), (26 * s, y + 8 * s)], fill=(204, 36, 48))
    place(tile, supersampled(CORNER, 16, arrow, k), (0, 66), k)
    return tile


def corner_jail(k):
    tile = blank(CORNER, CORNER, CELL + (255,), k)
    d = Pen(tile, k)
    # The cell where jailed tokens wait; the window places them at x 39..78, y 9..54.
    x0, y0, x1, y1 = 35, 4, 83, 58
    d.rectangle([x0, y0, x1, y1], fill=(246, 176, 82), outline=GRID)
    for x in range(x0 + 6, x1 - 2, 7):
        d.line([x, y0 + 1, x, y1 - 12], fill=(70, 70, 76), width=2)
    d.line([x0 + 1, y0 + 3, x1 - 1, y0 + 3], fill=(70, 70, 76), width=2)
    d.rectangle([x0 + 1, y1 - 11, x1 - 1, y1 - 1], fill=(70, 70, 76))
    d.text(((x0 + x1) / 2 + 1, y1 - 3), "JAIL", font=font(BOLD, 9), fill=(255, 255, 255), anchor="ms")
    # The L-shaped outer strip is where visitors stand.
    vf = font(BOLD, 8)
    d.text((CORNER / 2 + 4, CORNER - 8), "VISITING", font=vf, fill=INK, anchor="ms")
    just = blank(44, 14, (0, 0, 0, 0), k)
    Pen(just, k).text((22, 10), "JUST", font=vf, fill=INK, anchor="ms")
    place(tile, just.transpose(Image.ROTATE_270), (14, 8), k)
    return tile


def corner_parking(k):
    tile = blank(CORNER, CORNER, CELL + (255,), k)
    d = Pen(tile, k)
    centred_lines(d, ["FREE", "PARKING"], font(BOLD, 9), CORNER / 2, 15, 10)
    place(tile, symbol(paint_car, 46, 28, k), (20, 29), k)
    # Left plain: the window lays the parking pot over x 5..65, y 60..85.
    return tile


def corner_gotojail(k):
    tile = blank(CORNER, CORNER, CELL + (255,), k)
    d = Pen(tile, k)
    d.text((CORNER / 2, 17), "GO TO", font=font(BOLD, 10), fill=INK, anchor="ms")
    d.text((CORNER / 2, 80), "JAIL", font=font(BOLD, 10), fill=INK, anchor="ms")

    def badge(dr, s, _img):
        c = 22 * s
        dr.ellipse([4 * s, 4 * s, 40 * s, 40 * s], fill=(30, 52, 132), outline=(10, 20, 60), width=s)
        pts = star_points(c, c, 14 * s, 6 * s)
        dr.polygon(pts, fill=(240, 206, 48))
    place(tile, supersampled(44, 44, badge, k), (21, 23), k)
    return tile


def centre_art(k):
    """Name banner and the two card stacks, drawn level and then turned 45 degrees."""
    size = BOARD - 2 * CORNER   # 477
    s = 4 * k
    big = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    c = size * s / 2

    # Banner.
    bw, bh = 330 * s, 64 * s
    d.rounded_rectangle([c - bw / 2, c - bh / 2, c + bw / 2, c + bh / 2], radius=8 * s,
                        fill=(204, 36, 48), outline=(90, 10, 20), width=2 * s)
    d.rounded_rectangle([c - bw / 2 + 5 * s, c - bh / 2 + 5 * s, c + bw / 2 - 5 * s, c + bh / 2 - 5 * s],
                        radius=5 * s, outline=(255, 240, 210), width=s)
    d.text((c, c + 17 * s), "DEEDHOLD", font=font(SERIF_BOLD, 50 * s), fill=(255, 255, 255), anchor="ms",
           stroke_width=2 * s, stroke_fill=(90, 10, 20))

    def card_stack(cy, label, colour, painter_or_mark):
        w, h = 150 * s, 86 * s
        for k in (2, 1, 0):
            off = k * 4 * s
            box = [c - w / 2 + off, cy - h / 2 + off, c + w / 2 + off, cy + h / 2 + off]
            d.rounded_rectangle(box, radius=8 * s, fill=CENTRE + (255,) if k else (238, 246, 234, 255),
                                outline=GRID, width=s + s // 2)
        inner = [c - w / 2 + 6 * s, cy - h / 2 + 6 * s, c + w / 2 - 6 * s, cy + h / 2 - 6 * s]
        # Dashed inner outline marks where the deck is kept.
        x0, y0, x1, y1 = inner
        dash = 6 * s
        for x in range(int(x0), int(x1), 2 * dash):
            d.line([x, y0, min(x + dash, x1), y0], fill=colour, width=s)
            d.line([x, y1, min(x + dash, x1), y1], fill=colour, width=s)
        for y in range(int(y0), int(y1), 2 * dash):
            d.line([x0, y, x0, min(y + dash, y1)], fill=colour, width=s)
            d.line([x1, y, x1, min(y + dash, y1)], fill=colour, width=s)
        d.text((c, cy + 30 * s), label, font=font(BOLD, 13 * s), fill=colour, anchor="ms")
        painter_or_mark(cy)

    def chest_mark(cy):
        paint_chest(d, c - 20 * s, cy - 34 * s, 40 * s, 36 * s)

    def chance_mark(cy):
        d.text((c, cy + 12 * s), "?", font=font(SERIF_BOLD, 44 * s), fill=(220, 96, 24), anchor="ms",
               stroke_width=s, stroke_fill=(120, 40, 0))

    card_stack(c - 118 * s, "TESSARY CHEST", (40, 86, 150), chest_mark)
    card_stack(c + 118 * s, "CHANCE", (200, 80, 20), chance_mark)

    turned = big.rotate(45, resample=Image.BICUBIC)
    return turned.resize((size * k, size * k), Image.LANCZOS)


def make_board(k):
    board = blank(BOARD, BOARD, CENTRE + (255,), k)
    d = Pen(board, k)

    # Side cells, turned so each side reads from the centre outwards.
    for i in range(40):
        if i % 10 == 0:
            continue
        tile = side_tile(i, k)
        if 11 <= i <= 19:
            tile = tile.transpose(Image.ROTATE_270)
        elif 21 <= i <= 29:
            tile = tile.transpose(Image.ROTATE_180)
        elif 31 <= i <= 39:
            tile = tile.transpose(Image.ROTATE_90)
        x0, y0, _, _ = cell_rect(i)
        place(board, tile, (x0, y0), k)

    place(board, corner_go(k), (BOARD - CORNER, BOARD - CORNER), k)
    place(board, corner_jail(k), (0, BOARD - CORNER), k)
    place(board, corner_parking(k), (0, 0), k)
    place(board, corner_gotojail(k), (BOARD - CORNER, 0), k)

    place(board, centre_art(k), (CORNER, CORNER), k)

    # Grid: cell dividers, then the inner and outer frames on top.
    for k in range(10):
        v = CORNER + STEP * k
        d.line([v, 0, v, CORNER], fill=GRID)
        d.line([v, BOARD - CORNER, v, BOARD - 1], fill=GRID)
        d.line([0, v, CORNER, v], fill=GRID)
        d.line([BOARD - CORNER, v, BOARD - 1, v], fill=GRID)
    d.rectangle([CORNER, CORNER, BOARD - CORNER, BOARD - CORNER], outline=GRID)
    d.rectangle([0, 0, BOARD - 1, BOARD - 1], outline=GRID, width=2)
    return board


# ---------------------------------------------------------------------------
# Dice, star, tokens, placeholder
# ---------------------------------------------------------------------------

PIP_SPOTS = {
    1: [(1, 1)],
    2: [(0, 0), (2, 2)],
    3: [(0, 0), (1, 1), (2, 2)],
    4: [(0, 0), (2, 0), (0, 2), (2, 2)],
    5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
    6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
}


def make_die(n, k):
    def paint(d, s, _img):
        d.rounded_rectangle([0.5 * s, 0.5 * s, 32.5 * s, 32.5 * s], radius=6 * s,
                            fill=(40, 40, 44), outline=None)
        d.rounded_rectangle([1.75 * s, 1.75 * s, 31.25 * s, 31.25 * s], radius=5 * s,
                            fill=(255, 255, 255))
        r = (3.6 if n == 1 else 2.9) * s
        for gx, gy in PIP_SPOTS[n]:
            x = (8.5 + 8 * gx) * s
            y = (8.5 + 8 * gy) * s
            d.ellipse([x - r, y - r, x + r, y + r], fill=(12, 12, 14))
    return supersampled(33, 33, paint, k, scale=8)


def make_star(k):
    def paint(d, s, _img):
        pts = star_points(20 * s, 21.5 * s, 19 * s, 7.6 * s)
        d.polygon(pts, fill=(150, 96, 0))
        inner = star_points(20 * s, 21.5 * s, 16.4 * s, 6.5 * s)
        d.polygon(inner, fill=(250, 200, 40))
        # Lighter upper-left facets give a little depth.
        cx, cy = 20 * s, 21.5 * s
        for k in (8, 9, 0, 1):
            d.polygon([(cx, cy), inner[k], inner[(k + 1) % 10]], fill=(255, 226, 110))
    return supersampled(40, 40, paint, k, scale=8)


def paint_token_shape(d, shape, s, fill, outline, size=16):
    """A token shape on a size x size box; `s` is the supersampling factor."""
    c = size * s / 2
    lw = int(1.3 * s)
    if shape == "circle":
        r = 7 * s
        d.ellipse([c - r, c - r, c + r, c + r], fill=fill, outline=outline, width=lw)
    elif shape == "square":
        d.rounded_rectangle([1 * s, 1 * s, 15 * s - 1, 15 * s - 1], radius=1.5 * s, fill=fill,
                            outline=outline, width=lw)
    elif shape == "triangle":
        pts = [(c, 1 * s), (15.2 * s, 14.5 * s), (0.8 * s, 14.5 * s)]
        d.polygon(pts, fill=outline)
        inner = [(c, 3.6 * s), (13.1 * s, 13.3 * s), (2.9 * s, 13.3 * s)]
        d.polygon(inner, fill=fill)
    elif shape == "diamond":
        pts = [(c, 0.6 * s), (15.4 * s, c), (c, 15.4 * s), (0.6 * s, c)]
        d.polygon(pts, fill=outline)
        inner = [(c, 2.5 * s), (13.5 * s, c), (c, 13.5 * s), (2.5 * s, c)]
        d.polygon(inner, fill=fill)
    elif shape == "hexagon":
        d.polygon(regular_polygon(c, c, 7.6 * s, 6, 0), fill=outline)
        d.polygon(regular_polygon(c, c, 6.2 * s, 6, 0), fill=fill)
    elif shape == "ring":
        r = 7.2 * s
        d.ellipse([c - r, c - r, c + r, c + r], fill=outline)
        r = 6.0 * s
        d.ellipse([c - r, c - r, c + r, c + r], fill=fill)
        r = 3.2 * s
        d.ellipse([c - r, c - r, c + r, c + r], fill=outline)
        r = 2.0 * s
        d.ellipse([c - r, c - r, c + r, c + r], fill=(0, 0, 0, 0))
    elif shape == "cross":
        a, b = 5.0 * s, 11.0 * s
        pts = [(a, 0.8 * s), (b, 0.8 * s), (b, a), (15.2 * s, a), (15.2 * s, b), (b, b),
               (b, 15.2 * s), (a, 15.2 * s), (a, b), (0.8 * s, b), (0.8 * s, a), (a, a)]
        d.polygon(pts, fill=outline)
        a, b, e0, e1 = 6.2 * s, 9.8 * s, 2.0 * s, 14.0 * s
        pts = [(a, e0), (b, e0), (b, a), (e1, a), (e1, b), (b, b),
               (b, e1), (a, e1), (a, b), (e0, b), (e0, a), (a, a)]
        d.polygon(pts, fill=fill)
    elif shape == "pentagon":
        d.polygon(regular_polygon(c, c + 0.6 * s, 7.8 * s, 5), fill=outline)
        d.polygon(regular_polygon(c, c + 0.6 * s, 6.2 * s, 5), fill=fill)
    else:
        raise ValueError(shape)


def make_token(index, k):
    shape, fill, outline = TOKENS[index]

    def paint(d, s, _img):
        paint_token_shape(d, shape, s, fill, outline)
    return supersampled(16, 16, paint, k, scale=8)


def make_icon(index, k):
    """The finished run-time token: the same shape with a shine and a shaded lower half."""
    shape, fill, outline = TOKENS[index]
    s = 8 * k
    base = Image.new("RGBA", (16 * s, 16 * s), (0, 0, 0, 0))
    paint_token_shape(ImageDraw.Draw(base), shape, s, fill, outline)
    # Mask of the fill colour only, so the shading stays off the outline.
    mask = Image.new("L", base.size, 0)
    px, mp = base.load(), mask.load()
    for y in range(base.height):
        for x in range(base.width):
            if px[x, y][:3] == fill and px[x, y][3] == 255:
                mp[x, y] = 255
    shade = Image.new("RGBA", base.size, (0, 0, 0, 0))
    sd = ImageDraw.Draw(shade)
    light = (255, 255, 255, 120) if shape != "pentagon" else (255, 255, 255, 70)
    sd.ellipse([3.0 * s, 2.5 * s, 9.0 * s, 7.0 * s], fill=light)
    sd.ellipse([4.0 * s, 3.3 * s, 6.5 * s, 5.3 * s], fill=(255, 255, 255, 190))
    sd.rectangle([0, 10.5 * s, 16 * s, 16 * s], fill=(0, 0, 0, 50))
    clipped = Image.new("RGBA", base.size, (0, 0, 0, 0))
    clipped.paste(shade, (0, 0), mask)
    base.alpha_composite(clipped)
    return base.resize((16 * k, 16 * k), Image.LANCZOS)


def make_missing(k):
    img = blank(16, 16, (160, 160, 164, 255), k)
    d = Pen(img, k)
    d.rectangle([0, 0, 15, 15], outline=(90, 90, 96))
    d.line([1, 1, 14, 14], fill=(220, 20, 20), width=2)
    d.line([1, 14, 14, 1], fill=(220, 20, 20), width=2)
    return img


# ---------------------------------------------------------------------------
# GIF output
# ---------------------------------------------------------------------------

def save_gif_transparent(img, path):
    """GIF transparency is on or off per pixel; pixels under half cover become clear."""
    rgba = img.convert("RGBA")
    opaque = rgba.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    rgb = Image.new("RGB", rgba.size, (0, 0, 0))
    rgb.paste(rgba.convert("RGB"), (0, 0), opaque)
    pal = rgb.convert("P", palette=Image.ADAPTIVE, colors=255)
    # Move everything up one slot so index 0 is free for the clear colour.
    shifted = pal.point(lambda v: v + 1)
    palette = [255, 0, 255] + pal.getpalette()[:255 * 3]
    shifted.putpalette(palette)
    out = Image.new("P", rgba.size, 0)
    out.putpalette(palette)
    out.paste(shifted, (0, 0), opaque)
    out.save(path, transparency=0)


# ---------------------------------------------------------------------------
# Title deeds
# ---------------------------------------------------------------------------

CARD_W, CARD_H = 417, 476
# The offer window writes its question over the picture's last rows, so the card itself
# ends above them and they stay clear.
CARD_BODY_H = CARD_H - 8


def card_stem(kind, name):
    """The card's file name as the game looks it up: a railroad's from "RR_" and two
    letters of its name, any other property's from the first five characters."""
    return "RR_" + name[:2] if kind == "railroad" else name[:5]


def card_base(k):
    card = blank(CARD_W, CARD_H, (0, 0, 0, 0), k)
    d = Pen(card, k)
    d.rectangle([0, 0, CARD_W - 1, CARD_BODY_H - 1], fill=(255, 255, 255), outline=(0, 0, 0), width=2)
    d.rectangle([6, 6, CARD_W - 7, CARD_BODY_H - 7], outline=(170, 170, 170))
    return card, d


def fit_font(name, text, max_w, start, smallest):
    for size in range(start, smallest - 1, -1):
        f = font(name, size)
        if text_width(f, text) <= max_w:
            return f
    return font(name, smallest)


def dotted_leader(d, x0, x1, baseline, colour=(120, 120, 120)):
    x = x0
    while x + 2 <= x1:
        d.rectangle([x, baseline - 2, x + 1, baseline - 1], fill=colour)
        x += 6


def street_card(name, group, k):
    card, d = card_base(k)
    band = GROUP_COLOURS[group]
    fg = text_on(band)
    d.rectangle([12, 12, CARD_W - 13, 110], fill=band, outline=(0, 0, 0), width=2)
    d.text((CARD_W / 2, 36), "TITLE DEED", font=font(SANS, 13), fill=fg, anchor="ms")
    title = name.upper()
    f = fit_font(BOLD, title, CARD_W - 60, 30, 20)
    if text_width(f, title) <= CARD_W - 60:
        d.text((CARD_W / 2, 82), title, font=f, fill=fg, anchor="ms")
    else:
        lines = wrap_words(title, f, CARD_W - 60)
        centred_lines(d, lines, f, CARD_W / 2, 68, 28, fill=fg)

    # Rent rows. The window writes the figures: base rent in (38,125,340,24), house
    # rents right-aligned in (296,155,82,91), so those stay blank here.
    wf = font(SANS, 17)
    words = ["With 1 House", "With 2 Houses", "With 3 Houses", "With 4 Houses"]
    for k, w in enumerate(words):
        top = 155 + 23 * k
        baseline = top + 18
        d.text((40, baseline), w, font=wf, fill=INK, anchor="ls")
        dotted_leader(d, 40 + int(text_width(wf, w)) + 8, 288, baseline)
    return card


def amount_rows(d, rows, top, step, f, left=52, right=CARD_W - 52):
    y = top
    for label, amount in rows:
        d.text((left, y), label, font=f, fill=INK, anchor="ls")
        if amount:
            d.text((right, y), amount, font=f, fill=INK, anchor="rs")
            dotted_leader(d, left + int(text_width(f, label)) + 8,
                          right - int(text_width(f, amount)) - 8, y)
        y += step
    return y


def railroad_card(name, k):
    card, d = card_base(k)
    place(card, symbol(paint_locomotive, 150, 92, k), (133, 32), k)
    title = name.upper()
    f = fit_font(BOLD, title, CARD_W - 60, 28, 18)
    d.text((CARD_W / 2, 168), title, font=f, fill=INK, anchor="ms")
    d.line([40, 186, CARD_W - 40, 186], fill=(0, 0, 0), width=2)
    rf = font(SANS, 17)
    rows = [("RENT", "$25"),
            ("If 2 railroads are owned", "$50"),
            ("If 3 railroads are owned", "$100"),
            ("If 4 railroads are owned", "$200")]
    amount_rows(d, rows, 226, 36, rf)
    d.line([40, 378, CARD_W - 40, 378], fill=(150, 150, 150))
    d.text((CARD_W / 2, 420), "Mortgage Value $100", font=font(BOLD, 17), fill=INK, anchor="ms")
    return card


def utility_card(name, k):
    card, d = card_base(k)
    place(card, symbol(paint_bulb if name.startswith("Electric") else paint_tap, 110, 110, k), (154, 24), k)
    title = name.upper()
    f = fit_font(BOLD, title, CARD_W - 60, 28, 18)
    d.text((CARD_W / 2, 168), title, font=f, fill=INK, anchor="ms")
    d.line([40, 186, CARD_W - 40, 186], fill=(0, 0, 0), width=2)
    pf = font(SANS, 16)
    y = 230
    for para in ("If one utility is owned, rent is 4 times the amount shown on the dice.",
                 "If both utilities are owned, rent is 10 times the amount shown on the dice."):
        lines = wrap_words(para, pf, CARD_W - 80)
        y = centred_lines(d, lines, pf, CARD_W / 2, y, 24) + 30
    d.line([40, 378, CARD_W - 40, 378], fill=(150, 150, 150))
    d.text((CARD_W / 2, 420), "Mortgage Value $75", font=font(BOLD, 17), fill=INK, anchor="ms")
    return card


# ---------------------------------------------------------------------------
# Main
# ---------------------------------------------------------------------------

# Each picture is written at these scales, the larger ones named with "@2x" and so on.
SCALES = ((1, ""), (2, "@2x"))

COMPILED_PICTURES = (["board.png"] + ["die%d.png" % n for n in range(1, 7)] + ["star.png"]
                     + ["token%d.png" % n for n in range(1, 9)] + ["missing.png"])


def scaled_name(name, suffix):
    """"Dovre.gif" with "@2x" gives "Dovre@2x.gif"; names may hold other full stops."""
    stem, ext = os.path.splitext(name)
    return stem + suffix + ext


def write_qrc():
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/pictures">']
    lines += ["    <file>%s</file>" % scaled_name(name, suffix)
              for name in COMPILED_PICTURES for _k, suffix in SCALES]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(COMPILED, "resources.qrc"), "w", newline="\n") as fh:
        fh.write("\n".join(lines))


def write_pictures(k, suffix):
    def compiled(name):
        return os.path.join(COMPILED, scaled_name(name, suffix))

    def runtime(name):
        return os.path.join(RUNTIME, scaled_name(name, suffix))

    make_board(k).convert("RGB").save(compiled("board.png"), optimize=True)
    for n in range(1, 7):
        make_die(n, k).save(compiled("die%d.png" % n))
    make_star(k).save(compiled("star.png"))
    for t in range(8):
        make_token(t, k).save(compiled("token%d.png" % (t + 1)))
        save_gif_transparent(make_icon(t, k), runtime("Icon%d.gif" % (t + 1)))
    make_missing(k).save(compiled("missing.png"))

    for kind, name, _price, group in SPACES:
        if kind == "railroad":
            card = railroad_card(name, k)
        elif kind == "utility":
            card = utility_card(name, k)
        elif kind == "street":
            card = street_card(name, group, k)
        else:
            continue
        save_gif_transparent(card, runtime(os.path.join("Props", card_stem(kind, name) + ".gif")))


def main():
    for folder in (COMPILED, RUNTIME, PROPS):
        os.makedirs(folder, exist_ok=True)
    for k, suffix in SCALES:
        write_pictures(k, suffix)
    write_qrc()


if __name__ == "__main__":
    main()
