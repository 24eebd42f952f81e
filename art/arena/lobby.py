"""The arena lobby and its lists: the title, the data strip, the cards and their challenge button, the cooldown box,
the rules button, the claim's title, and the ranking and combat-log rows with their titles and marks."""

from icons.currency import tally
from icons.things import chest, scroll, trophy
from kit import glyphs
from kit.buttons import button, round_button, with_pressed
from kit.captions import caption, ink_of, stamp
from kit.lights import flash, glow, rays
from lib.motion import bob, pulse, spin
from lib.palette import BRASS, INK
from lib.skeleton import Skeleton
from lib.picture import centered, picture
from lib.svg import TEXT_FONT, circle, group, inked, line, linear, mirrored, path, rect, shadowed, text, text_width
from results.boxes import medal

FOLDER = "data/UnparalleledReadyScene/"
LACQUER = "#b8372f"

# A row of the ranking list, and the frame that lights the player's own behind it.
RANK_ROW = (470, 92)
# A fight of the combat log.
LOG_ROW = (686, 125)
CARD = (176, 300)
# The data strip: its words stand where the numbers after them begin.
STRIP = (660, 56)
STRIP_WORDS = (("我的排名", 20), ("战斗力", 240))
STRIP_TOKEN_X = 500


def _lettering(words, size, style="gold"):
    """Title words with a coloured second outline, as the results shout theirs."""
    return shadowed(text(words, 0, 0, size, INK, stroke_width=size * 0.22),
                    text(words, 0, 0, size, ink_of(style), "#7a1a1c", stroke_width=size * 0.12))


def lobby_title():
    """"天下无双" on a lacquer board with pointed ends."""
    width, height = 360, 72
    half = 150
    board = (path(f"M{-half} -30H{half}l18 30-18 30H{-half}l-18-30z", "gold", stroke=INK, stroke_width=3)
             + path(f"M{6 - half} -24H{half - 6}l14 24-14 24H{6 - half}l-14-24z", linear("#d8453a", "#8a1f22"),
                    stroke=INK, stroke_width=1.8)
             + rect(12 - half, -19, 2 * half - 24, 14, linear("#ffffff40", "#ffffff08"), 4))
    return centered(width, height, board,
                    mirrored(group(inked(path("M0-14l10 14-10 14-10-14z", "gold"), width=2), at=(half + 8, 0))),
                    _lettering("天下无双", 46), scale=1)


def list_title(words, mark):
    """A list's title: the words on a red tab with gold ends, the list's mark at its left."""
    width = round(text_width(words, 40) + 220)
    half = width / 2 - 10
    tab = (path(f"M{-half} -26H{half}q10 0 10 10v32q0 10-10 10H{-half}q-10 0-10-10v-32q0-10 10-10z", "gold",
                stroke=INK, stroke_width=3)
           + path(f"M{6 - half} -20H{half - 6}q6 0 6 6v28q0 6-6 6H{6 - half}q-6 0-6-6v-28q0-6 6-6z",
                  linear("#d8453a", "#8a1f22"), stroke=INK, stroke_width=1.6)
           + mirrored(line(f"M{half - 26}-12v24M{half - 18}-8v16", BRASS, 2.5)))
    return centered(width, 84, tab, group(mark, at=(46 - half, -4), scale=0.62),
                    group(_lettering(words, 40), at=(24, 0)))


def _strip():
    width, height = STRIP
    body = (rect(1, 1, width - 2, height - 2, linear("#2a2036", "#140e1c"), 12, stroke="#54436a", stroke_width=2)
            + rect(4, 4, width - 8, 3, "#ffffff", 2, opacity=0.08)
            + line(f"M{STRIP_WORDS[1][1] - 14} 12v{height - 24}M{STRIP_TOKEN_X - 26} 12v{height - 24}", BRASS, 1.5,
                   opacity=0.5))
    words = "".join(text(word, x, height / 2, 22, "#d9c9a6", None, TEXT_FONT, anchor="start")
                    for word, x in STRIP_WORDS)
    token = group(tally(), at=(STRIP_TOKEN_X, height / 2), scale=0.4)
    return picture(width, height, body, words, token)


