"""The generals: who each one is, how he is recruited and how he fights."""

from dataclasses import dataclass
from typing import NamedTuple

from catalog.shots import (Shot, boomerang, bounce, chain, drill, fan, homing, laser, mortar, pierce, shell, split,
                           straight, summon, wave, zone)

FORCES = {"shu": (1, "蜀国"), "wei": (2, "魏国"), "wu": (3, "吴国"), "qun": (4, "群雄")}
# The seat that a general is made for, by the name of its equipment families.
ROLES = {"zhukong": 1, "paoshou": 2, "jiqiang": 3, "xiufu": 4, "zhujiang": 5}


class Volleys(NamedTuple):
    """A charged skill: `count` volleys of `shots` each, `seconds` apart."""

    shot: Shot
    count: int = 1
    seconds: float = 1
    shots: int = 1
    stun: float = 0


@dataclass(frozen=True)
class General:
    code: str
    name: str
    type: int
    force: str
    role: str
    weapon: str
    element: str  # fire, ice, thunder, wind or plain
    star: int
    stage: int  # the stage that opens his recruiting; 0 for none
    interval: float
    shot: Shot
    charged: Volleys
    lucky: Shot  # what his second skill sometimes fires
    aura: str  # what his third skill gives the team
    titles: list  # his nickname, his charged skill and his gun skills
    words: list

    @property
    def id(self):
        """Of the form that can be recruited."""
        return 20000001 + 1000 * self.type

    @property
    def token(self):
        return f"jl_{self.code}"


def _general(who, interval, shot, charged, lucky, aura, titles, words):
    code, name, number, force, role, weapon, element, star, stage = who.split()
    return General(code, name, int(number), force, role, weapon, element, int(star), int(stage), interval, shot,
                   charged, lucky, aura, titles.split(), words.split())


CROSSBOWMAN = summon("一名助战的弩手", "liubei_z01_1", "liubei_z01_p1", shots=9)
ROVING_CROSSBOWMAN = summon("一名游击的弩手", "liubei_z01_1", "liubei_z01_p2", shots=9)
BALLISTA = summon("一架悬空的连弩", "xushu_y01_1", "pangtong_z01_p2", shots=17)
WOODEN_OX = summon("一头冲阵的木牛", "xushu_z01_1", "xushu_z01_p1", health=0.8)
PHOENIX = summon("一只修补母舰的雏凤", "pangtong_z01_1", "pangtong_z01_p1", shots=6, repair=1)

