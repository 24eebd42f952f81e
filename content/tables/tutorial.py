"""The tutorial chain, the side tutorials and the battle tips.

The chain is a list of lessons. Only a lesson's last step is saved, so a player who quits in the middle of one starts
it again from the city.
"""

import curve

PROGRESS, PAUSED_BATTLE = 0, 1
BUBBLE, TAP_TO_CONTINUE = 4, 5
TAP, DRAG = 1, 2

# Where the controls stand: centre x, centre y, width and, when it differs, height.
HOLES = {
    "field": [860, 360, 640, 560], "everywhere": [640, 360, 1280, 720],
    "main gun": [207, 275, 120], "upper seat": [207, 415, 110], "right seat": [347, 275, 110],
    "campaign": [1014, 146, 130, 240], "summoning": [513, 120, 130, 160], "camp": [760, 115, 170, 140],
    "generals": [472, 331, 150], "portrait": [63, 658, 100, 84], "missions": [56, 500, 90],
    "stage 1": [240, 168, 110], "stage 2": [260, 342, 110], "stage 3": [406, 433, 110], "stage 6": [702, 175, 110],
    "start": [1057, 108, 240, 80], "gold draw": [880, 310, 220, 90], "diamond draw": [440, 310, 220, 90],
    "first general": [240, 470, 180], "level up": [232, 470, 60], "claim": [155, 291, 150, 80],
}
# The win box's button back to the city: alone after the first battle, at the left of three after a stage.
FIRST_BATTLE_BACK, STAGE_BACK = [626, 373, 0], [388, 373, 0]
WIN_BOX_BUTTON = [200, 72]


def pointing(hole):
    """The guide and her bubble keep to the half of the screen that the hole is not in."""
    x, y = HOLES[hole][:2] if isinstance(hole, str) else hole[:2]
    on_left = x > 640
    # The guide's corner is followed by two numbers that place nothing.
    return {"click": HOLES[hole] if isinstance(hole, str) else hole, "finger_pos": [x, y, int(x > 1100)],
            "npc_pos": [20 if on_left else 970, 310, 0, 0], "talk_pos": [20, 480] if on_left else [920, 480]}


def step(scene, hole, *talk, stage=None, **more):
    row = {"trigger_Scene": scene, "trigger_type": PROGRESS, "type": BUBBLE, "operation_type": TAP, "islock": False,
           "talk": list(talk), **pointing(hole)}
    row |= ({} if stage is None else {"trigger_Conditions": str(curve.stage_id(stage))}) | more
    return {key: value for key, value in row.items() if value is not None}


def in_first_battle(wave, hole, *talk):
    return step("Stage", hole, *talk, trigger_type=PAUSED_BATTLE, trigger_Conditions=f"{curve.stage_id(0)},{wave}")


def on_win_box(stage, *talk, back=STAGE_BACK):
    """The hole is the button back to the city: the lessons that follow start from there, so playing the stage again
    or going on to the next one waits until they are done. After a stage the guide keeps left of the new features'
    icons and above the line that names the next stage."""
    place = {} if back is FIRST_BATTLE_BACK else {"npc_pos": [20, 310, 0, 0], "talk_pos": [20, 540]}
    return step("Stage", back[:2] + WIN_BOX_BUTTON, *talk, stage=stage, finger_pos=back, **place)


def play(stage, *talk, won, after=None):
    """From the city into a stage and through its win box, which saves the lesson: a player who quits or loses on the
    way is led from the city again."""
    return [step("Main", "campaign", *talk, stage=after), step("Select", f"stage {stage}", stage=stage),
            step("Ready", "start", *(["达成三个条件就是<font>三星</font>。点击出战！"] if stage == 1 else []), stage=stage,
                 npc_pos=None, talk_pos=[935, 560]),
            on_win_box(stage, won)]


