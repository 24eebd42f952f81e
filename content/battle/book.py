"""The cards that introduce a monster at its first appearance, which are also the pages of the monster book.

A card's number is its place in this list, and elite scripts name some by number: add new cards at the end.
"""

from typing import NamedTuple

from battle.bestiary import KINDS
from battle.looks import picture_name

CHARGING, SHOOTING, SPECIAL = 1, 2, 3  # the book's tabs


class Card(NamedTuple):
    kind: str
    tab: int
    name: str
    describe: str
    traits: str
    counter: str = ""  # the general who answers it best


CARDS = [
    Card("dl", CHARGING, "机关雀", "天祸的斥候，成群结队撞向母舰。", "数量多/n一击即碎", "zhangfei"),
    Card("dm", CHARGING, "铁翼蝠", "披着铁皮的蝙蝠，喜欢挤成方阵。", "飞得慢/n队形密集", "zhangfei"),
    Card("ds", CHARGING, "撞角牛", "低头猛冲的铁牛，撞上一下可不轻。", "血厚/n撞击伤害高", "guanyu"),
    Card("bomb", SPECIAL, "火药桶", "长了翅膀的火药桶，炸起来不分敌我。", "击毁时炸伤周围/n别让它靠近母舰"),
    Card("xfd", SHOOTING, "弩机鸢", "停在远处放冷箭的风筝。", "远程射击/n不会靠近", "huangzhong"),
    Card("sgbx", CHARGING, "伏击蛛", "从上下两边钻出来，停一停就扑。", "出现位置近/n扑击前会停顿"),
    Card("hd", SPECIAL, "持盾卫", "推着一面兽面大盾稳步前进。", "盾牌挡住正面/n怕穿透和爆炸", "zhaoyun"),
    Card("jp", SHOOTING, "机炮台", "一开火就是一梭子的浮空炮台。", "四连射/n怕雷击", "zhugeliang"),
    Card("dfd", CHARGING, "冲天箭", "点火之前一动不动，点火之后越飞越快。", "先停后冲/n撞击伤害高"),
    Card("lvmeng_husong", SPECIAL, "吕蒙", "白衣渡江的东吴都督，前来报信。", "友军，会协助射击/n别让他被击落", "lvmeng"),
    Card("gd01", SPECIAL, "运金蟾", "背着钱袋往天上逃的金蟾。", "不会攻击/n击落可得大量金币"),
    Card("zb", SPECIAL, "自爆傀儡", "怀里的火核到时就炸，波及半个战场。", "定时自爆/n趁早在敌群中引爆"),
    Card("boss01", SHOOTING, "黄天巨鸢", "雀群之母，双翼张开能遮住一座城。", "首领，召唤机关雀/n打碎聚能珠可打断重炮"),
    Card("zboss2_m", SHOOTING, "巡天夜叉", "四处游荡的头目，随时可能闯进战场。", "带着两门浮游炮/n半分钟后离开"),
    Card("wgbx", CHARGING, "玄甲龟", "青铜铸成的巨龟，替身后的同伴挡炮。", "血极厚/n怕风系破甲", "zhaoyun"),
    Card("fdm", CHARGING, "疾风蝠", "上下翻飞，很难瞄准。", "速度快/n蛇形前进", "lvmeng"),
    Card("wr", CHARGING, "云隐鹤", "从远山里飞来的纸鹤，近了才打得着。", "远处无法命中/n现身时已经很近"),
    Card("zaw", SPECIAL, "浮空岩", "贴着符纸的巨石，专挡炮火。", "遮挡弹道/n一段时间后飘走", "zhaoyun"),
    Card("swfd", CHARGING, "死亡飞弹", "慢吞吞的黑色飞弹，绝不能让它撞上。", "大幅削减护甲上限/n血厚，速度慢", "guanyu"),
    Card("boss02", SHOOTING, "铁甲楼船", "天祸的旗舰，浑身都是炮。", "首领，半血后加炮/n打炮台也能伤到船身"),
    Card("kzg", SPECIAL, "战鼓手", "鼓声所到之处，天祸个个红了眼。", "周围敌人撞击伤害翻倍/n优先击落"),
    Card("ysg", SHOOTING, "隐身鬼", "飘忽的鬼灯笼，现形之后吐出鬼火。", "现形前无法命中/n怕火，不怕冰", "guanyu"),
    Card("zl", SPECIAL, "回春葫", "躲在阵后，不停替同伴疗伤。", "治疗周围敌人/n优先击落", "huangzhong"),
    Card("zhugeliang_husong", SPECIAL, "诸葛亮", "只身过江，去说服孙权联手。", "友军，会协助射击/n别让他被击落", "zhugeliang"),
    Card("ds_fan", SPECIAL, "囚笼", "笼子里关着被掳走的百姓。", "不要射击/n会自己飘离战场"),
    Card("ganning_husong", SPECIAL, "甘宁", "百骑劫营的锦帆客，正被追杀。", "友军，会协助射击/n别让他被击落", "ganning"),
    Card("ft", SPECIAL, "运兵飞艇", "舱门一开，就是一对机关雀。", "不断召唤/n体型大，容易命中", "guanyu"),
    Card("xfd2", SHOOTING, "连弩鸢", "装上了连弩的风筝，一发三矢。", "扇形射击/n不会靠近", "huangzhong"),
    Card("fxb", CHARGING, "飞锤兵", "飞到船头就不走了，一锤接着一锤。", "贴身持续攻击/n半路击落最省事", "lvmeng"),
    Card("boss03", SHOOTING, "吞天饕餮", "什么都吞的青铜巨口，吐出来的全是火。", "首领，吐出火药桶/n趁火药桶没飞远引爆"),
    Card("heidong", SPECIAL, "黑洞", "天幕上的窟窿，机关雀从里面涌出。", "无法击毁，命中可拖延/n倒计时结束后闭合"),
    Card("missile", CHARGING, "追魂箭", "从舰尾赶超过去，再掉头扑回来。", "红线预警/n掉头之后才能命中"),
    Card("bomb02", SPECIAL, "浮空雷", "挂在孔明灯下，从上下两边飘过。", "击毁时炸伤周围/n等敌群靠近再打"),
    Card("liubei_husong", SPECIAL, "刘备", "亲赴前线劳军的主公。", "友军，会协助射击/n别让他被击落", "liubei"),
    Card("xl", SHOOTING, "蓄力炮", "龙口里的珠子一亮，重炮就要来了。", "单发伤害极高/n打碎聚能珠可打断", "huangzhong"),
    Card("bomb_fan", SPECIAL, "反噬雷", "谁打爆它，它就反噬谁。", "不要射击/n会自己沉下去"),
    Card("zaw02", SPECIAL, "铁闸", "上下合拢，只留中间一条缝。", "遮挡弹道/n一段时间后撤走", "zhaoyun"),
    Card("boss04", SHOOTING, "九霄雷公", "背着一圈雷鼓的巨神。", "首领，雷鼓会重生/n敲碎雷鼓也能伤到它"),
    Card("dave", CHARGING, "蜂巢车", "巢一破，机关蜂就四散扑来。", "击毁后放出蜂群/n怕范围攻击", "zhouyu"),
    Card("zhebi", SPECIAL, "八卦屏", "什么炮火都穿不透的屏风。", "无法击毁/n倒计时结束后消失"),
    Card("miwu", SPECIAL, "迷雾", "不伤人，只是让人看不见雾里有什么。", "遮挡视线/n倒计时结束后散去"),
    Card("dave2", CHARGING, "毒蜂巢", "摇摇晃晃的绿色蜂巢，蜂更多。", "击毁后放出蜂群/n怕火，不怕冰", "zhouyu"),
    Card("dl_end", CHARGING, "赤羽雀", "雀群里的精锐，羽毛烧得通红。", "速度快/n怕冰，不怕火", "lvmeng"),
    Card("kzg02", SPECIAL, "狂鼓将", "一通鼓能传遍半个战场。", "大范围狂暴/n怕冰，不怕火", "ganning"),
    Card("fazhengfan", SHOOTING, "迷心法正", "被天祸迷了心窍的谋士。", "随时可能闯入/n扇形雷击"),
    Card("pz", CHARGING, "陨铁", "天外落下的铁块，什么炮都打不动。", "无法击毁/n用护盾抵挡"),
    Card("zhanghefan", SHOOTING, "迷心张郃", "来去如风，专劫粮道。", "随时可能闯入/n四连射"),
    Card("bomb_end", SPECIAL, "震天雷", "最大号的火药桶。", "爆炸范围极大/n务必在远处引爆"),
    Card("boss05", SHOOTING, "赤焰魔龙", "烧毁洛阳的铁龙。", "首领，负伤后架盾/n召唤赤羽雀", "lvmeng"),
    Card("zdr", CHARGING, "炸弹人", "背着炸弹就往船上扑的亡命徒。", "速度快，一击即碎/n撞击伤害高"),
    Card("heidong2", SPECIAL, "游走黑洞", "上下游移，吐出的全是疾风蝠。", "无法击毁，命中可拖延/n倒计时结束后闭合"),
    Card("xunyu_husong", SPECIAL, "荀彧", "押送冬衣北上的王佐之才。", "友军，会协助射击/n别让他被击落", "xunyu"),
    Card("boss06", SHOOTING, "玄冰巨鸢", "在北海的寒冰里重生的巨鸢。", "首领，浮游炮会重生/n打碎聚能珠可打断冰雹"),
    Card("heidong02", SPECIAL, "赤渊", "大得连撞角牛都钻得过来的裂口。", "无法击毁，命中可拖延/n不断召唤撞角牛"),
    Card("zhangfei_5", SHOOTING, "迷心张飞", "被妖曲迷住，见谁轰谁。", "扇形炮击/n血厚"),
    Card("dave3", CHARGING, "蜂后", "一边前进，一边孵出新的机关蜂。", "不断召唤/n击毁后放出蜂群", "zhouyu"),
    Card("huanggai_5", SHOOTING, "迷心黄盖", "把火船放向了自己人。", "放出火药桶/n可以借来炸他"),
    Card("xunyu_5", SHOOTING, "迷心荀彧", "出手冷得像冰。", "三连冰锥/n血厚"),
    Card("lusu_5", SHOOTING, "迷心鲁肃", "好心肠用错了地方。", "治疗周围敌人/n优先击落"),
    Card("huaxiong_5", SHOOTING, "迷心华雄", "一声大喝，身边的天祸全都发狂。", "周围敌人狂暴/n连掷飞斧", "guanyu"),
    Card("diaochanfan", SHOOTING, "迷心貂蝉", "迷住众将的琴声，出自她的指尖。", "首领，召唤斧兵/n打碎魔珠可打断召唤"),
    Card("boss08", SHOOTING, "幽冥楼船", "从滇池底浮起来的鬼船。", "首领，炮台会重生/n放出黄巾枪兵"),
    Card("zfsb", SHOOTING, "黄巾斧兵", "踏着飞板列队，远远地掷斧。", "成排出现/n远程射击", "zhouyu"),
    Card("dqsb", CHARGING, "黄巾枪兵", "先收枪，再突刺。", "冲锋前会停步/n成排出现", "zhangfei"),
    Card("zfsb_z", SPECIAL, "汉军斧兵", "赶来助阵的官军。", "友军，会协助射击/n经不起久战"),
    Card("dqsb_z", SPECIAL, "汉军枪兵", "守在母舰前面的官军。", "友军，能挡下撞击/n经不起久战"),
    Card("boss09", SHOOTING, "混沌饕餮", "吞下半座皇城之后，它变得漆黑。", "首领，吐出死亡飞弹/n打碎魔珠可打断"),
    Card("boss10", SHOOTING, "天祸之主", "一切灾祸的源头，你在梦里见过它。", "首领，越伤越凶/n打碎聚能珠可打断重炮"),
]

NUMBERS = {card.kind: number for number, card in enumerate(CARDS, 1)}


def entries(first_stage):
    """`first_stage` maps a kind to the campaign stage in which it is first met."""
    by_appearance = sorted(CARDS, key=lambda card: first_stage[card.kind])
    return [{
        "code": NUMBERS[card.kind],
        "type": 2 if KINDS[card.kind].is_friendly else 1,
        "style": card.tab,
        "order": [other for other in by_appearance if other.tab == card.tab].index(card) + 1,
        "taskindex": first_stage[card.kind],
        "name": card.name,
        "describe": card.describe,
        "character": card.traits,
        "viewpic": f"{picture_name(KINDS[card.kind].look)}.png",
        "NPCcode": f"{card.counter}_101_1" if card.counter else "nil",
    } for card in CARDS]
