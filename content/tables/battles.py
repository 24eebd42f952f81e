"""Every stage, its script, and the monsters and paths that the scripts name. The sources are in battle/."""

from battle import (activities, arena, book, campaign, elements, elite, endless, fixed_rows, looks, routes, rush,
                    set_pieces, stars)
from battle.monsters import Roster
from battle.waves import Wave, script

BREAK_IN_DELAY = 5
BREAK_IN_WARNING = 3


def break_ins(roster):
    return {code: {"rate": chance, "time": BREAK_IN_DELAY, "waveKind": BREAK_IN_WARNING,
                   "monsterGroup": Wave(spawns).record(roster, level)["monsterGroup"]}
            for code, (chance, level, spawns) in set_pieces.BREAK_INS.items()}


def stage_tables(roster):
    rows = {"task00": campaign.first_battle_row(roster)}
    files = {"World00": script(set_pieces.WORLD00, roster, 0)}
    for stage in campaign.stages():
        rows[f"task{stage.number:02}"] = campaign.row(stage, roster)
        files[stage.script] = script(stage.waves, roster, stage.number)
    for stage in campaign.stages():
        waves = elite.waves_of(stage)
        row = rows[f"elitetask{stage.number:02}"] = elite.row(stage, waves, roster)
        files[row["worldcode"]] = script(waves, roster, stage.number)
    for name, (waves, level) in set_pieces.SKIRMISHES.items():
        files[name] = script(waves, roster, level)
    return {
        **files,
        "Task": rows,
        "breakInto": break_ins(roster),
        "Sparta": rush.rows(campaign.stages()),
        "IntroduceNew": book.entries(campaign.first_stages()),
        "starDescription": [{"id": general, "des": f"{name}杀敌"} for general, name in stars.DESCRIPTIONS.items()],
    }


def endless_tables(roster):
    return {
        "Endless": endless.stage_row(),
        "MonsterWave": endless.wave_list(roster),
        "jumpWave": {"fightBand": [[0, 9999999]], "jumpBand": [1]},
        "Debris": {code: {"debrisCode": code, "debrisRes": ""} for code in ("suipian01", "suipian02")},
    }


def tables():
    rosters = {prefix: Roster(prefix) for prefix in ("", "wj_", "hd_", "pvp_")}
    files = {**stage_tables(rosters[""]), **endless_tables(rosters["wj_"]), **activities.tables(rosters["hd_"]),
             **arena.tables(rosters["pvp_"])}
    for prefix, kind, level in fixed_rows.SPARE:
        rosters[prefix].code(kind, level)
    holders = {code: row for roster in rosters.values() for code, row in roster.holders.items()}
    return {
        **files,
        "Monstersnormal": rosters[""].rows,
        "Monstersendless": rosters["wj_"].rows,
        "Monstersactive": rosters["hd_"].rows,
        "MonstersPvp": rosters["pvp_"].rows,
        "callMonsters": fixed_rows.SUMMONS,
        "monstersRes": {code: looks.resource_row(code) for code in looks.LOOKS},
        "holder": {"zh": elements.SUMMONED, **holders},
        "buff": elements.buffs(),
        "PathGroupnormal": routes.NORMAL,
        "PathGroupendless": routes.ENDLESS,
        "PathGroupactive": routes.ACTIVITY,
        "callPathGroup": routes.SUMMONED,
        "PathGroupPvp": routes.ARENA,
    }
