/*
 * Turns the next wave's needs into lists of work and drains them over many frames. `start` fills
 * the lists, strikes out the skeletons already loaded and releases the unused ones; `step` then
 * takes one item a call until the last skeleton's callback has come. `begin` is raised by `start`
 * and lowered by `step`, which does nothing while it is down.
 */
#include "app/battle/stage/WavePreload.h"

#include <algorithm>

#include "app/battle/stage/WaveResources.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "extension/AudioEngine.h"
#include "extension/Skeleton.h"

namespace ms::battle {
namespace {

std::vector<std::string> skeletonsOf(const Database& database, const db::Wave& wave) {
    ResourceSets sets;
    loadTimelineItemRes(database, wave, sets);
    return {sets.skeletons.begin(), sets.skeletons.end()};
}

// The list must not be empty; `step` checks that before each call.
std::string takeLast(std::vector<std::string>& list) {
    std::string last = std::move(list.back());
    list.pop_back();
    return last;
}

}  // namespace

void WavePreload::preLoadRes(const Database& database, const db::Wave* wave) {
    if (!wave) return;
    ResourceSets sets;
    loadTimelineItemRes(database, *wave, sets);
    skeletons.assign(sets.skeletons.begin(), sets.skeletons.end());
    sounds.assign(sets.sounds.begin(), sets.sounds.end());
    particles.assign(sets.particles.begin(), sets.particles.end());
    count = 0;
    // Opens the gate for the first skeleton; from then on each load's callback opens it for the
    // next.
    intervalTick = true;
}

// With `previous` {a, b} and `next` {b, c}, `next` ends as {c} and `released` as {a}: b stays in
// the cache and is not loaded again.
void WavePreload::preLoadMerge(const std::vector<std::string>& previous, std::vector<std::string>& next,
                               std::vector<std::string>& released) {
    for (const std::string& path : previous) {
        const auto found = std::find(next.begin(), next.end(), path);
        if (found != next.end())
            next.erase(found);
        else
            released.push_back(path);
    }
}

void WavePreload::noteLoaded(const Database& database, const db::Wave& wave) {
    if (loaded.empty()) loaded = skeletonsOf(database, wave);
}

// Without a next wave the lists are not refilled. If they are empty by then, every skeleton in
// `loaded` is released and the first step ends the preload.
void WavePreload::start(const Database& database, const db::Wave* next) {
    const std::vector<std::string> previous = loaded;
    preLoadRes(database, next);
    std::vector<std::string> released;
    preLoadMerge(previous, skeletons, released);
    // `step` empties `skeletons` as it goes, so this copy keeps the number of callbacks to wait
    // for.
    loaded = skeletons;
    for (const std::string& path : released) Skeleton::removeArmatureCache(path);
    begin = true;
}

void WavePreload::step(Node& owner) {
    if (!begin) return;
    if (!sounds.empty()) {
        // The item leaves its list before the load is tried, so one that fails is not tried again.
        const std::string sound = takeLast(sounds);
        engine().guard([&] { AudioEngine::preloadEffect(sound); });
    } else if (!particles.empty()) {
        const std::string file = takeLast(particles);
        engine().guard([&] { engine().assets().particles(file); });
    } else if (!skeletons.empty()) {
        if (!intervalTick) return;
        intervalTick = false;
        // A skeleton that cannot be had is reported and still counted, so that the next wave comes.
        Skeleton::loadArmatureNodeSync(owner, takeLast(skeletons), [this] {
            ++count;
            intervalTick = true;
        });
    } else if (count >= static_cast<int>(loaded.size())) {
        // An empty list is not enough to end here: with two skeletons, the list is empty once the
        // second is requested, but `count` stays at 1 until its callback comes.
        begin = false;
        used = false;
    }
}

}  // namespace ms::battle
