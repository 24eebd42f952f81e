/*
 * Tests how a skill pickup is offered, shown, tapped and removed, using rows whose chances are
 * known. The tapping tests put up a ship, show a pickup through shown(), tap its button and then
 * read the pickup's state and the messages left on the map. The ship has to stand first, because a
 * pickup starts to go as soon as there is none. A pickup being removed lives on for about half a
 * second, so a test that outlasts it watches it through a Handle.
 */
#include "ShipFixture.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/monster/SkillPickup.h"
#include "app/common/MyButton.h"
#include "app/db/MonsterRows.h"
#include "app/db/ShipRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/TalentCommFun.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms::battle {
namespace {

class PickupTest : public ShipTest {
protected:
    // The laser row has a chance of 80 on a stage without a star and 1 on a starred one, so a test
    // that must see a laser uses skill001, a copy with 100 for both. The two effects last 20
    // seconds, which the timing tests count on.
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
        db::GoodSkill sure = laser;
        sure.code = "skill001";
        sure.probability1 = sure.probability2 = 100;
        db_.goodSkill.put(sure.code, sure);
    }

    // The row and the user's record meet in the id 111: without the second assignment the talent
    // would exist but not be learnt.
    void learnLaserTalent(double value) {
        db::TalentRow row;
        row.code = "laser";
        row.id = 111;
        row.talent = static_cast<int>(Talent::laserChance);
        row.acton = {value};
        db_.talent.put(row.code, row);
        user_.talent = {{111, 1}};
    }

    // Needs a code whose chance is 100, since showSkill() draws against it. The local handle does
    // not keep the pickup alive, so the reference is good only until the pickup is removed.
    SkillPickup& shown(Vec2 at, const std::string& code = "skill003") {
        Handle<SkillPickup> pickup = SkillPickup::create(map_, 1, code, false);
        EXPECT_TRUE(pickup->showSkill());
        pickup->showSkillBtn(map_, at);
        return *pickup;
    }

    /// A ship that stands, so that the pickup stays.
    Mother& standingShip() { return ship(loadout({"plain_101_1"})); }

    /// The floating messages now on the battlefield.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        // Only direct children of the map are looked at, in child order, which is why the tests
        // can compare the list in sequence.
        for (Node* child : map_.children())
            if (auto* label = dynamic_cast<Label*>(child)) texts.push_back(label->text());
        return texts;
    }

    void tapOn(SkillPickup& pickup) { tap(*pickup.button()); }
};

TEST_F(PickupTest, TheChanceFallsOnAStarredStageAndRisesWithTheLaserTalent) {
    const db::GoodSkill& laser = *db_.goodSkill.find("skill004");
    const BattleContext& context = map_.context();
    EXPECT_DOUBLE_EQ(SkillPickup::chanceOf(context, laser, PickupKind::laser, 1, false), 80);
    // One star out of three is enough to switch from the first chance to the second.
    user_.task[1].star = {true, false, false};
    EXPECT_DOUBLE_EQ(SkillPickup::chanceOf(context, laser, PickupKind::laser, 1, false), 1);
    EXPECT_DOUBLE_EQ(SkillPickup::chanceOf(context, laser, PickupKind::laser, 1, true), 80) << "endless ignores stars";
    user_.task.clear();
    learnLaserTalent(0.5);
    // The talent multiplies the chance, 80 * (1 + 0.5) = 120, and the result is not cut to 100.
    // The same row asked for as a shield stays at 80.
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
    auto& face = dynamic_cast<ArmatureNode&>(pickup.button()->normal());
    // Leaves 3.05 of the 20 seconds. Each round of the loop then looks just after a whole second
    // has passed, at 17.05, 18.05 and 19.05, and ends at 19.95, just short of the lifetime.
    engine_.advance(16.95);
    EXPECT_NE(face.animationName(), "daojishi") << "four seconds left";
    for (int left = 3; left >= 1; --left) {
        engine_.advance(0.1);
        EXPECT_EQ(face.animationName(), "daojishi") << left << " seconds left";
        EXPECT_TRUE(face.playing()) << left << " seconds left";
        engine_.advance(0.9);
    }
    EXPECT_FALSE(pickup.removing());
    engine_.advance(0.2);
    EXPECT_TRUE(pickup.removing());
    // A second removal on top of the running one must neither fail nor keep the pickup from going.
    pickup.removeBtnShow();
    engine_.advance(0.6);
    EXPECT_FALSE(life);
}

TEST_F(PickupTest, APickupWandersInsideItsBox) {
    standingShip();
    SkillPickup& pickup = shown({0, 0});
    ui::MyButton& button = *pickup.button();
    // The point asked for lies outside the box, so the button is moved to the nearest corner.
    EXPECT_EQ(button.position(), (Vec2{SkillPickup::kLeft, SkillPickup::kBottom}));
    // 500 frames are about 16.7 seconds, so the pickup is still within its lifetime at the last
    // check.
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
    // No ship has been added in this test, which the pickup treats like a lost one in its first
    // frame.
    SkillPickup& pickup = shown({600, 400});
    engine_.step();
    EXPECT_TRUE(pickup.removing());
}

