// Plays recorded battles again and checks that they go the same way, frame for frame: the same seed and touches must
// give the same battle. Each file in tests/replays holds a seed, the journey to the battle, timed touches and the
// hashes of the battle's records every few frames. After a change that is meant to alter battles, record the hashes
// again with `RECORD_REPLAYS=1 build/release/bin/tests-app --gtest_filter='Replay*'` and review the diff.

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/battle/Actor.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/scenes/battle/StageScene.h"
#include "app/scenes/devtools/TestStageScene.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

struct TimedTouch {
    int frame = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 at;
};

struct FrameHash {
    int frame = 0;
    std::uint64_t hash = 0;
    /// What a reader of the file sees of the battle then; not compared.
    std::string summary;
    bool operator==(const FrameHash& other) const { return frame == other.frame && hash == other.hash; }
};

void PrintTo(const FrameHash& hash, std::ostream* out) {
    *out << fmt::format("frame {} {:016x}", hash.frame, hash.hash);
}

/// One recorded battle. Lines before `battle` are the journey that leads to it; after it, `touch FRAME PHASE X Y`,
/// `frames N` (how long it plays) and `hash FRAME HEX`, frames counted from the end of the journey.
struct Replay {
    std::uint64_t seed = 1;
    int every = 30;
    int frames = 0;
    std::string path;
    std::string journey;
    std::vector<TimedTouch> touches;
    std::vector<FrameHash> hashes;
    /// The lines up to the hashes, kept to write the file again.
    std::string head;
};

TouchPhase phaseNamed(const std::string& name) {
    if (name == "began") return TouchPhase::began;
    if (name == "moved") return TouchPhase::moved;
    if (name == "ended") return TouchPhase::ended;
    throw Error("no touch phase {}", name);
}

Replay readReplay(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw Error("no replay {}", path);
    Replay replay;
    replay.path = path;
    bool inBattle = false;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word != "hash") replay.head += line + "\n";
        if (word.empty() || word.starts_with('#')) continue;
        if (word == "seed") {
            words >> replay.seed;
        } else if (word == "every") {
            words >> replay.every;
        } else if (word == "battle") {
            inBattle = true;
        } else if (!inBattle) {
            replay.journey += line + "\n";
        } else if (word == "touch") {
            TimedTouch touch;
            std::string phase;
            words >> touch.frame >> phase >> touch.at.x >> touch.at.y;
            touch.phase = phaseNamed(phase);
            replay.touches.push_back(touch);
        } else if (word == "frames") {
            words >> replay.frames;
        } else if (word == "hash") {
            FrameHash hash;
            words >> hash.frame >> std::hex >> hash.hash;
            replay.hashes.push_back(hash);
        } else {
            throw Error("{}: what is {}", path, word);
        }
        if (words.fail()) throw Error("{}: cannot read {}", path, line);
    }
    return replay;
}

