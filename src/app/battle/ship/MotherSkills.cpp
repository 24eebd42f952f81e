/*
 * Carries the ship's skills from payment to effect. `openShield`, `bigGun` and `crash` refuse
 * while their own clock runs or the hull is spent; otherwise they take values from the row in
 * `skill_` and start the clock. `skillClocks` then advances the clocks by the frame time, shades
 * the buttons and triggers what is due. `chooseSkillRow` has to come first, since without a row
 * the value setters leave the old values in place. With no host the rules still run, and just the
 * display and the charges drop out.
 */
#include <algorithm>
#include <array>

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/ship/Mother.h"
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/rules/Vip.h"
#include "app/user/User.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

// The ship's three skills: the shield, the laser cannon and the ram.

namespace ms::battle {

namespace {

constexpr auto kShield = "actor/skill/protect";
constexpr auto kShieldSpark = "actor/skill/protect_hit";
constexpr auto kRush = "data/stage/rush";
constexpr auto kDiamondIcon = "data/stage/diamond.png";
constexpr auto kEndlessSkills = "Endless";
constexpr auto kExpeditionSkills = "Pvp01";
constexpr double kFullShade = 100;
constexpr int kPriceSize = 28;
constexpr Vec2 kPriceIconShift{14, 0};
constexpr Vec2 kPriceTextShift{2, 0};
constexpr Vec2 kRushAt{screen::cx - 163, 450};
/// The paid uses are free until the tutorial has passed these steps.
constexpr int kShieldTutorialStep = 5;
constexpr int kLaserTutorialStep = 6;
constexpr int kShieldDiamondType = 6;
constexpr int kLaserDiamondType = 5;

/// The ram's path: where the ship's corner is due at each time since the start. It holds, charges across the field,
/// dips, and comes home slowly.
struct RamStop {
    double at;
    Vec2 corner;
};
constexpr double kRamHold = 0.3;
// Both the last stop and the test in `ramFrame` use this, so the ship stands at its final corner
// when the ram ends.
constexpr double kRamSeconds = 4.3;
constexpr std::array kRamPath{RamStop{1.0, {780, -172}}, RamStop{1.1, {780, -205}}, RamStop{1.3, {780, -172}},
                              RamStop{kRamSeconds, {-170, -172}}};

void showShade(const Handle<ProgressTimer>& shade, double percentage) {
    if (ProgressTimer* bar = shade.get()) bar->setPercentage(percentage);
}

void showNode(const Handle<Node>& node, bool visible) {
    if (Node* shown = node.get()) shown->setVisible(visible);
}

}  // namespace

// Values

void Mother::chooseSkillRow() {
    const BattleContext& context = map->context();
    std::string name;
    // The order decides: endless play comes before the duel modes, and the stage's own `worldcode`
    // is the last choice. An expedition falls back to `kExpeditionSkills` when there are no
    // factors or their `propTask` is empty.
    if (map->isEndless()) {
        name = kEndlessSkills;
    } else if (context.isPvp()) {
        if (map->pvp().arenaEvent) name = map->pvp().arenaEvent->propTask;
    } else if (context.isExpedition()) {
        const std::optional<DuelFactors> factors = map->scene ? map->scene->basedata() : std::nullopt;
        name = factors && !factors->propTask.empty() ? factors->propTask : kExpeditionSkills;
    } else if (map->data()) {
        name = map->data()->worldcode;
    }
    skill_ = context.db.motherShipSkill.find(name);
}

void Mother::shillValue() {
    // A duel's skills draw their values only from pickups.
    if (map->context().isDuel() || !skill_) return;
    laserValues_ = {skill_->skillHurt.delay, skill_->skillHurt.damage, skill_->skillHurt.cooldown};
    shieldValues_ = {skill_->skillDefense.duration, skill_->skillDefense.points, skill_->skillDefense.cooldown};
    ram_ = {skill_->collide.delay, skill_->collide.damage, skill_->collide.cooldown};
    shortenRam();
}

// Scales the damage alone; delay and cooldown stay as in the row. A row damage of 300 at factor 2
// gives 600. In a duel `factor` is ignored: power 1000 and a row damage of 1.5 give 1500.
void Mother::setLaserValues(double factor) {
    if (!skill_) return;
    const db::ShipAttack& row = skill_->skillHurt;
    // In a duel the laser is a share of the player's own combat power, on either ship.
    const double damage = map->context().isDuel() ? map->context().user.power * row.damage : row.damage * factor;
    laserValues_ = {row.delay, damage, row.cooldown};
}

// The factor stretches lifetime and hit points but not the cooldown: 5 seconds and 200 points at
// factor 2 become 10 seconds and 400 points.
void Mother::setShieldValues(double factor) {
    if (!skill_) return;
    const db::ShipShield& row = skill_->skillDefense;
    shieldValues_ = {row.duration * factor, row.points * factor, row.cooldown};
}

void Mother::setRamValues(double factor) {
    if (!skill_) return;
    const db::ShipAttack& row = skill_->collide;
    ram_ = {row.delay * factor, row.damage * factor, row.cooldown};
    shortenRam();
}

// Cuts `ram_.time` in place, so it must run once after each refill from the row. A time of 2 with
// a share of 0.25 becomes 1.5; a second call on the same value would give 1.125.
void Mother::shortenRam() {
    if (side_ != Side::player) return;
    const BattleContext& context = map->context();
    const double share = PublicMethod::judgeVipCond(context.db, context.user.vipLv).motherShipSkillCd;
    if (share > 0) ram_.time -= ram_.time * share;
}

// The two progress records are compared differently: for step 5, `newbie` has to be above 5, while
// `Newbie_Count`, read when `newbie` is absent, passes at 5.
bool Mother::pastTutorialStep(int step) const {
    const User& user = map->context().user;
    return user.newbie ? *user.newbie > step : user.Newbie_Count >= step;
}

// Shield

bool Mother::openShield(SkillUse use) {
    // A refused use ends here, before any diamonds are asked for. The final result is `use.free`,
    // so false stands both for a refusal and for a paid use that went through; `bigGun` and
    // `crash` do the same.
    if (shieldTime_.running() || hp <= 0) return false;
    if (use.free) {
        setShieldValues(use.factor);
    } else {
        if (pastTutorialStep(kShieldTutorialStep) && map->scene) map->scene->useDiamond(kShieldDiamondType);
        setShieldValues(1);
    }
    // The clock starts below zero by the shield's lifetime, so the cooldown counts from the moment
    // the shield is due to run out: with 5 seconds of life and a cooldown of 20, the skill is
    // ready after 25.
    shieldTime_.time = -shieldValues_.time;
    shield_hp = shieldValues_.amount;
    shield_tm = shieldValues_.time;
    isopenShield = true;
    if (map->scene) {
        showShade(map->scene->display.hundunCd, kFullShade);
        if (!shield_) shield_ = placeShield(map->scene->node().add<ArmatureNode>(kShield));
    }
    return use.free;
}

Node& Mother::placeShield(ArmatureNode& effect) const {
    effect.play("stand", ArmatureNode::kEndless);
    // Its right-centre point stands half a hull off the screen's edge, and the picture is turned to face the field,
    // so that the bubble spreads over the ship. The opponent's is the same seen in a mirror.
    const Rect drawn = effect.bounds();
    const Vec2 rightMiddle{drawn.right(), drawn.y + drawn.height / 2};
    // The flip turns the offset round. With a hull 200 wide and `rightMiddle.x` at 100, the
    // player's picture is placed at x 0 and its right-centre point lands at -100, half the hull
    // beyond the left edge.
    if (side_ == Side::player) {
        effect.setScale(Vec2{-1, 1});
        effect.setPosition(Vec2{-data_->width / 2 + rightMiddle.x, screen::cy - rightMiddle.y});
    } else {
        effect.setPosition(Vec2{screen::width + data_->width / 2 - rightMiddle.x, screen::cy - rightMiddle.y});
    }
    return effect;
}

// Leaves `shieldTime_` alone, so an early end of the shield does not bring the next use forward.
void Mother::endShield() {
    isopenShield = false;
    shield_tm.reset();
    shield_.remove();
}

void Mother::shieldSpark(double y) {
    if (!map->scene) return;
    Node& host = map->scene->node();
    auto& spark = host.add<ArmatureNode>(kShieldSpark);
    spark.setPosition({data_->width, y});
    spark.play("stand", 1);
    // The spark goes at its first frame event, or on completion if none comes.
    spark.onAnimationEvent([&spark](const AnimationEvent& event) {
        if (event.type == AnimationEvent::Type::ANIMATION_FRAME_EVENT) spark.remove();
    });
    spark.removeOnComplete();
}

// Laser

bool Mother::bigGun(SkillUse use) {
    if (bigGunTime_.running() || hp <= 0) return false;
    if (use.free) {
        setLaserValues(use.factor);
    } else {
        if (pastTutorialStep(kLaserTutorialStep) && map->scene) map->scene->useDiamond(kLaserDiamondType);
        setLaserValues(1);
    }
    if (map->scene) showShade(map->scene->display.zhupaoCd, kFullShade);
    // Nothing is struck yet: `laserArmed_` waits until `skillClocks` sees the delay pass, and is
    // cleared there so that one use strikes once.
    bigGunTime_.time = 0;
    if (ArmatureNode* turret = dragonGun_.get()) turret->play("attack", 1);
    laserArmed_ = true;
    return use.free;
}

void Mother::laserStrike() {
    DamageInfo hit;
    hit.dmg = laserValues_.amount;
    hit.stun = stun;
    hit.automatic = true;
    // The opponent's weak points first; the laser never strikes a ship itself.
    const Camp enemy = side_ == Side::player ? Camp::opponent : Camp::own;
    map->foibleAttack(enemy, [&hit](Actor& weakPoint) { weakPoint.onDamage(hit); });
    // Set after the weak points have been hit, so they receive the default camp, while monsters
    // and bosses see the ship's own.
    hit.camp = camp();
    map->forEach({Layer::monster, Layer::boss}, true, [&hit](Actor& monster) { monster.onDamage(hit); });
}

// Ram

bool Mother::crash(SkillUse use) {
    if (crashTime_.running() || hp <= 0) return false;
    if (use.free) {
        setRamValues(use.factor);
    } else {
        spendRam();
        setRamValues(1);
    }
    crashTime_.time = 0;
    if (map->scene) {
        HostDisplay& display = map->scene->display;
        showShade(display.crashCd, kFullShade);
        showNode(display.crashEff1, false);
        showNode(display.crashEff2, false);
    }
    iscrash = true;
    // Noted before the stations are switched off, since `endRam` switches back on just those that
    // were active when the ram began.
    ramSwitched_ = {isGunActive(), isBatteryActive()};
    if (MotherEquip* station = part(StationKind::machineGun); station && station->isActive()) station->setActive(false);
    if (MotherEquip* station = part(StationKind::battery); station && station->isActive()) station->setActive(false);
    ramClock_ = 0;
    ramStart_ = position();
    auto& rush = add<ArmatureNode>(kRush);
    rush.setPosition(kRushAt);
    rush.playFirst(1);
    // Three animations follow one another: the first, then `stand1` once, then `stand3` in a loop
    // until `endRam` removes the node.
    rush.onComplete([&rush] {
        rush.onComplete([&rush] { rush.play("stand3", ArmatureNode::kEndless); });
        rush.play("stand1", 1);
    });
    rush_ = rush;
    return use.free;
}

void Mother::spendRam() {
    BattleHost* host = map->scene;
    // Free rams go first and cost no diamonds, and the count falls even with no host. Going from 2
    // to 1 updates the label; going from 1 to 0 rebuilds the tag with the price.
    if (freeRams_ > 0) {
        if (host) host->useCollideCounts();
        --freeRams_;
        if (!host) return;
        if (freeRams_ == 0) {
            if (Node* tag = host->display.diamondBg.get()) {
                tag->removeChildren();
                // Laid out as the plate of a player who starts with no free rams: the small icon, then the price.
                tag->add<Sprite>(kDiamondIcon).at(tag->center() - kPriceIconShift);
                const int price = map->context().db.moneyData ? map->context().db.moneyData->skillCollide : 0;
                tag->add<Label>(std::to_string(price), TextStyle{.size = kPriceSize})
                    .anchored(anchor::left)
                    .at(tag->center() + kPriceTextShift);
            }
        } else if (Label* count = host->display.crashFreeTimes.get()) {
            count->setText(std::to_string(freeRams_));
        }
        return;
    }
    if (pastTutorialStep(kLaserTutorialStep) && host) host->useDiamond(kLaserDiamondType);
}

Vec2 Mother::ramCorner(double time) const {
    if (time <= kRamHold) return ramStart_;
    Vec2 from = ramStart_;
    double since = kRamHold;
    for (const RamStop& stop : kRamPath) {
        Vec2 to = stop.corner;
        // The opponent's ship charges the other way.
        if (side_ == Side::opponent) to.x = screen::width - to.x;
        // Finds the leg that holds `time` and moves along it in a straight line. At 2.8 the
        // player's ship is on the leg from 1.3 to 4.3: the share is 1.5 / 3 = 0.5, and x is 780 -
        // 950 * 0.5 = 305.
        if (time <= stop.at) {
            const double span = stop.at - since;
            const double share = span > 0 ? (time - since) / span : 1;
            return from + (to - from) * share;
        }
        from = to;
        since = stop.at;
    }
    return from;
}

void Mother::ramFrame(double dt) {
    if (!iscrash) return;
    ramClock_ += dt;
    setPosition(ramCorner(std::min(ramClock_, kRamSeconds)));
    if (ramClock_ >= kRamSeconds) endRam();
}

void Mother::endRam() {
    iscrash = false;
    if (ramSwitched_) {
        if (ramSwitched_->first) setGunActive(true);
        if (ramSwitched_->second) setBatteryActive(true);
        ramSwitched_.reset();
    }
    rush_.remove();
}

// Clocks

void Mother::skillClocks(double dt) {
    HostDisplay* display = map->scene ? &map->scene->display : nullptr;
    // Two counts run for the shield: `shield_tm` falls to end the protection, while `shieldTime_`
    // rises to end the cooldown.
    if (shield_tm) {
        *shield_tm -= dt;
        if (*shield_tm <= 0) endShield();
    }
    if (shieldTime_.time) {
        *shieldTime_.time += dt;
        if (display) showShade(display->hundunCd, shieldTime_.shade(shieldValues_.cooldown));
        if (*shieldTime_.time > shieldValues_.cooldown) shieldTime_.time.reset();
    }
    if (bigGunTime_.time) {
        *bigGunTime_.time += dt;
        if (display) showShade(display->zhupaoCd, bigGunTime_.shade(laserValues_.cooldown));
        // Tested before the reset below, so a long frame that passes both the delay and the
        // cooldown still strikes.
        if (laserArmed_ && *bigGunTime_.time > laserValues_.time) {
            laserArmed_ = false;
            laserStrike();
        }
        if (*bigGunTime_.time > laserValues_.cooldown) bigGunTime_.time.reset();
    }
    ramFrame(dt);
    if (crashTime_.time) {
        *crashTime_.time += dt;
        if (display) {
            showShade(display->crashCd, crashTime_.shade(ram_.cooldown));
            // Repeated in each frame of the cooldown and done before `ramReady`, whose choice of
            // what to show therefore stands in the last one.
            if (auto* button = dynamic_cast<Control*>(display->crash.get())) button->setEnabled(false);
            showNode(display->crashEff1, false);
            showNode(display->crashEff2, false);
        }
        if (*crashTime_.time > ram_.cooldown) ramReady();
    }
}

void Mother::ramReady() {
    crashTime_.time.reset();
    ramMarkedMonsters_.clear();
    BattleHost* host = map->scene;
    if (!host) return;
    host->refreshCrash();
    host->isCanEmploy();
    const BattleContext& context = map->context();
    const int price = context.db.moneyData ? context.db.moneyData->skillCollide : 0;
    // One free ram is enough; otherwise the price must be covered: 15 diamonds against 20 leave
    // the effects hidden, 20 show them. With no `moneyData` the price counts as 0.
    const bool affordable = freeRams_ > 0 || context.user.diamond >= price;
    showNode(host->display.crashEff1, affordable);
    showNode(host->display.crashEff2, affordable);
}

}  // namespace ms::battle
