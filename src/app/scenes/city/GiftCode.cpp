#include "app/scenes/city/GiftCode.h"

#include <nlohmann/json.hpp>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/City.h"
#include "app/scenes/shared/RewardPopup.h"
#include "engine/base/Text.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

constexpr std::size_t kCodeLength = 16;
constexpr Size kPanel{560, 300};
constexpr Size kInput{463, 48};
constexpr const char* kInvalid = "输入的礼包码无效！请重新输入";

int positive(const nlohmann::json& gift, const char* key) {
    const auto found = gift.find(key);
    return found != gift.end() && found->is_number() ? std::max(0, found->get<int>()) : 0;
}

/// Present, and a list.
const nlohmann::json* listAt(const nlohmann::json& gift, const char* key) {
    const auto found = gift.find(key);
    return found != gift.end() && found->is_array() ? &*found : nullptr;
}

}  // namespace

bool isGiftCode(std::string_view text) {
    const std::string_view code = trim(text);
    const auto isLetterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return code.size() == kCodeLength && std::ranges::all_of(code, isLetterOrDigit);
}

std::vector<Reward> giftRewards(std::string_view json, const Database& database) {
    const auto gift = nlohmann::json::parse(json, nullptr, false);
    std::vector<Reward> rewards;
    if (!gift.is_object()) return rewards;
    if (const int gold = positive(gift, "gold")) rewards.push_back(Reward::gold(gold));
    if (const int diamonds = positive(gift, "diam")) rewards.push_back(Reward::diamond(diamonds));
    if (const int energy = positive(gift, "gas")) rewards.push_back(Reward::energy(energy));
    if (const auto* materials = listAt(gift, "mate")) {
        for (const auto& entry : *materials) {
            if (!entry.is_array() || entry.size() < 2 || !entry[0].is_number() || !entry[1].is_number()) continue;
            if (const auto* row = database.material.findById(entry[0].get<int>())) {
                rewards.push_back(Reward::material(row->code, entry[1].get<int>()));
            }
        }
    }
    if (const auto* equipment = listAt(gift, "equip")) {
        for (const auto& id : *equipment) {
            if (!id.is_number()) continue;
            if (const auto* row = database.equip.findById(id.get<int>()))
                rewards.push_back(Reward::equipment(row->code, 1));
        }
    }
    return rewards;
}

GiftCodeDialog::GiftCodeDialog(MyApp& app) : app_(app) {
    addFrame("礼包兑换", kPanel);
    input_ = add<TextBox>(TextBoxOptions{.size = kInput,
                                         .background = "data/kit/input.png",
                                         .placeholder = "请输入礼包兑换码",
                                         .maxLength = kCodeLength});
    add<Label>("输入运营活动发放的兑换码，领取礼包", style::hint).anchored(anchor::center).at(0, 70);
    input_->named("giftCode").anchored(anchor::center).at(0, 10);
    input_->onSubmit([this] { exchange(); });
    add<Button>(ButtonStyle::primary, "兑换").named("exchange").at(0, -90).onTap([this] { exchange(); });
}

void GiftCodeDialog::exchange() {
    const std::string code(trim(input_->text()));
    if (!isGiftCode(code)) {
        app_.alert(kInvalid);
        return;
    }
    close();
    app_.send(msg::ReqGetGiftRewards{code}, waitForAck(10s));
}

void showGiftGood(MyApp& app, std::string_view json) {
    showRewards(app, giftRewards(json, app.db()),
                {.title = "礼包奖励", .perRow = 4, .celebrate = true, .closeButton = true});
}

}  // namespace ms
