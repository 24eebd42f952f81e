/*
 * Fires a sample of the real bullet rows from both sides at a fixed field and checks that each
 * kind deals damage and leaves the bullet layer within a minute. The targets and the ship only
 * record hits and never fall, so one field serves all kinds in turn. For each kind the damage
 * total is taken before firing and compared after the last projectile has gone.
 */
#include <map>

#include "BulletFixture.h"
#include "support/Content.h"

namespace ms::battle {
namespace {

/// Every kind of the real content, fired at a few targets with the real pictures and effects: each projectile
/// flies, hits and is spent in time, on either side.
class BulletContentTest : public EngineTest {
protected:
    // Sets the stride through the table and is no strict cap: 30 rows give a stride of 2 and so 15
    // samples.
    static constexpr int kSampleOfEachKind = 12;
    // One minute at 30 steps a second.
    static constexpr int kFrameLimit = 30 * 60;

    // Must run before dealt(), which reads ship_. The map owns the actors, and the fixture keeps
    // plain pointers to read their records.
    void placeField() {
        for (Vec2 at : {Vec2{500, 360}, Vec2{650, 300}, Vec2{800, 420}, Vec2{950, 360}, Vec2{1100, 250}}) {
            auto target = std::make_unique<Target>(Layer::monster, 30);
            target->setAnchor(anchor::center);
            target->setPosition(at);
            targets_.push_back(&map_.addObj(std::move(target)));
        }
        auto ship = std::make_unique<Ship>(Layer::mother, Size{200, 200});
        ship->setAnchor(anchor::center);
        ship->setPosition({110, 360});
        ship->aim = Vec2{900, 360};
        ship_ = &map_.addObj(std::move(ship));
    }

    // Adds up both sides' losses, so it doesn't matter whether the player's shot or the hostile
    // one struck.
    double dealt() const {
        double sum = 0;
        for (const Target* target : targets_) sum += target->taken();
        for (double hit : ship_->hits) sum += hit;
        return sum;
    }

    /// Rows of each kind, spread over the table.
    std::map<db::BulletKind, std::vector<const db::BulletRow*>> sample() const {
        std::map<db::BulletKind, std::vector<const db::BulletRow*>> all;
        for (const db::BulletRow& row : db_.bullets)
            if (row.type != db::BulletKind::zhaohuan && row.type != db::BulletKind::zhaohuan_m)
                all[row.type].push_back(&row);
        for (auto& [kind, rows] : all) {
            std::vector<const db::BulletRow*> spread;
            // At least 1, since a kind with fewer than 12 rows would otherwise give a stride of 0
            // and the loop below would never end.
            const std::size_t stride = std::max<std::size_t>(1, rows.size() / kSampleOfEachKind);
            for (std::size_t index = 0; index < rows.size(); index += stride) spread.push_back(rows[index]);
            rows = std::move(spread);
        }
        return all;
    }

    bool projectilesLeft() const {
        // An empty handle is a projectile that has already gone, so the layer's length alone would
        // say too much.
        for (const auto& handle : map_.layer(Layer::bullet))
            if (handle) return true;
        return false;
    }

    const Database& db_ = testDatabase();
    User user_;
    Random random_{11};
    // Built from the three members above, so it has to be declared after them.
    Map& map_ = scene_.add<Map>(BattleContext{db_, user_, random_});
    std::vector<Target*> targets_;
    Ship* ship_ = nullptr;
};

TEST_F(BulletContentTest, EveryKindFliesHitsAndIsSpent) {
    placeField();
    for (const auto& [kind, rows] : sample()) {
        const double before = dealt();
        for (const db::BulletRow* row : rows) {
            // The player's shot flies right across the field, and the hostile one flies left
            // towards the ship.
            BulletFactory::newBullet(row->code, {.atk = 100}, {260, 360}, 0, &map_, Camp::own);
            BulletFactory::newBullet(row->code, {.atk = 100}, {1200, 300}, 180, &map_, Camp::hostile);
        }
        int frames = 0;
        while (projectilesLeft() && frames < kFrameLimit) {
            map_.update(kStepSeconds);
            ++frames;
        }
        EXPECT_FALSE(projectilesLeft()) << "kind " << static_cast<int>(kind) << " still flies after a minute";
        EXPECT_GT(dealt(), before) << "kind " << static_cast<int>(kind) << " hit nothing";
        // Clears what may be left over, so that a kind that overstays does not spoil the result of
        // the next.
        map_.clearLayer(Layer::bullet);
    }
}

}  // namespace
}  // namespace ms::battle
