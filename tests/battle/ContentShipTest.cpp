/*
 * Runs the real content through short fights: each ship is built in three remould variants, armed
 * with the next generals in line, made to shoot and use its skills for 90 frames, then removed.
 * One counter deals out the generals across ships and rounds, so the loops go on until the list is
 * used up. Errors gather in the engine throughout and are checked once at the end, with the trace
 * naming the combination for checks inside the loop.
 */
#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/ship/Gun.h"
#include "app/battle/ship/Mother.h"
#include "app/db/GunRows.h"
#include "app/db/ShipRows.h"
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

class ContentShipTest : public EngineTest {};

/// Every ship of the content in each remould variant, carrying every general in turn, builds, fights and uses its
/// skills with the art that the content names.
TEST_F(ContentShipTest, EveryShipSkinAndGeneralOfTheContentFights) {
    const Database& db = testDatabase();
    std::vector<std::string> generals;
    // A general without a row in gunsRes has no art to show and is left out.
    for (const db::Gun& row : db.guns)
        if (db.gunsRes.find(row.resCode)) generals.push_back(row.code);
    ASSERT_FALSE(generals.empty());
    User user;
    Random random{3};
    // It keeps growing and is wrapped only when used as an index, so it also tells how many seats
    // have been filled.
    std::size_t next = 0;
    // Round the ships and skins again until every general has been carried.
    for (int round = 0; round == 0 || next < generals.size(); ++round) {
        for (const db::MotherShip& row : db.motherShip) {
            for (std::size_t variant = 0; variant < 3; ++variant) {
                Loadout side;
                side.code = row.code;
                side.position = kAllUnitsOpen;
                for (MotherPart& part : side.base) part.lv = 1;
                for (const db::ShipRemould& remould : db.shipRemould) {
                    // The emptiness test also guards the [0] below, which needs at least one entry
                    // for the variant.
                    if (remould.ship != row.type || remould.res[variant].empty()) continue;
                    for (const PartKind kind : kPartKinds)
                        if (stationOf(kind) == remould.part)
                            side.base[kind].remould = {{remould.res[variant][0], true}};
                }
                for (auto& seat : side.teams) {
                    Fighter general;
                    general.id = generals[next++ % generals.size()];
                    seat = general;
                }
                SCOPED_TRACE(row.code + " variant " + std::to_string(variant + 1) + " with " +
                             side.teams.values[0]->id);
                Map& map = scene_.add<Map>(BattleContext{db, user, random});
                QuietHost host{scene_};
                // The map keeps a pointer to a host that lives for one pass only, so the map is
                // removed, and the engine stepped once more, before the pass ends.
                map.scene = &host;
                Mother& mother = map.addObj(std::make_unique<Mother>(map, side, true, true));
                map.mother = mother;
                mother.attack({900, 360});
                mother.openShield(SkillUse::freeOf());
                mother.bigGun(SkillUse::freeOf());
                mother.crash(SkillUse::freeOf());
                for (int frame = 0; frame < 90; ++frame) {
                    // The battle and the engine have separate clocks here; both move on in each
                    // frame, battle first.
                    map.update(kStepSeconds);
                    engine_.step();
                }
                EXPECT_FALSE(map.layer(Layer::bullet).empty());
                map.remove();
                engine_.step();
            }
        }
    }
    EXPECT_GE(next, generals.size());
    EXPECT_THAT(engine_.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace ms::battle
