"""The announcement board's two backgrounds: the list's pane under the two tab labels, one lit for each tab."""

from kit.buttons import tab
from kit.panels import panel
from lib.picture import picture

WIDTH, HEIGHT = 600, 483
TAB_WIDTH, TAB_HEIGHT = 238, 66
# Under the board's touch areas for the tabs.
TAB_CENTRES = (157, 431)
LABELS = ("公告", "活动")


def board(selected):
    pane_height = HEIGHT - TAB_HEIGHT + 4
    pane = panel("inset_dark", WIDTH, pane_height).at(WIDTH / 2, HEIGHT - pane_height / 2)
    tabs = [tab(label, index == selected, TAB_WIDTH, TAB_HEIGHT, size=30).at(x, TAB_HEIGHT / 2)
            for index, (label, x) in enumerate(zip(LABELS, TAB_CENTRES))]
    return picture(WIDTH, HEIGHT, pane, *tabs)


def resources():
    for index in range(len(LABELS)):
        yield f"data/notice/tab{index + 1}.png", board(index)
