#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/db/Reward.h"
#include "app/db/ScriptLibrary.h"
#include "app/db/Table.h"
#include "engine/base/Geometry.h"

namespace ms {

class Files;

namespace db {

/// A table that is a single record.
template <class Row>
using Record = std::shared_ptr<const Row>;

struct ActivitySeries;
struct ActivityStage;
struct Arena;
struct ArenaEvent;
struct BattleHint;
struct BreakIn;
struct Buff;
struct BulletRes;
struct BulletRow;
struct CarnivalDay;
struct CarnivalTask;
struct CheckBox;
struct CombatProp;
struct CostStep;
struct Crusade;
struct DayCheck;
struct Debris;
struct DefenCoeff;
struct DiamondCard;
struct DropGroup;
struct Endless;
struct Equip;
struct EquipChest;
struct EquipSynthesis;
struct ForgeShop;
struct GiftBundle;
struct GiftRecharge;
struct Globle;
struct GoodSkill;
struct Gun;
struct GunRes;
struct GunSkill;
struct GunStorage;
struct GunTry;
struct HeroAttr;
struct Holder;
struct InitialTask;
struct Introduction;
struct Item;
struct JumpWave;
struct LoadingHint;
struct MainIconPos;
struct Material;
struct Mission;
struct MoneyData;
struct Monster;
struct MonsterRes;
struct MotherShip;
struct MotherShipEquip;
struct MotherShipSkill;
struct MusicData;
struct NewbieStep;
struct NewbieTip;
struct NoticeFormat;
struct OpenFunctionCond;
struct OpenToBuy;
struct PathGroup;
struct PlayData;
struct RechargeGift;
struct ShipArt;
struct ShipRemould;
struct Shop;
struct ServerTerms;
struct Skill;
struct Sparta;
struct Stage;
struct StageGroup;
struct StarDescription;
struct StockedShop;
struct TestMode;
struct Story;
struct TalentRow;
struct Video;
struct Vip;
struct WeaknessGroup;

}  // namespace db

/// All game content, loaded once and then handed around as `const Database&`.
///
/// Rows are only declared here, so that a change to one topic rebuilds few files: include the header named above a
/// group to use its tables. Lists by level, star or class count from 1; read them with `nth`.
class Database {
public:
    /// Throws an `Error` that names the file and the place of the first fault, or every row whose reference to
    /// another row, a stage script or a background finds nothing (References.h).
    static Database load(const Files& files);

    Database();
    Database(const Database&);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    /// The equipment or material with that code or id (ItemRows.h); null when there is none.
    const db::Item* findItem(std::string_view code) const;
    const db::Item* findItemById(int id) const;
    /// So many of "gold", "diamond", an equipment or a material; nothing for an unknown code.
    std::optional<Reward> rewardOf(std::string_view item, int count) const;

    /// The waves that a `worldcode` or an arena event's `wave` names (StageScript.h); throws when there are none.
    const std::vector<db::Wave>& script(const std::string& name) const { return scripts.script(name); }
    /// The layers that a `map` names; throws likewise.
    const std::vector<db::BackgroundLayer>& background(const std::string& name) const {
        return scripts.background(name);
    }

    // GunRows.h. A general's server id gives his row through `guns.findById`.
    db::Table<db::Gun> guns;
    db::Table<db::GunRes> gunsRes;
    db::Table<db::GunStorage> gunsStorage;
    db::Table<db::HeroAttr> heroAttr;
    std::vector<db::GunTry> gunsTry;
    db::Record<db::InitialTask> initialTask;

    // SkillRows.h
    db::Table<db::GunSkill, int> gunSkill;
    db::Table<db::TalentRow> talent;
    db::Table<db::Skill> skills;

    // BulletRows.h
    db::Table<db::BulletRow> bullets;
    db::Table<db::BulletRes> bulletRes;

    // ShipRows.h
    db::Table<db::MotherShip> motherShip;
    db::Table<db::MotherShipEquip> motherShipEquip;
    db::Table<db::ShipArt, int> motherRes;
    std::vector<db::ShipRemould> shipRemould;
    /// By a stage's `worldcode`, "Endless" or an arena event's `propTask`.
    db::Table<db::MotherShipSkill> motherShipSkill;
    db::Table<db::GoodSkill> goodSkill;

