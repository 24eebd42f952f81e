"""Who wears what. Each word names a piece of pieces/*.svg; a colour is a ramp's name or "#rrggbb"."""

from dataclasses import dataclass

FAIR, PALE, TAN, DARK, RUDDY = "#ffd9b3", "#ffe9d6", "#eab487", "#b98460", "#dd6a4e"
BLACK, BROWN, AUBURN, GREY, WHITE = "#2e2438", "#5a3526", "#a8402c", "#8c8a9c", "#f2f0f5"
NAVY, CHARCOAL, TEAL, WINE, STRAW = "#34468f", "#453a58", "#2a9db0", "#8f2450", "#d9b262"

FACTION_COLORS = {"shu": "#2fa583", "wu": "#d8503c", "wei": "#4380cc", "qun": "#8b55c4"}


@dataclass(frozen=True)
class General:
    """`shot` is the colour of the general's bullets and skills."""

    name: str
    title: str
    faction: str
    face: str
    eyes: str
    mouth: str
    beard: str
    mark: str
    skin: str
    hair_color: str
    hair: str
    hat: str
    tail: str
    body: str
    arms: str
    gun: str
    hat_color: str
    main: str
    trim: str
    cape: str
    shot: str


def _general(who, face, skin, hair_color, outfit, *colors):
    return General(*who.split(), *face.split(), skin, hair_color, *outfit.split(), *colors)