LESSONS = [
    [in_first_battle(2, "field", "主公，天祸杀过来了！", "<font>按住</font>敌人所在的位置，主将就会一直朝那里开火。"),
     in_first_battle(3, "field", "<font>松开手指</font>，主将便开始蓄力。", "蓄满之后再按下，就能打出<font>蓄力技</font>！"),
     in_first_battle(4, "main gun", "候在舱里的武将一直在蓄力。", "点击<font>主将</font>，换一位上来。"),
     in_first_battle(4, "upper seat"),
     in_first_battle(5, "main gun", "大家伙来了！<font>轮流换将</font>，蓄力技就不会断。"),
     in_first_battle(5, "right seat"),
     in_first_battle(5, "field", "就是现在，<font>全力开火</font>！"),
     on_win_box(0, "打得漂亮！……主公？主公，快醒醒！", back=FIRST_BATTLE_BACK)],
    [step("Main", "everywhere", "主公总算醒了，方才可是做了个好梦？", "新船刚刚下水，请先留下您的<font>名号</font>吧。",
          type=TAP_TO_CONTINUE)],
    play(1, "天祸已经打到益州城外，张飞将军等不及了。", "点击<font>出征</font>！", won="旗开得胜！<font>星星</font>越多，奖励越丰厚。"),
    play(2, "首战告捷！敌人还没走远，<font>乘胜追击</font>吧。", after=1, won="连战连捷！回城里做些<font>准备</font>吧。"),
    [step("Main", "summoning", "光靠张将军一人可不够。", "去<font>将魂召唤</font>请一位帮手。", stage=2),
     step("Lottery", "gold draw", "这一次是<font>免费</font>的，试试手气！")],
    [step("Main", "camp", "是关将军！快到<font>军营</font>给他安排位置。", stage=2),
     # Kept clear of the roster and the seats; the finger shows the way from his card to the gun seat.
     step("Team", "everywhere", "先点一下<font>机枪台</font>把它解锁，", "再把关羽<font>拖上去</font>，保存阵容。",
          operation_type=DRAG, finger_pos=[290, 440, 832, 460], npc_pos=None, talk_pos=[200, 330])],
    play(3, "兄弟齐心，其利断金。继续<font>出征</font>！", after=2, won="有关将军在，天祸也要退避三舍！"),
    [step("Main", "generals", "敌人越来越强了，去给武将<font>升级</font>吧。", stage=3),
     step("Enlist", "first general", "选一位武将。"),
     step("EnlistRisePrice", "level up", "消耗<font>武将之魂</font>就能提升等级。", stage=curve.STAGES)],
    [step("Main", "missions", "立了功自然有赏，看看<font>任务</font>。", stage=3),
     step("Task", "claim", "点击完成的任务，<font>领取奖励</font>。")],
    [step("Main", "campaign", "接下来就看主公的了。", "通过<font>第5关</font>，会有一位名将前来投奔。", stage=3)],
    [step("Main", "summoning", "听说常山有位白马将军……", "再去<font>将魂召唤</font>看看！", stage=5),
     step("Lottery", "diamond draw", "<font>钻石召唤</font>能请到更难得的将魂。")],
    [step("Main", "camp", "赵将军来了！去<font>军营</font>让他上阵。", stage=5),
     # His card is the third; the control seat opens for nothing.
     step("Team", "everywhere", "先点一下<font>主控台</font>把它解锁，", "再把赵云<font>拖上去</font>，保存阵容。",
          operation_type=DRAG, finger_pos=[427, 440, 832, 260], npc_pos=None, talk_pos=[200, 330])],
    play(6, "前方还有硬仗，<font>出征</font>！", after=5, won="赵将军果然<font>一身是胆</font>！"),
    [step("Main", "portrait", "历经数战，主公也该有所领悟了。", "点击头像，学习<font>天赋</font>。", stage=6),
     step("Genius", "everywhere", "每升一级都有天赋点，挑喜欢的学吧。", "往后的路，就交给主公了！")],
]

SIDE_LESSONS = {
    1000: ("EnlistRisePrice", [610, 85, 60], "这一阶的装备已经<font>集齐</font>了！", "点击<font>进阶</font>，武将会脱胎换骨。"),
    2000: ("Main", [475, 310, 60], "<font>将令</font>够用了，可以给武将<font>升星</font>。", "到<font>点将台</font>去看看吧。"),
    4000: ("EnlistRisePrice", [140, 245, 60], "<font>武将技能</font>已经开放。", "技能点会慢慢恢复，别让它闲着。"),
    5000: ("EnlistRisePrice", [232, 470, 25], "<font>武将升级</font>已经开放。", "喂给他<font>武将之魂</font>，等级涨得飞快。"),
}

# Stage, wave, picture. The first battle's boss wave is where the charged shot pays.
TIPS = [(0, 1, "aim"), (0, 5, "fire"), (1, 1, "aim"), (1, 2, "fire"), (3, 1, "guanyu"), (3, 2, "zb"),
        (4, 2, "shejiguai"), (5, 1, "kaiguan"), (6, 1, "huju"), (6, 3, "shejiguai"), (7, 1, "sparta"), (9, 1, "baohu"),
        (11, 2, "zb"), (12, 2, "zhaoyun"), (13, 2, "yinshen"), (14, 3, "huju"), (17, 2, "siwangfeidan"),
        (18, 2, "yinshen"), (22, 1, "baohu"), (23, 2, "wushang"), (25, 1, "baohu"), (26, 1, "ganning"),
        (26, 4, "siwangfeidan"), (28, 2, "zhuisha")]


def chain():
    steps = [row | ({"issave": True} if row is lesson[-1] else {}) for lesson in LESSONS for row in lesson]
    return [{"code": code, "precode": code - 1, "next": code + 1 if code < len(steps) else 0} | row
            for code, row in enumerate(steps, 1)]


def tables():
    return {
        "NewbieCfg": chain(),
        "triggerNewbie": {key: step(*lesson, stage=5, code=0, precode=1, issave=True)
                          for key, lesson in SIDE_LESSONS.items()},
        "newbietips": [{"pic": pic, "trigger_Conditions": [curve.stage_id(stage), wave]} for stage, wave, pic in TIPS],
    }
