#!/usr/bin/env python3
"""Writes the station templates and the station component icons.

  resources/Stations/Prefabs/Shapes/<name>.json   the building's look and colliders (tag "station", layer 8)
  resources/Stations/Prefabs/<name>.json          a built component: its shape, StationComponent, spawn point
  resources/Stations/Prefabs/station 01.json      a placed or loaded station: its shape and Station
  resources/Prefabs/Station/station preload point.json
  resources/Stations/Icons/<name>.png             128 x 128 icons drawn here

Buildings are a few boxes and prisms (DpartShape primitives), sized in world units; the sea line
is at height 0. Rerunning gives the same bytes.
Usage: tools/stationgen.py [resources-dir]
"""
import json
import math
import os
import struct
import sys
import zlib

STATION_TAG = "station"
STATION_LAYER = 8  # the layer taps in the 3D view test

CONCRETE = [0.62, 0.63, 0.6, 1]
DARK = [0.3, 0.32, 0.34, 1]
STEEL = [0.55, 0.6, 0.66, 1]
RUST = [0.62, 0.36, 0.22, 1]
ROOF = [0.36, 0.45, 0.55, 1]
GLASS = [0.55, 0.78, 0.85, 1]
GREEN = [0.3, 0.6, 0.3, 1]
ASPHALT = [0.2, 0.2, 0.22, 1]
YELLOW = [0.9, 0.75, 0.2, 1]
PANEL = [0.16, 0.22, 0.42, 1]


def box(size, at, rot=None):
    p = {"box": size, "at": at}
    if rot:
        p["rot"] = rot
    return p


def piece(name, color, shapes, collider="box"):
    """One solid piece: a child object with its mesh and, by default, a box collider to tap."""
    return {"name": name, "tag": STATION_TAG, "layer": STATION_LAYER,
            "components": [{"type": "DpartShape", "color": color, "collider": collider, "shapes": shapes}]}


def pillars(w, d, top, inset=0.6, size=0.8, depth=8.0):
    """Four legs from the deck down into the sea."""
    out = []
    for sx in (-1, 1):
        for sz in (-1, 1):
            out.append(box([size, depth, size], [sx * (w / 2 - inset), top - depth / 2, sz * (d / 2 - inset)]))
    return out


def warehouse(w, d, h, wall, roof):
    deck = 1.0
    return [
        piece("deck", CONCRETE, [box([w + 1.0, 0.6, d + 1.0], [0, deck - 0.3, 0])] + pillars(w + 1.0, d + 1.0, deck)),
        piece("hall", wall, [box([w, h, d], [0, deck + h / 2, 0])]),
        piece("roof", roof, [{"prism": [[-w / 2 - 0.3, 0], [w / 2 + 0.3, 0], [0, h * 0.35]], "depth": d + 0.4,
                              "at": [0, deck + h, 0]}], collider="none"),
        piece("door", DARK, [box([w * 0.35, h * 0.6, 0.1], [0, deck + h * 0.3, d / 2 + 0.05])], collider="none"),
    ]


def tank(radius, h):
    deck = 1.0
    return [
        piece("deck", CONCRETE, [box([radius * 2 + 1.5, 0.6, radius * 2 + 1.5], [0, deck - 0.3, 0])]
              + pillars(radius * 2 + 1.5, radius * 2 + 1.5, deck)),
        piece("tank", STEEL, [{"tube": [radius, radius - 0.05, h], "seg": 24, "at": [0, deck + h / 2, 0],
                               "rot": [90, 0, 0]},
                              box([radius * 1.4, 0.2, radius * 1.4], [0, deck + h, 0])]),
        piece("band", RUST, [{"tube": [radius + 0.05, radius - 0.05, 0.3], "seg": 24,
                              "at": [0, deck + h * 0.7, 0], "rot": [90, 0, 0]}], collider="none"),
    ]


def batterhouse(w, d, h, cells):
    deck = 1.0
    shapes = warehouse(w, d, h, DARK, ROOF)
    stripes = [box([0.3, h * 0.6, d + 0.05], [-w / 2 + (i + 1) * w / (cells + 1), deck + h / 2, 0])
               for i in range(cells)]
    shapes.append(piece("cells", YELLOW, stripes, collider="none"))
    return shapes


