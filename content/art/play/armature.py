"""Writes a skeletal animation with its sprite sheet."""

import json
import plistlib
from typing import NamedTuple, Optional

from art.play.canvas import drawing
from art.shapes import clip, place, rect
from pipeline import file_job

# Keeps texture filtering from reading a neighbouring frame.
GUTTER = 2


class Bone(NamedTuple):
    name: str
    frame: Optional[str]
    keys: list
    parent: Optional[str] = None
    additive: bool = False


def key(t, scale=None, **pose):
    return {"t": round(t, 4), **({} if scale is None else {"scaleX": scale, "scaleY": scale}), **pose}


class Armature(NamedTuple):
    frames: dict
    bones: list
    duration: float
    loop: bool = False

    def jobs(self, path):
        """`path` has no ending, and its last part is the animation's name."""
        name = path.rpartition("/")[2]
        sheet, boxes = self._sheet(name)
        movement = {"duration": self.duration, "loop": self.loop, "tracks": {bone.name: bone.keys for bone in self.bones}}
        animation = {"name": name, "sheet": f"{name}0.plist", "bones": [_describe(name, bone) for bone in self.bones],
                     "movements": {"Animation1": movement}}
        return [sheet.job(f"{path}0.png"),
                file_job(f"assets/{path}0.plist", plistlib.dumps({"texture": f"{name}0.png", "frames": boxes})),
                file_job(f"assets/{path}.ExportJson", json.dumps(animation, indent=1))]

    def _sheet(self, name):
        top, cells, boxes = GUTTER, [], {}
        for frame, (width, height, content) in self.frames.items():
            cells.append(place(GUTTER, top, clip(rect(0, 0, width, height), content)))
            boxes[f"{name}/{frame}"] = f"{GUTTER},{top},{width},{height}"
            top += height + GUTTER
        return drawing(max(art.width for art in self.frames.values()) + 2 * GUTTER, top, *cells), boxes


def _describe(animation, bone):
    fields = {"name": bone.name, "parent": bone.parent, "frame": bone.frame and f"{animation}/{bone.frame}",
              "additive": bone.additive}
    return {field: value for field, value in fields.items() if value}
