"""Player levels, global constants and the features that open along the campaign."""


def tables():
    return {"defenCoeff": {"hpCoeff": 15, "repairCoeff": 10}}
