"""The endless mode: 67 bands of three waves, one of which is drawn. The bands replay the campaign's waves in order."""

from battle import campaign, difficulty
from battle.bestiary import KINDS
from battle.waves import Wave, at, wave
from catalog.items import DEBRIS

BANDS = 67
WAVES_PER_BAND = 3
BOSS_EVERY = 10
TREASURE_EVERY = 5
ROUTE = {"path": "wj_dl_path", "enter": "wj_dl_j_path"}

BOSSES = ("boss01", "boss02", "boss03", "boss04", "boss05", "boss06", "boss08", "boss09", "boss10")
TREASURES = ("3gd01+5dl 2gd01+6dl/weave", "2gd01+2xfd/drop 3gd01+4dm", "2gd01+4sgbx 3gd01+5dl/slant")

# The first band's waves, each with its own level.
OPENING = [
    (6, Wave(at("dl", 1.32, (1382, 420), (1382, 280), (1450, 448), (1450, 252), (1518, 476), (1518, 224), **ROUTE)
             + at("dl", 3.32, (1382, 336), (1450, 336), (1518, 336), **ROUTE))),
    (7, Wave(at("dl", 1.32, (1450, 504), (1450, 420), (1450, 336), (1450, 252), (1450, 168), **ROUTE)
             + at("dl", 3.32, (1450, 462), (1450, 378), (1450, 294), (1450, 210), **ROUTE))),
    (8, wave("5dl 4dm")),
]


def fits(one_wave):
    """Nobody is to be protected here, and bosses have bands of their own."""
    return not any(KINDS[name].is_friendly or KINDS[name].is_boss for name in one_wave.kinds())


def borrowed(level):
    """The latest campaign waves up to a level; beyond the campaign its last pages come round again."""
    last = len(campaign.stages())
    reach = level if level <= last else last - (level * 7) % 40
    waves = [one_wave for stage in campaign.stages()[:reach] for one_wave in stage.waves[1:] if fits(one_wave)]
    return [Wave(one_wave.spawns, {}, one_wave.missiles) for one_wave in waves[-WAVES_PER_BAND:]]


def band_waves(band):
    """(level, wave) of each of the band's waves."""
    if band == 1:
        return OPENING
    level = difficulty.endless_level(band)
    if band % BOSS_EVERY == 0:
        first = band // BOSS_EVERY - 1
        waves = [wave(name, waveKind=campaign.BOSS) for name in BOSSES[first:first + WAVES_PER_BAND]]
    elif band % TREASURE_EVERY == 0:
        waves = [wave(text, propCode="skill003") for text in TREASURES]
    else:
        waves = borrowed(level)
        if band % BOSS_EVERY == BOSS_EVERY - 1:
            for one_wave in waves:
                one_wave.fields.update(waveKind=campaign.SURGE, propCode="skill001")
    return [(level, one_wave) for one_wave in waves]


def wave_list(roster):
    records = []
    for band in range(1, BANDS + 1):
        for level, one_wave in band_waves(band):
            records.append({"index": len(records) + 1, "des": "第1波", "debrisCode": DEBRIS,
                            "debrisNum": 2 + band // BOSS_EVERY, **one_wave.record(roster, level)})
    return records


def stage_row():
    def band(number):
        last = number * WAVES_PER_BAND
        return {"hp": 1, "speed": 1, "waves": list(range(last - WAVES_PER_BAND + 1, last + 1))}

    return {"name": "无尽关卡", "desc": "无尽关卡", "map": "map00",
            "band": {f"no{number}": band(number) for number in range(1, BANDS + 1)}}