# Code, name, type, force, role, weapon, element, stars, stage; seconds between shots, normal shot;
#     charged skill, lucky shot, aura;
#     titles; two sayings.
GENERALS = {general.code: general for general in (
    _general("liubei 刘备 10 shu jiqiang dao plain 3 0", 0.6, straight(effectTime=3),
             Volleys(CROSSBOWMAN), ROVING_CROSSBOWMAN, "allAttack",
             "昭烈帝 仁者无敌 奉召出征 双刃", "勿以善小而不为。 众将士，随我护住这一方百姓！"),
    _general("guanyu 关羽 11 shu jiqiang dao fire 1 0", 0.6, split(),
             Volleys(fan(3, wave(), 7), 2, 0.7), shell(260), "allGun",
             "美髯公 青龙偃月 春秋刀法 拖刀计 武圣", "观尔等，如插标卖首。 刀锋所向，寸甲不留。"),
    _general("zhangfei 张飞 12 shu zhujiang dao plain 1 0", 0.4, straight(),
             Volleys(shell(280), 3, 0.4, stun=0.6), fan(5), "allArmor",
             "万人敌 当阳怒吼 丈八蛇矛 横扫千军 据水断桥", "燕人张翼德在此！ 哪个敢来与俺决一死战？"),
    _general("zhaoyun 赵云 13 shu zhukong gong wind 1 0", 0.35, pierce(),
             Volleys(wave(), 7, 0.3), drill(), "allSpeed",
             "常胜将军 七进七出 龙胆 百鸟朝凤 一身是胆", "常山赵子龙来也！ 枪在，阵便在。"),
    _general("huangzhong 黄忠 14 shu paoshou gong plain 2 15", 0.9, pierce(900),
             Volleys(fan(5, pierce(), 4), 3, 0.5), mortar(260), "allPao",
             "老当益壮 箭雨定军 百步穿杨 落日 烈弓", "老夫的弓，还没老！ 百步之内，箭无虚发。"),
    _general("zhugeliang 诸葛亮 15 shu zhukong shan thunder 3 22", 0.7, chain(),
             Volleys(zone("八卦雷阵", 8, follows=True), stun=0.3), chain(6), "allRecEn",
             "卧龙 八阵图 观星 呼风唤雷 鞠躬尽瘁", "一切尽在亮的算中。 万事俱备，东风已至。"),
    _general("xushu 徐庶 16 shu xiufu xiu plain 2 18", 0.5, bounce(2),
             Volleys(WOODEN_OX), BALLISTA, "allRep",
             "单福 木牛冲阵 侠士剑 机关连弩 走马荐贤", "此阵有隙，可从生门而入。 剑与机关，我都略懂。"),
    _general("pangtong 庞统 17 shu xiufu zhang fire 2 26", 0.7, bounce(),
             Volleys(bounce(7), 3, 0.5), PHOENIX, "allRep",
             "凤雏 铁索连环 连环计 雏凤清声 涅槃", "连在一处，才好一把火烧尽。 莫以相貌量人才。"),
    _general("fazheng 法正 18 shu paoshou shan wind 1 45", 0.55, homing(),
             Volleys(homing(150), 4, 0.5, 2), zone("流沙陷阱"), "allPao",
             "蜀汉谋主 睚眦必报 奇画策算 诱敌深入 以逸待劳", "一饭之德，必有所偿。 逃？逃得掉么。"),
    _general("sunquan 孙权 20 wu zhujiang dao thunder 3 40", 0.5, fan(2, step=3),
             Volleys(laser(1.4), 2, 1.5), wave(), "allAttack",
             "碧眼儿 紫电青霜 制衡 断案立誓 坐断东南", "再言降者，有如此案！ 江东基业，由孤来守。"),
    _general("huanggai 黄盖 21 wu paoshou tong fire 1 12", 0.8, shell(),
             Volleys(mortar(300), 4, 0.45), split(5), "allArmor",
             "三世老臣 火船突袭 火油罐 苦肉计 老而弥坚", "这把老骨头，还点得着火！ 都督，尽管下令吧。"),
    _general("zhoutai 周泰 22 wu zhujiang fu plain 1 19", 0.65, boomerang(),
             Volleys(fan(3, boomerang(), 10), 2, 0.7), shell(240), "allArmor",
             "不屈之盾 浴血回锋 环首刀 以伤换命 不屈", "主公先走，我来断后。 每一道疤，都是一场胜仗。"),
    _general("taishici 太史慈 23 wu jiqiang gong wind 2 36", 0.45, fan(2, pierce(300), 4),
             Volleys(pierce(900), 6, 0.3, 2), homing(200), "allGun",
             "信义笃烈 连珠神射 猿臂 追魂箭 天义", "大丈夫当带七尺之剑！ 弦响之处，必有敌落。"),
    _general("ganning 甘宁 24 wu jiqiang gong ice 1 25", 0.5, fan(3),
             Volleys(fan(7), 4, 0.35), boomerang(), "allSpeed",
             "锦帆贼 百骑劫营 铃响 锁江链 锦帆破浪", "听见铃声，就已经晚了！ 百骑足矣，何须千军。"),
    _general("zhouyu 周瑜 25 wu zhukong shan fire 3 30", 0.6, shell(140),
             Volleys(zone("赤壁火海", 8), 2, 0.8), fan(3, shell()), "allAttack",
             "美周郎 火烧赤壁 顾曲 谈笑灰飞 英姿", "谈笑之间，灰飞烟灭。 这一曲，不容有误。"),
    _general("lvmeng 吕蒙 26 wu xiufu tong ice 1 9", 0.55, pierce(320),
             Volleys(wave(), 3, 0.5, stun=0.4), zone("寒江浓雾"), "allRep",
             "白衣都督 白衣渡江 克己 寒江锁雾 刮目相看", "士别三日，当刮目相待。 江面起雾时，便是动手时。"),
    _general("lusu 鲁肃 27 wu xiufu zhang thunder 1 30", 0.6, bounce(),
             Volleys(chain(5), 4, 0.4), mortar(), "allRep",
             "江东长者 联弩惊雷 好施 榻上策 缔盟", "合则两利，何必相争。 粮草管够，诸位放手去打。"),
    _general("luxun 陆逊 28 wu paoshou shan fire 2 52", 0.65, split(4),
             Volleys(split(6), 4, 0.45), zone("连营烈火"), "allPao",
             "书生大将 火烧连营 星火 燎原 忍辱负重", "忍到此刻，只为这一把火。 书生，也能掌兵。"),
    _general("caocao 曹操 30 wei zhujiang dao thunder 3 60", 0.55, pierce(600),
             Volleys(fan(5, wave(), 6), 2, 0.8), chain(6), "allAttack",
             "魏武帝 倚天号令 青釭 挟雷 天下归心", "这天下，还轮不到天祸来取。 老骥伏枥，志在千里！"),
    _general("xuzhu 许褚 31 wei zhujiang xiu wind 1 38", 1.0, shell(200),
             Volleys(mortar(380), 2, 0.9, stun=1.2), wave(), "allArmor",
             "虎痴 撼山锤 蛮力 倒曳奔牛 裸衣", "吃饱了，正好活动筋骨！ 谁也别想越过俺。"),
    _general("zhangliao 张辽 32 wei jiqiang fu thunder 2 42", 0.3, straight(2500),
             Volleys(fan(3, pierce(), 3), 8, 0.3), chain(4), "allSpeed",
             "古之召虎 威震逍遥津 突袭 疾雷 八百破十万", "张文远在此，谁敢近前！ 兵贵神速。"),
    _general("xiahoudun 夏侯惇 33 wei zhujiang dao wind 2 50", 0.7, boomerang(950),
             Volleys(drill(), 3, 0.6), fan(3, boomerang(), 12), "allArmor",
             "盲夏侯 刚烈旋风 裂甲 独目怒视 刚烈", "一只眼，也看得清你的破绽。 伤我者，十倍奉还！"),
    _general("zhanghe 张郃 34 wei jiqiang gong wind 1 47", 0.45, bounce(4),
             Volleys(fan(4, bounce(), 9), 3, 0.45), split(5, pierces=True), "allGun",
             "巧变良将 蝶影千重 巧变 飞爪 料敌地形", "兵无常势，随机而变。 胜，也要胜得漂亮。"),
    _general("caopi 曹丕 35 wei zhukong dao ice 2 42", 0.6, split(3, pierces=True),
             Volleys(laser(1.4), 1, 1.5), shell(260), "allRecEn",
             "魏文帝 霜华剑气 秋风萧瑟 白露为霜 典论", "秋风萧瑟天气凉。 朕的剑，不比文章逊色。"),
    _general("simayi 司马懿 36 wei zhukong shan thunder 3 80", 0.7, homing(140),
             Volleys(laser(1.4), 2, 1.5), zone("幽冥雷池", follows=True), "allRecEn",
             "冢虎 鹰视狼顾 隐忍 雷池 天命所归", "等得起的人，才赢得了。 这一剑，我磨了十年。"),
    _general("xunyu 荀彧 37 wei xiufu zhang ice 2 56", 0.6, homing(),
             Volleys(zone("凝香冰阵", 8, follows=True)), fan(3, homing(), 20), "allRep",
             "王佐之才 留香冰阵 令香 驱虎吞狼 居中持重", "后方有我，将军勿忧。 我心所向，仍是汉室。"),
    _general("jiaxu 贾诩 38 wei paoshou zhang wind 2 58", 0.8, mortar(180),
             Volleys(zone("蚀甲毒雾", 10), 3, 0.6), bounce(6), "allPao",
             "毒士 乱武 蚀骨 离间 算无遗策", "老夫只求自保，顺手而已。 再硬的甲，也有缝。"),
    _general("diaochan 貂蝉 39 qun zhukong shan wind 3 70", 0.5, fan(2, boomerang(), 8),
             Volleys(fan(5, homing(), 18), 3, 0.5, stun=0.8), drill(), "allSpeed",
             "闭月 倾城之舞 飞花 回风舞 闭月", "将军，请看妾身这一舞。 乱世之中，红颜亦可为刃。"),
    _general("dongzhuo 董卓 40 qun paoshou tong fire 2 64", 1.0, mortar(),
             Volleys(fan(3, shell(260), 9), 3, 0.7), zone("焚城大火"), "allPao",
             "西凉太师 焚城 暴虐 郿坞烈焰 横征", "顺我者昌！ 烧！统统给咱家烧了！"),
    _general("huaxiong 华雄 41 qun jiqiang fu plain 1 69", 0.75, wave(),
             Volleys(boomerang(1000), 5, 0.35, stun=0.3), shell(260), "allGun",
             "关西猛将 飞斧连斩 开山 耀武 骁骑", "我的大斧早已等不及了！ 酒还温着？那就再打一场。"),
    _general("sunce 孙策 42 wu zhujiang tong thunder 3 80", 0.4, chain(2),
             Volleys(fan(3, chain(4), 8), 5, 0.35), wave(), "allSpeed",
             "小霸王 霸王雷枪 激昂 横江 席卷江东", "江东孙伯符，前来领教！ 痛快！再来三百回合！"),
    _general("lvbu 吕布 44 qun zhujiang fu fire 3 0", 0.6, wave(),
             Volleys(fan(3, drill(), 8), 3, 0.5, stun=0.3), laser(0.8), "allAttack",
             "飞将 天下无双 方天画戟 辕门射戟 鬼神", "一起上吧，省得麻烦。 天上天下，唯我吕奉先！"),
    _general("guojia 郭嘉 46 wei zhukong zhang ice 3 90", 0.6, chain(),
             Volleys(mortar(320), 5, 0.35, stun=0.5), laser(0.8), "allRecEn",
             "鬼才 十胜十败 天妒 冰河 遗计", "胜负已分，且先饮一杯。 下一步，我早替你想好了。"),
)}


def of_force(force):
    return [general for general in GENERALS.values() if general.force == force]
