"""The badge on a sign-in day whose reward is doubled from a VIP level on."""

from kit.captions import badge

# The levels of the VIP table.
VIP_LEVELS = range(1, 11)


def resources():
    for level in VIP_LEVELS:
        yield f"data/sign/vip{level}.png", badge(f"V{level}双倍", "purple", 18)
