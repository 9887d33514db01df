#!/usr/bin/env python3
"""Writes the bodies of the three workbench buildings, levels 1 to 5, into data/templates/builds.

Every level keeps one layout so that what the workbench places by itself (its piles, the points
pieces fly to and from, the piece running along the conveyor) fits every body: a slab, a shed at
the back that grows with the level, and the machine in front of it, facing the game camera (+z).

    saw (wood)      a conveyor from x -1.6 to 1.6 at z 0.55, a blade spinning over its middle
    furnace (metal) a furnace whose lid, hinged along its right edge, tips open while it works
    press (brick)   the saw's conveyor and a hammer that strikes its middle from a post in front

Run it from the repository root after changing the layout: python3 tools/workbench_bodies.py
"""

import json
import math
import os

OUT = os.path.join("data", "templates", "builds")

MAIN_COLOUR = {"wood": "#A0703C", "metal": "#6E7378", "brick": "#A5533E"}
ROOF_COLOUR = ["#8A5A3A", "#8A5A3A", "#B0463A", "#B0463A", "#E0533D"]
GOLD = "#F2C94C"

BELT_Z = 0.55
BELT_TOP = 0.72
BELT_LENGTH = 3.2
SLAT_STEP = 0.4


def r(value):
    return round(value, 3)


def prim(shape, position, size, colour, rotation=None, name=None, emissive=None, shadow=True):
    node = {"kind": "Primitive", "position": [r(v) for v in position],
            "settings": {"shape": shape, "size": [r(v) for v in size], "color": colour}}
    if rotation:
        node["rotation"] = [r(v) for v in rotation]
    if name:
        node["name"] = name
    if emissive is not None:
        node["settings"]["emissive"] = emissive
    if not shadow:
        node["settings"]["castShadow"] = False
    return node


def group(name, position, children, node_id=None):
    node = {"kind": "Node", "name": name, "position": [r(v) for v in position], "children": children}
    if node_id:
        node["id"] = node_id
    return node


def camp(kind, level):
    """The slab, the shed with its roof, and what marks the level: lamps, a flag, gold trim."""
    k = level - 1
    width, height, depth = 2.6 + 0.2 * k, 1.1 + 0.35 * k, 1.0
    shed_y = 0.2 + height / 2
    roof_height = 0.6 + 0.1 * k
    parts = [
        prim("box", (0, 0.1, -0.15), (3.8, 0.2, 3.0), "#8C8C84"),
        prim("box", (0, shed_y, -1.05), (width, height, depth), MAIN_COLOUR[kind]),
        prim("cone", (0, 0.2 + height + roof_height / 2, -1.05), (width + 0.4, roof_height, 1.5),
             ROOF_COLOUR[k]),
        # a door in the shed's front
        prim("box", (-0.7, 0.2 + 0.4, -0.54), (0.45, 0.8, 0.04), "#4A3424"),
    ]
    if level >= 2:  # lamps at the front corners
        for x in (-1.75, 1.75):
            parts.append(prim("cylinder", (x, 0.2 + 0.55, 1.2), (0.08, 1.1, 0.08), "#3C3C3C"))
            parts.append(prim("sphere", (x, 0.2 + 1.15, 1.2), (0.22, 0.22, 0.22), "#FFD27A", emissive=1.0,
                              shadow=False))
    if level >= 4:  # a flag on the roof
        top = 0.2 + height + roof_height
        parts.append(prim("cylinder", (width / 2 - 0.2, top + 0.2, -1.05), (0.06, 1.2, 0.06), "#3C3C3C"))
        parts.append(prim("box", (width / 2 + 0.1, top + 0.6, -1.05), (0.55, 0.35, 0.04), MAIN_COLOUR[kind]))
    if level >= 5:  # gold trim along the shed's eaves
        parts.append(prim("box", (0, 0.2 + height, -0.53), (width + 0.1, 0.1, 0.06), GOLD))
    return parts


