#!/usr/bin/env python3
"""Writes a small rigged, morphing glTF model into content/common/models/ (or OUTPUT_DIR).

The model is a strip one unit wide and two tall, standing on the origin, in two submeshes (the lower and the
upper square). Two bones run up it: Root at the origin and Tip, its child, one unit up. The bottom row follows
Root, the top row follows Tip, and the middle row is shared half and half. Two blend shapes: Widen pushes the
middle row half a unit outwards on each side, Lift raises the top row half a unit.

Every run writes the same bytes. Run it from anywhere:
    python3 tools/make_rigged_model.py [OUTPUT_DIR]
"""

import base64
import json
import os
import struct
import sys

FLOAT = 5126
UNSIGNED_SHORT = 5123
ARRAY_BUFFER = 34962
ELEMENT_ARRAY_BUFFER = 34963


class Packer:
    """Packs accessors into one buffer, each view aligned to four bytes."""

    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def add(self, values, kind, component, fmt, target=None, bounds=False):
        while len(self.data) % 4:
            self.data.append(0)
        offset = len(self.data)
        flat = [x for item in values for x in (item if isinstance(item, (list, tuple)) else [item])]
        self.data += struct.pack("<%d%s" % (len(flat), fmt), *flat)
        view = {"buffer": 0, "byteOffset": offset, "byteLength": len(self.data) - offset}
        if target:
            view["target"] = target
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(values),
                    "type": kind}
        if bounds:
            width = len(values[0])
            accessor["min"] = [min(v[i] for v in values) for i in range(width)]
            accessor["max"] = [max(v[i] for v in values) for i in range(width)]
        self.accessors.append(accessor)
        return len(self.accessors) - 1


def square(packer, bottom):
    """One submesh: the square from height `bottom` to `bottom + 1`."""
    positions = [(-0.5, bottom, 0.0), (0.5, bottom, 0.0), (-0.5, bottom + 1, 0.0), (0.5, bottom + 1, 0.0)]
    rows = {0: ((0, 0, 0, 0), (1.0, 0.0, 0.0, 0.0)),
            1: ((0, 1, 0, 0), (0.5, 0.5, 0.0, 0.0)),
            2: ((1, 0, 0, 0), (1.0, 0.0, 0.0, 0.0))}
    joints = [rows[int(p[1])][0] for p in positions]
    weights = [rows[int(p[1])][1] for p in positions]
    widen = [(p[0], 0.0, 0.0) if p[1] == 1 else (0.0, 0.0, 0.0) for p in positions]
    lift = [(0.0, 0.5, 0.0) if p[1] == 2 else (0.0, 0.0, 0.0) for p in positions]
    return {
        "attributes": {
            "POSITION": packer.add(positions, "VEC3", FLOAT, "f", ARRAY_BUFFER, bounds=True),
            "NORMAL": packer.add([(0.0, 0.0, 1.0)] * 4, "VEC3", FLOAT, "f", ARRAY_BUFFER),
            "TEXCOORD_0": packer.add([(p[0] + 0.5, p[1] / 2.0) for p in positions], "VEC2", FLOAT, "f",
                                     ARRAY_BUFFER),
            "JOINTS_0": packer.add(joints, "VEC4", UNSIGNED_SHORT, "H", ARRAY_BUFFER),
            "WEIGHTS_0": packer.add(weights, "VEC4", FLOAT, "f", ARRAY_BUFFER),
        },
        "indices": packer.add([0, 1, 2, 1, 3, 2], "SCALAR", UNSIGNED_SHORT, "H", ELEMENT_ARRAY_BUFFER),
        "targets": [
            {"POSITION": packer.add(widen, "VEC3", FLOAT, "f", ARRAY_BUFFER, bounds=True)},
            {"POSITION": packer.add(lift, "VEC3", FLOAT, "f", ARRAY_BUFFER, bounds=True)},
        ],
    }


def build():
    packer = Packer()
    primitives = [square(packer, 0.0), square(packer, 1.0)]
    identity = [1.0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 1.0]
    tip_inverse = identity[:12] + [0.0, -1.0, 0.0, 1.0]  # column-major: undoes Tip's rest height
    inverse_binds = packer.add([identity, tip_inverse], "MAT4", FLOAT, "f")
    return {
        "asset": {"version": "2.0", "generator": "make_rigged_model.py"},
        "scene": 0,
        "scenes": [{"name": "Strip", "nodes": [0, 1]}],
        "nodes": [
            {"name": "Strip", "mesh": 0, "skin": 0},
            {"name": "Root", "children": [2]},
            {"name": "Tip", "translation": [0.0, 1.0, 0.0]},
        ],
        "meshes": [{"name": "Strip", "primitives": primitives, "weights": [0.0, 0.0],
                    "extras": {"targetNames": ["Widen", "Lift"]}}],
        "skins": [{"name": "Spine", "joints": [1, 2], "skeleton": 1, "inverseBindMatrices": inverse_binds}],
        "buffers": [{"byteLength": len(packer.data),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(packer.data).decode()}],
        "bufferViews": packer.views,
        "accessors": packer.accessors,
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "common", "models")
    os.makedirs(out, exist_ok=True)
    path = os.path.normpath(os.path.join(out, "bending_strip.gltf"))
    with open(path, "w", encoding="utf-8") as f:
        json.dump(build(), f, indent=1, sort_keys=True)
        f.write("\n")
    print(path)


if __name__ == "__main__":
    main()
