// Growing the generals and the mothership with what the battles, missions and gifts have brought.

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/SkillRows.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/Mothership.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/Talents.h"
#include "app/rules/Bag.h"
#include "app/rules/EquipRules.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/HeroExperience.h"
#include "app/rules/Hints.h"
#include "app/rules/Loadouts.h"
#include "app/rules/ShipGrowth.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TalentLearning.h"
#include "app/rules/TeamPower.h"
#include "bot/Choices.h"

namespace ms::bot {
namespace {

constexpr int kDiamondChests = 3000;
// Gold draws leave this many draws' worth of gold for the rest, and room in the bag for what battles bring.
constexpr int kGoldKeptInDraws = 40;
constexpr int kRoomForDraws = 60;
// Each kind of growth is tried again while it succeeds, up to this many times a visit.
constexpr int kMostSteps = 200;

void advanceClasses(Link& link) {
    for (const int index : seatedGenerals(link.user())) {
        const User& user = link.user();
        const Hero& hero = *user.findHero(index);
        if (!PublicMethod::hasNewClass(user, link.db(), hero) || !PublicMethod::hasHigherClass(link.db(), hero))
            continue;
        if (user.money < PublicMethod::classAdvanceCost(user, link.db(), hero).value_or(0)) continue;
        link.ask(msg::HeroUpgradeGrade{index, user.wornBy(index)});
    }
}

/// How many of a soul bring the general to the highest level he may have now, and no further.
int soulsWanted(const User& user, const Database& database, const Hero& hero, const db::Material& soul, int held) {
    const int top = std::min(user.lv, PublicMethod::maxHeroLevel(database, hero));
    if (hero.lv >= top) return 0;
    for (int count = 1; count < held; ++count) {
        Hero fed = hero;
        PublicMethod::grantHeroExp(user, database, fed, soul.exp * count);
        if (fed.lv >= top) return count;
    }
    return held;
}

void feedSouls(Link& link) {
    for (const int index : seatedGenerals(link.user())) {
        for (const db::Material& soul : link.db().material) {
            if (soul.type != db::MaterialType::soul || soul.exp <= 0) continue;
            const User& user = link.user();
            const int held = PublicMethod::getMaterialNum(user, soul.id);
            if (held <= 0) continue;
            const int wanted = soulsWanted(user, link.db(), *user.findHero(index), soul, held);
            if (wanted > 0) link.ask(msg::HeroUpgrade{index, soul.code, wanted});
        }
    }
}

void raiseStars(Link& link) {
    for (const int index : seatedGenerals(link.user())) {
        for (int step = 0; step < kMostSteps; ++step) {
            const User& user = link.user();
            const auto cost = PublicMethod::starCost(link.db(), *user.findHero(index));
            if (!cost || PublicMethod::getMaterialNum(user, link.db(), cost->code) < cost->count) break;
            if (link.ask(msg::HeroUpgradeStar{index}).refused()) break;
        }
    }
}

/// A point at a time on every talent that may take one, so that the trees grow side by side.
void learnTalents(Link& link) {
    for (bool learnt = true; learnt && link.user().currTalent > 0;) {
        learnt = false;
        for (const db::TalentRow& row : link.db().talent) {
            if (link.user().currTalent <= 0) return;
            if (PublicMethod::talentBlock(link.user(), row) != PublicMethod::TalentBlock::none) continue;
            const auto result = link.ask(msg::AddTalent{row.id}).find<msg::AddTalentResult>();
            if (!result) continue;
            // The game books the point itself when the server accepts it.
            User& user = link.edit();
            const auto entry = std::ranges::find(user.talent, row.id, &TalentLevel::id);
            if (entry == user.talent.end())
                user.talent.push_back({row.id, result->num});
            else
                entry->num = result->num;
            --user.currTalent;
            PublicMethod::updateStrength(user, link.db());
            learnt = true;
        }
    }
}

/// Every general whom the tokens pay for, and the one a single draw promises, whom the server gives once.
void recruit(Link& link, bool afterSingleDraw) {
    for (const db::Gun& row : link.db().guns) {
        const User& user = link.user();
        if (!row.gunPlace || PublicMethod::IsHasHero(user, link.db(), row.type, row.forceType)) continue;
        if (afterSingleDraw || PublicMethod::canRecruit(user, link.db(), row)) link.ask(msg::ReqCallHero{1, row.id});
    }
}

/// What a single draw from the chest costs, and what is kept back from it: all the diamonds may go, but gold is also
/// wanted for classes and units.
struct DrawBudget {
    int price = 0;
    int held = 0;
    int reserve = 0;
};

DrawBudget budgetOf(const User& user, const db::EquipChest& chest) {
    if (chest.id >= kDiamondChests) return {chest.diamonds, user.diamond, 0};
    return {chest.gold, user.money, kGoldKeptInDraws * chest.gold};
}

}  // namespace

void summon(Link& link) {
    bool single = false;
    for (const db::EquipChest& chest : link.db().equipChest) {
        if (chest.dropGroup.size() != 1) continue;
        for (int step = 0; step < kMostSteps; ++step) {
            const User& user = link.user();
            const DrawBudget budget = budgetOf(user, chest);
            if (budget.price <= 0 || budget.held - budget.reserve < budget.price) break;
            if (PublicMethod::judgeEquipBag(user, link.db()) < kRoomForDraws) break;
            if (link.ask(msg::DrawEquip{chest.id, 0}, MsgID::DRAW_EQUIP_RESULT).refused()) break;
            single = true;
        }
    }
    // The free draws of the day are single ones too.
    recruit(link, single || link.user().heros.size() < 2);
}

void trainGenerals(Link& link) {
    fitGear(link);
    advanceClasses(link);
    fitGear(link);
    feedSouls(link);
    raiseStars(link);
    learnTalents(link);
}

std::vector<int> seatedGenerals(const User& user) {
    std::vector<int> seated;
    for (const Seat seat : kSeats)
        if (const int index = user.teams[seat]; index != 0) seated.push_back(index);
    return seated;
}

void openStations(Link& link) {
    const User& user = link.user();
    for (const PartKind part : kPartKinds) {
        const Station station = stationOf(part);
        if (part == PartKind::hull || user.locks()[station]) continue;
        const db::PartLevel* first = PublicMethod::getNextLvCond(user, link.db(), part, 1);
        if (!first || first->threshold > user.money || !PublicMethod::passesStageGate(user, first->gate)) continue;
        link.ask(msg::ReqPosInfo{user.currBase, static_cast<int>(station)});
    }
}

void buildShip(Link& link) {
    openStations(link);
    for (const PartKind part : kPartKinds) {
        for (int step = 0; step < kMostSteps; ++step) {
            const User& user = link.user();
            const Station station = stationOf(part);
            const auto locks = user.position.find(user.currBase);
            if (locks == user.position.end() || !locks->second[station]) break;
            std::vector<const MaterialStack*> stacks;
            for (const MaterialStack& stack : user.material) stacks.push_back(&stack);
            const auto picks = PublicMethod::autoFill(user, link.db(), part, stacks);
            if (picks.empty()) break;
            std::vector<PublicMethod::PartFeed> feeds;
            msg::UpgradeMachine order{.motherCode = user.currBase, .positionId = static_cast<int>(station)};
            for (const auto& pick : picks) {
                feeds.push_back({pick.materialId, pick.count});
                order.sData.push_back(std::to_string(pick.materialId) + ":" + std::to_string(pick.count));
            }
            if (user.money < PublicMethod::feedTotal(user, link.db(), feeds).gold) break;
            if (link.ask(order).refused()) break;
        }
    }
}

}  // namespace ms::bot
