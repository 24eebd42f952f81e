"""The recipe for a skeleton: parts on bones, and clips that move them."""

import math
from dataclasses import dataclass
from functools import reduce

from lib import svg
from lib.motion import BoneTrack, Event, ImageTrack, hold
from pipeline.jobs import ArtError, Plan, RenderSvg, WriteText
from pipeline.pose import NEUTRAL, combine, sample

ATLAS_PADDING = 2
MERGED_KEYS_PER_SECOND = 30


@dataclass(frozen=True)
class _Image:
    markup: str
    box: tuple


def _changed(values):
    """Without the values that the file format takes as given."""
    defaults = {**NEUTRAL, "ease": "linear"}
    return {name: value for name, value in values.items() if value != defaults.get(name)}


def _merged_keys(tracks, duration):
    if len(tracks) == 1:
        return tracks[0].keys
    steps = math.ceil(duration * MERGED_KEYS_PER_SECOND)
    times = (step / steps for step in range(steps + 1))
    return [{"t": time, **reduce(combine, (sample(track.keys, time) for track in tracks))} for time in times]


def _flattened(tracks):
    for track in tracks:
        if isinstance(track, (BoneTrack, ImageTrack, Event)):
            yield track
        else:
            yield from _flattened(track)


class Skeleton:
    """Everything is given in the coordinates of one drawing of the whole figure: y down, origin at the node's origin.

    `scale` enlarges that drawing, motion included. Parts are drawn in the order they are added. Methods chain.
    """

    def __init__(self, scale=1):
        self.scale = scale
        self._bones = {"root": (None, (0, 0))}
        self._slots = {}
        self._images = {}
        self._hidden = []
        self._clips = {}

    def bone(self, name, at=(0, 0), parent="root"):
        if name in self._bones or parent not in self._bones:
            raise ArtError(f"bone {name} is defined twice, or before its parent {parent}")
        self._bones[name] = parent, at
        return self

    def part(self, name, markup, box, pivot=None, parent="root", at=(0, 0), rotation=0, scale=1, alpha=1,
             additive=False, hidden=False):
        """An image, a slot and a bone, all called `name`. A bone of that name that exists already is used as it is.

        `box` (x, y, width, height) is the area of `markup` to keep, outline included. The part turns about `pivot`
        (default: the middle of the box). `at`, `rotation` and `scale` place a piece drawn about its own origin;
        equal pieces share their pixels. A `hidden` part shows only in the clips that move it.
        """
        if name in self._slots:
            raise ArtError(f"part {name} is defined twice")
        pivot = pivot or (box[0] + box[2] / 2, box[1] + box[3] / 2)
        place = pivot[0] + at[0], pivot[1] + at[1]
        if name not in self._bones:
            self.bone(name, place, parent)
        self._images[name] = _Image(markup, tuple(box))
        width, height = self._pixels(box)
        scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
        self._slots[name] = {
            "bone": name, "image": name, **self._offset(place, name), "rotation": rotation, "scaleX": scale_x,
            "scaleY": scale_y, "pivotX": (pivot[0] - box[0]) * self.scale / width,
            "pivotY": 1 - (pivot[1] - box[1]) * self.scale / height, "alpha": alpha,
            "blend": "add" if additive else None}
        if hidden:
            self._hidden.append(name)
        return self

    def sprite(self, name, picture, **placement):
        """A part made of a whole Picture, centred on `at`."""
        box = -picture.width / 2, -picture.height / 2, picture.width, picture.height
        return self.part(name, picture.at(), box, **placement)

    def image(self, name, markup, like):
        """Another image for the part `like`, in the same box, for `swap` and `flipbook`."""
        self._images[name] = _Image(markup, self._images[like].box)
        return self

    def mount(self, name, at=(0, 0), parent="root"):
        """A bone with an empty slot, for nodes to follow."""
        self.bone(name, at, parent)
        self._slots[name] = {"bone": name}
        return self

    def clip(self, name, seconds, *tracks):
        """The first clip is the default one. `tracks` come from lib.motion, singly or in lists."""
        self._clips[name] = seconds, list(_flattened(tracks))
        return self

    def plan(self, path):
        if not self._clips or not self._images:
            raise ArtError(f"{path} needs at least one part and one clip")
        texture, atlas = self._pack()
        files = {f"{path}/skeleton.xml": WriteText(self._skeleton_xml(path.rpartition("/")[2])),
                 f"{path}/texture.xml": WriteText(atlas), f"{path}/texture.png": RenderSvg(texture)}
        lengths = {name: seconds for name, (seconds, _) in self._clips.items()}
        return Plan(files, "skeletons", {"slots": list(self._slots), "animations": lengths})

    def _pixels(self, box):
        return math.ceil(box[2] * self.scale), math.ceil(box[3] * self.scale)

    def _offset(self, point, bone):
        origin = self._bones[bone][1]
        return {"x": (point[0] - origin[0]) * self.scale, "y": (origin[1] - point[1]) * self.scale}

    def _pack(self):
        """Shelves, tallest images first. Returns the texture's SVG and the atlas's XML."""
        sizes = {image: self._pixels(image.box) for image in self._images.values()}
        area = sum((width + ATLAS_PADDING) * (height + ATLAS_PADDING) for width, height in sizes.values())
        limit = max(math.sqrt(area) * 1.25, *(width + 2 * ATLAS_PADDING for width, _ in sizes.values()))
        places, body = {}, []
        x, y, right, bottom = ATLAS_PADDING, ATLAS_PADDING, 0, 0
        for image, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
            if x + width > limit:
                x, y = ATLAS_PADDING, bottom
            places[image] = {"x": x, "y": y, "width": width, "height": height}
            drawing = svg.group(image.markup, at=(-image.box[0], -image.box[1]))
            body.append(svg.element("svg", svg.group(drawing, scale=self.scale), **places[image]))
            x += width + ATLAS_PADDING
            right, bottom = max(right, x), max(bottom, y + height + ATLAS_PADDING)
        entries = (svg.element("image", name=name, **places[image]) for name, image in self._images.items())
        return svg.document(right, bottom, "".join(body)), svg.element("atlas", *entries)

    def _skeleton_xml(self, armature):
        bones = (svg.element("bone", name=name, parent=parent, **(_changed(self._offset(at, parent)) if parent else {}))
                 for name, (parent, at) in self._bones.items())
        slots = (svg.element("slot", name=name, **_changed(slot)) for name, slot in self._slots.items())
        clips = (svg.element("animation", *self._clip_xml(seconds, tracks), name=name, duration=seconds)
                 for name, (seconds, tracks) in self._clips.items())
        return svg.element("skeleton", svg.element("armature", *bones, *slots, *clips, name=armature))

    def _clip_xml(self, seconds, tracks):
        moves = {}
        for track in tracks:
            if isinstance(track, BoneTrack):
                moves.setdefault(track.bone, []).append(track)
        for bone in self._hidden:
            moves.setdefault(bone, [hold(bone, alpha=0)])
        for bone, bone_tracks in moves.items():
            yield self._bone_track_xml(bone, _merged_keys(bone_tracks, seconds), seconds)
        for track in tracks:
            if isinstance(track, ImageTrack):
                yield self._image_track_xml(track, seconds)
        for event in sorted((track for track in tracks if isinstance(track, Event)), key=lambda event: event.t):
            yield svg.element("event", t=event.t * seconds, name=event.name)

    def _bone_track_xml(self, bone, keys, seconds):
        if bone not in self._bones:
            raise ArtError(f"a clip moves the unknown bone {bone}")
        times = [key["t"] for key in keys]
        if times != sorted(times) or times[0] < 0 or round(times[-1], 6) > 1:
            raise ArtError(f"the keys of bone {bone} must run in order from 0 to 1")
        converted = ({**key, "t": key["t"] * seconds, "x": key["x"] * self.scale, "y": -key["y"] * self.scale}
                     for key in keys)
        return svg.element("track", *(svg.element("key", **_changed(key)) for key in converted), bone=bone)

    def _image_track_xml(self, track, seconds):
        if track.slot not in self._slots or any(image and image not in self._images for _, image in track.keys):
            raise ArtError(f"a clip names an unknown slot or image for {track.slot}")
        keys = (svg.element("key", t=time * seconds, image=image) for time, image in track.keys)
        return svg.element("track", *keys, slot=track.slot)