def conveyor():
    """The table, the belt and the platform whose slats the workbench scrolls while it works."""
    slat_count = int(round(BELT_LENGTH / SLAT_STEP))
    first = -BELT_LENGTH / 2 + SLAT_STEP / 2
    slats = [prim("box", (first + i * SLAT_STEP, 0, 0), (0.1, 0.025, 0.66), "#9A968C", shadow=False)
             for i in range(slat_count)]
    return [
        prim("box", (0, 0.2 + (BELT_TOP - 0.25) / 2, BELT_Z), (BELT_LENGTH, BELT_TOP - 0.25, 0.8), "#5C4330"),
        prim("box", (0, BELT_TOP - 0.015, BELT_Z), (BELT_LENGTH, 0.03, 0.72), "#2E2E2E"),
        # rollers at both ends
        prim("cylinder", (-BELT_LENGTH / 2, BELT_TOP - 0.06, BELT_Z), (0.14, 0.8, 0.14), "#777777",
             rotation=(90, 0, 0)),
        prim("cylinder", (BELT_LENGTH / 2, BELT_TOP - 0.06, BELT_Z), (0.14, 0.8, 0.14), "#777777",
             rotation=(90, 0, 0)),
        group("Platform", (0, BELT_TOP + 0.0125, BELT_Z), slats, node_id="platform"),
    ]


