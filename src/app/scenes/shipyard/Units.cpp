/*
 * Answers what the shipyard screens ask about a unit: its pictures and words, whether it is open,
 * how its stat reads, and whether a variant is ready to buy. The lookups keep no state and work
 * from the user and database passed in. LevelRow is the one node here, and it rebuilds its
 * pictures when its text changes.
 */
#include "app/scenes/shipyard/Units.h"

#include <array>

#include "app/db/StageRows.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/ShipGrowth.h"
#include "app/rules/StageNavigation.h"
#include "engine/base/Text.h"
#include "engine/nodes/Sprite.h"

namespace ms::shipyard {
namespace {

// Ordered by part kind from 1, as lookOf indexes it; a new kind needs its row at the matching
// place.
constexpr std::array<UnitLook, kPartKinds.size()> kLooks{{
    {"armouredIco", "armoured.png", "护甲值", "装甲", "装甲"},
    {"machineGunIco", "minigun.png", "伤害值", "机枪", "机枪"},
    {"repairIco", "mend.png", "修复值", "修理", "修理仓"},
    {"masterIco", "master.png", "主将伤害", "主控", "主控室"},
    {"missileIco", "missile.png", "伤害值", "导弹", "导弹台"},
    {"kobyIco", "sparta.png", "主将伤害", "斯巴达", "斯巴达"},
}};

constexpr double kPercent = 100;

}  // namespace

const UnitLook& lookOf(PartKind part) {
    // Kind 1 reads entry 0. A kind of 0 wraps to a huge index, which at() refuses with an
    // exception.
    return kLooks.at(static_cast<std::size_t>(part) - 1);
}

std::string iconOf(PartKind part) {
    return std::string("data/motherUpgrade/") + lookOf(part).icon + ".png";
}

bool isOpen(const User& user, PartKind part) {
    return user.locks()[stationOf(part)];
}

std::string statText(PartKind part, double value) {
    // The control's stat is a fraction, so 0.25 reads "25%"; other stats print unscaled.
    if (part == PartKind::control) return numberText(value * kPercent) + "%";
    return numberText(value);
}

// Stops at the first variant that qualifies. Units without a row and closed units are passed over.
bool remouldReady(const User& user, const Database& database) {
    if (!PublicMethod::isAvailable(user, database, Feature::remould)) return false;
    for (const PartKind part : kPartKinds) {
        const db::ShipRemould* row = PublicMethod::remouldRow(user, database, part);
        if (!row || !isOpen(user, part)) continue;
        for (std::size_t i = 0; i < row->res.size(); ++i) {
            // The first number of a variant's entry is its part id; an empty entry counts as 0 and
            // is skipped.
            const int partId = row->res[i].empty() ? 0 : row->res[i].front();
            if (partId == 0 || PublicMethod::ownsVariant(user.base()[part], partId)) continue;
            // passId is read with the index of res, so it must be at least as long.
            if (PublicMethod::clearance(user, row->passId[i])) return true;
        }
    }
    return false;
}

std::string stageCountName(const Database& database, int stageCount) {
    const std::optional<std::string> code = PublicMethod::getTaskNumToCode(database, stageCount);
    const db::Stage* stage = code ? database.taskInfo.find(*code) : nullptr;
    return stage ? stage->name : "";
}

std::string stageName(const Database& database, int stageId) {
    const db::Stage* stage = database.taskInfo.findById(stageId);
    return stage ? stage->name : "";
}

LevelRow& LevelRow::show(int level, int top) {
    const std::string figures = std::to_string(level) + "/" + std::to_string(top);
    // The same figures leave the pictures as they are, so repeated calls cost little.
    if (text_ == "Lv" + figures) return *this;
    text_ = "Lv" + figures;
    removeChildren();
    auto& word = add<Sprite>(pictures_.word);
    // The word takes its own width; every character after it takes one pitch.
    const double width = word.width() + static_cast<double>(figures.size()) * pictures_.pitch;
    // With a word 40 wide, pitch 22 and "5/30", the row is 40 + 88 = 128 wide. It starts at -64,
    // the word's centre is at -44, and the characters stand at -13, 9, 31 and 53.
    double x = -width / 2;
    word.at(x + word.width() / 2, 0);
    x += word.width() + pictures_.pitch / 2;
    for (const char character : figures) {
        add<Sprite>(character == '/' ? std::string(pictures_.slash)
                                     : pictures_.digits + std::string(1, character) + ".png")
            .at(x, 0);
        x += pictures_.pitch;
    }
    return *this;
}

}  // namespace ms::shipyard
