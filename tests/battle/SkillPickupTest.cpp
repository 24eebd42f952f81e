#include "MonsterFixture.h"
#include "app/battle/monster/SkillPickup.h"
#include "app/common/MyButton.h"
#include "app/db/ShipRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/TalentCommFun.h"

namespace ms::battle {
namespace {

class PickupTest : public MonsterTest {
protected:
    PickupTest() {
        db::GoodSkill laser;
        laser.code = "skill004";
        laser.probability1 = 80;
        laser.probability2 = 1;
        laser.propHurt = db::PickupEffect{0.2, 20};
        db_.goodSkill.put(laser.code, laser);
        db::GoodSkill shield;
        shield.code = "skill003";
        shield.probability1 = 100;
        shield.probability2 = 100;
        shield.propDefense = db::PickupEffect{0.5, 20};
        db_.goodSkill.put(shield.code, shield);
    }

    void learnLaserTalent(double value) {
        db::TalentRow row;
        row.code = "laser";
        row.id = 111;
        row.talent = static_cast<int>(Talent::laserChance);
        row.acton = {value};
        db_.talent.put(row.code, row);
        user_.talent = {{111, 1}};
    }

    SkillPickup& shown(Vec2 at) {
        Handle<SkillPickup> pickup = SkillPickup::create(map_, 1, "skill003", false);
        EXPECT_TRUE(pickup->showSkill());
        pickup->showSkillBtn(map_, at);
        return *pickup;
    }

    /// A ship that stands, so that the pickup stays.
    void standingShip() { addShip({100, 300}); }
};

TEST_F(PickupTest, TheChanceFallsOnAStarredStageAndRisesWithTheLaserTalent) {
    const db::GoodSkill& laser = *db_.goodSkill.find("skill004");
    const BattleContext& context = map_.context();
    EXPECT_DOUBLE_EQ(SkillPickup::chanceOf(context, laser, PickupKind::laser, 1, false), 80);
    user_.task[1].star = {true, false, false};
    EXPECT_DOUBLE_EQ(SkillPickup::chanceOf(context, laser, PickupKind::laser, 1, false), 1);
    EXPECT_DOUBLE_EQ(SkillPickup::chanceOf(context, laser, PickupKind::laser, 1, true), 80) << "endless ignores stars";
    user_.task.clear();
    learnLaserTalent(0.5);
    EXPECT_DOUBLE_EQ(SkillPickup::chanceOf(context, laser, PickupKind::laser, 1, false), 120);
    EXPECT_DOUBLE_EQ(SkillPickup::chanceOf(context, laser, PickupKind::shield, 1, false), 80);
}

TEST_F(PickupTest, AnUnknownCodeMakesNoPickup) {
    EXPECT_FALSE(SkillPickup::create(map_, 1, "skill999", false));
}

TEST_F(PickupTest, APickupShowsForItsLifetimeAndThenVanishesOnce) {
    standingShip();
    SkillPickup& pickup = shown({600, 400});
    ASSERT_TRUE(pickup.shown());
    EXPECT_DOUBLE_EQ(pickup.count(), 20);
    Handle<SkillPickup> life(pickup);
    engine_.advance(19.9);
    EXPECT_FALSE(pickup.removing());
    engine_.advance(0.2);
    EXPECT_TRUE(pickup.removing());
    pickup.removeBtnShow();
    engine_.advance(0.6);
    EXPECT_FALSE(life);
}

TEST_F(PickupTest, APickupWandersInsideItsBox) {
    standingShip();
    SkillPickup& pickup = shown({0, 0});
    ui::MyButton& button = *pickup.button();
    EXPECT_EQ(button.position(), (Vec2{SkillPickup::kLeft, SkillPickup::kBottom}));
    for (int frame = 0; frame < 500; ++frame) {
        engine_.step();
        const Vec2 at = button.position();
        ASSERT_GE(at.x, SkillPickup::kLeft);
        ASSERT_LE(at.x, screen::width - SkillPickup::kRightMargin);
        ASSERT_GE(at.y, SkillPickup::kBottom);
        ASSERT_LE(at.y, screen::height - SkillPickup::kTopMargin);
    }
    EXPECT_NE(button.position(), (Vec2{SkillPickup::kLeft, SkillPickup::kBottom}));
}

TEST_F(PickupTest, APickupGoesWhenTheShipIsLost) {
    SkillPickup& pickup = shown({600, 400});
    engine_.step();
    EXPECT_TRUE(pickup.removing());
}

TEST_F(PickupTest, OnlyAKilledMonsterShowsItsPickup) {
    standingShip();
    monsterRow("carrier", 10);
    map_.propCode = "skill003";
    map_.showSkill = true;
    Monster& fled = spawn("carrier", {600, 400});
    Monster& killed = spawn("carrier", {700, 400});
    ASSERT_NE(fled.pickup(), nullptr);
    SkillPickup& fledPickup = *fled.pickup();
    SkillPickup& killedPickup = *killed.pickup();
    fled.death = Death::removed;
    killed.death = Death::killed;
    frames(1);
    EXPECT_FALSE(fledPickup.shown());
    EXPECT_TRUE(killedPickup.shown());
}

}  // namespace
}  // namespace ms::battle
