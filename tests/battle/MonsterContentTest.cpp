/*
 * Runs each monster row of the content database through a short life on one shared map and fails
 * if anything is logged or a position stops being a number. Every row is spawned, hit once with
 * all buffs, run for 20 frames, killed and swept before the next one comes on.
 */
#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/monster/SummonBullet.h"
#include "app/db/ElementRows.h"
#include "app/db/MonsterRows.h"
#include "app/user/User.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace ms::battle {
namespace {

class QuietHost final : public BattleHost {
public:
    explicit QuietHost(Node& node) : node_(node) {}
    Node& node() override { return node_; }

private:
    Node& node_;
};

/// Every monster of the content comes on, takes every buff, fights for a while and dies, with no window.
class MonsterContentTest : public EngineTest {
protected:
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // The map moves first, then the engine step handles the scene around it.
            map_.update(kStepSeconds);
            engine_.step();
        }
    }

    User user_;
    Random random_{3};
    Map& map_ = scene_.add<Map>(BattleContext{testDatabase(), user_, random_});
    QuietHost host_{scene_};
};

TEST_F(MonsterContentTest, EveryMonsterRowLivesAndDiesCleanly) {
    map_.scene = &host_;
    std::vector<std::string> logged;
    setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    const Database& db = testDatabase();
    std::vector<std::string> buffs;
    for (const db::Buff& buff : db.buff) buffs.push_back(buff.code);
    int made = 0;
    for (const db::Monster& row : db.monsters) {
        SCOPED_TRACE(row.code);
        std::unique_ptr<Monster> monster = Monster::newMonster(row.code, {900, 360}, map_);
        ASSERT_NE(monster, nullptr);
        Monster& added = map_.addObj(std::move(monster));
        DamageInfo hit;
        hit.dmg = 1;
        hit.buff = buffs;
        added.onDamage(hit);
        frames(20);
        // Goes over the whole layer, not just the spawned monster, so companions and called units
        // die as well. A handle may be empty, hence the check.
        for (const auto& handle : map_.layer(Layer::monster))
            if (Actor* object = handle.get()) {
                ASSERT_FALSE(std::isnan(object->x()));
                object->death = Death::killed;
            }
        frames(3);
        ++made;
    }
    // Keeps the test from passing on a database with no rows.
    EXPECT_GT(made, 50);
    engine_.advance(5);
    setLogSink([](std::string_view) {});
    EXPECT_THAT(logged, testing::IsEmpty());
}

}  // namespace
}  // namespace ms::battle
