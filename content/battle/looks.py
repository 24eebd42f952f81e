"""The monsters' bodies: picture, collision shape and element effects."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Look:
    size: tuple  # of the picture
    shape: object  # a radius, or the (width, height) of a box
    blast: str = "boom1"
    mirrored: bool = False
    picture: str = ""  # when it is not named like the row
    offset: tuple = (0, 0)

    @property
    def muzzle(self):
        """The middle of the side that it is drawn facing, from the picture's lower left corner."""
        return [0, self.size[1] // 2]


def boss(size, shape):
    return Look(size, shape, blast="boom3")


LOOKS = {
    "dl01": Look((70, 56), 24),
    "dl02": Look((78, 62), 26),
    "dm01": Look((84, 64), 25, picture="DM01", offset=(-10, -15)),
    "dm02": Look((84, 64), 25, picture="DM02", offset=(-10, -15)),
    "ds01": Look((120, 96), 42),
    "ds02": Look((96, 110), 42),
    "fd02": Look((92, 72), 30),
    "fd03": Look((104, 82), 34),
    "dfd01": Look((150, 56), (130, 44)),
    "swfd01": Look((170, 90), (150, 70), "boom2"),
    "missile": Look((100, 32), 18),
    "bomb01": Look((72, 80), 32, "boom2"),
    "bomb02": Look((72, 104), 32, "boom2"),
    "bomb03": Look((116, 128), 52, "boom2"),
    "zb01": Look((88, 96), 38, "boom2"),
    "zd01": Look((80, 80), 34, "boom2"),
    "zdr01": Look((84, 84), 34),
    "sgbx01": Look((88, 80), 34),
    "wgbx01": Look((150, 112), 54),
    "hd01": Look((84, 92), 34),
    "hd_dun": Look((48, 160), (40, 150)),
    "jp01": Look((120, 96), 42),
    "wr01": Look((100, 84), 34),
    "ysg01": Look((84, 104), 36),
    "kzg01": Look((108, 108), 44),
    "kzg02": Look((132, 132), 54),
    "zl01": Look((80, 104), 36),
    "xl01": Look((170, 120), 56, "boom2"),
    "xl_core": Look((60, 60), 28),
    "ft01": Look((220, 150), (190, 110), "boom2"),
    "heidong01": Look((150, 150), 50),
    "heidong02": Look((180, 180), 60),
    "dave01": Look((124, 124), 52),
    "dave02": Look((124, 124), 52),
    "dave03": Look((156, 156), 66, "boom2"),
    "feng01": Look((48, 40), 18),
    "fxb01": Look((112, 112), 42),
    "zfsb01": Look((84, 100), 36),
    "dqsb01": Look((108, 100), 36),
    "zfsb02": Look((84, 100), 36, mirrored=True),
    "dqsb02": Look((108, 100), 36, mirrored=True),
    "zaw": Look((176, 176), 80, offset=(-10, -15)),
    "zaw02": Look((72, 236), (56, 226)),
    "pz": Look((104, 104), 44),
    "zhebi01": Look((90, 300), (60, 280)),
    "miwu01": Look((440, 300), 12),
    "gd01": Look((104, 116), 44),
    "foible": Look((72, 72), 34),
    "zboss2_p": Look((84, 64), 30),
    "boss_pao": Look((104, 80), 36),
    "boss_gu": Look((80, 80), 34),
    "zboss2_m": boss((230, 230), 88),
    "boss01": boss((360, 300), 115),
    "boss02": boss((400, 330), (320, 250)),
    "boss03": boss((340, 320), 130),
    "boss04": boss((340, 360), 125),
    "boss05": boss((420, 360), 140),
    "boss06": boss((380, 316), 120),
    "boss08": boss((400, 330), (320, 250)),
    "boss09": boss((360, 340), 135),
    "boss10": boss((460, 394), 150),
    "fan_diaochan": boss((200, 200), 76),
    **{f"fan_{name}": Look((160, 160), 60, "boom2")
       for name in ("zhangfei", "huanggai", "xunyu", "lusu", "huaxiong", "fazheng", "zhanghe")},
    **{f"husong_{name}": Look((130, 130), 48, mirrored=True)
       for name in ("lvmeng", "zhugeliang", "ganning", "liubei", "xunyu")},
    "liubei_z01": Look((70, 90), 30),
    "xushu_z01": Look((110, 90), 42),
    "xushu_y01": Look((120, 70), 34),
    "pangtong_z01": Look((90, 90), 34),
}

# Boxes that circle rows carry without using them.
SPARE_BOXES = {"zaw": (20, 226), "dm01": (65, 40)}


def picture_name(code):
    return LOOKS[code].picture or code


def resource_row(code):
    look = LOOKS[code]
    is_box = isinstance(look.shape, tuple)
    width, height = look.shape if is_box else SPARE_BOXES.get(code, look.size)
    is_bat = code == "dm02"
    return {
        "res": f"monster/{picture_name(code)}.xml",
        "collisionType": int(is_box),
        "radius": 0 if is_box else look.shape,
        "width": width,
        "height": height,
        "offsetx": look.offset[0],
        "offsety": look.offset[1],
        "isReverse": int(look.mirrored),
        "blastEffect": [f"{look.blast}.xml"],
        "temperature": {
            "hTemper": {"fireExplode": "huo_01.xml", "fireExplodePos": [0, 10 if is_bat else 0]},
            "lTemper": {"res": ["ice_03.xml", "ice_03.xml"], "pos": [[-20, -10], [20, -10]]},
        },
        "armorBreak": {"res": ["penqi02.xml", "penqi04.xml", "penqi05.xml"], "pos": [[50, 10], [-50, -40], [-30, 20]]},
        "rage": {
            "res": ["penqi_02.xml", "penqi_02.xml", "penqi_03.xml", "penqi_04.xml", "penqi_05.xml"],
            "pos": [[-40, 60], [-10, 80], [20, 60], [-25, 20], [5, 41]],
        },
        "voltage": {
            "capExplode": "shandianqiu02.xml",
            "capExplodePos": [20, -65] if is_bat else [30, -85],
            "res": ["dianzhazha01.xml"],
            "pos": [[0, -20]],
        },
    }
