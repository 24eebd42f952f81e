"""Material icons. The tokens of single generals are drawn with the generals."""

from icons import stuff
from icons.currency import battle_shards, icon, tally
from kit.glyphs import sparkle

METEORIC = "#6a5f8c"
GLINTS = sparkle(-30, -28, 9) + sparkle(33, 24, 7)

MATERIALS = {
    "wj_01": battle_shards(), "mjl": tally(),
    "jh_1x_02": stuff.soul("ice", 1), "jh_2x_02": stuff.soul("jade", 2), "jh_3x_02": stuff.soul("purple", 3),
    "jh_4x_02": stuff.soul("flame", 4),
    "yt_1x_02": stuff.filings(METEORIC), "yt_2x_02": stuff.ore(METEORIC, "#ffb347"),
    "yt_3x_02": stuff.bars("#8a74c0") + GLINTS, "yt_4x_02": stuff.molten_heart(),
    "wg1": stuff.ore("#7d869c", "#b478f0"),
    "qh_1x_02": stuff.whetstone(), "qh_2x_02": stuff.whetstone("#d8562f", "#ffe36b"),
    "qh_3x_02": stuff.whetstone("#e9b44c", "#ffffff") + GLINTS,
    "cl_tiekuai": stuff.ingot("#7a8298", "铁"), "cl_tongding": stuff.bars("#d08a48"), "cl_yingmu": stuff.timber(),
    "cl_cansi": stuff.thread(), "cl_wantie": stuff.ore("#585d72"), "cl_jingshi": stuff.crystal(),
    "cl_xiongpi": stuff.hide("#6a4028"),
    "cl_jtk": stuff.ingot("#c4d0e6", "精") + GLINTS, "cl_qy": stuff.jade_disc(), "cl_shujin": stuff.cloth(),
    "cl_bintie": stuff.bars("#b8c8dc"), "cl_manao": stuff.cut_gem(), "cl_xipi": stuff.hide("#8c8a92"),
    "cl_xuantie": stuff.ingot("#3a3052", "玄", "#c08cff") + GLINTS, "cl_mingzhu": stuff.pearl(),
    "cl_tiancansi": stuff.thread("yellow") + GLINTS,
    "cl_xingsha": stuff.star_sand(), "cl_longjing": stuff.crystal("purple") + GLINTS,
    "cl_fengyu": stuff.feather("red") + GLINTS,
}


def resources():
    for name, drawing in MATERIALS.items():
        yield f"data/icon/material/{name}.png", icon(drawing)