TEST_F(PickupTest, OnlyAKilledMonsterShowsItsPickup) {
    standingShip();
    db::Monster carrier;
    carrier.code = "carrier";
    carrier.hp = 10;
    db_.monsters.put(carrier.code, carrier);
    const SpawnPickup pickup{.showSkill = true, .propCode = "skill003"};
    Monster& fled = map_.addObj(Monster::newMonster("carrier", {600, 400}, map_, nullptr, {}, pickup));
    Monster& killed = map_.addObj(Monster::newMonster("carrier", {700, 400}, map_, nullptr, {}, pickup));
    ASSERT_NE(fled.pickup(), nullptr);
    // The handles are taken before the deaths, because the monsters may be gone after the frame.
    const Handle<SkillPickup> fledPickup(fled.pickup());
    const Handle<SkillPickup> killedPickup(killed.pickup());
    fled.death = Death::removed;
    killed.death = Death::killed;
    frames(1);
    EXPECT_FALSE(fledPickup) << "a pickup that will never show is taken off the host";
    ASSERT_TRUE(killedPickup);
    EXPECT_TRUE(killedPickup->shown());
}

TEST_F(PickupTest, AShieldPickupTappedWhileTheShieldIsUpWaitsForTheCooldown) {
    Mother& mother = standingShip();
    SkillPickup& first = shown({600, 400});
    SkillPickup& second = shown({900, 400});
    tapOn(first);
    EXPECT_TRUE(mother.isopenShield);
    EXPECT_TRUE(first.removing());
    tapOn(second);
    EXPECT_FALSE(second.removing());
    EXPECT_THAT(messages(), testing::ElementsAre("技能还在冷却"));
}

TEST_F(PickupTest, AVanishingPickupStillTakesTapsUntilItIsGone) {
    Mother& mother = standingShip();
    SkillPickup& shield = shown({600, 400});
    Handle<SkillPickup> life(shield);
    // Past the 20 seconds but still inside the fade, so the button exists and can be tapped.
    engine_.advance(20.2);
    ASSERT_TRUE(shield.removing());
    tapOn(shield);
    EXPECT_TRUE(mother.isopenShield) << "its last half second still counts";
    engine_.advance(0.6);
    EXPECT_FALSE(life);
}

TEST_F(PickupTest, TheShieldStandsByItsLowerLeftCornerTheOthersByTheirCentre) {
    standingShip();
    const Vec2 at{600, 400};
    for (const auto& [code, corner] :
         {std::pair{"skill003", anchor::bottomLeft}, std::pair{"skill001", anchor::center}}) {
        ui::MyButton& button = *shown(at, code).button();
        const Rect box = button.toParent().apply(button.pressed().boundsInParent());
        ASSERT_FALSE(box.empty()) << code;
        // The corner is a fraction of the box: {0, 0} picks its lower left, {0.5, 0.5} its middle.
        const Vec2 placed{box.x + corner.x * box.width, box.y + corner.y * box.height};
        EXPECT_NEAR(placed.x, at.x, 1e-6) << code;
        EXPECT_NEAR(placed.y, at.y, 1e-6) << code;
    }
}

TEST_F(PickupTest, WhileTheShipHidesEveryTapSaysSo) {
    standingShip();
    map_.setHiding(true);
    SkillPickup& shield = shown({600, 400});
    SkillPickup& laser = shown({900, 400}, "skill001");
    tapOn(shield);
    tapOn(laser);
    EXPECT_FALSE(shield.removing());
    EXPECT_FALSE(laser.removing());
    EXPECT_THAT(messages(), testing::ElementsAre("守护者隐身中", "守护者隐身中"));
}

TEST_F(PickupTest, InAnArenaFightTheOpponentMayTakeALaserFirst) {
    user_.isPvp = true;
    standingShip();
    opponent(loadout({"plain_101_1"}));
    SkillPickup& laser = shown({600, 400}, "skill001");
    EXPECT_EQ(laser.no(), 2001);
    const Handle<SkillPickup> life(laser);
    // 600 frames cover the whole lifetime, at whose end removing() turns true as well. The message
    // checked below tells the opponent's shot from a plain timeout.
    for (int frame = 0; frame < 600 && !laser.removing(); ++frame) frames(1);
    ASSERT_TRUE(life);
    EXPECT_TRUE(laser.removing());
    EXPECT_FALSE(laser.used());
    EXPECT_THAT(messages(), testing::Contains("对方抢先使用了激光炮"));
}

TEST_F(PickupTest, InALiveMatchHostedByTheOtherSideALaserTapAsksFirst) {
    ActionQueue actions;
    map_.setActions(&actions);
    user_.isPvp = true;
    user_.otherUser = OtherUser{};
    user_.otherUser->isHost = true;
    standingShip();
    SkillPickup& laser = shown({600, 400}, "skill001");
    // The tap only queues a request that carries the pickup's number; the laser counts as used
    // once useSkillZhuPao() runs, which queues the removal too.
    tapOn(laser);
    EXPECT_FALSE(laser.used());
    ASSERT_EQ(actions.suspeSkill.size(), 1u);
    EXPECT_EQ(actions.suspeSkill[0].type, PickupActionType::askLaser);
    EXPECT_EQ(actions.suspeSkill[0].skillNo, 2001);
    // The answer comes back through the link.
    laser.useSkillZhuPao();
    EXPECT_TRUE(laser.used());
    EXPECT_EQ(actions.suspeSkill.back().type, PickupActionType::removed);
}

}  // namespace
}  // namespace ms::battle
