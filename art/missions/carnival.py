"""The carnival's own pictures: the stamp that marks a task whose reward has been taken."""

from kit.captions import stamp


def resources():
    yield "data/carnival/obtained.png", stamp("已领取", "red", 30)
