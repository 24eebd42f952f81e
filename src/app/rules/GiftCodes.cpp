/*
 * Checks the form of a gift code and converts gifts between JSON and reward lists. Reading is
 * tolerant: malformed entries and unknown ids are dropped while the rest are kept. Writing uses
 * the same keys and shapes, with ids in place of codes, so its output can be read back.
 */
#include "app/rules/GiftCodes.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/db/ItemRows.h"
#include "app/rules/Numbers.h"
#include "engine/base/Text.h"

namespace ms::PublicMethod {
namespace {

constexpr std::size_t kCodeLength = 16;

// An absent, non-numeric or negative amount becomes 0, which the caller takes as no reward.
int positive(const nlohmann::json& gift, const char* key) {
    const auto found = gift.find(key);
    return found != gift.end() && found->is_number() ? std::max(0, found->get<int>()) : 0;
}

const nlohmann::json* listAt(const nlohmann::json& gift, const char* key) {
    const auto found = gift.find(key);
    return found != gift.end() && found->is_array() ? &*found : nullptr;
}

void addMaterials(const nlohmann::json& list, const Database& database, std::vector<Reward>& rewards) {
    for (const auto& entry : list) {
        // An entry is a pair of id and count; one of another shape is skipped without ending the
        // loop.
        if (!entry.is_array() || entry.size() < 2 || !entry[0].is_number() || !entry[1].is_number()) continue;
        if (const auto* row = database.material.findById(entry[0].get<int>())) {
            rewards.push_back(Reward::material(row->code, entry[1].get<int>()));
        }
    }
}

// Each id stands for one piece, so several pieces of an item appear as a repeated id and become
// separate rewards.
void addEquipment(const nlohmann::json& list, const Database& database, std::vector<Reward>& rewards) {
    for (const auto& id : list) {
        if (!id.is_number()) continue;
        if (const auto* row = database.equip.findById(id.get<int>()))
            rewards.push_back(Reward::equipment(row->code, 1));
    }
}

}  // namespace

bool isGiftCode(std::string_view text) {
    // Surrounding blanks are removed before the length is measured, so a pasted code with a
    // trailing space still passes.
    const std::string_view code = trim(text);
    const auto isLetterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return code.size() == kCodeLength && std::ranges::all_of(code, isLetterOrDigit);
}

std::vector<Reward> giftRewards(std::string_view json, const Database& database) {
    // With exceptions turned off, bad JSON yields a discarded value, which is no object and so
    // gives an empty list.
    const auto gift = nlohmann::json::parse(json, nullptr, false);
    std::vector<Reward> rewards;
    if (!gift.is_object()) return rewards;
    if (const int gold = positive(gift, "gold")) rewards.push_back(Reward::gold(gold));
    if (const int diamonds = positive(gift, "diam")) rewards.push_back(Reward::diamond(diamonds));
    if (const int energy = positive(gift, "gas")) rewards.push_back(Reward::energy(energy));
    if (const auto* materials = listAt(gift, "mate")) addMaterials(*materials, database, rewards);
    if (const auto* equipment = listAt(gift, "equip")) addEquipment(*equipment, database, rewards);
    return rewards;
}

std::string describeGift(const std::vector<Reward>& rewards, const Database& database) {
    auto gift = nlohmann::json::object();
    // Amounts of one kind are merged under one key: gold rewards of 100 and 50 are written as 150.
    const auto add = [&gift](const char* key, int count) { gift[key] = cappedSum(gift.value(key, 0), count); };
    for (const Reward& reward : rewards) {
        switch (reward.kind) {
            case RewardKind::gold: add("gold", reward.count); break;
            case RewardKind::diamond: add("diam", reward.count); break;
            case RewardKind::energy: add("gas", reward.count); break;
            case RewardKind::material:
                // The first push turns the absent key into an array. Materials are not merged, so
                // a repeated one gets a second pair.
                gift["mate"].push_back({database.material.at(reward.code).id, reward.count});
                break;
            case RewardKind::equipment:
                // The format has no count for equipment, so three pieces write the id three times.
                for (int piece = 0; piece < reward.count; ++piece) {
                    gift["equip"].push_back(database.equip.at(reward.code).id);
                }
                break;
            default: break;
        }
    }
    return gift.dump();
}

}  // namespace ms::PublicMethod
