// The endless mode: waves drawn from bands, background changes, fragments and the friend ahead.
#include <fmt/format.h>

#include "app/battle/BattleHost.h"
#include "app/battle/stage/Stage.h"
#include "app/common/HeadIcon.h"
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/StageScript.h"
#include "app/user/User.h"
#include "engine/assets/Assets.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"

namespace ms::battle {
namespace {

constexpr int kCoverZ = 999;

constexpr Vec2 kFriendHeadPlace{789, 54};
constexpr double kFriendHeadScale = 0.4;

}  // namespace

// Steps to the next band, settles its wave and draws the one after it ahead of time, so that it
// can be loaded while this one is played. With 5 bands, a timeIndex of 5 becomes 6 and wraps to 1,
// and the following band is 2.
bool Stage::nextEndlessWave() {
    ++nextTimeCounts_;
    ++waves_.timeIndex;
    player_.clear();
    storyHook();
    const int bands = static_cast<int>(endlessRow_->band.size());
    if (waves_.timeIndex > bands) waves_.timeIndex = 1;
    // The wave drawn ahead comes first, as its resources are the ones loaded. The loading screen's
    // wave serves once, being cleared as it is taken, and a fresh draw is the last resort.
    const db::Wave* wave = nextWave_;
    if (!wave) wave = std::exchange(preLoadtimeLine_, nullptr);
    if (!wave) wave = drawFromBand(waves_.timeIndex);
    if (wave) {
        preload_.noteLoaded(context().db, *wave);
        if (!wave->changeMap.empty() && bg_ && bgName_ != wave->changeMap) changeMap(wave->changeMap);
        creditDebris(*wave);
    }
    // After the last band the walk starts again from the first.
    const int following = waves_.timeIndex + 1 > bands ? 1 : waves_.timeIndex + 1;
    if (findNth(endlessRow_->band, following)) nextWave_ = drawFromBand(following);
    return startWave(wave);
}

const db::Wave* Stage::drawFromBand(int number) {
    const db::EndlessBand* drawn = findNth(endlessRow_->band, number);
    if (!drawn || drawn->waves.empty()) return nullptr;
    // The band lists wave numbers, not waves: the picked number is looked up in the table of all
    // waves, counted from 1.
    return findNth(context().db.monsterWave, random().pick(drawn->waves));
}

void Stage::changeMap(const std::string& name) {
    if (scene) scene->pause(2);
    // Covers the frame in which the old scenery is gone and the new one not yet drawn.
    Handle<Node> cover;
    if (scene) cover = scene->node().add<ColorLayer>(Color::black()).atZ(kCoverZ);
    swapBackground(name);
    cover.remove();
    if (scene) scene->resume();
    // Comes after the swap, since until then the old scenery's pictures are still in use.
    engine().assets().dropUnusedPictures();
}

void Stage::creditDebris(const db::Wave& wave) {
    // Waves before the one a run jumped to earn nothing: with jumpWaveNum 10, a currIndex of 9 is
    // refused and 10 counts. Without a host counting starts at 1.
    const int firstCounted = std::max(1, scene ? scene->jumpWaveNum : 1);
    if (waves_.currIndex < firstCounted || context().user.EndlessFag <= 0 || !wave.debrisNum) return;
    debrisNum_ += *wave.debrisNum;
    // One entry is kept per material: 3 and then 2 of the same code give a single entry of 5,
    // while debrisNum_ sums over all materials.
    const auto entry = std::ranges::find(dropArr_, wave.debrisCode, &DebrisDrop::code);
    if (entry != dropArr_.end())
        entry->num += *wave.debrisNum;
    else
        dropArr_.push_back({wave.debrisCode, *wave.debrisNum});
}

void Stage::showEndless() {
    // This test also covers showFriendAhead(), which uses scene without asking.
    if (!scene) return;
    HostDisplay& display = scene->display;
    if (Label* label = display.currentWave.get()) label->setText(fmt::format("第{}波", waves_.currIndex));
    if (Label* label = display.debrisNumText.get()) label->setText(std::to_string(debrisNum_));
    showFriendAhead();
}

void Stage::showFriendAhead() {
    HostDisplay& display = scene->display;
    const auto& ranking = context().user.friendInfo;
    // Searches from the back, which finds the nearest friend as long as the list runs from the
    // highest wave to the lowest. With 40, 25 and 12 at wave 20 it stops at 25, and the label
    // shows a distance of 5.
    const auto ahead = std::find_if(ranking.rbegin(), ranking.rend(),
                                    [&](const EndlessEntry& entry) { return entry.waveNum > waves_.currIndex; });
    display.friendHead.remove();
    // With nobody ahead there is no one to show.
    if (ahead == ranking.rend() || !display.tageTopBg) return;
    auto head = std::make_unique<Node>();
    head->add<HeadIcon>(ahead->name, ahead->icon).scaled(kFriendHeadScale);
    head->setPosition(kFriendHeadPlace);
    display.friendHead = display.tageTopBg->adopt(std::move(head));
    if (Label* label = display.friendWave.get())
        label->setText(fmt::format("距离{}波", ahead->waveNum - waves_.currIndex));
}

void Stage::endEndlessWave() {
    if (player_.timed()) {
        // nextEndlessWave() has already counted up when it reports failure; stepping back makes
        // the next try use the same band instead of skipping it.
        if (player_.appearTime() >= player_.timeLine()->time && !nextTimeLine()) --waves_.timeIndex;
        return;
    }
    if (targetCount() != 0) return;
    if (preload_.used && !preload_.begin) preload_.start(context().db, nextWave_);
    if (!preload_.used && !preload_.begin) {
        if (!nextTimeLine()) --waves_.timeIndex;
        preload_.used = true;
    }
}

void Stage::endlessBossDeath() {
    if (!outcome().boosDie) return;
    // Cleared first, so one boss death ends one wave and not another in the next frame.
    forgetBossDeath();
    for (const Handle<Actor>& handle : layer(Layer::monster)) {
        // Untouchable monsters and those already dying keep their state. The next wave is then
        // asked for at once, without the wait for an empty field or a finished load.
        Actor* monster = handle.get();
        if (monster && !monster->death && !monster->untouchabled) monster->death = Death::killed;
    }
    if (!nextTimeLine()) --waves_.timeIndex;
}

}  // namespace ms::battle
