#!/usr/bin/env python3
"""Draws the eight picture files of hydrodesign (data/*.vkt) from the drawing code below, and
writes the header src/pictures/picture_limits.hpp with the numbers the program shares with them.

    tools/make_pictures.py [output directory]      (default: data/ beside this tool)

Every picture is a list of records in screen pixels (640 x 480, y growing downwards):
    900,x1,y1,x2,y2,colour         line
    901,x,y,radius,colour          circle
    902,x,y,radius,start,end,colour arc, degrees counter-clockwise from 3 o'clock
    903                            end of picture
Each picture is checked against the capacities of its store and written with one record a
line. The header always goes to src/pictures/ beside this tool: it carries the store
capacities, the length of the one-compartment runner drawing and the logo's check value (x2 of
the fifth line record of LOGO), so that the program and the files cannot disagree. Run it after
every change of a drawing or a capacity.
"""

import math
import os
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LIMITS_HEADER = ROOT / "src" / "pictures" / "picture_limits.hpp"

BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, GREY = 0, 1, 2, 3, 4, 5, 6, 7
DARK_GREY, LIGHT_BLUE, LIGHT_GREEN, LIGHT_CYAN = 8, 9, 10, 11
LIGHT_RED, LIGHT_MAGENTA, YELLOW, WHITE = 12, 13, 14, 15

# Largest record number of each kind (lines, circles, arcs), per store.
CAPACITY = {
    "A": (1758, 4, 145),
    "B": (310, 4, 10),
    "C": (80, 4, 12),
    "D": (640, 18, 13),
    "E": (350, 24, 19),
    "F": (160, 8, 5),
}


def rnd(v):
    return int(math.floor(v + 0.5))


