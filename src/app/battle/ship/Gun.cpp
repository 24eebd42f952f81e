/*
 * Runs one general's gun: it keeps the firing countdown, picks the bullet, works out the damage
 * and hands the shot to BulletFactory. Each frame fireCycle lowers atkSpeed_ and, when it has run
 * out, doAttak starts the next cycle as a normal or a charged one. A normal shot leaves through
 * shoot once the countdown reaches atk_time_; a charged cycle leaves its shots to subShots. Within
 * shoot, chooseShot spends charge or falls back to chooseNormal, and pipeline then applies the
 * bonuses. Only the gun in the main seat fires, and the player's shots are also queued for the
 * other side of a live match.
 */
#include "app/battle/ship/Gun.h"

#include <cmath>
#include <numbers>

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/TestSetting.h"
#include "app/battle/bullet/BulletFactory.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/battle/ship/Mother.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ShipRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/TalentCommFun.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Shapes.h"
#include "extension/AudioEngine.h"

namespace ms::battle {

namespace {

constexpr auto kHeroDir = "actor/hero/";
constexpr auto kSoundDir = "music/sound/fight/";
constexpr auto kReload = "data/stage/reload";
constexpr auto kFire = "data/stage/fire1.plist";
/// A normal shot leaves once this share of the base interval is left of the countdown.
constexpr double kReleaseShare = 0.8;
constexpr double kMuzzleInset = 80;
constexpr int kGlowZ = -1;
constexpr int kMarkZ = 1000;
constexpr double kMarkOpacity = 0.7 * 255;

// Positions count from one, so level 3 reads the third entry. A level outside the list gives 0
// instead of failing.
double levelValue(const std::vector<double>& list, int position) {
    const double* value = findNth(list, position);
    return value ? *value : 0;
}

void playSound(const std::string& name) {
    if (!name.empty()) AudioEngine::playEffect(kSoundDir + name);
}

ActorSpec specOf(const db::GunRes* res) {
    ActorSpec spec;
    spec.noInGrid = true;
    if (res) spec.res = kHeroDir + res->res_xml;
    return spec;
}

const db::Gun& rowOf(const Database& db, const Fighter& hero) {
    const db::Gun* row = db.guns.find(hero.id);
    // Failing here lets the rest of the class use data_ without a null check.
    if (!row) throw Error("no general {}", hero.id);
    return *row;
}

/// A general's art is found by his row's resource code.
const db::GunRes* artOf(const Database& db, const Fighter& hero) {
    return db.gunsRes.find(rowOf(db, hero).resCode);
}

}  // namespace

Gun::Gun(const Fighter& hero, const Loadout& side, Map& map, Seat seat, Side camp, bool fullCharge)
    : Actor(specOf(artOf(map.context().db, hero))),
      hero_(hero),
      side_(side),
      data_(&rowOf(map.context().db, hero)),
      res_(artOf(map.context().db, hero)),
      gunidx_(seat),
      camp_(camp) {
    this->map = &map;
    // With a base interval of 2 seconds this is 1.6, so an unhurried shot leaves about 0.4 seconds
    // into its cycle. Speed bonuses shorten the countdown but not this mark; a countdown that
    // starts below it releases the shot in the next frame.
    atk_time_ = kReleaseShare * levelValue(data_->atkSpeed, hero_.lv);
    // Art that is missing or is no armature leaves body_ null, which is why each use of it is
    // guarded.
    body_ = dynamic_cast<ArmatureNode*>(ani);
    if (body_) {
        body_->play("stand", ArmatureNode::kEndless);
        body_->onComplete([this] {
            // Only the normal attack leads on to the reload display; the end of "attack1" does
            // nothing here.
            if (body_->animationName() == "attack") playNextAnim();
        });
    }
    auto& reload = add<ArmatureNode>(kReload);
    reload.setVisible(false);
    reload.onComplete([&reload] { reload.stop().setVisible(false); });
    reload_ = reload;

    // The storage must be chosen first, since the full charge takes its layer count from it.
    chooseStorage();
    if (storage_ && fullCharge) layer_ = storage_->layer;
    showLayer();
    if (seat == Seat::mainGeneral)
        mainModel();
    else
        normalModel();
    if (testFlag(&TestSetting::heroShowData) && !data_->atk.empty()) markShootPoint();
}

void Gun::markShootPoint() {
    auto& dot = add<Shapes>();
    dot.setZ(kMarkZ);
    dot.setOpacity(kMarkOpacity);
    dot.dot(shootPoint(), 3, Color::black());
}

Gun::~Gun() = default;

Vec2 Gun::shootPoint() const {
    // The point is in the gun's own coordinates: a gun 200 wide and 150 high shoots from (120,
    // 50). Callers convert it with fieldPoint.
    return {width() - kMuzzleInset, height() / 3};
}

double Gun::talent(int number) const {
    return TalentCommFun::getTalentVale(map->context().db, side_.talent, static_cast<Talent>(number));
}

Mother* Gun::ship() const {
    // The gun may sit several nodes below its ship. Outside a ship the result is null, and shoot
    // then fires straight ahead unless a direction is set.
    for (Node* node = parent(); node; node = node->parent())
        if (auto* mother = dynamic_cast<Mother*>(node)) return mother;
    return nullptr;
}

bool Gun::skillBulletWaiting() const {
    return !map->pvp().pvpGunSkillCode.empty();
}

// Modes

void Gun::mainModel() {
    type_ = Kind::main;
    setVisible(true);
    setRate();
}

void Gun::normalModel() {
    type_ = Kind::side;
    setVisible(false);
    setRate();
    // Leaving the main seat drops the rest of a salvo and the partial charge, but keeps the full
    // layers.
    curXskillBullet_ = 0;
    storageValue_ = 0;
}

void Gun::win() {
    shooting = false;
    atkSpeed_ = 0;
    state_ = State::idle;
    if (body_) {
        // The callback goes first, so an attack cut off by the win cannot start the reload
        // display.
        body_->onComplete(nullptr);
        body_->play("stand", ArmatureNode::kEndless);
    }
}

void Gun::setCharge(double value, int layers, int salvoLeft) {
    storageValue_ = value;
    layer_ = layers;
    curXskillBullet_ = salvoLeft;
    showLayer();
}

// Frame

void Gun::update(double dt) {
    if (grant_ && !storage_) takeBoost();
    fireCycle(dt);
    charge(dt);
    sparta();
}

void Gun::fireCycle(double dt) {
    if (data_->atk.empty()) return;
    if (type_ == Kind::side) {
        // A side gun only runs its countdown down, so it is not still reloading from old shots
        // when it is swapped in.
        if (atkSpeed_ > 0) atkSpeed_ -= dt;
        if (atkSpeed_ <= 0 && state_ == State::firing) state_ = State::idle;
        return;
    }
    // A hidden ship's gun holds its countdown where it stands.
    if (map->modes().ishiding) return;
    if (atkSpeed_ > 0) {
        atkSpeed_ -= dt;
        // A charged cycle is due at once, a normal one only at the release mark. The shooted_ flag
        // keeps a normal cycle to a single shot.
        if (state_ == State::firing && !shooted_ && (chargedCycle_ || atkSpeed_ <= atk_time_)) {
            // This part runs once a cycle: it resets the sub-shot counters and starts the
            // animation afresh at the moment of release.
            if (!dueSeen_) {
                dueSeen_ = true;
                frequency_ = 1;
                intervalTime_ = dt;
                restartAttack(chargedCycle_);
            }
            if (!chargedCycle_) shoot(false);
        }
        // The flag shooted_ closes the branch above after the first sub-shot, so the rest of the
        // burst depends on this separate check.
        if (chargedCycle_ && dueSeen_) subShots(dt);
    } else if (shooting) {
        doAttak(dt);
    } else if (state_ == State::firing) {
        // A salvo that has begun is fired to its end even after the player lets go.
        if (curXskillBullet_ > 0) {
            doAttak(dt);
        } else {
            state_ = State::idle;
            nextAnim_ = "stand";
            setGlow(false);
        }
    }
}

void Gun::doAttak(double dt) {
    shooted_ = false;
    dueSeen_ = false;
    // The kind of cycle is fixed here, so charge gained during the countdown does not turn a
    // normal shot into a charged one.
    chargedCycle_ = chargedMode() && storage_;
    if (chargedCycle_) {
        atkSpeed_ += storage_->xskillSpeed - dt;
    } else {
        const Database& db = map->context().db;
        const double equipSpeed = PublicMethod::gunAttribute(db, side_.talent, hero_, Attribute::speed);
        // Adding to the old value carries over the time by which the last countdown overran. From
        // -0.02, with an interval of 1, an equipment speed of 0.25 and a frame of 0.03, the result
        // is 0.75 before the other bonuses.
        double countdown = atkSpeed_ + levelValue(data_->atkSpeed, hero_.lv) / (1 + equipSpeed) - dt;
        if (map->rush().isPatternType != 0) countdown /= 1 + spartaSpeed();
        countdown = TalentCommFun::withRate(db, side_.talent, Talent::generalRate, countdown);
        countdown /= 1 + PublicMethod::gunSkillAttr(db, side_, TeamBuff::speed);
        atkSpeed_ = countdown;
    }
    if (reload_) {
        const double length = reload_->getTatalTimeFirst();
        // The reload is stretched to the countdown: 1 second of animation over 2 seconds runs at a
        // scale of 0.5. The check avoids dividing by zero and keeps the old scale.
        if (length > 0 && atkSpeed_ > 0) reload_->setTimeScale(length / atkSpeed_);
        reload_->setVisible(false);
    }
    if (state_ == State::idle) {
        state_ = State::firing;
        if (chargedCycle_) showSkillBackground();
    }
    // A charged cycle starts its animation from fireCycle, when its first sub-shot is due.
    if (!chargedCycle_) restartAttack(false);
}

void Gun::restartAttack(bool charged) {
    curAnim_ = charged ? "attack1" : "attack";
    if (body_) body_->play(curAnim_, 1);
    playSound(charged ? data_->xskillSound : data_->attackSound);
}

void Gun::playNextAnim() {
    if (body_) body_->play("stand", ArmatureNode::kEndless);
    if (reload_) reload_->setVisible(true), reload_->playFirst(1);
    curAnim_ = "stand";
}

// Shots

void Gun::shoot(bool subShot) {
    shooted_ = true;
    const Vec2 muzzle = map->fieldPoint(*this, shootPoint());
    Mother* mother = ship();
    // A direction that is already set is used unchanged; the aim point matters only when there is
    // none.
    if (!dir) {
        const Vec2 aim = mother && mother->shoot ? *mother->shoot : muzzle;
        // Never backwards: a point behind the muzzle gives a shot straight up or down.
        const double x = camp_ == Side::player ? std::max(aim.x, muzzle.x) : std::min(aim.x, muzzle.x);
        const Vec2 delta{x - muzzle.x, aim.y - muzzle.y};
        // With no aim the point falls on the muzzle and the shot goes straight ahead, 0 degrees
        // for the player and 180 for the opponent. An aim 100 right and 100 up gives 45.
        dir = delta.x == 0 && delta.y == 0 ? (camp_ == Side::player ? 0.0 : 180.0)
                                           : std::atan2(delta.y, delta.x) * 180 / std::numbers::pi;
    }
    const Database& db = map->context().db;
    const double base = levelValue(data_->atk, hero_.lv) +
                        PublicMethod::gunAttribute(db, side_.talent, hero_, Attribute::attack) +
                        (findNth(data_->addNature, hero_.gradeIndex) ? nth(data_->addNature, hero_.gradeIndex).atk : 0);
    // The report goes out before chooseShot, so it carries the charge as it was before this shot
    // spent it.
    if (camp_ == Side::player) reportCharge();
    const Choice choice = chooseShot(base, subShot);
    const double damage = pipeline(choice.damage);
    if (ActionQueue* queue = actions(); queue && camp_ == Side::player) {
        const Vec2 aim = mother && mother->shoot ? *mother->shoot : Vec2{};
        queue->attack.push_back({queue->next(), true, aim});
        // When the player has already let go, as in the rest of a salvo, a stop follows the shot's
        // aim.
        if (!shooting) queue->attack.push_back({queue->next(), false, {}});
    }
    Build_Build(choice.bullet, damage, muzzle, *dir);
}

Gun::Choice Gun::chooseShot(double base, bool subShot) {
    // A skill bullet relayed from the other side goes before charged shots, so both branches are
    // skipped and no charge is spent.
    if (!skillBulletWaiting()) {
        if (subShot && storage_) {
            // A layer is paid when a salvo begins, not at each shot: with 2 layers and a limit of
            // 5, this leaves 1 layer and 5 in the salvo.
            if (curXskillBullet_ == 0 && layer_ > 0) {
                --layer_;
                showLayer();
                curXskillBullet_ = storage_->bulletLimit;
            }
            const std::string bullet = storage_->xskillBullet.empty() ? data_->bulletAt(hero_.lv)
                                                                      : nearestNth(storage_->xskillBullet, frequency_);
            // One burst costs one of the salvo, taken at its end: with three entries in
            // bulletTime, shots 1 and 2 are free and shot 3 lowers the count.
            if (frequency_ >= static_cast<int>(storage_->bulletTime.size())) --curXskillBullet_;
            storageValue_ = 0;
            showChargeBar();
            setGlow(true);
            return {bullet, base * (1 + storage_->ratio), true};
        }
        if (isxulizidan_ && heromixGun_ && !heromixGun_->xskillBullet.empty()) {
            // The flag is good for one shot and is cleared before the bullet leaves.
            isxulizidan_ = false;
            setGlow(true);
            return {heromixGun_->xskillBullet.front(), base * (1 + heromixGun_->ratio), true};
        }
    }
    return chooseNormal(base);
}

Gun::Choice Gun::chooseNormal(double base) {
    const Database& db = map->context().db;
    std::string chosen;
    for (const SkillLevel& skill : hero_.skills) {
        if (skill.skillLv <= 0) continue;
        const db::GunSkill* row = db.gunSkill.find(skill.skillID);
        if (!row) continue;
        // A probability of 0.3 wins on rolls below 0.3. Later skills overwrite earlier ones, and
        // within one skill the replacement below beats the chance bullet.
        if (const db::ChanceBullet* chance = findNth(row->chanceBullet, skill.skillLv);
            chance && chance->probability > map->random().unit())
            chosen = chance->code;
        if (const std::string* replace = findNth(row->replaceBullet, skill.skillLv)) chosen = *replace;
    }
    if (camp_ == Side::player && !chosen.empty()) {
        if (ActionQueue* queue = actions()) queue->otherGunSkill.push_back({queue->next(), 1, chosen});
    }
    if (camp_ == Side::opponent && skillBulletWaiting()) {
        // The relayed code overrides whatever this side rolled for the opponent's general, so both
        // screens show the same bullet.
        chosen = map->takeGunSkill();
    }
    if (chosen.empty()) chosen = data_->bulletAt(hero_.lv);
    setGlow(false);
    return {chosen, base, false};
}

double Gun::pipeline(double damage) const {
    const Database& db = map->context().db;
    const db::Attributes* star = findNth(data_->starRadio, hero_.star);
    // The row's attack is a rate a second: a faster gun does not lose damage per shot.
    damage *= (star ? star->atk : 1) * levelValue(data_->atkSpeed, hero_.lv);
    damage += damage * shipAddAtkRate;
    // The talent is a flat amount added after the interval has been multiplied in, so it is the
    // same for slow and fast guns. A base of 100 with star 1.2 and interval 2 gives 240; a ship
    // rate of 0.1 makes it 264, and a talent of 20 makes it 284.
    if (const double added = talent(static_cast<int>(Talent::generalAttack)); added > 0) damage += added;
    if (map->rush().isPatternType != 0) damage += spartaAttack();
    if (map->context().isDuel()) damage *= duelRatio();
    return damage * (1 + PublicMethod::gunSkillAttr(db, side_, TeamBuff::attack));
}

double Gun::duelRatio() const {
    const std::optional<DuelFactors> factors = map->scene ? map->scene->basedata() : std::nullopt;
    return factors ? factors->ratio : 1;
}

double Gun::spartaSpeed() const {
    const db::MotherShip* ship = map->context().db.motherShip.find(side_.code);
    // No ship row or no such level gives 0, which leaves the countdown unchanged when divided by 1
    // plus this value.
    return ship ? levelValue(ship->spartaSpeed, side_.base[PartKind::sparta].lv) : 0;
}

double Gun::spartaAttack() const {
    const db::MotherShip* ship = map->context().db.motherShip.find(side_.code);
    return ship ? levelValue(ship->spartaAttack, side_.base[PartKind::sparta].lv) : 0;
}

void Gun::Build_Build(const std::string& bulletCode, double damage, Vec2 at, double direction) {
    const Database& db = map->context().db;
    const db::Attributes* star = findNth(data_->starRadio, hero_.star);
    BulletAttack attack;
    attack.atk = damage;
    // Hit points and repair do not change the shot's own damage; sumonMonster takes the shares of
    // summoned units from them.
    attack.hp = PublicMethod::gunAttribute(db, side_.talent, hero_, Attribute::armour) *
                (1 + PublicMethod::seatBonus(db, side_, Seat::mainGeneral));
    attack.repair = PublicMethod::gunAttribute(db, side_.talent, hero_, Attribute::repair) *
                    (star ? star->recovery : 1) * (1 + PublicMethod::seatBonus(db, side_, Seat::repair));
    BulletFactory::newBullet(bulletCode, attack, at, direction, map, campOf(camp_));
}

ActionQueue* Gun::actions() const {
    return map->actions();
}

// Glows

void Gun::setGlow(bool on) {
    // Repeated calls with the same value do nothing, so a whole salvo keeps one glow.
    if (on && !glow_) {
        glow_ = add<Particles>(kFire).at(center()).atZ(kGlowZ);
    } else if (!on && glow_) {
        glow_->remove();
        glow_ = {};
    }
}

// The rush has its own handle, so ending it leaves the glow of a charged shot burning, and the
// other way round.
void Gun::sparta() {
    const bool rush = map->rush().isPatternType != 0;
    if (rush && !spartaGlow_) {
        spartaGlow_ = add<Particles>(kFire).at(center()).atZ(kGlowZ);
    } else if (!rush && spartaGlow_) {
        spartaGlow_->remove();
        spartaGlow_ = {};
    }
}

}  // namespace ms::battle
