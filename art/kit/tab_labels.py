"""Tab labels that screens name as pictures, each drawn normal and pressed (or dim and highlighted)."""

from kit.buttons import tab

ENLIST_TABS = ("全部", "主将", "主控", "导弹", "机枪", "维修")
CARNIVAL_DAYS = 7
TASK_TABS = ("日常任务", "主线任务")
# The friends screen's lists: a social login's own, by its network, and the game's.
FRIEND_TABS = {"qq": "QQ好友", "weixin": "微信好友", "game": "游戏好友"}


def resources():
    for number, words in enumerate(ENLIST_TABS, 1):
        yield f"data/enlist/tab{number}.png", tab(words, False, 140, 56)
        yield f"data/enlist/tab{number}_down.png", tab(words, True, 140, 56)
    for day in range(1, CARNIVAL_DAYS + 1):
        yield f"data/carnival/{day}.png", tab(f"第{day}天", True, 140, 60)
        yield f"data/carnival/{day}Dim.png", tab(f"第{day}天", False, 140, 60)
    for name, words in FRIEND_TABS.items():
        yield f"data/friend/{name}Tab.png", tab(words, False, 200, 58)
        yield f"data/friend/{name}Tab_down.png", tab(words, True, 200, 58)
    for number, words in enumerate(TASK_TABS, 1):
        yield f"data/task/tab{number}.png", tab(words, False, 170, 56)
        yield f"data/task/tab{number}_down.png", tab(words, True, 170, 56)
