#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ms::db {

struct ChanceBullet {
    std::string code;
    /// From 0 to 1.
    double probability = 0;
};

/// Bonuses to the whole lineup, each by skill level; empty where the skill gives none.
struct TeamBuffs {
    std::vector<double> allSpeed;
    std::vector<double> allRecEn;
    std::vector<double> allArmor;
    std::vector<double> allAttack;
    std::vector<double> allRep;
    std::vector<double> allGun;
    std::vector<double> allPao;
};

/// A skill that a general learns. Its id is 30TTNN: the general's `type`, then the skill's number.
struct GunSkill {
    int id = 0;
    std::string name;
    std::string describe;
    /// actor/skill/ICON.png
    std::string icon;
    /// The class that each level needs; its length is the highest level.
    std::vector<int> star;
    std::vector<std::string> lvDes;
    /// Skill points and gold that raise level k to k + 1.
    std::vector<int> lvPiece;
    std::vector<int> lvCost;

    // By level; empty where the skill has no such effect.
    std::vector<ChanceBullet> chanceBullet;
    std::vector<std::string> replaceBullet;
    std::vector<std::string> storage;
    std::optional<TeamBuffs> addBuff;

    int diamond = 0;
    int gold = 0;

    int generalType() const { return id / 100 % 100; }
};

enum class TalentTree { assist = 1, guard, general };

struct TalentNeed {
    int id = 0;
    int level = 0;
};

struct TalentRow {
    std::string code;
    int id = 0;
    /// The number by which the rules ask for this talent.
    int talent = 0;
    TalentTree type = TalentTree::guard;
    /// The tier: 1, 10 or 20.
    int playerLv = 1;
    int levelCap = 0;
    /// The value by learnt level.
    std::vector<double> acton;
    std::optional<TalentNeed> preTalent;
    std::string name;
    std::string desc;
    /// The label in front of the value.
    std::string unit;
    /// A file under data/icon/genius/.
    std::string icon;
    std::string effect;
};

/// An instant-kill skill; nothing uses these yet.
struct Skill {
    std::string code;
    std::string name;
    std::string desc;
    int type = 0;
    std::vector<double> arg;
};

}  // namespace ms::db
