/*
 * Handles both ends of a gift code: the dialog checks the typed code and sends it, and
 * `showGiftGood` turns the JSON of a gift into a reward popup. The two share no state, so the
 * popup does not depend on the dialog still being there.
 */
#include "app/scenes/city/GiftCode.h"

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/City.h"
#include "app/rules/GiftCodes.h"
#include "app/scenes/shared/RewardPopup.h"
#include "engine/base/Text.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

/// The input takes no more than a code.
constexpr std::size_t kCodeLength = 16;
constexpr Size kPanel{560, 300};
constexpr Size kInput{463, 48};
constexpr Color kNameColor{254, 234, 175};
constexpr const char* kInvalid = "输入的礼包码无效！请重新输入";

}  // namespace

GiftCodeDialog::GiftCodeDialog(MyApp& app) : app_(app) {
    addFrame(kPanel, {.closeSound = {}});
    input_ = add<TextBox>(TextBoxOptions{.size = kInput,
                                         .background = "data/kit/input.png",
                                         .placeholder = "请输入礼包兑换码",
                                         .maxLength = kCodeLength});
    input_->named("giftCode").anchored(anchor::center).at(0, 10);
    // The done key only ends the typing: the exchange button alone sends.
    add<Button>("data/common/exchange.png", "data/common/exchange_down.png").named("exchange").at(0, -90).onTap([this] {
        exchange();
    });
}

// The code is checked here before anything is sent. A bad one raises the alert and leaves the
// dialog open, so that it can be corrected; a good one closes the dialog first and then waits up
// to 10 seconds for the acknowledgement.
void GiftCodeDialog::exchange() {
    // Spaces around a pasted code are cut before the check, and the string is a copy apart from
    // the input.
    const std::string code(trim(input_->text()));
    if (!PublicMethod::isGiftCode(code)) {
        app_.alert(kInvalid);
        return;
    }
    close();
    app_.send(msg::ReqGetGiftRewards{code}, waitForAck(10s));
}

void showGiftGood(MyApp& app, std::string_view json) {
    showRewards(app, PublicMethod::giftRewards(json, app.db()),
                {.layout = RewardLayout::bottomUp,
                 .equipmentCounts = EquipmentCount::never,
                 .pictureCounts = true,
                 .currency = CurrencyLook::slot,
                 .starPitch = 23,
                 .nameColor = kNameColor,
                 .closeButton = true,
                 .closeInset = 20});
}

}  // namespace ms
