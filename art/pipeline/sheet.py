"""Contact sheets: built pictures and posed skeletons side by side, read back from the resource folder."""

import base64
import math
from dataclasses import dataclass
from fnmatch import fnmatchcase
from xml.etree import ElementTree

from pipeline.jobs import ArtError, RenderSvg
from pipeline.pose import NEUTRAL, combine, pose_of, sample

SHEET_WIDTH = 1600
LABEL_HEIGHT = 16
GAP = 8


@dataclass
class Cell:
    label: str
    body: str
    box: tuple


def _embed(path, attributes=""):
    return f'<image {attributes} href="data:image/png;base64,{base64.b64encode(path.read_bytes()).decode()}"/>'


def _matrix(pose):
    """In drawing coordinates (y down), as the three columns of an affine map on complex numbers."""
    turn = complex(math.cos(math.radians(pose["rotation"])), math.sin(math.radians(pose["rotation"])))
    return turn * pose["scaleX"], turn * 1j * pose["scaleY"], complex(pose["x"], -pose["y"])


def _apply(matrix, point):
    return matrix[0] * point.real + matrix[1] * point.imag + matrix[2]


def _compose(outer, inner):
    return _apply(outer, inner[0]) - outer[2], _apply(outer, inner[1]) - outer[2], _apply(outer, inner[2])


def _pose_bones(armature, clip, time):
    bones = {None: (_matrix(NEUTRAL), 1)}
    for bone in armature.iter("bone"):
        pose = pose_of(bone.attrib)
        for track in clip.findall(f"track[@bone='{bone.get('name')}']"):
            pose = combine(pose, sample([key.attrib for key in track], time))
        matrix, alpha = bones[bone.get("parent")]
        bones[bone.get("name")] = _compose(matrix, _matrix(pose)), alpha * pose["alpha"]
    return bones


def _pose_slots(armature, atlas, clip, time, texture_id):
    """The markup of one moment, and the corners of everything visible in it."""
    bones = _pose_bones(armature, clip, time)
    body, corners = "", []
    for slot in armature.iter("slot"):
        swaps = clip.findall(f"track[@slot='{slot.get('name')}']/key")
        shown = [slot.get("image")] + [key.get("image") for key in swaps if float(key.get("t")) <= time]
        matrix, alpha = bones[slot.get("bone")]
        alpha *= float(slot.get("alpha", 1))
        if not shown[-1] or alpha <= 0:
            continue
        x, y, width, height = atlas[shown[-1]]
        left, top = -width * float(slot.get("pivotX", 0.5)), -height * (1 - float(slot.get("pivotY", 0.5)))
        matrix = _compose(matrix, _matrix(pose_of(slot.attrib)))
        corners += [_apply(matrix, complex(left + dx, top + dy)) for dx in (0, width) for dy in (0, height)]
        columns = " ".join(f"{column.real} {column.imag}" for column in matrix)
        blend = "screen" if slot.get("blend") == "add" else "normal"
        body += (f'<g transform="matrix({columns})" opacity="{alpha}" style="mix-blend-mode:{blend}">'
                 f'<svg x="{left}" y="{top}" width="{width}" height="{height}" viewBox="{x} {y} {width} {height}">'
                 f'<use href="#{texture_id}"/></svg></g>')
    return body, corners


def _skeleton_cells(folder, clip_name, frames, texture_id):
    armature = ElementTree.parse(folder / "skeleton.xml").find("armature")
    atlas = {image.get("name"): [int(image.get(name)) for name in ("x", "y", "width", "height")]
             for image in ElementTree.parse(folder / "texture.xml").iter("image")}
    clip = (armature.findall(f"animation[@name='{clip_name}']") or armature.findall("animation"))[0]
    times = [float(clip.get("duration")) * (frame + 0.5) / frames for frame in range(frames)]
    poses = [_pose_slots(armature, atlas, clip, time, texture_id) for time in times]
    corners = [corner for _, visible in poses for corner in visible] or [-1 - 1j, 1 + 1j]
    xs, ys = [corner.real for corner in corners], [corner.imag for corner in corners]
    box = min(xs), min(ys), max(max(xs) - min(xs), 1), max(max(ys) - min(ys), 1)
    origin = '<path d="M-5 0H5M0-5V5" stroke="#0ff"/>'
    cells = [Cell(f"{folder.name} {clip.get('name')}", body + origin, box) for body, _ in poses]
    size = (folder / "texture.png").read_bytes()[16:24]
    attributes = f'id="{texture_id}" width="{int.from_bytes(size[:4])}" height="{int.from_bytes(size[4:])}"'
    cells[0].body += f"<defs>{_embed(folder / 'texture.png', attributes)}</defs>"
    return cells


def collect(out_dir, index, patterns, clip_name, frames):
    def matching(section):
        return [path for path in index[section] if any(fnmatchcase(path, pattern) for pattern in patterns)]

    cells = []
    for path in matching("pictures"):
        width, height = index["pictures"][path]["size"]
        body = _embed(out_dir / path, f'width="{width}" height="{height}"')
        cells.append(Cell(path.rpartition("/")[2].removesuffix(".png"), body, (0, 0, width, height)))
    for number, path in enumerate(matching("skeletons")):
        cells += _skeleton_cells(out_dir / path, clip_name, frames, f"texture{number}")
    if not cells:
        raise ArtError(f"no picture or skeleton matches {', '.join(patterns)}")
    return cells


def draw(cells, size, target):
    """Cells keep their true size up to `size` pixels of height and twice that of width."""
    body, x, y, row_height = "", GAP, GAP, 0
    for cell in cells:
        left, top, width, height = cell.box
        scale = min(1, 2 * size / width, size / height, (SHEET_WIDTH - 2 * GAP) / width)
        advance = max(width * scale, 6 * len(cell.label)) + GAP
        if x + advance > SHEET_WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        body += (f'<text x="{x}" y="{y + 11}" font-family="LXGW WenKai" font-size="11" fill="#fff">{cell.label}</text>'
                 f'<g transform="translate({x:.0f} {y + LABEL_HEIGHT:.0f}) scale({scale}) translate({-left} {-top})">'
                 f"{cell.body}</g>")
        x += advance
        row_height = max(row_height, height * scale + LABEL_HEIGHT)
    RenderSvg(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{y + row_height + GAP:.0f}">'
              f'<rect width="100%" height="100%" fill="#566282"/>{body}</svg>').run(target)
