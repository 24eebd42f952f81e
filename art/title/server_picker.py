"""The login button and the server picker."""

from kit.buttons import button, with_pressed
from kit.captions import badge, caption, plaque
from kit.panels import panel
from lib.picture import centered
from lib.svg import circle, ellipse, inked

FOLDER = "data/login/"
SERVER_STATES = [("流畅", "green"), ("繁忙", "yellow"), ("爆满", "red"), ("维护", "grey")]


def _lamp(style):
    return centered(28, 28, inked(circle(0, 0, 10.5, style), width=2), ellipse(-2.5, -4, 4.5, 3, "#fff", opacity=0.6))


def _pictures():
    yield from with_pressed("loginBtn.png", "loginBtnDown.png", button("进入游戏", "red", 260, 84))
    yield "serveBox.png", panel("night", 783, 446)
    yield "changeserve_zi.png", plaque("选择服务器")
    yield "choice_zi.png", plaque("选择角色")
    yield "myServerBase.png", button("", "red", 180, 62)
    yield "base.png", button("", "iron", 180, 62)
    yield "latelyServer.png", caption("最近登录", 26)
    yield "haveRole.png", caption("已有角色", 26)
    yield "serveLight.png", button("", "jade", 264, 64)
    yield "serveDark.png", button("", "night", 264, 64)
    yield "roleBase.png", button("", "jade", 224, 80)
    yield "recommend.png", badge("推荐", size=16)
    for state, (words, style) in enumerate(SERVER_STATES, 1):
        yield f"state{state}.png", _lamp(style)
        yield f"state{state}_zi.png", caption(words, 22, "white")


def resources():
    for name, recipe in _pictures():
        yield FOLDER + name, recipe
