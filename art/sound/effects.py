"""The sound effects. Those that repeat many times a second in battle are short and quieter than the rest."""

from sound.mixer import effect, note
from sound.notation import phrase

SOFT = -22
RAPID = -26
LOUD = -14


def chime(line, step=0.07, **options):
    return phrase("bell", line, step, "G", **options)


def whoosh(start, end, seconds, **options):
    return note("noise", start, seconds, to=end, band=True, decay=1.5, attack=seconds * 0.4, **options)


def boom(seconds, brightness=2400, at=0):
    return [note("noise", brightness, seconds, at, to=brightness / 14), note("drum", 62, seconds * 0.7, at, 0.8)]


def coins(count, at=0):
    pitches = (2349, 2794, 2093, 3136, 2637)
    return [note("metal", pitches[step % 5], 0.16, at + step * 0.055 + step % 2 * 0.012, 0.5) for step in range(count)]


def anvil(at=0):
    return [note("metal", 1050, 0.45, at), note("noise", 5000, 0.03, at), note("drum", 130, 0.1, at, 0.5)]


def drum_roll(count, step, at=0):
    return [note("drum", 95, 0.25, at + beat * step, 0.4 + 0.5 * beat / count) for beat in range(count)]


def fanfare(line, step, final_at):
    chord = [note("strings", pitch, 1.2, final_at, 0.3) for pitch in (147, 220, 370)]
    return [*phrase("horn", line, step, "D", level=0.7), *phrase("lute", line, step, "D", octave=1, level=0.35), *chord,
            note("drum", 72, 0.5), note("drum", 72, 0.6, final_at), note("gong", 147, 2, final_at, 0.5)]


def star(symbol):
    return effect(chime(f"{symbol} - -"), chime(f"{symbol}'", at=0.05, level=0.4), note("drum", 110, 0.15, level=0.6),
                  room=40)


INTERFACE = {
    "click": effect(note("wood", 940, 0.08), note("tone", 620, 0.05, to=900, level=0.4), loudness=SOFT),
    "back": effect(note("wood", 780, 0.08), note("wood", 520, 0.11, 0.06), loudness=SOFT),
    "get": effect(chime("5 1'", 0.06), note("wood", 900, 0.05, level=0.5), loudness=-20),
    "popup": effect(note("tone", 380, 0.13, to=900, decay=2), whoosh(900, 2600, 0.12, level=0.3), loudness=SOFT),
    "tab": effect(note("wood", 1250, 0.05), note("lute", 587, 0.03, level=0.5), loudness=SOFT),
    "drag": effect(whoosh(700, 2200, 0.18), loudness=RAPID),
    "pick": effect(note("tone", 520, 0.08, to=1040, wave="soft"), loudness=SOFT),
    "page": effect(whoosh(3200, 1400, 0.16), note("noise", 4000, 0.04, 0.13, 0.6), loudness=RAPID),
    "equip": effect(note("noise", 1800, 0.06), note("metal", 640, 0.14), note("metal", 960, 0.26, 0.08), loudness=-20),
    "unequip": effect(note("metal", 800, 0.1, level=0.6), note("drum", 150, 0.14, 0.07), loudness=SOFT),
    "sell": effect(coins(7), note("drum", 160, 0.1, level=0.5), loudness=-20),
    "buy": effect(coins(3), chime("1' 3' -", at=0.16), loudness=-19),
    "coin": effect(coins(4), loudness=SOFT),
    "diamond": effect(chime("3' 6' 1'' 3''", 0.05), room=50, loudness=-20),
    "award": effect(chime("1 3 5 1' 3' -"), coins(5, 0.25), room=40),
    "upgrade": effect(phrase("zither", "1 2 3 5 6 1' 2' 3'", 0.045, "G"), chime("5' - -", at=0.38),
                      whoosh(500, 5000, 0.4, level=0.3), room=45),
    "forge": effect(anvil(), anvil(0.24), chime("1' 5' -", at=0.52), room=30),
    "recruit": effect(drum_roll(6, 0.06), note("gong", 196, 1.6, 0.38, 0.7),
                      phrase("horn", "5, 1 5 - - -", 0.11, "G", 0.38, level=0.6), room=45),
    "advance": effect(whoosh(300, 5000, 0.5, level=0.5), note("drum", 80, 0.5, 0.45),
                      chime("1 5 1' 3' 5' - -", at=0.45), room=55),
    "fail": effect(note("tone", 233, 0.14, wave="square", decay=1),
                   note("tone", 175, 0.28, 0.14, wave="square", decay=2), loudness=SOFT),
    "sweep": effect(whoosh(600, 3000, 0.22), whoosh(700, 3600, 0.22, at=0.17), chime("5 1'", at=0.36, level=0.5)),
    "engine": effect(note("tone", 55, 1.2, to=130, wave="saw", decay=1, attack=0.2, wobble=22),
                     whoosh(250, 1400, 1.2, level=0.6), loudness=-20),
    "pause": effect(phrase("lute", "5 1", 0.09, "G"), loudness=-20),
    "resume": effect(phrase("lute", "1 5", 0.09, "G"), loudness=-20),
    "double": effect(chime("1 5 0 3 1' -"), coins(3, 0.3), room=30),
    "pao2": effect(boom(1.1, 3600), boom(0.7, 1800, 0.14), loudness=LOUD, room=30),
    "ready/gas": effect(drum_roll(3, 0.11), phrase("horn", "5, 1 - -", 0.13, "D", 0.22, level=0.7), room=40),
    "finish/star1": star("1"),
    "finish/star2": star("3"),
    "finish/star3": star("5"),
    "finish/chest": effect(note("tone", 140, 0.2, to=240, wave="saw", decay=1, wobble=45, level=0.4),
                           note("wood", 300, 0.12, 0.2), chime("3 5 1' 3' -", 0.055, at=0.26), room=40),
    "finish/tally": effect([note("wood", 1100 + 50 * step, 0.04, step * 0.05, 0.6) for step in range(12)],
                           chime("1' -", at=0.62), loudness=-20),
}

