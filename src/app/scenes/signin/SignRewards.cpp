/*
 * Prepares what the sign-in's reward popups show: the day's reward as it is displayed, and the
 * options for the day's and the boxes' popups.
 */
#include "app/scenes/signin/SignRewards.h"

#include <utility>

namespace ms {

namespace {

constexpr const char* kRewardTitle = "data/sign/rewardTitle.png";
constexpr const char* kPreviewTitle = "data/sign/previewTitle.png";

}  // namespace

Reward dayRewardShown(Reward reward, bool doubled) {
    // The count is set before the doubling, so equipment with a count of 5 shows 1, or 2 on a
    // doubled day. `reward` is a copy, which leaves the table's row unchanged.
    if (reward.kind == RewardKind::equipment) reward.count = 1;
    if (doubled) reward.count *= 2;
    return reward;
}

RewardOptions dayRewardPopup() {
    return {.titlePicture = kRewardTitle,
            .countMark = "x",
            .materialOwnCount = true,
            .equipmentCounts = EquipmentCount::always,
            .currency = CurrencyLook::alone};
}

RewardOptions boxRewardPopup(bool preview, std::string note) {
    return {.titlePicture = preview ? kPreviewTitle : kRewardTitle,
            .note = std::move(note),
            .countMark = "x",
            .equipmentCounts = EquipmentCount::never,
            .currency = CurrencyLook::alone};
}

}  // namespace ms