# name, title, faction; face, eyes, mouth, beard, mark; skin and hair colours;
#     hair, hat, tail, body, arms, gun; colours of the hat, clothes, trim, cape and shot
GENERALS = {general.name: general for general in (
    _general("liubei 刘备 shu", "oval bright smile goatee ears", FAIR, BLACK,
             "neat crown ribbons armour twin cannon", "jade", "green", "gold", "red", "#ffd24a"),
    _general("guanyu 关羽 shu", "square phoenix flat long none", RUDDY, BLACK,
             "neat hood drape armour glaive dragon", "jade", "jade", "gold", "red", "#ff9a40"),
    _general("zhangfei 张飞 shu", "square glare shout bristle none", DARK, BLACK,
             "wild band ribbons armour serpent cannon", "red", "bronze", "gold", "red", "#ff8a3c"),
    _general("zhaoyun 赵云 shu", "slim stern smile none none", PALE, BLACK,
             "fringe winged plume armour spear dragon", "silver", "silver", "blue", "blue", "#7ff0dc"),
    _general("huangzhong 黄忠 shu", "square elder flat full age", TAN, WHITE,
             "neat brim plume armour bow crossbow", "bronze", "orange", "gold", "red", "#ffb340"),
    _general("zhugeliang 诸葛亮 shu", "slim calm smile wisps none", PALE, BLACK,
             "neat sage ribbons robe fan orb", "blue", "paper", "blue", "jade", "#9fb0ff"),
    _general("xushu 徐庶 shu", "oval stern flat chin none", FAIR, BROWN,
             "parted kerchief ribbons robe sword crossbow", TEAL, TEAL, "paper", "wood", "#6fe8d0"),
    _general("pangtong 庞统 shu", "fat sly grin curl mole", TAN, BROWN,
             "neat straw mane robe staff orb", STRAW, "wood", "orange", "orange", "#ff7040"),
    _general("fazheng 法正 shu", "slim sly smirk goatee none", FAIR, BLACK,
             "neat official none robe scroll triple", "#2c6650", "#3f8f58", "gold", "purple", "#a8e85a"),
    _general("sunquan 孙权 wu", "square bright flat chin none", FAIR, "#7a3f94",
             "neat emperor none armour sword dragon", "red", "red", "gold", "yellow", "#c888ff"),
    _general("huanggai 黄盖 wu", "square elder grin bristle scar", TAN, "#c9c6d2",
             "neat band ribbons brute torch mortar", "orange", "red", "bronze", "wood", "#ff7a30"),
    _general("zhoutai 周泰 wu", "square stern flat none scar", DARK, BLACK,
             "neat crescent drape armour sabre cannon", CHARCOAL, WINE, "silver", CHARCOAL, "#ff6a6a"),
    _general("taishici 太史慈 wu", "oval stern smirk goatee none", FAIR, BROWN,
             "neat helm plume armour bow crossbow", "red", "red", "gold", "silver", "#8ce890"),
    _general("ganning 甘宁 wu", "slim stern grin none paint", TAN, "#e8b23c",
             "wild band feathers brute sabre triple", "red", TEAL, "gold", "red", "#50d0ff"),
    _general("zhouyu 周瑜 wu", "slim bright smirk none none", PALE, "#4a2438",
             "parted clasp mane robe sword orb", "silver", "red", "gold", "silver", "#ff5a3c"),
    _general("lvmeng 吕蒙 wu", "oval stern flat chin none", TAN, BLACK,
             "fringe cowl none armour spear cannon", "silver", "silver", "bronze", "red", "#9ad8ff"),
    _general("lusu 鲁肃 wu", "fat merry smile wisps none", FAIR, BLACK,
             "neat official none robe scroll cannon", WINE, "orange", "paper", "red", "#ffe070"),
    _general("luxun 陆逊 wu", "oval bright smile none none", PALE, "#8a5230",
             "fringe kerchief pony robe twin orb", "red", "paper", "red", "red", "#ffa040"),
    _general("caocao 曹操 wei", "square phoenix smirk goatee none", PALE, BLACK,
             "neat chancellor none armour sword dragon", CHARCOAL, NAVY, "gold", "red", "#a080ff"),
    _general("xuzhu 许褚 wei", "fat glare grin none none", TAN, BLACK,
             "none topknot none brute hammer mortar", "blue", "blue", "gold", "yellow", "#b8e070"),
    _general("zhangliao 张辽 wei", "oval stern flat curl none", FAIR, BLACK,
             "neat fur plume armour axe triple", "blue", "blue", "silver", NAVY, "#88a8ff"),
    _general("xiahoudun 夏侯惇 wei", "square stern flat chin patch", TAN, BLACK,
             "neat helm plume armour sabre cannon", NAVY, NAVY, "silver", "purple", "#68d8b8"),
    _general("zhanghe 张郃 wei", "slim phoenix smile none mole", PALE, "#3c3470",
             "parted clasp pony armour claw crossbow", "purple", "purple", "silver", "pink", "#e890ff"),
    _general("caopi 曹丕 wei", "slim sly flat none none", PALE, BLACK,
             "fringe emperor mane robe twin dragon", NAVY, "blue", "gold", NAVY, "#a8ecff"),
    _general("simayi 司马懿 wei", "slim sly smirk wisps none", "#f3dfd6", "#5c5870",
             "parted tall mane robe fan orb", CHARCOAL, "#5a3a8c", "gold", CHARCOAL, "#b870ff"),
    _general("xunyu 荀彧 wei", "oval calm smile none none", PALE, BLACK,
             "neat tall ribbons robe scroll orb", "blue", "ice", "silver", "blue", "#88e8f0"),
    _general("jiaxu 贾诩 wei", "slim sly smirk curl age", "#ecd2b0", GREY,
             "neat cowl none robe staff triple", "#4f3f78", CHARCOAL, "green", "#4f3f78", "#98e040"),
    _general("guojia 郭嘉 wei", "slim calm smirk none mole", PALE, "#7f9fd0",
             "fringe none pony robe gourd orb", "blue", NAVY, "ice", "blue", "#90e0ff"),
    _general("diaochan 貂蝉 qun", "slim lady lips none petal", PALE, "#3a2444",
             "parted buns mane dress folding orb", "pink", "pink", "paper", "purple", "#ff8ac0"),
    _general("dongzhuo 董卓 qun", "fat glare grin full none", TAN, "#3c2c2c",
             "neat official none stout sabre mortar", "purple", WINE, "gold", CHARCOAL, "#ff6a48"),
    _general("huaxiong 华雄 qun", "square glare flat curl paint", DARK, AUBURN,
             "neat horned mane brute axe cannon", "iron", "wood", "bronze", "red", "#ff9a50"),
    _general("sunce 孙策 wu", "oval stern grin none none", FAIR, AUBURN,
             "fringe tiger none armour spear triple", "orange", "red", "gold", "orange", "#ffcc38"),
    _general("lvbu 吕布 qun", "slim phoenix smirk none none", FAIR, BLACK,
             "fringe warlord pheasant armour halberd dragon", "gold", CHARCOAL, "gold", "red", "#ff4a5a"),
)}
