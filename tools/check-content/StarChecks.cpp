#include "check-content/StarChecks.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageScript.h"
#include "engine/base/OneBased.h"

namespace ms::check {
namespace {

/// What a script is sure to bring. Called units and break-ins are a matter of luck, and no goal may need them.
struct Offer {
    Offer(const Database& database, const db::StageScript& script) {
        for (const db::Wave& wave : script) {
            double lastSpawn = 0;
            for (const db::MonsterGroup& group : wave.monsterGroup) {
                lastSpawn = std::max(lastSpawn, group.time + (group.rep.count - 1) * group.rep.dt);
                if (const db::Monster* monster = database.monsters.find(group.monster)) add(*monster, group);
            }
            leastSeconds.push_back(wave.activation == db::Activation::timed ? std::max(lastSpawn, wave.time)
                                                                            : lastSpawn);
        }
    }

    void add(const db::Monster& monster, const db::MonsterGroup& group) {
        friends += monster.isFriendly();
        hasBoss |= monster.isBoss();
        hasBomb |= monster.deadEffects.has_value();
        if (monster.isLife && !monster.isFriendly()) kills += group.rep.count * static_cast<int>(group.pos.size());
    }

    /// The soonest that these waves can be over.
    double secondsFor(int firstWave, int lastWave) const {
        double seconds = 0;
        for (int wave = firstWave; wave <= lastWave; ++wave) seconds += nth(leastSeconds, wave);
        return seconds;
    }

    int waves() const { return static_cast<int>(leastSeconds.size()); }

    int kills = 0;
    int friends = 0;
    bool hasBoss = false;
    bool hasBomb = false;
    std::vector<double> leastSeconds;
};

/// Tests the goal in one field against the offer; the call operators take the kinds of star condition.
class GoalCheck {
public:
    GoalCheck(const Database& database, const RowCheck& row, const Offer& offer, std::string field)
        : database_(database), row_(row), offer_(offer), field_(std::move(field)) {}

    void kills(int count) const {
        row_.expect(count <= offer_.kills, field_, "asks for {} kills of {}", count, offer_.kills);
    }

    void inTime(int firstWave, int lastWave, double seconds) const {
        const bool exist = firstWave >= 1 && firstWave <= lastWave && lastWave <= offer_.waves();
        if (!row_.expect(exist, field_, "the script has no waves {} to {}", firstWave, lastWave)) return;
        const double least = offer_.secondsFor(firstWave, lastWave);
        row_.expect(seconds > least, field_, "allows {} s for waves that take {} s to spawn", seconds, least);
    }

    void general(int type) const {
        const bool exists = std::ranges::find(database_.guns, type, &db::Gun::type) != database_.guns.end();
        row_.expect(exists, field_, "no general has the type {}", type);
    }

    void operator()(db::star::Pass) const {}
    void operator()(db::star::Kills goal) const { kills(goal.count); }
    void operator()(db::star::DefeatBoss) const { row_.expect(offer_.hasBoss, field_, "the script has no boss"); }
    void operator()(db::star::ClearInTime goal) const { inTime(goal.firstWave, goal.lastWave, goal.seconds); }
    /// Its generals are checked with the row's `fitGuns`.
    void operator()(db::star::RecommendedTeam) const {}

    void operator()(db::star::ProtectFriends goal) const {
        row_.expect(goal.losses >= 1 && goal.losses <= offer_.friends, field_, "is lost with {} of {} friendly units",
                    goal.losses, offer_.friends);
    }

    void operator()(const db::star::ProtectGeneral& goal) const {
        row_.names(field_, goal.resCode, database_.gunsRes);
        row_.expect(offer_.friends > 0, field_, "the script has nobody to protect");
    }

    /// A strong team must not lose the star by winning too soon.
    void operator()(db::star::Survive goal) const {
        const double least = offer_.secondsFor(1, offer_.waves());
        row_.expect(goal.seconds <= least, field_, "asks for {} s of a battle that can end after {} s", goal.seconds,
                    least);
    }

    void operator()(db::star::ElementKills goal) const {
        kills(goal.count);
        row_.expect(goal.killId != db::kKillByBomb || offer_.hasBomb, field_, "the script has no bomb");
    }

    void operator()(db::star::GeneralKills goal) const {
        kills(goal.count);
        general(goal.generalType);
        const bool described =
            std::ranges::count(database_.starDescription, goal.generalType, &db::StarDescription::id);
        row_.expect(described, field_, "starDescription has no row with id {}", goal.generalType);
    }

private:
    const Database& database_;
    const RowCheck& row_;
    const Offer& offer_;
    std::string field_;
};

/// True when meeting `first` already meets `second`, so that the second star asks for nothing more.
bool implies(const db::StarCondition& first, const db::StarCondition& second) {
    // A survival goal never outlasts the soonest win (see above), so any win keeps it.
    if (std::holds_alternative<db::star::Pass>(first) && std::holds_alternative<db::star::Survive>(second)) return true;
    if (first.index() != second.index()) return false;
    // Kill goals of different counts are the steps of a ladder, each a star of its own.
    const auto* kills = std::get_if<db::star::Kills>(&first);
    if (kills) return kills->count == std::get<db::star::Kills>(second).count;
    // Freezing and burning are different feats.
    const auto* one = std::get_if<db::star::ElementKills>(&first);
    const auto* other = std::get_if<db::star::ElementKills>(&second);
    return !one || one->killId == other->killId;
}

/// Three stars are three different feats; the scripted first battle shows none.
void checkDistinct(const RowCheck& row, const db::Stage& stage) {
    if (stage.type == db::StageType::firstBattle) return;
    for (std::size_t first = 0; first < stage.stars.size(); ++first) {
        for (std::size_t second = first + 1; second < stage.stars.size(); ++second) {
            const bool same =
                implies(stage.stars[first], stage.stars[second]) || implies(stage.stars[second], stage.stars[first]);
            row.expect(!same, fmt::format("star{}", second + 1), "asks for no more than star{}", first + 1);
        }
    }
}

}  // namespace

void checkGoals(const Database& database, const RowCheck& row, const db::Stage& stage, const db::StageScript& script) {
    checkDistinct(row, stage);
    const Offer offer(database, script);
    const auto goal = [&](std::string field) { return GoalCheck(database, row, offer, std::move(field)); };

    for (int number = 0; const db::StarCondition& star : stage.stars) {
        std::visit(goal(fmt::format("star{}", ++number)), star);
        if (std::holds_alternative<db::star::RecommendedTeam>(star)) row.notEmpty("fitGuns", stage.fitGuns);
    }
    for (const int type : stage.fitGuns) goal("fitGuns").general(type);
    for (const db::TimedChest& chest : stage.limitDrop) {
        // The chest is won at the start of the following wave.
        if (row.expect(chest.wave < offer.waves(), "limitDrop", "the script has no wave {}", chest.wave + 1)) {
            goal("limitDrop").inTime(1, chest.wave, chest.seconds);
        }
    }
    goal("winConditions.kill").kills(stage.winConditions.kill.value_or(0));
}

void checkGoals(const Database& database, const RowCheck& row, const db::ActivityStage& stage,
                const db::StageScript& script) {
    const Offer offer(database, script);
    GoalCheck(database, row, offer, "star2").kills(stage.star2);
    GoalCheck(database, row, offer, "star3").kills(stage.star3);
}

}  // namespace ms::check
