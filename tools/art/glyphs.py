"""Words as outlines, for pictures that must show them. Reads the installed LXGW WenKai Bold, a TrueType font."""
import functools
import struct
import sys
from pathlib import Path

from drawing import path

FONT_FILE = "LXGWWenKai-Bold.ttf"
FONT_FOLDERS = ("/usr/share/fonts", "/usr/local/share/fonts", "~/.local/share/fonts")
MIDDLE = 0.36  # of a Han character above the baseline, in ems


class Font:
    def __init__(self, data):
        self._data = data
        records = (self._read(12 + 16 * i, "4s4xI") for i in range(self._read(4, "H")[0]))
        self._tables = {name.decode(): start for name, start in records}
        self.em = self._read(self._tables["head"] + 18, "H")[0]
        self._ranges = self._character_ranges()

    def glyph(self, character):
        for first, last, glyph in self._ranges:
            if first <= ord(character) <= last:
                return glyph + ord(character) - first
        sys.exit(f"{FONT_FILE} has no {character!r}")

    def advance(self, glyph):
        count = self._read(self._tables["hhea"] + 34, "H")[0]
        return self._read(self._tables["hmtx"] + 4 * min(glyph, count - 1), "H")[0]

    def contours(self, glyph):
        """Lists of (x, y, whether the point is on the curve)."""
        if self._read(self._tables["head"] + 50, "h")[0]:
            start, end = self._read(self._tables["loca"] + 4 * glyph, "II")
        else:
            start, end = (2 * half for half in self._read(self._tables["loca"] + 2 * glyph, "HH"))
        if start == end:
            return []
        at = self._tables["glyf"] + start
        count = self._read(at, "h")[0]
        return self._simple(at + 10, count) if count >= 0 else self._composite(at + 10)

    def _read(self, at, layout):
        return struct.unpack_from(">" + layout, self._data, at)

    def _character_ranges(self):
        cmap = self._tables["cmap"]
        maps = (cmap + self._read(cmap + 8 + 8 * i, "I")[0] for i in range(self._read(cmap + 2, "H")[0]))
        whole = next(at for at in maps if self._read(at, "H")[0] == 12)
        return [self._read(whole + 16 + 12 * i, "III") for i in range(self._read(whole + 12, "I")[0])]

    def _simple(self, at, count):
        ends = self._read(at, f"{count}H")
        at += 2 * count
        at += 2 + self._read(at, "H")[0]
        flags = []
        while len(flags) <= ends[-1]:
            flag, repeats = self._read(at, "BB")
            flags += [flag] * (1 + repeats if flag & 8 else 1)
            at += 2 if flag & 8 else 1
        xs, at = self._coordinates(at, flags, short=2, same=16)
        ys, at = self._coordinates(at, flags, short=4, same=32)
        points = [(x, y, flag & 1) for x, y, flag in zip(xs, ys, flags)]
        return [points[before + 1:last + 1] for before, last in zip((-1, *ends), ends)]

    def _coordinates(self, at, flags, short, same):
        value, values = 0, []
        for flag in flags:
            if flag & short:
                value += self._data[at] if flag & same else -self._data[at]
                at += 1
            elif not flag & same:
                value += self._read(at, "h")[0]
                at += 2
            values.append(value)
        return values, at

    def _composite(self, at):
        contours, flags = [], 32
        while flags & 32:
            flags, glyph = self._read(at, "HH")
            if flags & 0xC8 or not flags & 2:
                sys.exit(f"{FONT_FILE}: glyph {glyph} is used as a scaled or anchored component, which is not read")
            dx, dy = self._read(at + 4, "hh" if flags & 1 else "bb")
            at += 8 if flags & 1 else 6
            contours += [[(x + dx, y + dy, on) for x, y, on in contour] for contour in self.contours(glyph)]
        return contours


@functools.cache
def font():
    for folder in FONT_FOLDERS:
        for file in Path(folder).expanduser().rglob(FONT_FILE):
            return Font(file.read_bytes())
    sys.exit(f"{FONT_FILE} not found: install the package fonts-lxgw-wenkai")


def _curve(points):
    """Between two control points in a row lies an implied point of the curve."""
    def reached(point, following):
        x, y = following[:2] if following[2] else ((point[0] + following[0]) / 2, (point[1] + following[1]) / 2)
        return f"{x:.2f} {y:.2f}"

    last = points[-1]
    start = f"{last[0]:.2f} {last[1]:.2f}" if last[2] else reached(last, points[0])
    steps, at = ["M" + start], start
    for point, following in zip(points, points[1:] + points[:1]):
        here = f"{point[0]:.2f} {point[1]:.2f}"
        if not point[2]:
            steps.append(f"Q{here} {reached(point, following)}")
            at = reached(point, following)
        elif here != at:
            steps.append("L" + here)
            at = here
    # A line back to the start is left to the close: a line of no length takes the game's reader thousands of steps.
    if steps[-1] == "L" + start and len(steps) > 2:
        steps.pop()
    return "".join(steps) + "z"


def outline(text, x, y, size):
    """Path data for one line of text, centred on (x, y)."""
    face = font()
    glyphs = [face.glyph(character) for character in text]
    unit = size / face.em
    pen, baseline = x - unit * sum(map(face.advance, glyphs)) / 2, y + MIDDLE * size
    curves = []
    for glyph in glyphs:
        curves += [_curve([(pen + u * unit, baseline - v * unit, on) for u, v, on in contour]) for contour in face.contours(glyph)]
        pen += unit * face.advance(glyph)
    return "".join(curves)


def word(text, x, y, size, fill, edge=None, edge_width=2, weight=0):
    """Text centred on (x, y), thickened by `weight` and set in an edge of another colour if one is given."""
    data = outline(text, x, y, size)
    under = path(data, edge, stroke=edge, stroke_width=weight + 2 * edge_width, stroke_linejoin="round") if edge else ""
    return under + path(data, fill, stroke=fill if weight else None, stroke_width=weight or None, stroke_linejoin="round")
