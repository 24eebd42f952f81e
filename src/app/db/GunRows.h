#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/db/Kinds.h"
#include "app/db/Reward.h"

namespace ms::db {

/// One number for each attribute of a general.
struct Attributes {
    double atk = 0;
    double atkSpeed = 0;
    double defense = 0;
    double gunPower = 0;
    double shellPower = 0;
    double recovery = 0;
};

/// The frame of a class: colour 1 (white) to 5 (orange) and its pluses. A greater frame is a higher class.
struct ClassColor {
    int color = 1;
    int plus = 0;

    auto operator<=>(const ClassColor&) const = default;
};

struct SeatBonus {
    SeatKind kind = SeatKind::mainGeneral;
    double bonus = 0;
};

/// The star tokens that recruit a general.
struct Pieces {
    int materialId = 0;
    int count = 0;
};

constexpr int kEquipSlots = 5;

/// One form of a general, such as "liubei_101_1"; trial forms end in "x".
struct Gun {
    std::string code;
    int id = 0;
    /// With `forceType`, names the general across his forms. Also the kill category of his bullets.
    int type = 0;
    int forceType = 0;
    /// The roster tab: the seat that the general is made for.
    SeatKind faction = SeatKind::mainGeneral;
    /// Set on the row that stands for the general in the roster.
    bool gunPlace = false;
    int star = 1;
    /// The stage that must have a star before he can be recruited.
    std::optional<int> passId;
    std::optional<Pieces> pieces;
    int max_lv = 0;
    std::optional<int> next;
    std::string resCode;
    /// His `GunStorage` row; empty for a general without a charge bar.
    std::string xskill;
    /// Under music/sound/fight/; empty for silence.
    std::string xskillSound;
    std::string attackSound;
    std::string introduce;
    std::string style;
    /// The picture of his element, data/enlist/PROPERTY.png; empty for none.
    std::string property;
    std::string lvupMaterial;
    int powerType = 0;

    // By level.
    /// Damage a second.
    std::vector<double> atk;
    /// Seconds between shots.
    std::vector<double> atkSpeed;
    std::vector<double> defense;
    std::vector<double> gunPower;
    std::vector<double> shellPower;
    std::vector<double> recovery;
    /// The total experience at which the level is complete.
    std::vector<int> lvexp;
    /// May be shorter than the other lists: use `bulletAt`.
    std::vector<std::string> bullet;

    // By class.
    std::vector<ClassColor> color;
    std::vector<Attributes> addNature;
    std::vector<std::array<std::string, kEquipSlots>> equip;
    /// What advancing from the class consumes. The highest class has an entry too, but nothing to advance to.
    std::vector<std::array<Ingredient, kEquipSlots>> advanced;

    // By star.
    std::vector<Attributes> starRadio;
    std::vector<SeatBonus> platform;
    /// The tokens that lead to the next star; the highest star has no entry.
    std::vector<ItemCount> material;
    /// Gold an hour.
    std::vector<int> goldMine;

    /// The code up to its first underscore.
    std::string shortName() const { return code.substr(0, code.find('_')); }
    bool sameGeneral(const Gun& other) const { return type == other.type && forceType == other.forceType; }
    int highestStar() const { return static_cast<int>(material.size()) + 1; }
    /// The normal shot; a level without an entry fires the first.
    const std::string& bulletAt(int level) const;
};

/// A general's name and art.
struct GunRes {
    std::string code;
    std::string name;
    /// Names the portraits and the name picture.
    std::string res;
    /// Skeleton folders under actor/hero/: the one that fights, and the one that is preloaded.
    std::string res_xml;
    std::string hero_res;
    std::string attackSpeed;
    std::string expert;
    std::string force;
    std::string gunstpye;
    std::string nickname;
    std::string wordsOne;
    std::string wordsTwo;
    int xskillDes = 0;
    std::string xskillName;
};

/// A charged skill. One layer of charge yields `bulletLimit` volleys of as many shots as `bulletTime` has entries.
struct GunStorage {
    std::string code;
    double bulletEnergy = 0;
    /// Charge a frame, in the main general's seat and in the others.
    double controlRecoverEnergy = 0;
    double recoverEnergy = 0;
    double equipSpeed = 0;
    int layer = 1;
    int bulletLimit = 1;
    std::vector<std::string> xskillBullet;
    /// Seconds before each shot of a volley.
    std::vector<double> bulletTime;
    /// Seconds between volleys.
    double xskillSpeed = 0;
    /// The share of extra damage.
    double ratio = 0;
    /// Under actor/hero/: a particle file or a skeleton folder.
    std::string skillBgEff;
    double speedRatio = 0;
};

struct HeroAttr {
    std::string code;
    std::string attr;
    std::string desc;
    std::string name;
};

/// The mothership of a prepared battle.
struct ShipSetup {
    std::string motherCode;
    int hpLv = 1;
    int batteryLv = 1;
    int conLv = 1;
    int gunLv = 1;
    int repairLv = 1;
};

/// The setup of a general's trial battle.
struct GunTry : ShipSetup {
    /// The short name; with `star` appended, the code of the trial form.
    std::string guns;
    std::string star;
    int starLv = 1;
    int gradeIndex = 1;
    int gunskillId = 0;
    int gunskillLv = 0;
    /// The `worldcode` of the stage that is fought.
    std::string world;
};

/// The setup of the scripted first battle; entry k of each list belongs to general k.
struct InitialTask : ShipSetup {
    int taskID = 0;
    std::array<std::string, 5> gunCode;
    std::array<int, 5> lv{};
    std::array<int, 5> gradeIndex{};
    std::array<int, 5> star{};
    std::array<Seat, 5> place{};
    std::array<int, 5> gunskillId{};
    std::array<int, 5> gunskillLv{};
};

}  // namespace ms::db