def _times_box():
    width, height = 370, 56
    return picture(width, height,
                   rect(1, 1, width - 2, height - 2, linear("#2a2036", "#140e1c"), height / 2 - 1, stroke=BRASS,
                        stroke_width=2),
                   rect(5, 5, width - 10, height - 10, "none", height / 2 - 5, stroke="#ffffff", stroke_width=1,
                        opacity=0.12))


def _card():
    width, height = CARD
    rim = rect(2, 2, width - 4, height - 4, "bronze", 14, stroke=INK, stroke_width=3)
    face = rect(8, 8, width - 16, height - 16, linear("#fffaea", "#ecd3a2"), 9, stroke="#5a3122", stroke_width=1.5)
    # A lacquer band along the top carries the rank; a soft disc behind the head.
    band = path(f"M8 17q0-9 9-9H{width - 17}q9 0 9 9V52H8z", linear("#c9443a", "#8a1f22"), stroke="#5a3122",
                stroke_width=1.5)
    disc = group(rect(-58, -58, 116, 116, "#e6cd9c", 58), at=(width / 2, 104))
    foot = height - 26
    corners = "".join(line(d, LACQUER, 2.5) for d in (f"M14 {foot}v12h12", f"M{width - 14} {foot}v12h-12"))
    return picture(width, height, rim, face, disc, band, corners)


def _sabre(turn):
    blade = path("M-3 8V-26q3-8 6 0V8z", linear("#ffffff", "#aab6cc"), stroke=INK, stroke_width=1.8)
    return group(blade, rect(-9, 7, 18, 5, "gold", 2, stroke=INK, stroke_width=1.6),
                 rect(-2.5, 12, 5, 12, "#9c2428", 2, stroke=INK, stroke_width=1.4), rotate=turn)


def _challenge():
    """"挑战" with two sabres crossed at its left."""
    return button("挑战", "red", 130, 56, icon=_sabre(-35) + _sabre(35))


def _rank_badge(place):
    """A card's rank among the first three: a struck disc with two gold wings, low enough to sit on the card's band."""
    metal = ("gold", "silver", "bronze")[place - 1]
    wing = path("M18-6q14-6 24 0q-6 4-8 8q6 2 4 8q-12 2-20-6z", "gold", stroke=INK, stroke_width=2)
    return centered(96, 56, mirrored(wing), circle(0, 0, 24, metal, stroke=INK, stroke_width=2.5),
                    circle(0, 0, 18, "none", stroke="#ffffff", stroke_width=1.5, opacity=0.6),
                    text(str(place), 0, 0, 28))


def _rules_button():
    """A round blue button with its question mark, "规则" written under it."""
    return centered(88, 96, group(round_button(glyphs.HELP, "blue", 72).at(0, 0), at=(0, -10)),
                    text("规则", 0, 34, 22, ink_of("gold")))


def _row(style, place=None):
    """A row of the ranking; the first three carry their medal where the rank's digits stand from the fourth on."""
    width, height = RANK_ROW
    # Deep metals, rimmed bright, so the white name reads on every row.
    fills = {"gold": ("#8f6a22", "#4e3410", "#ffe08a"), "silver": ("#6c7488", "#3a4052", "#e6eaf4"),
             "bronze": ("#86502a", "#4a2812", "#f0b57a"), "night": ("#564470", "#3a2c4e", "#17101f")}
    top, bottom, edge = fills[style]
    markup = [rect(1, 1, width - 2, height - 2, linear(top, bottom), 12, stroke=edge, stroke_width=2.5),
              rect(4, 4, width - 8, height * 0.42, "#ffffff", 9, opacity=0.16),
              line(f"M96 12v{height - 24}", edge, 1.5, opacity=0.5)]
    if place:
        markup.append(medal(place).at(52, height / 2, scale=0.9))
    return picture(width, height, *markup)