/// FNV-1a over the battle's records. Positions and amounts are taken to a hundredth, so that a hash names the battle
/// and not the last bit of a sum.
class Hasher {
public:
    void add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ = (hash_ ^ ((value >> (8 * byte)) & 0xff)) * 0x100000001b3;
        }
    }
    void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    void add(bool value) { add(value ? 1 : 0); }
    void add(double value) { add(static_cast<std::uint64_t>(std::llround(value * 100))); }
    void add(std::string_view text) {
        for (const char c : text) add(static_cast<int>(c));
        add(-1);
    }
    void add(Vec2 at) {
        add(at.x);
        add(at.y);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

std::uint64_t hashBattle(battle::Stage& stage) {
    Hasher hash;
    hash.add(stage.outcome().clear.value_or(-1));
    hash.add(stage.outcome().boosDie);
    const auto& waves = stage.waves();
    hash.add(waves.timeIndex);
    hash.add(waves.currIndex);
    hash.add(waves.monster_count);
    hash.add(waves.clock);
    const auto& tally = stage.tally();
    for (const double amount : {tally.money, tally.score}) hash.add(amount);
    for (const int count : {tally.batterNum, tally.killed, tally.playKilled, tally.friendlySurvivalNum})
        hash.add(count);
    hash.add(stage.bookkeeping().Blame_Count);
    hash.add(stage.bookkeeping().Blame_All);
    hash.add(stage.modes().ishiding);
    hash.add(stage.modes().isAutoCombat);
    hash.add(stage.modes().drop2x);
    hash.add(stage.rush().isPatternType);
    hash.add(stage.rush().energy);
    hash.add(stage.isPaused());
    for (int layer = 0; layer < battle::kLayerCount; ++layer) {
        for (const Handle<battle::Actor>& handle : stage.layer(static_cast<battle::Layer>(layer))) {
            const battle::Actor* actor = handle.get();
            if (!actor) continue;
            hash.add(layer);
            hash.add(actor->rowCode());
            hash.add(actor->position());
            hash.add(actor->hpShown());
            hash.add(actor->standing());
        }
    }
    if (const battle::Mother* ship = stage.mother.get()) {
        hash.add(ship->hp);
        hash.add(ship->maxhp);
        hash.add(ship->position());
    }
    return hash.value();
}

std::string summarize(battle::Stage& stage) {
    const battle::Mother* ship = stage.mother.get();
    return fmt::format("clock {:.1f}, wave {}, {} killed, score {}, hull {}{}{}{}", stage.waves().clock,
                       stage.waves().currIndex, stage.tally().killed, stage.tally().score, ship ? ship->hp : 0,
                       stage.modes().ishiding ? ", hidden" : "", stage.isPaused() ? ", paused" : "",
                       stage.outcome().clear ? (*stage.outcome().clear ? ", won" : ", lost") : "");
}

battle::Stage* battleOf(MyApp& app) {
    if (auto* scene = dynamic_cast<StageScene*>(&app.scene())) return &scene->map();
    if (auto* scene = dynamic_cast<TestStageScene*>(&app.scene())) return &scene->map();
    return nullptr;
}

/// Plays the replay's battle and returns its hashes, up to its last frame or until its scene is left.
std::vector<FrameHash> play(const Replay& replay) {
    Rig rig(replay.seed);
    Journey journey{rig};
    std::istringstream lines(replay.journey);
    journey.play(lines, replay.path);
    MyApp& app = rig.app();
    const Scene* scene = &app.scene();
    if (!battleOf(app)) throw Error("the journey ends outside a battle, in {}", rig.sceneName());
    std::vector<FrameHash> hashes;
    auto touch = replay.touches.begin();
    for (int frame = 0; frame <= replay.frames; ++frame) {
        if (&app.scene() != scene) break;
        if (frame > 0 && frame % replay.every == 0) {
            battle::Stage& stage = *battleOf(app);
            hashes.push_back({frame, hashBattle(stage), summarize(stage)});
        }
        for (; touch != replay.touches.end() && touch->frame == frame; ++touch) engine().touch(touch->phase, touch->at);
        rig.step();
    }
    return hashes;
}

void record(const std::string& path, const Replay& replay, const std::vector<FrameHash>& hashes) {
    std::ofstream file(path);
    file << replay.head;
    for (const FrameHash& hash : hashes)
        file << fmt::format("hash {} {:016x}  # {}\n", hash.frame, hash.hash, hash.summary);
}

class ReplayTest : public testing::TestWithParam<const char*> {};

TEST_P(ReplayTest, TheSameSeedAndTouchesGiveTheSameBattle) {
    const std::string path = fmt::format("tests/replays/{}.replay", GetParam());
    const Replay replay = readReplay(path);
    const std::vector<FrameHash> hashes = play(replay);
    if (std::getenv("RECORD_REPLAYS")) return record(path, replay, hashes);
    ASSERT_FALSE(replay.hashes.empty()) << path << " holds no hashes yet";
    for (std::size_t i = 0; i < std::min(hashes.size(), replay.hashes.size()); ++i)
        ASSERT_EQ(hashes[i], replay.hashes[i]) << "the battle went another way by frame " << replay.hashes[i].frame;
    EXPECT_EQ(hashes.size(), replay.hashes.size()) << "the battle's scene was left at another time";
}

INSTANTIATE_TEST_SUITE_P(Hosts, ReplayTest, testing::Values("campaign", "testBattle"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ms
