"""The battle's display: hull and wave bars, money, the ship's buttons, stars, timed chests, the rush panel, the
pause panel, the swap menu and the small effects that play on them."""

from icons import currency, things
from kit import glyphs
from kit.buttons import button, round_button, tab, with_pressed
from kit.captions import caption, headline, plaque, stamp
from kit.lights import flash, glint, glow, halo_loop
from kit.panels import band, bar, bar_back, panel, plate
from lib.motion import bob, burst, fade, pulse, spin
from lib.palette import INK
from lib.picture import centered, picture
from lib.skeleton import Skeleton
from lib.svg import circle, group, inked, light, path, polygon, radial, rect, star, text


def _icon(markup, size=64):
    return currency.icon(markup, size=size)


def _diamond_mark(size):
    return centered(size, size, inked(polygon([(0, -14), (12, -4), (0, 14), (-12, -4)], "#7fe6ff"), width=2.5),
                    scale=size / 36)


def _round_icon(markup, style, size=112):
    return centered(size, size, circle(0, 3, size / 2 - 2, INK, opacity=0.35),
                    circle(0, 0, size / 2 - 3, "gold", stroke=INK, stroke_width=3),
                    circle(0, 0, size / 2 - 10, style, stroke=INK, stroke_width=2),
                    group(markup, scale=size / 150))


def _segment():
    """One quarter of the swap menu's ring, pointing up; the menu's centre lies 120 below the picture's."""
    wedge = "M-120 0A170 170 0 0 1 120 0L49.5 70.5A70 70 0 0 0-49.5 70.5z"
    return centered(244, 150, path(wedge, "#2a1f38e6", stroke="#d9a040", stroke_width=4),
                    path(wedge, "none", stroke=INK, stroke_width=1.5))


def _hull_pictures():
    yield "hpBar.png", bar("jade", 200, 18)
    yield "hpMax.png", bar("red", 200, 18)
    yield "cork.png", centered(10, 30, rect(-3, -13, 6, 26, "gold", 2, stroke=INK, stroke_width=1.5))
    yield "hpIcon.png", _icon(things.heart(), 40)


def _top_pictures():
    yield "topBgNormal.png", band(1280, 84, "#140e1c", None)
    yield "topBgEndless.png", band(1280, 84)
    yield "enemy_border.png", bar_back(496, 30)
    yield "enemy_bar.png", bar("red", 476, 16)
    yield "enemy_pos.png", centered(24, 24, inked(polygon([(0, -10), (9, 0), (0, 10), (-9, 0)], "gold"), width=2))
    yield "enemy_icon.png", centered(40, 40, circle(0, 0, 16, light("#ffd98a")),
                                      inked(polygon([(-12, 0), (8, -10), (4, 0), (8, 10)], "red"), width=2))
    yield "money2.png", _icon(currency.gold_heap(), 48)
    yield "pause.png", round_button(glyphs.PAUSE, size=72)


def _ship_buttons():
    yield "crash.png", button("冲撞", "red", 170, 64)
    yield "pricePlate.png", plate(84, 30)
    yield "crashCd.png", centered(64, 64, circle(0, 0, 30, "#140e1cb0"))
    yield "skillCd.png", centered(96, 96, circle(0, 0, 44, "#140e1cb0"))
    yield "shield.png", _round_icon(things.shield(), "blue", 96)
    yield "laser.png", _round_icon(things.laser(), "red", 96)
    # Captioned like the other controls, so that it reads as one and not as a mark on the hull.
    yield "hiding.png", button("隐蔽", "blue", 128, 64)
    yield "autoOff.png", button("自动瞄准", "grey", 170, 64)
    yield "autoOn.png", button("自动瞄准", "jade", 170, 64)
    yield "aim.png", centered(80, 80, inked(circle(0, 0, 26, stroke="#ff6b5a", stroke_width=5), width=2),
                             path("M0-38v16M0 22v16M-38 0h16M22 0h16", stroke="#ff6b5a", stroke_width=5),
                             circle(0, 0, 5, "#ff6b5a"))
    yield "hit_screen.png", picture(256, 144, rect(0, 0, 256, 144, radial("#ff000000", (0.7, "#ff000030"),
                                                                              "#ff0000a0")))
    yield "swap/main.png", _round_icon(things.target(), "night", 124)
    yield "swap/other.png", _segment()


def _star_pictures():
    yield "starBg.png", centered(48, 48, glyphs.rating_star(False), scale=1.1)
    yield "starProgress.png", centered(48, 48, glyphs.rating_star(), scale=1.1)
    yield "starComplete.png", centered(48, 48, glyphs.rating_star(), scale=1.1)
    yield "talkMark.png", centered(20, 20, inked(polygon([(0, -8), (7, 0), (0, 8), (-7, 0)], "gold"), width=2))
    yield "mixbox.png", _icon(things.chest("red"), 48)


def _pause_pictures():
    yield "pausePanel.png", panel("night", 460, 260)
    yield from with_pressed("start.png", "start_down.png", button("继续", "jade", 180, 72))
    yield from with_pressed("close.png", "close_down.png", button("退出", "red", 180, 72))
    yield "goBack.png", button("", "red", 220, 80)


