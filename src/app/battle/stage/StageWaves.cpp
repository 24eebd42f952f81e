// Starting waves and spawning their groups.
#include <algorithm>
#include <ranges>

#include "app/battle/BattleHost.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/stage/Stage.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/scene/Action.h"

namespace ms::battle {
namespace {

constexpr double kTaskBarShrink = 0.5;

/// The card's delay: the row at the code's own place when it matches, else the last row of that code.
double introductionDelay(const std::vector<db::Introduction>& cards, int code) {
    const db::Introduction* card = findNth(cards, code);
    if (!card || card->code != code) {
        const auto found = std::ranges::find(cards | std::views::reverse, code, &db::Introduction::code);
        card = found == std::ranges::rend(cards) ? nullptr : &*found;
    }
    return card ? card->delay : 0;
}

}  // namespace

bool Stage::nextTimeLine() {
    return rows_.isEndless ? nextEndlessWave() : nextCampaignWave();
}

void Stage::storyHook() {
    if (!scene) return;
    if (scene->hasDrama())
        scene->dramaShow();
    else
        scene->newbieShow();
}

const db::Wave* Stage::scriptWave(int index) const {
    return timeLines_ ? findNth(*timeLines_, index) : nullptr;
}

bool Stage::nextCampaignWave() {
    ++nextTimeCounts_;
    ++waves_.timeIndex;
    if (scene) scene->updateTimeline();
    player_.clear();
    storyHook();
    // The wave fetched at the last start goes first, even after a boss's death moved the index past the end.
    const db::Wave* wave = nextWave_ ? nextWave_ : scriptWave(waves_.timeIndex);
    if (wave) preload_.noteLoaded(context().db, *wave);
    nextWave_ = scriptWave(waves_.timeIndex + 1);
    if (wave) introduce(*wave);
    return startWave(wave);
}

bool Stage::startWave(const db::Wave* wave) {
    if (!wave) return false;
    ++waves_.currIndex;
    if (rows_.isEndless) showEndless();
    player_.start(*wave, random());
    if (!wave->breakInto.empty())
        if (const db::BreakIn* row = context().db.breakInto.find(wave->breakInto)) breakIn_.arm(*row, random());
    if (wave->waveKind != db::WaveKind::none) CreateHint(static_cast<int>(wave->waveKind));
    count_ = 0;
    return true;
}

void Stage::introduce(const db::Wave& wave) {
    if (!rows_.data || wave.monsterHitCode.empty()) return;
    const User& user = context().user;
    const auto record = user.task.find(rows_.data->id);
    // Only the campaign records silence the cards: an elite stage shows them even once starred.
    if (record != user.task.end() && record->second.cleared()) return;
    monsterHitCode_.push_back(wave.monsterHitCode);
    after(introductionDelay(context().db.introduceNew, wave.monsterHitCode.front()), [this] {
        if (scene) scene->judgeNewMonsterShow();
    });
}

// Spawning

void Stage::spawnGroups() {
    if (const db::MonsterGroup* group = player_.due()) spawnGroup(*group);
}

void Stage::spawnGroup(const db::MonsterGroup& group) {
    waves_.monster_count += static_cast<int>(group.pos.size());
    for (const Vec2 at : group.pos) spawnOne(group, at);
}

void Stage::spawnBreakIn(double dt) {
    if (breakIn_.runDelay(dt)) CreateHint(static_cast<int>(breakIn_.row()->waveKind));
    const db::MonsterGroup* group = breakIn_.due(dt);
    if (!group) return;
    for (const Vec2 at : group->pos)
        if (Monster* made = spawnOne(*group, at)) made->isBarkInto = true;
}

Monster* Stage::spawnOne(const db::MonsterGroup& group, Vec2 at) {
    // A code with no row is left out, as the wave's estimate leaves it out.
    std::unique_ptr<Monster> made = player_.make(group, at, *this);
    if (!made) return nullptr;
    if (made->row().isBoss() && made->layer() == Layer::monster) shrinkTaskBar();
    if (group.no) made->setNo(*group.no);
    return &addObj(std::move(made));
}

void Stage::shrinkTaskBar() {
    if (!scene || !scene->display.taskBar) return;
    if (Node* bar = scene->display.taskBarBg.get()) bar->run(act::scaleTo(kTaskBarShrink, 0));
}

}  // namespace ms::battle
