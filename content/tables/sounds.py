"""Which file each of the screens' sounds plays."""

# Group: "key=sound" or "key,key=sound". A bare name is sound/NAME.wav; nothing after the sign is silence.
GROUPS = {
    "main": "bag,enlist,equipShop,faceID,setting,task,team=click buy=coin endless,mother=engine start=page "
            "mainBg=music/main.mp3",
    "select": "activity,elite,normal,tab=tab drag=page",
    "ready": "activity,elite,normal,option=tab gasOk=ready/gas ok=engine popGas,sweptbox=popup swept=sweep "
             "sweptBtn=click",
    "fight": "pause=pause quit=back resume=resume",
    "fightOver": "again,main,next=click bgm,star= box,open=finish/chest lose=sound/finish/failure.mp3 "
                 "win=sound/finish/victory.mp3",
    "mother": "run=engine stand= upgrade=upgrade",
    "enlist": "advance,bakerecruit,exchange,recruit,upgrade=click advanceSucceed=advance "
              "advancebox,dressEquipBox,equipUI=popup browse=page camp=tab dress,puton=equip dressbox= okSave=get "
              "putdown=unequip recruitSucceed=recruit select=pick upgradeSucceed=upgrade",
    "endless": "breakThrough=advance clearing=finish/tally clearingOk=get ok=engine",
    "bag": "advanceFailure,updateFailure= advanceSucceed=advance allsell,sell=sell auto,ok,update=click cancel=back "
           "clearbox,popupbox=popup clickEquip,selectgood=pick dragEquip=drag dragPutdown=equip "
           "forge,forgeSucced=forge forgeFailure=fail forgetab,tab=tab intensify,updateSucceed=upgrade",
    "task": "award=click change=page gainAward=award tab=tab",
    "setting": "reset=back select=pick",
    "goldbug": "cancel=back goldConvert=coin ok=buy",
    "diamondbug": "diamondConvert=diamond",
    "stage": "again,next=click back,exit=back billow=fight/billow bomb=pao2 boss=fight/alarm chest=fight/chest "
             "clickChest=finish/chest coins=fight/coins continue=resume double=double lose=sound/finish/failure.mp3 "
             "monster= ok=get shield=fight/shield spart=fight/spart star1=finish/star1 star2=finish/star2 "
             "star3=finish/star3 stop=pause thoroughly=sound/finish/perfect.mp3 win=sound/finish/victory.mp3",
    "common": "back,close=back ok=get popup=popup",
    "login": "clickLogin=click loginBg=music/login.mp3",
    "team": "clickhero=pick drag=drag ok=get putdown=equip",
    "newbie": "click=click",
}


def sounds(text):
    for entry in text.split():
        keys, name = entry.split("=")
        for key in keys.split(","):
            yield key, name if not name or "." in name else f"sound/{name}.wav"


def tables():
    return {"Music": {group: dict(sounds(text)) for group, text in GROUPS.items()}}