JINGLES = {
    "victory": effect(fanfare("5, 5, 1 - 3 - 5 - 3 5 1' - - - - - - -", 0.13, 1.3), room=55),
    "perfect": effect(fanfare("1 3 5 - 3 5 6 - 5 6 1' - 2' - 3' - - - - - - -", 0.12, 1.68),
                      chime("5, 7, 2 5 7 2' 5' -", at=1.7, level=0.3), room=55),
    "failure": effect(phrase("fiddle", "6 - 5 3 - 2 1 - 6, - - - - -", 0.19, "C"), note("gong", 110, 2.2, 1.52, 0.6),
                      note("strings", 110, 2.4, level=0.4), room=60, loudness=-19),
}

FIGHT = {
    "alarm": effect([note("tone", 392, 0.42, beat * 0.55, to=587, wave="horn", decay=0.4, attack=0.04)
                     for beat in range(3)], [note("drum", 66, 0.5, beat * 0.55) for beat in range(3)], room=40),
    "billow": effect(drum_roll(8, 0.08), phrase("horn", "6, 3 - - - -", 0.16, "C", 0.3, level=0.6), room=45),
    "shield": effect(note("tone", 220, 0.7, to=660, wave="soft", decay=2, attack=0.1, wobble=18),
                     chime("5 2' -", at=0.25, level=0.5), room=50),
    "spart": effect(note("tone", 70, 1.3, to=260, wave="saw", decay=1, attack=0.1, wobble=28, level=0.6),
                    whoosh(300, 3500, 1.3), drum_roll(4, 0.09), loudness=-15),
    "coins": effect(note("bell", 1976, 0.01), note("bell", 2637, 0.01, 0.05), loudness=RAPID),
    "chest": effect(note("wood", 330, 0.1), chime("1' 3' 5'", 0.05, at=0.04), loudness=-20),
    "monsterdie": effect(boom(0.3, 3200), note("tone", 520, 0.12, to=130, level=0.4), loudness=SOFT),
    "motherdamage": effect(note("drum", 85, 0.22), note("metal", 230, 0.2, level=0.5), note("noise", 1500, 0.14),
                           loudness=-20),
    "motherdie": effect(boom(0.8), boom(0.7, 3000, 0.4), boom(1.8, 2000, 0.85),
                        note("tone", 330, 2.2, to=45, wave="saw", decay=2, level=0.35), loudness=LOUD, room=45),
    "zf": effect(whoosh(2400, 700, 0.16), note("tone", 420, 0.1, to=210, level=0.4), loudness=RAPID),
    "shot": effect(note("tone", 900, 0.1, to=260, wave="soft"), note("noise", 3600, 0.05, level=0.6), loudness=RAPID),
    "gun": effect(note("noise", 4200, 0.07, to=900), note("tone", 240, 0.05, to=110), loudness=RAPID - 2),
    "cannon": effect(boom(0.32, 1800), loudness=SOFT),
    "arrow": effect(note("tone", 300, 0.09, to=220, wave="saw", level=0.5), whoosh(4200, 1800, 0.15), loudness=RAPID),
    "missile": effect(note("drum", 110, 0.1, level=0.6), whoosh(500, 2600, 0.4), loudness=RAPID + 1),
    "laser": effect(note("tone", 1500, 0.35, to=420, wave="saw", decay=2, wobble=60), loudness=RAPID),
    "magic": effect(note("tone", 660, 0.22, to=1480, wobble=34, decay=2), note("bell", 1568, 0.01, 0.05, 0.3),
                    loudness=RAPID),
    "slash": effect(whoosh(1400, 5200, 0.13), note("metal", 2300, 0.16, 0.06, 0.25), loudness=RAPID + 1),
    "fire": effect(note("noise", 500, 0.45, to=1900, decay=2.5, attack=0.06),
                   [note("noise", 5000, 0.012, at, 0.4) for at in (0.08, 0.15, 0.19, 0.28)], loudness=RAPID + 2),
    "ice": effect([note("metal", pitch, 0.2, step * 0.03) for step, pitch in enumerate((3300, 2500, 3900, 2900))],
                  note("noise", 8000, 0.12, band=True), loudness=RAPID),
    "thunder": effect(note("noise", 8000, 0.09), note("tone", 110, 0.2, wave="saw", wobble=70, level=0.6),
                      note("noise", 1100, 0.6, 0.05, to=140), loudness=SOFT),
    "wind": effect(whoosh(450, 1500, 0.35), whoosh(1400, 500, 0.4, at=0.2), loudness=RAPID + 1),
    "heal": effect(chime("1 3 5 1'", 0.06), room=55, loudness=RAPID + 2),
    "skill": effect(whoosh(400, 4800, 0.3), note("drum", 76, 0.4, 0.26), note("gong", 262, 0.8, 0.26, 0.6), room=35),
    "summon": effect(note("tone", 130, 0.5, to=520, wave="horn", decay=1, attack=0.15, wobble=14),
                     note("gong", 330, 0.6, 0.4, 0.6), room=45, loudness=-20),
    "hit": effect(note("noise", 2400, 0.05), note("wood", 340, 0.06), loudness=RAPID - 3),
    "hit_heavy": effect(note("noise", 1900, 0.14, to=400), note("drum", 100, 0.17), loudness=RAPID + 2),
    "blast": effect(boom(0.55), loudness=-20),
    "roar": effect(note("tone", 125, 0.9, to=68, wave="saw", decay=1.2, attack=0.1, wobble=31),
                   whoosh(800, 350, 0.9, level=0.7), room=35, loudness=-18),
}


def resources():
    for name, sound in INTERFACE.items():
        yield f"music/sound/{name}.wav", sound
    for name, sound in JINGLES.items():
        yield f"music/sound/finish/{name}.mp3", sound
    for name, sound in FIGHT.items():
        yield f"music/sound/fight/{name}.wav", sound
