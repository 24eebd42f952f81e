"""The opening titles: six captioned scenes that fade in and out. Their origin is the centre of the screen."""

from backgrounds import sky
from lib.motion import key, track
from lib.palette import PALE_GOLD
from lib.picture import centered
from lib.skeleton import Skeleton
from lib.svg import TEXT_FONT, clipped, group, rect, text
from ships.skins import SKINS
from ships.still import ship
from story.cast import general, monster
from title.logo import logo

WIDTH, HEIGHT = 960, 440
SCENE_Y, CAPTION_Y = -40, 240
FADE_SECONDS = 0.7
CREW = ("guanyu", "zhangfei", "huangzhong", "zhugeliang", "pangtong")
# The sky from top to bottom, then the light and the shade of the clouds.
DAWN = ("#3a5a9c", "#8cb0d8", "#ffdca8"), "#fff3d2", "#d8a8a8"
STORM = ("#140c28", "#4a2468", "#b04a78"), "#8c5498", "#2c1c48"
BLAZE = ("#2a1020", "#8c2c30", "#ff9a48"), "#d8705c", "#4a1c30"


def _ship(x, y, scale):
    return group(group(ship(SKINS[0], CREW), at=(-100, -380)), at=(x, y), scale=scale)


def _swarm(x, y):
    wedge = ((0, 0), (80, -56), (80, 56), (160, -112), (160, 0), (160, 112))
    return "".join(monster("dl01", x + dx, y + dy, 84) for dx, dy in wedge)


def _lined_up(*names):
    return "".join(general(name, (place - (len(names) - 1) / 2) * 230, 170, 1.6) for place, name in enumerate(names))


def _scenes():
    """Each title's length in seconds, its weather, its figures and its words."""
    return {
        "NO1": (8.5, DAWN, _lined_up("caocao", "liubei", "sunquan"), "汉末，天下三分，群雄逐鹿。"),
        "NO3": (6.6, STORM, _swarm(-330, -30) + monster("ft01", 180, -30, 330), "忽一日，苍天开裂，“天祸”自云端而降。"),
        "NO4": (5.4, BLAZE, monster("ds01", -280, 20, 210) + monster("xl01", 20, -40, 280)
                + monster("fxb01", 300, 10, 220),
                "机关凶兽所过之处，城郭尽成焦土。"),
        "NO5": (5, DAWN, _ship(0, 0, 0.62), "巧匠穷尽心血，造出了能上九霄的云舰。"),
        "NO6": (4.9, BLAZE, _lined_up("zhaoyun", "guanyu", "zhangliao", "zhouyu"), "昔日的对手，从此并肩而战。"),
        "NO7": (5, DAWN, group(logo(), at=(0, -20), scale=1.15), "主公，请下令起航！"),
    }


def _backdrop(colors, cloud_light, cloud_shade):
    view = sky.backdrop(colors, sky.rays(640, 420, cloud_light), sky.cloud_sea(1, 520, cloud_light, cloud_shade))
    frame = rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, radius=14, stroke="gold", stroke_width=4)
    return centered(WIDTH + 4, HEIGHT + 4, clipped(frame, view.at(scale=WIDTH / view.width)), frame)


def title(seconds, weather, figures, words):
    rig = Skeleton().sprite("sky", _backdrop(*weather), at=(0, SCENE_Y))
    rig.sprite("figures", centered(WIDTH, HEIGHT, figures), at=(0, SCENE_Y))
    rig.sprite("words", centered(WIDTH, 60, text(words, 0, 0, 38, PALE_GOLD, font=TEXT_FONT)), at=(0, CAPTION_Y))
    fade = FADE_SECONDS / seconds
    return rig.clip("stand", seconds, track("root", key(0, alpha=0), key(fade), key(1 - fade), key(1, alpha=0)),
                    track("figures", key(0, scale=0.92, ease="linear"), key(1)),
                    track("words", key(fade, y=10, alpha=0), key(2 * fade)))


def resources():
    for name, scene in _scenes().items():
        yield f"video/{name}", title(*scene)