    // ItemRows.h
    db::Table<db::Equip> equip;
    db::Table<db::Material> material;
    db::Table<db::EquipSynthesis> equipSynthesis;
    db::Table<db::DropGroup> dropData;
    db::Table<db::EquipChest, int> equipChest;
    db::Record<db::ForgeShop> equipShop;
    db::Record<db::ForgeShop> swapShop;

    // ShopRows.h
    db::Record<db::Shop> shop;
    std::vector<db::DiamondCard> diamondCard;
    db::Record<db::OpenToBuy> openToBuy;
    db::Record<db::MoneyData> moneyData;
    std::vector<db::CombatProp> combatProps;
    db::Record<db::StockedShop> diamondShop;
    db::Record<db::StockedShop> pvpShop;
    db::Record<db::StockedShop> goldShop;
    /// Read by the server alone (ServerRows.h).
    db::Record<db::ServerTerms> serverTerms;
    std::vector<db::RechargeGift> rechargeGift;
    std::vector<db::GiftRecharge> giftRecharge;
    std::vector<db::Vip> vip;
    std::vector<db::GiftBundle> gift;

    // PlayerRows.h
    db::Record<db::Globle> globle;
    db::Record<db::PlayData> playData;
    db::Record<db::DefenCoeff> defenCoeff;
    std::vector<db::OpenFunctionCond> openFunctionCond;
    /// By group, tier and level.
    std::vector<std::vector<std::vector<db::CostStep>>> cost;
    std::vector<std::string> firstName;
    std::vector<std::string> lastName;

    // TestModeRows.h
    db::Record<db::TestMode> testMode;

    // MissionRows.h
    db::Table<db::Mission, int> tasks2;
    std::vector<db::DayCheck> dayCheck;
    db::Table<db::CheckBox, int> check;
    db::Table<db::CarnivalTask> carnival;
    std::vector<db::CarnivalDay> carnivalMain;

    // TextRows.h
    std::vector<db::NewbieStep> newbieCfg;
    db::Table<db::NewbieStep, int> triggerNewbie;
    std::vector<db::NewbieTip> newbieTips;
    db::Table<db::Story, int> storyData;
    /// By "task", the stage's index, "_" and the stars earned.
    db::Table<std::vector<db::BattleHint>> notice;
    std::vector<db::NoticeFormat> noticeScreen;
    std::vector<db::LoadingHint> loadingHit;
    db::Record<db::MusicData> musicData;
    db::Record<db::Video> video;
    std::vector<db::MainIconPos> mainIconPos;

    // StageRows.h
    db::Table<db::Stage> taskInfo;
    db::Table<db::ActivityStage> activity;
    db::Table<db::ActivitySeries> sumActivity;
    /// By chapter, then page.
    std::vector<std::vector<db::StageGroup>> tasks;
    std::vector<std::vector<db::StageGroup>> eliteTasks;
    /// By "map" and the page's number.
    db::Table<std::vector<Vec2>> selectTaskPos;
    std::vector<db::StarDescription> starDescription;
    std::vector<db::Introduction> introduceNew;

    // StageScript.h
    db::ScriptLibrary scripts;
    std::vector<db::Wave> monsterWave;
    db::Table<db::BreakIn> breakInto;

    // MonsterRows.h. `monsters` holds the campaign's rows, and those of the next four merged over them in this order.
    db::Table<db::Monster> monsters;
    db::Table<db::Monster> monsters2;
    db::Table<db::Monster> monsters3;
    db::Table<db::Monster> callMonster;
    db::Table<db::Monster> monsterPvp;
    db::Table<db::MonsterRes> monsterRes;

    // PathRows.h. `pathGroup` is merged likewise.
    db::Table<db::PathGroup> pathGroup;
    db::Table<db::PathGroup> pathGroup2;
    db::Table<db::PathGroup> pathGroup3;
    db::Table<db::PathGroup> callPathGroup;
    db::Table<db::PathGroup> pathGroupPvp;

    // ElementRows.h
    db::Table<db::Holder> holder;
    db::Table<db::Buff> buff;

    // ModeRows.h
    db::Record<db::Endless> endless;
    db::Record<db::JumpWave> jumpWave;
    db::Table<db::Debris> debris;
    db::Table<db::Sparta> sparta;
    db::Table<db::Arena> pvpArena;
    std::vector<db::ArenaEvent> arenaEvent;
    db::Table<db::WeaknessGroup, int> weaknessGroup;
    db::Record<db::Crusade> crusade;
    /// By "map" and the page's number.
    db::Table<std::vector<Vec2>> crusadePos;
};

}  // namespace ms