def saw_blade(level):
    """A circular blade standing in the conveyor's plane, spun about its axis (the node's z)."""
    radius = 0.42
    teeth = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        teeth.append(prim("box", (radius * math.cos(a), radius * math.sin(a), 0), (0.1, 0.1, 0.035),
                          "#7E858C", rotation=(0, 0, math.degrees(a) + 45), shadow=False))
    blade = [
        prim("cylinder", (0, 0, 0), (2 * radius, 0.03, 2 * radius), "#CDD2D8", rotation=(90, 0, 0)),
        # spokes that show the spin to the camera
        prim("box", (0, 0, 0.03), (0.7, 0.07, 0.02), "#B23A2E", shadow=False),
        prim("box", (0, 0, 0.03), (0.07, 0.7, 0.02), "#B23A2E", shadow=False),
        prim("cylinder", (0, 0, 0.03), (0.16, 0.06, 0.16), "#333333", rotation=(90, 0, 0)),
    ] + teeth
    centre_y = BELT_TOP + 0.3
    parts = [
        group("Blade", (0, centre_y, BELT_Z), blade, node_id="blade"),
        # the motor behind the blade on its arm
        prim("box", (0, centre_y, BELT_Z - 0.45), (0.45, 0.4, 0.35), "#3F5C7A"),
        prim("cylinder", (0, centre_y, BELT_Z - 0.2), (0.08, 0.3, 0.08), "#555555", rotation=(90, 0, 0)),
        # the guard over the blade's top
        prim("box", (0, centre_y + radius + 0.1, BELT_Z - 0.05), (0.95, 0.08, 0.2), "#E0B040"),
    ]
    for i in range(min(level, 4)):  # logs waiting behind the machine
        parts.append(prim("cylinder", (1.25, 0.32 + 0.22 * (i // 2), -0.2 - 0.24 * (i % 2)),
                          (0.22, 0.9, 0.22), "#8A5A2E", rotation=(0, 0, 90)))
    return parts


def press_hammer(level):
    """A hammer on a post in front of the conveyor, its arm reaching back over it. At rest
    (0 degrees) the head lies just over the conveyor's middle; turned 50 degrees about x it is
    raised towards the camera."""
    arm, head_drop = 0.9, 0.12
    head_down_y = BELT_TOP + 0.43
    pivot_y, pivot_z = head_down_y + head_drop, BELT_Z + arm
    hammer = [
        prim("box", (0, 0, -arm / 2), (0.12, 0.12, arm), "#6B4A2B"),
        prim("box", (0, -head_drop, -arm), (0.5, 0.36, 0.36), "#4A4F55"),
        prim("box", (0, -head_drop - 0.19, -arm), (0.52, 0.04, 0.38), "#2E2E2E", shadow=False),
        prim("cylinder", (0, 0, 0), (0.16, 0.3, 0.16), "#2E2E2E", rotation=(0, 0, 90)),
    ]
    post_x = 0.3
    parts = [
        group("Hammer", (0, pivot_y, pivot_z), hammer, node_id="hammer"),
        prim("box", (post_x, (0.2 + pivot_y) / 2, pivot_z), (0.16, pivot_y - 0.2 + 0.12, 0.16), "#5C4330"),
        prim("cylinder", (post_x / 2, pivot_y, pivot_z), (0.1, post_x, 0.1), "#3C3C3C", rotation=(0, 0, 90)),
    ]
    for i in range(min(level + 1, 6)):  # bricks stacked beside the shed
        parts.append(prim("box", (1.2 + 0.36 * (i % 2), 0.3 + 0.18 * (i // 2), -0.25), (0.32, 0.16, 0.2),
                          "#C2523C"))
    return parts


def furnace(level):
    """A furnace in front of the shed; its lid is hinged along the furnace's right top edge, so a
    turn about z by a negative angle lifts its left end."""
    width, height, depth = 1.6, 1.3, 1.3
    z = 0.35
    top = 0.2 + height
    lid = [
        prim("box", (-width / 2, 0.06, 0), (width, 0.12, depth), "#5E6368"),
        prim("box", (-width + 0.1, 0.16, 0), (0.1, 0.1, 0.5), "#2E2E2E"),
    ]
    parts = [
        prim("box", (0, 0.2 + height / 2, z), (width, height, depth), "#4A4A50"),
        # the glow of the fire, at the mouth and under the lid
        prim("box", (0, 0.2 + 0.35, z + depth / 2 + 0.01), (0.8, 0.45, 0.04), "#FF8A2A", emissive=1.0,
             shadow=False),
        prim("box", (0, top - 0.02, z), (width - 0.3, 0.04, depth - 0.3), "#FFB040", emissive=1.0,
             shadow=False),
        group("Lid", (width / 2, top, z), lid, node_id="lid"),
        # bellows on the left, a chimney through the shed's roof
        prim("box", (-1.35, 0.45, z), (0.4, 0.5, 0.6), "#7A5230"),
        prim("cylinder", (0.75, 0.2 + (2.2 + 0.45 * (level - 1)) / 2, -1.05),
             (0.38, 2.2 + 0.45 * (level - 1), 0.38), "#55585C"),
    ]
    for i in range(min(level, 4)):  # ingots on a shelf beside the furnace
        parts.append(prim("box", (1.3, 0.3 + 0.12 * i, z - 0.1 + 0.05 * (i % 2)), (0.36, 0.1, 0.18),
                          "#C8D2DC"))
    return parts


def body(kind, level):
    if kind == "wood":
        parts, settings = conveyor() + saw_blade(level), {"RotateObject": "blade",
                                                           "MeshRendererPlatfrom": "platform"}
    elif kind == "brick":
        parts, settings = conveyor() + press_hammer(level), {"RotateObject": "hammer",
                                                              "MeshRendererPlatfrom": "platform"}
    else:
        parts, settings = furnace(level), {"RotateObject": "lid"}
    if "MeshRendererPlatfrom" in settings:
        settings["platformStep"] = SLAT_STEP
    return {"kind": "BuildBody", "name": "Body%d" % level, "settings": settings,
            "children": camp(kind, level) + parts}


def main():
    for kind in ("wood", "metal", "brick"):
        for level in range(1, 6):
            path = os.path.join(OUT, "workbench_%s_%d.json" % (kind, level))
            with open(path, "w") as out:
                json.dump(body(kind, level), out, indent=1)
                out.write("\n")


if __name__ == "__main__":
    main()