def wharf():
    deck = 0.8
    planks = [box([1.0, 0.05, 2.4], [-9 + i * 1.2, deck + 0.02, 0]) for i in range(0, 16, 3)]
    return [
        piece("pier", CONCRETE, [box([20, 0.6, 2.4], [0, deck - 0.3, 0])]
              + [box([0.7, 8, 0.7], [x, deck - 4, 0]) for x in (-9, -3, 3, 9)]),
        piece("bollards", DARK, [box([0.4, 0.6, 0.4], [x, deck + 0.3, -0.9]) for x in (-8, -4, 0, 4, 8)],
              collider="none"),
        piece("edge", YELLOW, planks, collider="none"),
    ]


def road():
    deck = 1.0
    dashes = [box([1.4, 0.05, 0.25], [-5 + i * 2.5, deck + 0.33, 0]) for i in range(5)]
    return [
        piece("road", ASPHALT, [box([14, 0.6, 4], [0, deck, 0])] + pillars(14, 4, deck, depth=8.6)),
        piece("marks", YELLOW, dashes, collider="none"),
    ]


def planting_house():
    deck = 1.0
    w, d = 7.0, 5.0
    arch = [[-w / 2 + w * i / 10, 2.2 * math.sin(math.pi * i / 10)] for i in range(11)]
    return [
        piece("deck", CONCRETE, [box([w + 1, 0.6, d + 1], [0, deck - 0.3, 0])] + pillars(w + 1, d + 1, deck)),
        piece("walls", GLASS, [box([w, 1.2, d], [0, deck + 0.6, 0])]),
        piece("roof", GLASS, [{"prism": arch, "depth": d, "at": [0, deck + 1.2, 0], "smooth": 1}], collider="none"),
        piece("beds", GREEN, [box([w - 1, 0.5, 0.8], [0, deck + 0.3, z]) for z in (-1.5, 0, 1.5)],
              collider="none"),
    ]


def solar_power():
    deck = 1.0
    panels = [box([2.6, 0.1, 1.6], [x, deck + 1.2, z], [25, 0, 0]) for x in (-3, 0, 3) for z in (-1.5, 1.5)]
    return [
        piece("deck", CONCRETE, [box([10, 0.6, 6], [0, deck - 0.3, 0])] + pillars(10, 6, deck)),
        piece("frames", STEEL, [box([0.2, 1.0, 0.2], [x, deck + 0.5, z]) for x in (-3, 0, 3) for z in (-1.5, 1.5)],
              collider="none"),
        piece("panels", PANEL, panels),
    ]


def station():
    deck = 1.2
    return [
        piece("platform", CONCRETE, [box([14, 0.8, 10], [0, deck - 0.4, 0])] + pillars(14, 10, deck, depth=9)),
        piece("control", [0.8, 0.8, 0.76, 1], [box([4, 3, 4], [-3, deck + 1.5, 1])]),
        piece("windows", GLASS, [box([4.05, 0.8, 3.2], [-3, deck + 2.3, 1])], collider="none"),
        piece("mast", RUST, [box([0.3, 6, 0.3], [-3, deck + 6, 1]), box([2, 0.2, 0.2], [-3, deck + 8.5, 1])],
              collider="none"),
        piece("pad", YELLOW, [box([4.5, 0.05, 4.5], [3, deck + 0.03, -1])], collider="none"),
    ]


# The component table's types in id order, with their look, their routines and a spawn point.
COMPONENTS = [
    ("wharf 01", wharf, {"spawn": [0, 0, -10]}),
    ("warehouse 01", lambda: warehouse(6, 5, 3, [0.75, 0.7, 0.6, 1], ROOF), {}),
    ("planting house 01", planting_house, {"generateWoodTime": 60}),
    ("warehouse 02", lambda: warehouse(9, 7, 4, [0.7, 0.72, 0.75, 1], ROOF), {}),
    ("warehouse 03", lambda: warehouse(11, 8, 5, [0.65, 0.68, 0.72, 1], [0.45, 0.3, 0.3, 1]), {}),
    ("warehouse 04", lambda: warehouse(13, 9, 6, [0.6, 0.64, 0.7, 1], [0.3, 0.4, 0.3, 1]), {}),
    ("warehouse 05", lambda: warehouse(12, 10, 5.5, [0.72, 0.66, 0.58, 1], [0.3, 0.35, 0.5, 1]), {}),
    ("batterhouse 01", lambda: batterhouse(10, 7, 4, 5), {}),
    ("road 01", road, {}),
    ("oil tank 01", lambda: tank(2.5, 5), {}),
    ("oil tank 02", lambda: tank(3.5, 6.5), {}),
    ("solar power 01", solar_power, {"generatePowerTime": 5}),
    ("warehouse 06", lambda: warehouse(5, 4, 2.6, [0.6, 0.45, 0.3, 1], [0.35, 0.25, 0.2, 1]), {}),
    ("batterhouse 02", lambda: batterhouse(6, 5, 3, 2), {}),
]