class Drawing:
    def __init__(self, name, store):
        self.name = name
        self.store = store
        self.lines, self.circles, self.arcs = [], [], []

    # --- primitives -------------------------------------------------------------------
    def line(self, x1, y1, x2, y2, c):
        self.lines.append((rnd(x1), rnd(y1), rnd(x2), rnd(y2), c))

    def circle(self, x, y, r, c):
        self.circles.append((rnd(x), rnd(y), rnd(r), c))

    def arc(self, x, y, r, start, end, c):
        """Arc from `start` counter-clockwise to `end`, whole degrees 0..359."""
        self.arcs.append((rnd(x), rnd(y), rnd(r), rnd(start) % 360, rnd(end) % 360, c))

    # --- shapes made of lines ---------------------------------------------------------
    def poly(self, points, c, closed=False):
        pts = list(points)
        if closed:
            pts.append(pts[0])
        for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
            self.line(x1, y1, x2, y2, c)

    def rect(self, x0, y0, x1, y1, c):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], c, closed=True)

    def dashed(self, x1, y1, x2, y2, c, dash=6, gap=4):
        length = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        t = 0.0
        while t < length:
            e = min(t + dash, length)
            self.line(x1 + ux * t, y1 + uy * t, x1 + ux * e, y1 + uy * e, c)
            t = e + gap

    def centre_line(self, x1, y1, x2, y2, c):
        """Long dash, short dash: the axis of a part."""
        length = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        t, pattern, i = 0.0, (14, 3, 2, 3), 0
        while t < length:
            step = pattern[i % 4]
            if i % 2 == 0:
                e = min(t + step, length)
                self.line(x1 + ux * t, y1 + uy * t, x1 + ux * e, y1 + uy * e, c)
            t += step
            i += 1

    def arrow_head(self, tx, ty, fx, fy, c, length=7, half=3):
        """Two strokes at the tip (tx, ty) of a shaft coming from (fx, fy)."""
        d = math.hypot(tx - fx, ty - fy)
        ux, uy = (tx - fx) / d, (ty - fy) / d
        bx, by = tx - ux * length, ty - uy * length
        self.line(tx, ty, bx - uy * half, by + ux * half, c)
        self.line(tx, ty, bx + uy * half, by - ux * half, c)

    def arrow(self, x1, y1, x2, y2, c, length=7, half=3):
        self.line(x1, y1, x2, y2, c)
        self.arrow_head(x2, y2, x1, y1, c, length, half)

    def dim_h(self, xa, xb, y, c, outside=False, tail=12):
        """Horizontal dimension line between xa and xb; arrows inside or outside."""
        if outside:
            self.line(xa - tail, y, xb + tail, y, c)
            self.arrow_head(xa, y, xa - tail, y, c)
            self.arrow_head(xb, y, xb + tail, y, c)
        else:
            self.line(xa, y, xb, y, c)
            self.arrow_head(xa, y, xb, y, c)
            self.arrow_head(xb, y, xa, y, c)

    def dim_v(self, x, ya, yb, c):
        self.line(x, ya, x, yb, c)
        self.arrow_head(x, ya, x, yb, c)
        self.arrow_head(x, yb, x, ya, c)

    def hatch(self, points, c, spacing=10, depth=8, slope=1):
        """Ground hatching: short strokes under a polyline (the ground surface)."""
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            length = math.hypot(x2 - x1, y2 - y1)
            n = max(1, int(length // spacing))
            for i in range(n):
                t = (i + 0.5) / n
                x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
                self.line(x, y, x - depth * slope, y + depth, c)

    def water_mark(self, x, y, c):
        """The water-level sign: a small triangle standing on the surface, two bars below."""
        self.poly([(x - 5, y - 8), (x + 5, y - 8), (x, y - 1)], c, closed=True)
        self.line(x - 6, y + 3, x + 6, y + 3, c)
        self.line(x - 3, y + 6, x + 3, y + 6, c)

    def wave(self, x0, x1, y, c, radius=12):
        """A gentle wave from x0 to x1: shallow arcs bending up and down in turn."""
        chord = radius * math.sqrt(2)
        count = int((x1 - x0) // chord)
        x = x0 + ((x1 - x0) - count * chord) / 2
        offset = radius / math.sqrt(2)
        for i in range(count):
            xm = x + chord * (i + 0.5)
            if i % 2 == 0:
                self.arc(xm, y + offset, radius, 45, 135, c)
            else:
                self.arc(xm, y - offset, radius, 225, 315, c)

    def ripple(self, x0, x1, y, c, amplitude=2, period=24, step=6):
        """A wavy water line made of short strokes."""
        pts, x = [], x0
        while x <= x1:
            pts.append((x, y - amplitude * math.sin(2 * math.pi * (x - x0) / period)))
            x += step
        self.poly(pts, c)

    def blade_arc(self, p1, p2, radius, c, flip=False):
        """The shorter arc of the given radius through two points."""
        (x1, y1), (x2, y2) = p1, p2
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        d = math.hypot(x2 - x1, y2 - y1)
        h = math.sqrt(max(radius * radius - d * d / 4, 0))
        nx, ny = -(y2 - y1) / d, (x2 - x1) / d
        if flip:
            nx, ny = -nx, -ny
        cx, cy = mx + nx * h, my + ny * h
        a1 = math.degrees(math.atan2(cy - y1, x1 - cx)) % 360
        a2 = math.degrees(math.atan2(cy - y2, x2 - cx)) % 360
        if (a2 - a1) % 360 > 180:
            a1, a2 = a2, a1
        self.arc(cx, cy, radius, a1, a2, c)

    # --- output -----------------------------------------------------------------------
    def check(self):
        lines, circles, arcs = CAPACITY[self.store]
        assert len(self.lines) <= lines, f"{self.name}: {len(self.lines)} lines > {lines}"
        assert len(self.circles) <= circles, f"{self.name}: {len(self.circles)} circles > {circles}"
        assert len(self.arcs) <= arcs, f"{self.name}: {len(self.arcs)} arcs > {arcs}"
        for a in self.arcs:
            assert -359 <= a[3] <= 359 and -359 <= a[4] <= 359, f"{self.name}: angle {a}"
        for rec in self.lines + self.circles + self.arcs:
            assert 0 <= rec[-1] <= 15, f"{self.name}: colour {rec}"
            for v in rec:
                assert -32768 <= v <= 32767

    def text(self):
        self.check()
        out = []
        out += ["900," + ",".join(map(str, r)) for r in self.lines]
        out += ["901," + ",".join(map(str, r)) for r in self.circles]
        out += ["902," + ",".join(map(str, r)) for r in self.arcs]
        out.append("903")
        return "\r\n".join(out) + "\r\n"


def polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return (cx + r * math.cos(a), cy - r * math.sin(a))


# ============================================================================================
# LOGO: a cross-flow runner in a ring over water. Drawn on the banner screen right of the
# text column, between the banner rows (y 80-383) and clear of the USER box (x 24-271).
# ============================================================================================
def logo():
    d = Drawing("LOGO", "A")
    cx, cy = 408, 226
    # The flash of the hub comes first: its fifth stroke carries the logo check.
    bolt = [(412, 208), (398, 229), (407, 229), (400, 246), (419, 222), (410, 222), (416, 208)]
    d.poly(bolt, YELLOW, closed=True)
    # Ring.
    d.circle(cx, cy, 124, LIGHT_BLUE)
    d.circle(cx, cy, 118, LIGHT_BLUE)
    # Runner: outer rim, inner rim (two half arcs), hub and 24 curved blades.
    rotor_y = cy - 12
    d.circle(cx, rotor_y, 82, WHITE)
    d.arc(cx, rotor_y, 54, 0, 180, WHITE)
    d.arc(cx, rotor_y, 54, 180, 0, WHITE)
    d.circle(cx, rotor_y, 24, WHITE)
    for k in range(24):
        theta = k * 15
        outer = polar(cx, rotor_y, 81, theta)
        inner = polar(cx, rotor_y, 55, theta + 28)
        d.blade_arc(outer, inner, 30, LIGHT_CYAN)
    # Water under the runner: three wavy lines across the ring.
    for y, colour in ((308, LIGHT_BLUE), (320, BLUE), (332, LIGHT_BLUE)):
        half = math.sqrt(118 ** 2 - (y - cy) ** 2) - 6
        d.wave(cx - half, cx + half, y, colour)
    return d


# ============================================================================================
# HYDR: a small hydro scheme around a hill. The stream comes in at the top left; the weir
# sends its water over the hill top along the headrace to the forebay and down the penstock
# to the powerhouse, whose tailrace gives it back to the river at the foot of the hill, while
# the rest of the stream runs down the hill's left side. Rows 2-3 (y 16-47) stay free.
# ============================================================================================
def hydr():
    d = Drawing("HYDR", "A")
    # Distant mountains.
    d.poly([(0, 104), (36, 78), (64, 92), (112, 58), (150, 88), (184, 70), (236, 102),
            (280, 84), (340, 112), (400, 76), (452, 104), (500, 66), (556, 110), (600, 92),
            (639, 118)], DARK_GREY)
    for peak in ((112, 58), (184, 70), (400, 76), (500, 66)):
        x, y = peak
        d.poly([(x - 11, y + 9), (x, y), (x + 12, y + 10)], WHITE)

    # The hill: top from the weir to the brow, left flank down to the river, right flank
    # down to the powerhouse.
    d.line(112, 152, 420, 170, BROWN)
    d.poly([(112, 152), (132, 230), (150, 320), (176, 424)], BROWN)       # left flank
    d.hatch([(112, 152), (132, 230), (150, 320), (176, 424)], BROWN, spacing=18,
            depth=8, slope=-1)
    # A few trees on the hillside.
    for x, y in ((200, 206), (236, 232), (300, 214), (356, 246), (250, 300), (330, 320),
                 (200, 360), (400, 300), (300, 390), (420, 380)):
        d.poly([(x - 7, y + 12), (x, y - 8), (x + 7, y + 12)], GREEN, closed=True)
        d.line(x, y + 12, x, y + 17, BROWN)

    # The stream above the weir: pool surface and bed.
    d.line(0, 134, 92, 134, LIGHT_BLUE)
    d.water_mark(40, 134, LIGHT_BLUE)
    d.line(0, 160, 90, 160, BROWN)
    d.arrow(8, 146, 40, 146, BLUE, 5, 2)
    # Weir: a concrete body across the stream, water spilling over its crest.
    d.poly([(90, 160), (92, 132), (102, 132), (118, 160)], GREY)
    d.line(90, 160, 118, 160, GREY)
    # What the weir lets pass runs down the left side of the hill in steps.
    river_left = [(102, 132), (112, 150), (116, 170), (126, 200), (128, 230), (140, 262),
                  (142, 300), (154, 330), (158, 370), (170, 400), (176, 424)]
    d.poly([(x - 14, y + 6) for x, y in river_left], LIGHT_BLUE)
    d.poly([(x - 4, y + 6) for x, y in river_left[1:]], LIGHT_BLUE)

    # Intake with its gate and trash rack, on the right of the weir.
    d.rect(104, 114, 120, 152, WHITE)
    d.line(112, 104, 112, 114, WHITE)                                     # gate stem
    d.line(105, 104, 119, 104, WHITE)                                     # handwheel
    for x in (107, 112, 117):
        d.line(x, 124, x, 148, DARK_GREY)
    # Headrace channel along the hill top, falling gently to the forebay.
    d.line(120, 136, 420, 150, GREY)                                      # outer wall
    d.line(120, 152, 420, 166, GREY)                                      # bed
    d.line(120, 141, 420, 155, LIGHT_BLUE)                                # water surface
    for x in (160, 240, 320):
        y = 136 + (x - 120) * 14 / 300
        d.arrow(x, y + 11, x + 30, y + 12.4, BLUE, 5, 2)
    # Forebay tank at the brow: settling basin, rack, spillway.
    d.rect(420, 132, 472, 178, WHITE)
    d.line(424, 150, 468, 150, LIGHT_BLUE)
    d.water_mark(446, 150, LIGHT_BLUE)
    for x in range(446, 466, 5):
        d.line(x, 156, x + 4, 176, DARK_GREY)
    d.line(420, 132, 414, 126, WHITE)
    d.line(472, 132, 478, 126, WHITE)

    # Penstock down the right flank to the powerhouse, laid on the ground and held by
    # anchor blocks; the flank runs just under it.
    a, b = (466, 182), (556, 392)
    ux, uy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(ux, uy)
    ux, uy = ux / n, uy / n
    px, py = -uy, ux                                   # across the pipe, into the hill

    def along(t, across):
        return (a[0] + ux * t + px * across, a[1] + uy * t + py * across)

    d.line(*along(0, -4), *along(n, -4), YELLOW)
    d.line(*along(0, 4), *along(n, 4), YELLOW)
    flank = [(472, 178), along(12, 9), along(n - 14, 9), (556, 372)]
    d.poly(flank, BROWN)
    d.hatch(flank[1:3], BROWN, spacing=18, depth=8, slope=1)
    for t in (24, 110, 196):
        d.poly([along(t - 8, -8), along(t + 8, -8), along(t + 10, 14), along(t - 10, 14)],
               GREY, closed=True)

    # Powerhouse at the foot of the hill: walls, roof, door, turbine and generator.
    d.rect(556, 366, 630, 420, WHITE)
    d.poly([(548, 366), (593, 340), (638, 366)], LIGHT_RED)
    d.circle(578, 398, 9, LIGHT_CYAN)                                     # turbine
    d.rect(594, 389, 614, 407, LIGHT_GREEN)                               # generator
    d.line(587, 398, 594, 398, WHITE)                                     # shaft
    d.rect(616, 396, 626, 420, GREY)                                      # door

    # River at the foot of the hill, joined by the tailrace.
    d.poly([(170, 430), (300, 432), (450, 430), (556, 426)], LIGHT_BLUE)
    d.poly([(160, 456), (300, 458), (450, 456), (639, 452)], LIGHT_BLUE)
    d.line(630, 420, 639, 420, GREY)
    d.line(572, 420, 572, 428, LIGHT_BLUE)                                # tailrace outlet
    d.line(612, 420, 612, 430, LIGHT_BLUE)
    d.line(572, 428, 639, 432, LIGHT_BLUE)
    for x in (240, 380, 520):
        d.arrow(x, 444, x + 36, 444, BLUE, 5, 2)
    d.line(0, 470, 639, 470, BROWN)
    return d


# ============================================================================================
# DOMM: inside a powerhouse. The penstock comes through the wall to the valve and the
# turbine, the shaft drives the generator through a coupling, the control panel stands on
# the right, the tailrace runs under the floor and the crane runs along the roof. Row 1 right
# of x 304 and the loading mark box (x 512-615, y 16-31) stay free.
# ============================================================================================
def domm():
    d = Drawing("DOMM", "D")
    floor, slab = 384, 400
    # Building: wall on the left, crane beam under the roof, floor slab over the tailrace.
    d.rect(0, 48, 20, floor, GREY)
    for y in range(60, floor, 24):
        if not 140 <= y <= 196:
            d.line(0, y + 10, 20, y - 2, DARK_GREY)                       # wall section
    d.line(20, 64, 639, 64, GREY)
    d.line(20, 72, 639, 72, GREY)
    for x in range(40, 639, 40):
        d.line(x, 64, x + 20, 72, DARK_GREY)
    d.rect(296, 72, 344, 84, WHITE)                                       # crane trolley
    d.line(320, 84, 320, 118, GREY)                                       # rope
    d.arc(320, 124, 6, 180, 90, WHITE)                                    # hook
    d.line(0, floor, 176, floor, WHITE)
    d.line(290, floor, 639, floor, WHITE)
    d.line(0, slab, 176, slab, GREY)
    d.line(290, slab, 639, slab, GREY)
    for x in range(300, 636, 24):
        d.line(x, slab, x + 14, floor, DARK_GREY)                        # slab section
    for x in range(8, 170, 24):
        d.line(x, slab + 14, x + 14, slab, BROWN)                        # ground
    # Tailrace: the pit under the turbine and the channel under the floor.
    d.line(176, floor, 176, 470, GREY)
    d.line(176, 470, 639, 470, GREY)
    d.line(176, 432, 639, 432, LIGHT_BLUE)
    d.ripple(190, 620, 446, BLUE)
    d.arrow(520, 458, 580, 458, LIGHT_BLUE, 6, 3)

    # Penstock through the wall, bend down to the valve.
    d.line(0, 150, 200, 150, YELLOW)
    d.line(0, 186, 200, 186, YELLOW)
    d.arc(200, 200, 50, 0, 90, YELLOW)
    d.arc(200, 200, 14, 0, 90, YELLOW)
    d.rect(60, 144, 66, 192, YELLOW)                                      # wall flange
    d.line(120, 150, 120, 136, WHITE)                                     # pressure gauge
    d.circle(120, 126, 10, WHITE)
    d.line(120, 126, 126, 120, LIGHT_RED)
    d.line(214, 200, 214, 214, YELLOW)
    d.line(250, 200, 250, 214, YELLOW)
    # Valve: flanged body with its hand wheel on the right.
    d.rect(206, 214, 258, 218, WHITE)
    d.rect(210, 218, 254, 234, WHITE)
    d.rect(206, 234, 258, 238, WHITE)
    d.line(232, 218, 232, 234, GREY)                                      # valve disc
    d.line(254, 226, 270, 226, WHITE)
    d.circle(284, 226, 14, LIGHT_RED)
    d.circle(284, 226, 3, LIGHT_RED)
    for angle in (30, 150, 270):
        d.line(*polar(284, 226, 3, angle), *polar(284, 226, 14, angle), LIGHT_RED)
    # Turbine: inlet transition to the wide nozzle, casing with ribs, bearings, shaft.
    d.poly([(214, 238), (190, 262), (274, 262), (250, 238)], LIGHT_CYAN)
    d.rect(186, 262, 278, 372, LIGHT_CYAN)
    for x in (196, 268):
        d.line(x, 262, x, 372, CYAN)                                      # side plates
    d.rect(182, 372, 282, floor, LIGHT_CYAN)                              # outlet flange
    shaft = 318
    for y in (286, 350):                                                  # runner, hidden
        d.dashed(204, y, 260, y, CYAN, 4, 3)
    for x in (204, 260):
        d.dashed(x, 286, x, 350, CYAN, 4, 3)
    for x0, x1 in ((150, 186), (278, 326)):
        d.line(x0, shaft - 6, x1, shaft - 6, WHITE)
        d.line(x0, shaft + 6, x1, shaft + 6, WHITE)
    d.line(150, shaft - 6, 150, shaft + 6, WHITE)
    for x0 in (156, 284):                                                 # bearings
        d.rect(x0, shaft - 20, x0 + 24, shaft + 20, GREY)
        d.rect(x0 - 4, shaft + 20, x0 + 28, shaft + 26, GREY)
        d.rect(x0 + 4, shaft + 26, x0 + 20, floor, GREY)                 # pedestal
    # Coupling and generator with fins, end shields, terminal box and feet.
    d.rect(326, shaft - 18, 335, shaft + 18, LIGHT_GREEN)
    d.rect(337, shaft - 18, 346, shaft + 18, LIGHT_GREEN)
    d.rect(372, 264, 512, 372, LIGHT_GREEN)
    for y in range(276, 364, 12):
        d.line(376, y, 508, y, GREEN)
    d.arc(433, shaft, 73, 147, 213, LIGHT_GREEN)                          # drive end shield
    d.line(346, shaft - 6, 360, shaft - 6, WHITE)
    d.line(346, shaft + 6, 360, shaft + 6, WHITE)
    d.poly([(512, 272), (536, 280), (536, 356), (512, 364)], LIGHT_GREEN)  # fan cowl
    for y in range(290, 350, 10):
        d.line(518, y, 530, y, GREEN)
    d.rect(420, 244, 460, 264, LIGHT_GREEN)                               # terminal box
    for x0 in (384, 480):
        d.rect(x0, 372, x0 + 24, floor, LIGHT_GREEN)
    d.rect(330, floor - 4, 548, floor, GREY)
    # Cable to the control panel.
    d.poly([(440, 244), (440, 108), (595, 108), (595, 140)], DARK_GREY)
    # Control panel: meters, lamps, a switch and the door.
    d.rect(560, 140, 630, floor, GREY)
    d.line(560, 150, 630, 150, GREY)
    d.rect(566, 156, 624, 330, DARK_GREY)
    for x, y in ((580, 180), (610, 180), (580, 210), (610, 210)):
        d.circle(x, y, 10, WHITE)
        d.line(x, y, x + 6, y - 6, LIGHT_RED)
    for x, colour in ((578, LIGHT_GREEN), (595, YELLOW), (612, LIGHT_RED)):
        d.circle(x, 240, 4, colour)
    d.rect(584, 260, 606, 290, WHITE)
    d.line(595, 266, 595, 284, WHITE)
    d.line(618, 300, 618, 316, GREY)                                      # door handle
    return d


# ============================================================================================
# DEVERS: the measuring weir in longitudinal section, water coming from the right. The
# crest stands 2 x H above the bed (mark "Min 2 x H" at x 120-191, y 336-351), the head H is
# read on a staff gauge 4 x H upstream (marks "Min 4 x H" at x 344-415, y 256-271 and "H" at
# x 552-559, y 320-335). The text rows above y 208 stay free.
# ============================================================================================
def devers():
    d = Drawing("DEVERS", "B")
    bed, crest, surface, tail = 448, 352, 304, 424
    plate, gauge = 100, 583
    # Bed of the stream.
    d.line(0, bed, 639, bed, BROWN)
    d.hatch([(0, bed), (639, bed)], BROWN, spacing=16, depth=10, slope=1)
    # Weir plate: upstream face vertical, sharp crest, bevel on the downstream side.
    d.line(plate, crest, plate, bed, WHITE)
    d.line(plate - 5, crest + 6, plate - 5, bed, WHITE)
    d.line(plate - 5, crest + 6, plate, crest, WHITE)
    # Upstream water: level surface, drawing down towards the crest.
    nappe_top = crest - 39
    d.line(639, surface, 220, surface, LIGHT_BLUE)
    d.poly([(x, surface + (nappe_top - surface) * ((220 - x) / 120) ** 2)
            for x in range(220, plate - 1, -20)], LIGHT_BLUE)
    d.water_mark(300, surface, LIGHT_BLUE)
    d.arrow(420, 400, 340, 400, LIGHT_BLUE, 8, 3)
    for x, y in ((480, 340), (250, 380), (520, 420), (380, 430)):
        d.line(x, y, x + 16, y, BLUE)
    # The falling sheet, air under it, and the pool below.
    d.poly([(x, nappe_top + ((plate - x) / 6.6) ** 2) for x in range(plate, 28, -8)],
           LIGHT_BLUE)
    d.poly([(x, crest + ((plate - x) / 4.7) ** 2) for x in range(plate, 58, -6)], LIGHT_BLUE)
    d.line(0, tail, plate - 6, tail, LIGHT_BLUE)
    for x in (10, 50):
        d.line(x, tail + 10, x + 14, tail + 10, BLUE)
    # Crest level, carried to the gauge.
    d.dashed(plate + 4, crest, 600, crest, DARK_GREY, 6, 4)
    # Staff gauge with its scale.
    d.rect(gauge - 3, 288, gauge + 3, bed, YELLOW)
    for y in range(crest - 56, crest + 41, 8):
        d.line(gauge + 3, y, gauge + 7 + (3 if (y - crest) % 40 == 0 else 0), y, YELLOW)
    # Dimensions.
    dim = LIGHT_GREEN
    d.dim_v(196, crest, bed, dim)                                          # Min 2 x H
    d.dim_v(568, surface, crest, dim)                                      # H
    d.line(plate, crest - 4, plate, 274, dim)
    d.line(gauge, 286, gauge, 274, dim)
    d.dim_h(plate, gauge, 280, dim)                                        # Min 4 x H
    return d


# ============================================================================================
# DEBit: the measuring weir seen from downstream: a board wall between two abutments with a
# rectangular notch, the crest length L dimensioned across the notch over the "L" prompt
# (x 168-255, y 240-255) and the head H beside the "H" prompt (x 280-367, y 256-271). Rows 2
# and 28 stay free.
# ============================================================================================
def debit():
    d = Drawing("DEBit", "A")
    top, bed = 176, 420
    left, right = 104, 472                 # notch sides
    crest, level = 292, 238                # crest, upstream water level
    # Abutments and earth banks.
    for x0, x1 in ((24, 48), (528, 552)):
        d.rect(x0, top - 8, x1, bed, GREY)
    d.poly([(0, top - 4), (24, top - 8)], BROWN)
    d.poly([(552, top - 8), (639, top - 4)], BROWN)
    d.hatch([(0, top - 4), (24, top - 8)], BROWN, spacing=8, depth=8, slope=1)
    d.hatch([(552, top - 8), (639, top - 4)], BROWN, spacing=12, depth=8, slope=1)
    # Board wall with its plank joints, the notch cut in it.
    d.line(48, top, left - 4, top, GREY)
    d.line(right + 4, top, 528, top, GREY)
    for y in range(top + 28, crest + 1, 28):
        d.line(48, y, left - 4, y, DARK_GREY)
        d.line(right + 4, y, 528, y, DARK_GREY)
    for y in range(crest + 28, bed - 20, 28):
        d.line(48, y, 96, y, DARK_GREY)
        d.line(480, y, 528, y, DARK_GREY)
    # Steel crest plate framing the notch.
    d.poly([(left, top), (left, crest), (right, crest), (right, top)], WHITE)
    d.poly([(left - 4, top), (left - 4, crest + 4), (right + 4, crest + 4), (right + 4, top)],
           WHITE)
    # Upstream level behind the wall, the sheet over the crest and its fall.
    d.dashed(48, level, left - 4, level, LIGHT_BLUE, 6, 4)
    d.dashed(right + 4, level, 528, level, LIGHT_BLUE, 6, 4)
    d.line(left, level, right, level, LIGHT_BLUE)
    d.line(left + 2, crest + 6, left + 10, bed - 28, LIGHT_BLUE)
    d.line(right - 2, crest + 6, right - 10, bed - 28, LIGHT_BLUE)
    for x in range(left + 20, right - 12, 16):
        d.line(x, crest + 8, x, bed - 32, LIGHT_BLUE if x % 32 else BLUE)
    # Pool at the foot of the wall and the bed.
    d.ripple(48, 528, bed - 28, LIGHT_BLUE, 2, 32, 8)
    d.ripple(64, 512, bed - 18, BLUE, 2, 32, 8)
    d.line(0, bed, 639, bed, BROWN)
    d.hatch([(0, bed), (639, bed)], BROWN, spacing=16, depth=8, slope=1)
    # Dimensions: L across the notch above the water, H from the crest to the level.
    dim = LIGHT_GREEN
    d.dim_h(left, right, 224, dim)
    d.dim_v(276, level, crest, dim)
    return d


# ============================================================================================
# canal: the headrace channel. A plan strip with its length L under the "L:" text
# (x 312-383, y 176-191) and, below, the trapezoidal cross-section: the surface width B
# under the "B" prompt (x 264-351, y 256-271), the bed width b over the "b" prompt
# (x 280-367, y 432-447), the depth H at the right bank beside the "H" prompt (x 440-527,
# y 352-367), and the flow Q (text at x 448-551, y 240-255) coming towards the viewer.
# Rows 1-10 stay free.
# ============================================================================================
def canal():
    d = Drawing("canal", "C")
    surface, bed, bank_top = 288, 416, 264
    bed_l, bed_r = 255, 375
    slope = 90 / (bed - surface)                         # horizontal run per pixel of depth

    def bank_x(side, y):
        return bed_l - slope * (bed - y) if side < 0 else bed_r + slope * (bed - y)

    # Plan strip: the channel seen from above, with its length.
    dim = LIGHT_GREEN
    d.line(180, 206, 460, 206, GREY)
    d.line(180, 226, 460, 226, GREY)
    d.arrow(300, 216, 340, 216, LIGHT_BLUE, 6, 3)
    d.dim_h(180, 460, 198, dim)
    d.line(180, 194, 180, 204, dim)
    d.line(460, 194, 460, 204, dim)
    # Cross-section: banks, bed, ground on both sides, water.
    top_l, top_r = bank_x(-1, bank_top), bank_x(1, bank_top)
    d.poly([(40, bank_top), (top_l, bank_top), (bed_l, bed), (bed_r, bed), (top_r, bank_top),
            (600, bank_top)], BROWN)
    d.hatch([(top_l, bank_top), (bed_l, bed)], BROWN, spacing=18, depth=7, slope=1)
    d.hatch([(bed_r, bed), (top_r, bank_top)], BROWN, spacing=18, depth=7, slope=-1)
    d.hatch([(40, bank_top), (top_l - 8, bank_top)], BROWN, spacing=24, depth=7, slope=1)
    d.hatch([(top_r + 8, bank_top), (600, bank_top)], BROWN, spacing=24, depth=7, slope=-1)
    d.hatch([(bed_l + 6, bed), (bed_r - 6, bed)], BROWN, spacing=20, depth=6, slope=1)
    sl, sr = bank_x(-1, surface), bank_x(1, surface)
    d.line(sl, surface, sr, surface, LIGHT_BLUE)
    d.water_mark(206, surface, LIGHT_BLUE)
    # The flow, towards the viewer, and its leader to the "Q:" text.
    d.circle(392, 336, 10, LIGHT_CYAN)
    d.circle(392, 336, 2, LIGHT_CYAN)
    d.line(400, 328, 444, 258, GREY)
    # Dimensions: B at the surface, b at the bed, H at the right bank.
    d.dim_h(sl, sr, 278, dim)
    d.line(sl, surface - 2, sl, 274, dim)
    d.line(sr, surface - 2, sr, 274, dim)
    d.dim_h(bed_l, bed_r, 428, dim)
    d.line(bed_l, bed + 2, bed_l, 431, dim)
    d.line(bed_r, bed + 2, bed_r, 431, dim)
    d.dim_v(436, surface, bed, dim)
    d.line(bed_r + 4, bed, 440, bed, dim)
    return d


# ============================================================================================
# tup: general arrangement of the cross-flow turbine in two views on the shaft's height.
# Left, the section across the runner: inlet flange, nozzle with the guide vane on its
# spindle, runner with its curved blades, casing and outlet. Right, the side view along the
# shaft: casing between its side plates with the runner hidden inside, the shaft in two
# bearings, the pulley, and the guide vane lever with its closing weight. The title row
# (right of x 112) and the caption row 28 stay free.
# ============================================================================================
def tup():
    d = Drawing("tup", "E")
    cx, cy = 196, 240                  # runner centre in the section
    r_out, r_in, r_shaft = 72, 48, 12
    floor = 392

    # --- section across the runner ------------------------------------------------------
    d.circle(cx, cy, r_out, LIGHT_CYAN)
    d.circle(cx, cy, r_in, LIGHT_CYAN)
    d.circle(cx, cy, r_shaft, YELLOW)
    d.line(cx - 4, cy - r_shaft, cx + 4, cy - r_shaft + 1, YELLOW)          # key
    for k in range(24):
        theta = 90 + k * 15
        p1 = polar(cx, cy, r_out - 1, theta)
        p3 = polar(cx, cy, r_in + 1, theta - 30)
        # The blade bends towards the inside of the runner: a point off the chord.
        mx, my = (p1[0] + p3[0]) / 2, (p1[1] + p3[1]) / 2
        ox, oy = cx - mx, cy - my
        n = math.hypot(ox, oy)
        p2 = (mx + ox / n * 3.5, my + oy / n * 3.5)
        d.poly([p1, p2, p3], CYAN)
    d.centre_line(cx - 96, cy, cx + 96, cy, DARK_GREY)
    d.centre_line(cx, cy - 96, cx, cy + 96, DARK_GREY)
    # Inlet duct and flange; the nozzle roof runs on into the casing roof over the runner.
    d.rect(32, 152, 40, 220, WHITE)                                          # inlet flange
    d.line(40, 160, cx, 160, WHITE)                                          # duct top
    d.arc(cx, cy, 80, 0, 90, WHITE)                                          # casing roof
    d.line(40, 212, 100, 212, WHITE)                                         # duct bottom
    d.line(100, 212, 118, 252, WHITE)                                        # nozzle lip
    # Guide vane on its spindle, its tail towards the runner along the roof.
    d.circle(96, 186, 6, LIGHT_RED)
    d.circle(96, 186, 2, LIGHT_RED)
    d.poly([(90, 181), (110, 182), (124, 188), (132, 196), (116, 194), (100, 192), (91, 190)],
           LIGHT_RED, closed=True)
    # Casing walls down to the outlet flange.
    d.line(cx + 80, cy, 290, 380, WHITE)
    d.line(118, 252, 110, 380, WHITE)
    d.rect(98, 380, 302, 390, WHITE)
    # Air valve on the casing.
    d.line(283, 300, 296, 300, WHITE)
    d.circle(302, 300, 6, WHITE)
    # Water: into the nozzle, through the runner, down to the outlet.
    d.arrow(46, 172, 80, 172, LIGHT_BLUE, 7, 3)
    d.arrow(140, 190, 168, 214, LIGHT_BLUE, 6, 3)
    d.arrow(216, 270, 236, 300, LIGHT_BLUE, 6, 3)
    d.arrow(240, 330, 240, 366, LIGHT_BLUE, 6, 3)

    # --- side view along the shaft -------------------------------------------------------
    left, right = 424, 520             # outer faces of the side plates
    top = 160
    d.rect(left, top, right, 380, WHITE)
    d.line(left + 8, top, left + 8, 380, WHITE)                             # side plates
    d.line(right - 8, top, right - 8, 380, WHITE)
    d.line(left, 212, right, 212, GREY)                                     # nozzle floor
    d.rect(left - 12, 380, right + 12, 390, WHITE)                          # outlet flange
    for y in (cy - r_out, cy + r_out):                                      # runner, hidden
        d.dashed(left + 12, y, right - 12, y, CYAN, 5, 4)
    for x in (left + 12, right - 12):
        d.dashed(x, cy - r_out, x, cy + r_out, CYAN, 5, 4)
    # Shaft, bearings on brackets, pulley.
    d.line(340, cy - r_shaft, left, cy - r_shaft, YELLOW)
    d.line(340, cy + r_shaft, left, cy + r_shaft, YELLOW)
    d.line(right, cy - r_shaft, 612, cy - r_shaft, YELLOW)
    d.line(right, cy + r_shaft, 612, cy + r_shaft, YELLOW)
    d.line(340, cy - r_shaft, 340, cy + r_shaft, YELLOW)
    for bx in (378, 566):
        d.rect(bx - 16, cy - 24, bx + 16, cy + 24, GREY)                    # housing
        d.line(bx - 16, cy, bx + 16, cy, DARK_GREY)                          # cap joint
        d.rect(bx - 24, cy + 24, bx + 24, cy + 32, GREY)                    # foot
        d.circle(bx - 19, cy + 28, 2, WHITE)
        d.circle(bx + 19, cy + 28, 2, WHITE)
        d.circle(bx, cy - 28, 3, LIGHT_GREEN)                               # grease nipple
        d.rect(bx - 14, cy + 32, bx + 14, floor, GREY)                      # pedestal
    d.rect(588, cy - 50, 614, cy + 50, LIGHT_GREEN)                         # pulley
    for y in range(cy - 34, cy + 35, 17):
        d.poly([(588, y - 6), (594, y), (588, y + 6)], GREEN)
        d.poly([(614, y - 6), (608, y), (614, y + 6)], GREEN)
    d.centre_line(332, cy, 628, cy, DARK_GREY)
    d.centre_line((left + right) / 2, 132, (left + right) / 2, 404, DARK_GREY)
    # Guide vane spindle, lever and closing weight.
    d.line(400, 182, left, 182, LIGHT_RED)
    d.line(400, 190, left, 190, LIGHT_RED)
    d.circle(404, 186, 5, LIGHT_RED)
    d.line(404, 186, 356, 130, LIGHT_RED)
    d.rect(340, 110, 366, 130, LIGHT_RED)

    # Floor of the powerhouse with the tailrace opening under each outlet.
    for x0, x1 in ((16, 98), (302, left - 12), (right + 12, 632)):
        d.line(x0, floor, x1, floor, BROWN)
        d.hatch([(x0, floor), (x1, floor)], BROWN, spacing=14, depth=8, slope=1)
    return d


# ============================================================================================
# TU6: the runner and its casing seen from the side, drawn for a 60 mm runner about the
# middle band x 312-328, which the program stretches to the runner length: everything left
# of the band moves left and everything right of it moves right by the same shift, so the
# casing, the runner and the shaft widen while the middle stays. Above, the assembly on the
# shaft with the overall length (number at row 4, y 48-63) and the casing width (row 19,
# y 288-303); below, the runner alone with its length (row 25, y 384-399). Line records
# 1-137 are the one-compartment drawing; 138 onwards add the intermediate disc of a divided
# runner. The stored drawing keeps within x 176-463 so that it stays on screen at full
# stretch.
# ============================================================================================
ONE_COMPARTMENT_LINES = 137


def tu6():
    d = Drawing("TU6", "F")
    dim = LIGHT_GREEN
    shaft_y, shaft_r = 180, 8
    shaft_l, shaft_r_end = 218, 421        # overall length: 580 mm
    case_l, case_r = 294, 347              # casing: 152 mm
    disc_l, disc_r = 302, 338              # runner over its discs: 102 mm
    case_top, case_bottom = 100, 270

    # --- assembly on the shaft ------------------------------------------------------------
    d.rect(case_l, case_top, case_r, case_bottom, WHITE)                  # casing
    d.line(case_l + 4, case_top, case_l + 4, case_bottom, WHITE)          # side plates
    d.line(case_r - 4, case_top, case_r - 4, case_bottom, WHITE)
    d.rect(case_l - 6, case_top - 8, case_r + 6, case_top, WHITE)         # inlet flange
    d.rect(case_l - 6, case_bottom, case_r + 6, case_bottom + 8, WHITE)   # outlet flange
    d.line(case_l, case_top + 36, case_r, case_top + 36, WHITE)           # nozzle joint
    for x0, x1 in ((shaft_l, case_l - 8), (case_r + 8, shaft_r_end)):      # shaft
        d.line(x0, shaft_y - shaft_r, x1, shaft_y - shaft_r, YELLOW)
        d.line(x0, shaft_y + shaft_r, x1, shaft_y + shaft_r, YELLOW)
    d.line(shaft_l, shaft_y - shaft_r, shaft_l, shaft_y + shaft_r, YELLOW)
    d.line(shaft_r_end, shaft_y - shaft_r, shaft_r_end, shaft_y + shaft_r, YELLOW)
    for x0, x1 in ((case_l - 8, case_l), (case_r, case_r + 8)):            # shaft seals
        d.rect(x0, shaft_y - 12, x1, shaft_y + 12, GREY)
    for bx in (256, 372):                                                  # bearings
        d.rect(bx - 12, shaft_y - 20, bx + 12, shaft_y + 20, GREY)
        d.rect(bx - 20, shaft_y + 20, bx + 20, shaft_y + 26, GREY)
        d.rect(bx - 8, shaft_y + 26, bx + 8, case_bottom + 8, GREY)       # pedestal
        d.line(bx - 20, case_bottom + 8, bx + 20, case_bottom + 8, GREY)
        d.circle(bx - 16, shaft_y + 23, 2, WHITE)
        d.circle(bx + 16, shaft_y + 23, 2, WHITE)
        d.circle(bx, shaft_y - 24, 3, LIGHT_GREEN)
    d.rect(396, shaft_y - 40, shaft_r_end, shaft_y + 40, GREY)           # pulley
    for y in range(shaft_y - 24, shaft_y + 25, 24):
        d.poly([(396, y - 5), (401, y), (396, y + 5)], DARK_GREY)
        d.poly([(shaft_r_end, y - 5), (shaft_r_end - 5, y), (shaft_r_end, y + 5)], DARK_GREY)
    d.dashed(shaft_l - 10, shaft_y, case_l - 10, shaft_y, DARK_GREY, 20, 6)     # shaft axis
    d.dashed(shaft_r_end + 10, shaft_y, case_r + 10, shaft_y, DARK_GREY, 20, 6)

    # --- the runner alone ---------------------------------------------------------------
    ry, rr = 346, 26
    for x0 in (disc_l, disc_r - 4):                                       # end discs
        d.rect(x0, ry - rr - 2, x0 + 4, ry + rr + 2, LIGHT_CYAN)
    for k in range(13):                                                   # blades
        y = ry - rr * math.cos(math.radians(k * 15))
        d.line(disc_l + 4, y, disc_r - 4, y, CYAN if 0 < k < 12 else LIGHT_CYAN)
    for x0, x1 in ((disc_l - 14, disc_l), (disc_r, disc_r + 14)):          # shaft ends
        d.line(x0, ry - 6, x1, ry - 6, YELLOW)
        d.line(x0, ry + 6, x1, ry + 6, YELLOW)
    d.line(disc_l - 14, ry - 6, disc_l - 14, ry + 6, YELLOW)
    d.line(disc_r + 14, ry - 6, disc_r + 14, ry + 6, YELLOW)

    # --- dimensions ------------------------------------------------------------------------
    d.dim_h(shaft_l, shaft_r_end, 56, dim)                                  # overall
    d.line(shaft_l, 50, shaft_l, shaft_y - shaft_r - 4, dim)
    d.line(shaft_r_end, 50, shaft_r_end, shaft_y - 44, dim)
    d.dim_h(case_l, case_r, 296, dim, outside=True, tail=14)                # casing
    d.line(case_l, case_bottom + 12, case_l, 300, dim)
    d.line(case_r, case_bottom + 12, case_r, 300, dim)
    d.dim_h(disc_l, disc_r, 392, dim, outside=True, tail=14)                # runner
    d.line(disc_l, ry + rr + 6, disc_l, 396, dim)
    d.line(disc_r, ry + rr + 6, disc_r, 396, dim)

    # Up to ONE_COMPARTMENT_LINES the drawing of a runner in one compartment; fill with the
    # casing's top edge again.
    count = len(d.lines)
    assert count <= ONE_COMPARTMENT_LINES, count
    d.lines += [d.lines[0]] * (ONE_COMPARTMENT_LINES - count)

    # --- what a divided runner adds ---------------------------------------------------
    d.rect(318, ry - rr - 2, 322, ry + rr + 2, LIGHT_CYAN)                # intermediate disc
    d.rect(318, case_top - 8, 322, case_top + 36, WHITE)                  # nozzle partition
    return d


# The line record of LOGO whose x2 the program checks at start-up, counted from 1.
LOGO_CHECK_LINE = 5
X2_FIELD = 2

LIMITS_HEADER_TEXT = """\
// The numbers the program shares with its picture files: the capacity of each store, the
// length of the runner drawing of one compartment and the logo's check value.
// Written by tools/make_pictures.py together with data/*.vkt.
#pragma once

#include "platform/base/numbers.hpp"

namespace hydro {{

// The largest record number of each kind that a store holds.
struct StoreCapacity {{
  int lines, circles, arcs;
}};

{capacities}

// Line records 1 to this one of TU6 draw a runner of one compartment; the rest add the
// intermediate disc of a divided runner.
constexpr int kOneCompartmentLines = {one_compartment};

// The logo picture is the shipped one when the x2 field of this line record holds this value.
constexpr int kLogoCheckLine = {check_line};
constexpr Integer kExpectedLogoValue = {check_value};

}}  // namespace hydro
"""


def limits_header(logo_drawing):
    capacities = "\n".join(
        f"constexpr StoreCapacity kStore{store}Capacity{{{lines}, {circles}, {arcs}}};"
        for store, (lines, circles, arcs) in CAPACITY.items())
    check_value = logo_drawing.lines[LOGO_CHECK_LINE - 1][X2_FIELD]
    return LIMITS_HEADER_TEXT.format(capacities=capacities,
                                     one_compartment=ONE_COMPARTMENT_LINES,
                                     check_line=LOGO_CHECK_LINE, check_value=check_value)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    pictures = [logo(), hydr(), domm(), devers(), debit(), canal(), tup(), tu6()]
    for p in pictures:
        with open(os.path.join(out, p.name + ".vkt"), "w", newline="") as f:
            f.write(p.text())
        print(f"{p.name}.vkt: {len(p.lines)} lines, {len(p.circles)} circles, {len(p.arcs)} arcs")
    LIMITS_HEADER.write_text(limits_header(pictures[0]), encoding="utf-8")
    print(f"{LIMITS_HEADER.relative_to(ROOT)}: logo check value",
          pictures[0].lines[LOGO_CHECK_LINE - 1][X2_FIELD])


if __name__ == "__main__":
    main()