def _own_glow():
    width, height = RANK_ROW[0] + 16, RANK_ROW[1] + 16
    return picture(width, height,
                   rect(2, 2, width - 4, height - 4, "#ffd76a", 16, fill_opacity=0.35, stroke="#ffd76a",
                        stroke_width=4),
                   rect(6, 6, width - 12, height - 12, "none", 13, stroke="#fff6dc", stroke_width=1.5, opacity=0.8))


def _log_row():
    width, height = LOG_ROW
    return picture(width, height,
                   rect(1, 1, width - 2, height - 2, linear("#564470", "#3a2c4e"), 12, stroke="#17101f",
                        stroke_width=2.5),
                   rect(4, 4, width - 8, 40, "#ffffff", 9, opacity=0.1),
                   # The right end holds the rank's change and the time, set off from the opponent.
                   rect(width - 176, 10, 166, height - 20, "#140e1c", 9, fill_opacity=0.45, stroke="#6a5585",
                        stroke_width=1.5))


def _title_words(words, size=46):
    return centered(text_width(words, size) + size * 0.8, size * 1.5, _lettering(words, size))


# A fight's change of the player's rank in the combat log: risen, fallen or kept.
RANK_MARKS = {
    "up": inked(path("M0-19l17 19h-9v18h-16v-18h-9z", "green"), width=2.5),
    "down": inked(path("M0 19l17-19h-9v-18h-16v18h-9z", "red"), width=2.5),
    "unchanged": inked(path("M-17-6h34v12h-34z", "iron"), width=2.5),
}


def _due_chest():
    """A skeleton: the ranking reward's chest, bobbing before turning rays while it waits to be claimed."""
    rig = Skeleton().sprite("rays", rays(150, "#ffd98a"), additive=True)
    rig.sprite("glow", glow(110, "#ffd98a"), additive=True)
    rig.sprite("chest", centered(100, 96, group(chest("wood"), at=(0, 8), scale=1.05)))
    return rig.clip("stand", 6, spin("rays"), pulse("glow", 0.1, cycles=4), bob("chest", 4, cycles=4))


def resources():
    yield f"{FOLDER}unparalleledTitile.png", lobby_title()
    yield f"{FOLDER}dataBg.png", _strip()
    yield f"{FOLDER}timesBg.png", _times_box()
    yield f"{FOLDER}clean.png", button("重置", "red", 80, 44)
    yield f"{FOLDER}opponentBg.png", _card()
    yield from with_pressed(f"{FOLDER}dekaron.png", f"{FOLDER}dekaron_down.png", _challenge())
    for place in (1, 2, 3):
        yield f"{FOLDER}rank{place}.png", _rank_badge(place)
    yield f"{FOLDER}question.png", _rules_button()
    yield f"{FOLDER}question_zi.png", _title_words("规则说明", 40)
    yield f"{FOLDER}congratulation.png", _title_words("恭喜获得", 44)
    yield f"{FOLDER}huode", flash(620)
    yield f"{FOLDER}xzdk", _due_chest()
    yield f"{FOLDER}pvpRanking.png", list_title("排行榜", trophy())
    yield f"{FOLDER}combat.png", list_title("战报", scroll())
    for place, style in enumerate(("gold", "silver", "bronze"), 1):
        yield f"{FOLDER}my{place}.png", _row(style, place)
    yield f"{FOLDER}my4.png", _row("night")
    yield f"{FOLDER}ownBg.png", _own_glow()
    yield f"{FOLDER}combatBg.png", _log_row()
    yield f"{FOLDER}ownRanking.png", caption("我的排名", 22, "gold")
    for name, mark in RANK_MARKS.items():
        yield f"{FOLDER}{name}.png", centered(40, 44, mark)
    # Who began a fight, and how it ended, as the server numbers them.
    yield f"{FOLDER}dekaron1.png", caption("我发起的挑战", 18, "white")
    yield f"{FOLDER}dekaron2.png", caption("对方发起的挑战", 18, "white")
    for result, (word, style) in enumerate((("胜", "red"), ("负", "iron"), ("平", "blue")), 1):
        yield f"{FOLDER}result{result}.png", stamp(word, style, 26, tilt=-10)
