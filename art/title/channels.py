"""The login buttons of the phone channels, and the banner that one of them shows under its login."""

from kit.buttons import button, round_button, with_pressed
from kit.captions import caption
from kit.panels import panel
from lib.svg import line

LOGIN = "data/login/"
BANNER = "data/iosadvert/"
CROSS = line("M-11-11L11 11M11-11L-11 11", "#fff", 6, stroke_linecap="round")


def _banner():
    words = caption("新服开启　登录即送千钻", 34)
    return panel("night", 640, 104).over(words.at())


def resources():
    for normal, pressed, words, style in (("QQLogin.png", "QQLoginDown.png", "QQ登录", "blue"),
                                          ("WeiXinLogin.png", "WeiXinLoginDown.png", "微信登录", "jade")):
        for name, recipe in with_pressed(normal, pressed, button(words, style, 260, 84)):
            yield LOGIN + name, recipe
    yield BANNER + "bg.jpg", _banner()
    yield BANNER + "close.png", round_button(CROSS, "red", 44)
