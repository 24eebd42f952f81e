#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/net/messages/System.h"
#include "drive/Journey.h"

namespace ms {
namespace {

TEST(HeroEquipScene, ARefusedSynthesisClosesTheRequiredItemPopupAndLeavesTheSlotsOpen) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n login 孙仲谋 \n until scene MainScene \n open HeroEquipScene \n"
        "until scene HeroEquipScene \n tap hero1/slot1 \n until node equipShow \n tap obtain");
    rig.app().onMsg(Message(msg::OperateResult{.wMsgID = MsgID::REQ_EQUIP_SYNTHESIS, .byType = 0}));
    journey.play("wait 1 \n expect no node equipShow \n tap hero1/slot2 \n until node equipShow");
}

}  // namespace
}  // namespace ms