def _sparta_pictures():
    yield "headportrait.png", _round_icon(things.war_horn(), "night", 96)
    yield "energy_bar.png", bar("gold", 154, 14)
    yield "clickhit.png", plaque("点击狂暴", 150, 44)
    yield "combathit.png", stamp("狂暴中", "red", 40)
    yield "endOfSparta.png", stamp("狂暴结束", "grey", 40)
    yield "hit.png", caption("连击", 30)


def _looping(picture, seconds=1.6, amount=0.12, name="glow"):
    rig = Skeleton().sprite(name, picture, additive=True)
    return rig.clip("stand", seconds, pulse(name, amount))


def _burst_once(picture, seconds=0.6):
    rig = Skeleton().sprite("burst", picture, additive=True)
    return rig.clip("stand", seconds, burst("burst", 0, 1, (0.4, 1.4)))


def _orb():
    rig = Skeleton().sprite("orb", glow(56, "#9ff0ff"), additive=True)
    rig.sprite("core", glint(28, "#ffffff"), additive=True)
    return rig.clip("stand", 0.4, burst("orb", 0, 1, (0.3, 1.1)), pulse("core", 0.2))


def _new_monster():
    rig = Skeleton().sprite("glow", glow(120, "#ff7a66"), additive=True)
    rig.sprite("mark", _round_icon(text("!", 0, 4, 80, "#fff"), "red", 92))
    return rig.clip("stand", 1.2, pulse("glow", 0.2), bob("mark", 4))


# The battle plays the intro from (-150, -250), below and left of the screen; its drawing stands this far from
# there, so that it lands on the middle of the 1280 x 720 screen (y down here).
INTRO_SHIFT = (640 + 150, -(360 + 250))


def _intro():
    rig = Skeleton().sprite("rays", halo_loop_picture(), additive=True, at=INTRO_SHIFT)
    rig.sprite("word", headline("狂暴", 120, "red"), at=INTRO_SHIFT)
    return rig.clip("stand", 1.4, burst("rays", 0, 1, (0.3, 1.6)), burst("word", 0, 1, (0.6, 1.1)))


def halo_loop_picture():
    return glow(420, "#ffb347")


def _effects():
    yield "data/stage/jb", _burst_once(_icon(currency.coin(), 56), 0.4)
    yield "data/stage/crasheff1", _looping(glow(200, "#ff7a66"))
    yield "data/stage/crasheff2", _looping(glint(40, "#fff0b8"), 1.2, 0.3)
    yield "data/stage/spartaEFF", _burst_once(glint(36, "#ffd76a"), 0.5)
    yield "data/stage/spartaEFF2", _looping(glow(110, "#ffb347"), 1, 0.2)
    yield "data/stage/spartaEFF3", halo_loop(180, "#ffb347")
    yield "data/stage/sparta1", _looping(glow(140, "#ff7a66"), 0.8, 0.2)
    yield "data/stage/sparta2", _looping(glow(220, "#ffd76a"), 1.2, 0.15)
    yield "data/stage/energy", _orb()
    yield "data/stage/Sparta", _intro()
    yield "data/stage/double", _looping(_icon(things.double_drop(), 120), 1.2, 0.06, "chest")
    yield "data/stage/repair", _looping(_icon(things.revival(), 120), 1.2, 0.06, "wings")
    # The test battle's revive offer shows the same mark still, as its title.
    yield "data/stage/repairTitle.png", _icon(things.revival(), 120)
    yield "data/stage/rush1", flash(360, "#ffb347", 0.8)
    yield "data/team/buzhen", flash(160, "#9fe8ff", 0.6)
    yield "data/newbie/newmonster", _new_monster()


def _cards():
    yield "data/newbie/hitBtn.png", _round_icon(text("!", 0, 4, 80, "#fff"), "red", 92)
    yield "data/newbie/enemyBg.png", centered(200, 200, circle(0, 0, 92, radial("#5a4470", "#2a1f38")))
    yield "data/newbie/newEnemy.png", plaque("新敌人", 200, 52)
    yield "data/newbie/newTeam.png", plaque("新伙伴", 200, 52, "jade")
    yield "data/newbie/bit.png", stamp("克制", "red", 22)
    yield "data/MonsterBook/namebase.png", plate(220, 40)
    # A foe not met yet: a shadowed hollow with a question mark, sized to sit inside a portrait cell.
    yield "data/MonsterBook/unknown.png", centered(84, 84, circle(0, 0, 38, radial("#4a4058", "#231c2e"), stroke=INK,
                                                                  stroke_width=3), text("?", 0, 2, 60, "#f3c34a"))
    # Set on the portrait of the general who counters the foe.
    yield "data/MonsterBook/counter.png", stamp("克制", "red", 22)
    # The book's three kinds of foe, each a tab of its own.
    for kind, name in enumerate(("天祸", "强敌", "奇物"), 1):
        yield f"data/MonsterBook/type{kind}.png", tab(name, False, 150, 56)
        yield f"data/MonsterBook/type{kind}_on.png", tab(name, True, 150, 56)


def resources():
    for section in (_hull_pictures, _top_pictures, _ship_buttons, _star_pictures, _pause_pictures, _sparta_pictures):
        for name, recipe in section():
            yield f"data/stage/{name}", recipe
    yield from _effects()
    yield from _cards()
