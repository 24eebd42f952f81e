"""What monsters and allied units fire. The monster's row gives the damage."""

RANGE = 1400

# Code: sprite code, picture, radius and speed.
BULLETS = {
    "m_jian": ("res_m_jian", "m_jian", 10, 520),
    "m_jipao": ("res_jipao_01", "jipao", 8, 760),
    "m_guihuo": ("res_ysgzd_01", "ysgzd", 16, 380),
    "m_pao": ("res_pp_01", "pp", 18, 460),
    "m_xl": ("res_xl_01", "xl", 36, 420),
    "m_fu": ("res_m_fu", "m_fu", 18, 440),
    "m_huo": ("res_m_huo", "m_huo", 20, 480),
    "m_lei": ("res_m_lei", "m_lei", 22, 560),
    "m_bing": ("res_m_bing", "m_bing", 12, 620),
}


def bullet(sprite, speed, hostile):
    return {"type": "jichu", "res": sprite, "speed": speed, "effectTime": round(RANGE / speed, 2), "quotiety": 1,
            "bulletType": int(hostile), "hitSound": "hit.wav", "Special": {"effect": "m_hit.xml"}}


def tables():
    bullets = {code: bullet(sprite, speed, hostile=True) for code, (sprite, _, _, speed) in BULLETS.items()}
    bullets["ally_shot"] = bullet("res_liubei_z", 1100, hostile=False)
    sprites = {sprite: {"res": f"{picture}.png", "collisionType": 0, "radius": radius}
               for sprite, picture, radius, _ in BULLETS.values()}
    return {"Bullets": bullets, "Bullet_Res": sprites}
