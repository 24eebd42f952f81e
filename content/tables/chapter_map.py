"""The pages of the chapter map: which stages each holds, and where their icons stand."""

from battle.campaign import PAGES_PER_CHAPTER, STAGES_PER_PAGE

PAGE_STARS = (0, 20, 45, 75, 105, 125, 150, 175, 200, 225)

LAYOUTS = {
    "map1": [(240, 168), (260, 342), (406, 433), (510, 340), (560, 206), (702, 175), (772, 322), (903, 392),
             (1019, 312), (1082, 165)],
    "map2": [(265, 428), (241, 281), (334, 165), (431, 300), (566, 376), (622, 230), (783, 250), (910, 390),
             (1049, 320), (952, 180)],
    "map3": [(226, 351), (258, 200), (383, 303), (508, 415), (584, 277), (692, 157), (798, 242), (978, 174),
             (1057, 317), (911, 409)],
    "map4": [(250, 428), (290, 280), (406, 160), (479, 315), (583, 436), (689, 319), (655, 172), (829, 225),
             (926, 390), (1023, 245)],
    "map5": [(242, 267), (300, 418), (423, 327), (427, 172), (573, 226), (642, 408), (770, 324), (812, 177),
             (962, 226), (1005, 390)],
}


def chapters(prefix):
    pages = [{
        # A page is titled by its place in the chapter, the same in both chapters and both difficulties.
        "name": f"第\n{'一二三四五'[page % PAGES_PER_CHAPTER]}\n关",
        "star": stars,
        "list": [f"{prefix}{page * STAGES_PER_PAGE + place:02}" for place in range(1, STAGES_PER_PAGE + 1)],
    } for page, stars in enumerate(PAGE_STARS)]
    return [pages[:PAGES_PER_CHAPTER], pages[PAGES_PER_CHAPTER:]]


def tables():
    points = {name: [{"x": x, "y": y} for x, y in layout] for name, layout in LAYOUTS.items()}
    return {"TotalTask": chapters("task"), "EliteTotalTask": chapters("elitetask"), "selectTaskPos": points}
