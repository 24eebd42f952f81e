"""The layers behind a battle. `dt` is the seconds in which a layer scrolls one screen to the left."""


def layer(fn, dt=0, x=0, y=0, z=0):
    return {"fn": fn, "dt": dt, "x": x, "y": y, "z": z}


def music(name):
    return {"bgm": f"music/music/{name}.mp3"}


SKY = layer("bg.jpg", 200, z=-90)
HILLS = [layer("layer02.png", 30, y=10, z=-15), SKY, layer("layer01.png", 10, z=-10)]
DUNES = [layer("layer03.png", 60, y=20, z=-20), *HILLS]

LISTS = {
    "map00": [layer("layer03.png", 20, y=120, z=-30), layer("layer02.png", 8, z=-20), layer("layer01.png", 3, z=-10),
              layer("bg.jpg", 9999999, z=-90), layer("wjms.plist", x=640, z=-89), layer("wjms2.plist", x=640, z=-89),
              music("map05")],
    "map01": [layer("layer04.png", 40, 300, 450, -10), layer("layer03.png", 32, 700, 500, -10),
              layer("layer03.png", 35, 0, 400, -10), layer("layer02.png", 50, z=-20), SKY,
              layer("layer01.png", 30, z=-10), layer("wuqi.plist", x=1280, y=50), music("map01")],
    "map02": [layer("layer05.png", 40, 300, 450, -10), layer("layer04.png", 32, 700, 500, -10),
              layer("layer04.png", 35, 0, 400, -10), layer("layer03.png", 50, z=-20), layer("layer02.png", 30, z=-10),
              SKY, layer("layer01.png", 1, z=10), layer("cibifire1_1_0.plist", x=800, z=2),
              layer("cibifire2.plist", x=800, z=5), music("map05")],
    "map03": [layer("layer05.png", 40, 500, 500, -80), layer("layer05.png", 80, 1000, 400, -80),
              layer("layer05.png", 20, 100, 300, -80), *DUNES, layer("sha1_1_0_0.plist", x=800, y=360), music("map05")],
    "map04": [layer("layer07.png", 70, 450, z=-60), layer("layer06.png", 40, 300, z=-50),
              layer("layer05.png", 30, 700, z=-40), layer("layer04.png", 35, 150, z=-30),
              layer("layer03.png", 15, 200, z=-20), layer("layer02.png", 20, 100, z=-15), SKY,
              layer("layer01.png", 10, z=-10), layer("zq1.plist", x=1280, y=-120), music("map05")],
    "map05": [*HILLS, music("map07")],
    "map06": [*HILLS, music("map02")],
    "map07": [*HILLS, music("map06")],
    "map08": [*HILLS, layer("km2.plist", x=600, y=126, z=-13), music("map06")],
    "map09": [*HILLS, layer("hq2.plist", x=1080, y=750, z=-16), music("map05")],
    "map10": [*DUNES, layer("sha1_1_0.plist", x=800, y=360), music("map05")],
    "spartaBg": [layer("bg.jpg", 5, z=-90), layer("1.png", 0.7, z=-1), layer("2.png", 1, z=-1)],
}

BORROWED_FOLDERS = {"map08": "map05"}


def located(entry, name):
    folder = f"data/stage/{BORROWED_FOLDERS.get(name, name)}"
    return {**entry, "fn": f"{folder}/{entry['fn']}"} if "fn" in entry else entry


def tables():
    return {f"data/stage/{name}/cfg.json": [located(entry, name) for entry in entries]
            for name, entries in LISTS.items()}
