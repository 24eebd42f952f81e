#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/db/Reward.h"

namespace ms::db {

/// "战场碎片" pays for remoulds and the shard exchange, "猛将令" for the arena shop.
constexpr int kShardId = 50001111;
constexpr int kArenaTokenId = 50001112;
constexpr const char* kShardCode = "wj_01";
constexpr const char* kArenaTokenCode = "ws_01";

/// Drop thresholds bound a roll from 1 to this.
constexpr int kDropRoll = 10000;

/// What equipment and materials have in common.
struct Item {
    std::string code;
    int id = 0;
    std::string name;
    std::string desc;
    /// The icon's name, under data/icon/equip/ or data/icon/material/.
    std::string res;
    int color = 1;
    int star = 1;
    /// Empty for an item that cannot be made.
    std::vector<Ingredient> synthesis;
    /// The stages that drop it.
    std::vector<int> dropId;
};

struct MaterialReturn {
    std::string code;
    double proportion = 0;
};

struct Equip : Item {
    /// 1 to 5; picks the talent that raises the item's attributes.
    std::optional<int> type;

    // Entry 1 + k holds the value at intensify level k. `speed` and `gold` are shares.
    std::vector<double> atk;
    std::vector<double> speed;
    std::vector<double> repair;
    std::vector<double> gold;
    std::vector<double> gunPower;
    std::vector<double> shellPower;
    std::vector<double> HP;

    /// The total intensify experience that reaches each level.
    std::vector<int> exp;
    std::vector<MaterialReturn> materialReturn;
    /// What advancing this item makes, and at what cost; both empty at the top of a line.
    std::string next;
    std::vector<Ingredient> cost;
    /// The codes of its family, from star 1 to 5.
    std::vector<std::string> equipLine;
    /// The first entry is the gold that it sells for.
    std::vector<int> price;
    int max_lv = 0;
};

/// Whatever is neither a soul nor fed to the mothership counts as precious.
enum class MaterialType { soul = 1, precious, mothership };

struct StrengthenCost {
    int exp = 0;
    int gold = 0;
};

struct Material : Item {
    MaterialType type = MaterialType::precious;
    /// The most that one stack holds.
    int limit = 0;
    int price = 0;
    /// What one unit gives a general.
    int exp = 0;
    /// What one unit gives a mothership unit, and the gold that feeding it costs.
    int energy = 0;
    int consumeGold = 0;
    /// The same for equipment; without it the material cannot be fed to equipment.
    std::optional<StrengthenCost> strengThenCost;
    /// Where it is got, in words.
    std::string dropTask;
    /// Its worth in gold and in diamonds.
    int buy = 0;
    int diamonds = 0;
};

struct EquipSynthesis {
    std::string code;
    std::string name;
    std::vector<Ingredient> synthesis;
};

struct DropOutcome {
    Reward reward;
    /// Taken by the rolls below this that no earlier outcome took.
    int threshold = 0;
};

struct DropGroup {
    std::string code;
    int id = 0;
    std::vector<DropOutcome> drop;
    /// What previews show instead of `drop`; empty when they show that.
    std::vector<DropOutcome> dropShow;

    const std::vector<DropOutcome>& shown() const { return dropShow.empty() ? drop : dropShow; }
};

/// What a roll of 1 to `kDropRoll` gives; null for nothing.
const Reward* outcomeOf(const std::vector<DropOutcome>& outcomes, int roll);

/// A draw: 2001 and 2002 are one and ten for gold, 3001 and 3002 one and ten for diamonds.
struct EquipChest {
    int id = 0;
    int gold = 0;
    int diamonds = 0;
    std::string explain;
    std::string desc;
    /// Hours between free draws; 0 for a draw that is never free.
    double freeTime = 0;
    /// The souls that come with the draw.
    ItemCount jhCode;
    /// One list of drop groups for each item drawn: pick one of the list, then roll it.
    std::vector<std::vector<std::string>> dropGroup;
};

/// The drop groups of a forge box for a player who has not yet cleared more than the stage.
struct ForgeDraw {
    std::vector<std::string> groups;
    int stageId = 0;
};

struct ForgeBox {
    int type = 0;
    double freetime = 0;
    std::vector<ForgeDraw> drop;
    std::vector<int> cost;
    std::vector<int> costd;
};

/// The form of both `equipShop` and the shard exchange `swapShop`.
struct ForgeShop {
    std::vector<std::string> news;
    std::vector<ForgeBox> forge;
};

}  // namespace ms::db