def document(name, objects):
    return {"name": name, "objects": objects}


def write_json(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def component_template(cid, name, extra):
    comp = {"type": "StationComponent", "componentId": cid}
    children = [{"template": "Stations/Prefabs/Shapes/" + name, "name": "shape"}]
    if "spawn" in extra:
        comp["spawn"] = {"ref": "spawn"}
        children.append({"name": "spawn", "transform": {"pos": extra["spawn"]}})
    for key in ("generateWoodTime", "generatePowerTime"):
        if key in extra:
            comp[key] = extra[key]
    return document(name, [{"name": name, "components": [comp], "children": children}])


# ---- icons ----

def png(path, w, h, pixels):
    raw = b"".join(b"\x00" + bytes(v for px in pixels[y * w:(y + 1) * w] for v in px) for y in range(h))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class Canvas:
    def __init__(self, size):
        self.n = size
        self.px = [(0, 0, 0, 0)] * (size * size)

    def put(self, x, y, c):
        if 0 <= x < self.n and 0 <= y < self.n:
            self.px[y * self.n + x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.put(x, y, c)

    def round_rect(self, x0, y0, x1, y1, r, c):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                dx = max(x0 + r - x - 0.5, 0, x + 0.5 - (x1 - r))
                dy = max(y0 + r - y - 0.5, 0, y + 0.5 - (y1 - r))
                if dx * dx + dy * dy <= r * r:
                    self.put(x, y, c)

    def circle(self, cx, cy, r, c):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= y + 0.5 < y1) or (y1 <= y + 0.5 < y0):
                    xs.append(x0 + (y + 0.5 - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.put(x, y, c)


def rgb(c, a=255):
    return (int(c[0] * 255), int(c[1] * 255), int(c[2] * 255), a)


WHITE = (245, 245, 240, 255)
INK = (40, 44, 52, 255)


def icon_warehouse(cv, wall, roof, size):
    s = size
    cv.rect(64 - 30 * s, 64, 64 + 30 * s, 64 + 34 * s, rgb(wall))
    cv.poly([(64 - 36 * s, 66), (64 + 36 * s, 66), (64, 66 - 26 * s)], rgb(roof))
    cv.rect(64 - 10 * s, 64 + 12 * s, 64 + 10 * s, 64 + 34 * s, INK)


def icon_tank(cv, r):
    cv.rect(64 - r, 44, 64 + r, 96, rgb(STEEL))
    cv.circle(64, 44, r * 0.999, rgb([0.7, 0.74, 0.8]))
    cv.rect(64 - r, 78, 64 + r, 84, rgb(RUST))
    cv.circle(64, 96, 0, INK)


def icon_battery(cv, cells):
    cv.round_rect(30, 42, 98, 96, 6, INK)
    cv.rect(56, 34, 72, 42, INK)
    for i in range(cells):
        x = 36 + i * (56 / cells)
        cv.rect(x, 48, x + 56 / cells - 4, 90, rgb(YELLOW))


def icon_wharf(cv):
    cv.rect(14, 70, 114, 80, rgb(CONCRETE))
    for x in (22, 50, 78, 104):
        cv.rect(x - 3, 80, x + 3, 110, rgb(DARK))
    for x in (30, 64, 98):
        cv.rect(x - 4, 60, x + 4, 70, INK)
    cv.poly([(40, 46), (92, 46), (84, 58), (48, 58)], rgb([0.85, 0.3, 0.25]))


def icon_road(cv):
    cv.poly([(48, 16), (80, 16), (108, 112), (20, 112)], rgb(ASPHALT))
    for y0 in (24, 52, 84):
        cv.rect(61, y0, 67, y0 + 16, rgb(YELLOW))


def icon_planting(cv):
    cv.rect(24, 70, 104, 100, rgb(GLASS))
    pts = [(24 + 80 * i / 16, 70 - 34 * math.sin(math.pi * i / 16)) for i in range(17)]
    cv.poly(pts + [(104, 70), (24, 70)], rgb([0.7, 0.88, 0.92]))
    for x in (44, 64, 84):
        cv.rect(x - 2, 64, x + 2, 96, rgb([0.25, 0.45, 0.2]))
        cv.circle(x, 62, 8, rgb(GREEN))


def icon_solar(cv):
    cv.poly([(26, 92), (102, 92), (88, 40), (40, 40)], rgb(PANEL))
    for i in range(1, 4):
        t = i / 4
        cv.poly([(26 + 76 * t - 1, 92), (26 + 76 * t + 1, 92), (40 + 48 * t + 1, 40), (40 + 48 * t - 1, 40)], WHITE)
    cv.rect(33, 65, 95, 67, WHITE)
    cv.rect(60, 92, 68, 110, rgb(STEEL))
    cv.circle(100, 26, 10, rgb(YELLOW))


def draw_icon(cid, name):
    cv = Canvas(128)
    backs = [0.22, 0.4, 0.58]
    cv.round_rect(4, 4, 124, 124, 18, rgb(backs))
    cv.round_rect(10, 10, 118, 118, 14, rgb([0.3, 0.5, 0.68]))
    if name.startswith("warehouse"):
        n = int(name[-2:])
        walls = [None, [0.75, 0.7, 0.6], [0.7, 0.72, 0.75], [0.65, 0.68, 0.72], [0.6, 0.64, 0.7],
                 [0.72, 0.66, 0.58], [0.6, 0.45, 0.3]]
        roofs = [None, ROOF, ROOF, [0.45, 0.3, 0.3], [0.3, 0.4, 0.3], [0.3, 0.35, 0.5], [0.35, 0.25, 0.2]]
        icon_warehouse(cv, walls[n], roofs[n], [0, 0.8, 0.9, 1.0, 1.1, 1.05, 0.7][n])
        for i in range(min(n, 6)):  # the grade as dots
            cv.circle(22 + i * 14, 112, 4, WHITE)
    elif name.startswith("oil tank"):
        icon_tank(cv, 22 if name.endswith("01") else 32)
    elif name.startswith("batterhouse"):
        icon_battery(cv, 5 if name.endswith("01") else 2)
    elif name.startswith("wharf"):
        icon_wharf(cv)
    elif name.startswith("road"):
        icon_road(cv)
    elif name.startswith("planting"):
        icon_planting(cv)
    elif name.startswith("solar"):
        icon_solar(cv)
    # PNG rows run top to bottom; the drawing above is in those coordinates.
    return cv.px


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    prefabs = os.path.join(res, "Stations", "Prefabs")
    for cid, (name, shape, extra) in enumerate(COMPONENTS):
        write_json(os.path.join(prefabs, "Shapes", name + ".json"), document(name, [{"name": name, "children": shape()}]))
        write_json(os.path.join(prefabs, name + ".json"), component_template(cid, name, extra))
        png(os.path.join(res, "Stations", "Icons", name + ".png"), 128, 128, draw_icon(cid, name))
    write_json(os.path.join(prefabs, "Shapes", "station 01.json"),
               document("station 01", [{"name": "station 01", "children": station()}]))
    write_json(os.path.join(prefabs, "station 01.json"), document("station 01", [
        {"name": "station 01", "components": [{"type": "Station", "spawn": {"ref": "spawn"}}],
         "children": [{"template": "Stations/Prefabs/Shapes/station 01", "name": "shape"},
                      {"name": "spawn", "transform": {"pos": [0, 0, -14]}}]}]))
    write_json(os.path.join(res, "Prefabs", "Station", "station preload point.json"), document(
        "station preload point", [{"name": "station preload point", "components": [
            {"type": "IPreload", "prefabPath": "Stations/Prefabs/station 01", "distance": 300}]}]))


if __name__ == "__main__":
    main()
