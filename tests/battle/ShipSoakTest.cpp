/*
 * Plays several stages in a row with a ship driven by random choices, then checks that the engine
 * has collected no errors. Each stage gets its own node, host, generator and ship. In a frame one
 * random draw may act on the ship or the stage, then the stage updates if it is allowed to, and
 * the engine steps in any case. The node is removed before the next stage starts, and the error
 * list is read once, after the last stage.
 */
#include "app/battle/ship/Gun.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/stage/BattleRun.h"
#include "app/db/GunRows.h"
#include "app/db/StageRows.h"
#include "app/user/User.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace ms::battle {
namespace {

class ShipSoakTest : public EngineTest {};

/// A player who does everything at random during real stages: aims, swaps seats, uses every skill, hides, pauses,
/// loses the ship and revives it. Nothing may fail and no object may outlive what it points at.
TEST_F(ShipSoakTest, RandomPlayBringsNoErrors) {
    const Database& db = testDatabase();
    User user;
    Loadout side;
    side.code = db.motherShip.begin()->code;
    side.position = kAllUnitsOpen;
    for (MotherPart& part : side.base) part.lv = 1;
    std::size_t seat = 0;
    // Seats fill in the order of the gun table, and a table shorter than the seat list leaves the
    // remaining seats as they were.
    for (const db::Gun& row : db.guns) {
        if (seat == side.teams.values.size()) break;
        Fighter general;
        general.id = row.code;
        side.teams.values[seat++] = general;
    }
    // A fixed seed repeats the same choices in each run. The stages draw from their own generator,
    // seeded with the row's id.
    Random player{17};
    constexpr int kStages = 3;
    constexpr int kFrames = 2400;
    int stageNumber = 0;
    for (const db::Stage& row : db.taskInfo) {
        if (++stageNumber > kStages) break;
        Random random{static_cast<std::uint64_t>(row.id)};
        Node& root = scene_.add<Node>();
        RecordingHost host{root};
        Stage& stage = root.adopt(std::make_unique<Stage>(BattleContext{db, user, random}, row.id));
        stage.scene = &host;
        host.stage = &stage;
        Mother& ship = stage.addObj(std::make_unique<Mother>(stage, side, true, player.chance(0.5)));
        ship.setPosition({-170, -160});
        stage.mother = ship;
        for (int frame = 0; frame < kFrames; ++frame) {
            switch (player.between(0, 40)) {
                case 0: ship.attack({player.real(0, 1280), player.real(0, 720)}); break;
                case 1: ship.stopAttack(); break;
                case 2: ship.changeGun(static_cast<Seat>(player.between(1, 5))); break;
                case 3: ship.openShield(SkillUse::freeOf(player.real(0, 1))); break;
                case 4: ship.bigGun(SkillUse::paid()); break;
                case 5: ship.crash(SkillUse::freeOf()); break;
                case 6: Gun::powerUp(stage, true, player.real(0, 5000)); break;
                case 7:
                    stage.setHiding(!stage.modes().ishiding);
                    // The flag is read again after the switch, so a ship that has just hidden
                    // passes false here.
                    ship.setHidGunAndBattery(!stage.modes().ishiding);
                    break;
                case 8: stage.pause(!stage.isPaused()); break;
                case 9: ship.onDamage(player.real(0, 5000), {}, HullDamage::hp); break;
                case 10:
                    if (ship.lose) {
                        stage.addObj(static_cast<Actor&>(ship));
                        stage.reopen();
                        ship.motherRetry();
                        ship.crash(SkillUse::freeOf());
                    }
                    break;
                default: break;
            }
            // A cleared stage stops updating unless the ship is lost, while the engine goes on
            // stepping even during a pause.
            if (!stage.isPaused() && (!stage.outcome().clear || ship.lose)) stage.update(kStepSeconds);
            engine_.step();
        }
        ship.win();
        root.remove();
        engine_.step();
    }
    EXPECT_THAT(engine_.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace ms::battle
