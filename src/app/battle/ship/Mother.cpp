/*
 * Builds a mothership from its loadout and runs it through a battle: guns, stations, hit points,
 * contact with monsters, death and revival. The guns sit in `guns_` by seat and the stations in
 * `parts_` by kind; either may be empty, so callers test for null. Each frame `update` moves the
 * stations and skill clocks on, refreshes the ready marks and then looks for contacts. Player
 * orders go through `attack`, `stopAttack` and `changeGun`, which also record them in the action
 * queue when there is one, while `setAttack` and `setStopAttack` apply aim without recording it.
 */
#include "app/battle/ship/Mother.h"

#include <cmath>

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/battle/ship/Gun.h"
#include "app/battle/ship/OtherMother.h"
#include "app/battle/ship/Remoulds.h"
#include "app/common/Helper.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/TalentCommFun.h"
#include "app/rules/TeamPower.h"
#include "app/user/User.h"
#include "engine/Engine.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Sprite.h"
#include "extension/AudioEngine.h"

namespace ms::battle {

namespace {

constexpr auto kShipDir = "actor/mother/";
constexpr auto kPortraitDir = "data/icon/hero/";
constexpr auto kMountSlot = "guajie";
constexpr auto kReadyMark = "data/stage/readypower";
constexpr auto kSeatChange = "data/stage/huanjiang";
constexpr auto kDamageSound = "music/sound/fight/motherdamage.wav";
constexpr auto kDeathSound = "music/sound/fight/motherdie.wav";
constexpr double kDeathFade = PublicMethod::kSinkingSeconds;
constexpr double kShakeSeconds = 0.3;
constexpr double kShakeStrength = 5;
constexpr double kTintSeconds = 0.2;

// Drawing order of the pieces on the hull, back to front.
constexpr int kBackZ = 900;
constexpr int kMiddleZ = 901;
constexpr int kFrontZ = 902;
constexpr int kControlFrontZ = 903;
constexpr int kMachineGunZ = 904;
constexpr int kGunZ = 905;

// Portraits share the z values of the hull pieces, so each general sits behind or between the
// parts of his own station.
int portraitZ(Seat seat) {
    switch (seat) {
        case Seat::mainGeneral: return kMachineGunZ;
        case Seat::machineGun: return kBackZ;
        case Seat::control: return kFrontZ;
        default: return kMiddleZ;
    }
}

// Seats count from 1 and the arrays from 0, so seat 1 is slot 0.
std::size_t slotOf(Seat seat) {
    return static_cast<std::size_t>(seat) - 1;
}

// A loadout with an unknown ship code throws here, before any part of the ship exists.
const db::MotherShip& rowOf(const Database& db, const Loadout& side) {
    const db::MotherShip* row = db.motherShip.find(side.code);
    if (!row) throw Error("no mothership {}", side.code);
    return *row;
}

// A free function because its result feeds the `Actor` base, which is constructed before any
// member of `Mother` can be used.
ActorSpec hullSpec(const Map& map, const Loadout& side) {
    const Database& db = map.context().db;
    const db::MotherShip& row = rowOf(db, side);
    ActorSpec spec;
    // Only an arena fight lets the grid find a ship.
    spec.noInGrid = !map.context().isPvp();
    spec.box = Size{row.width, row.height};
    auto body = std::make_unique<ArmatureNode>(kShipDir + remouldedArt(db, row, side).body);
    body->play("stand", ArmatureNode::kEndless);
    spec.ani = std::move(body);
    return spec;
}

}  // namespace

Mother::Mother(Map& map, const Loadout& side, bool inBattle, bool fullCharge)
    : Mother(map, side, inBattle, fullCharge, Side::player) {}

Mother::Mother(Map& map, const Loadout& side, bool inBattle, bool fullCharge, Side which)
    : Actor(hullSpec(map, side)), side_(which), loadout_(side), data_(&rowOf(map.context().db, side)) {
    // The parameter hides the member of the same name. The member must be set before `build`,
    // which reaches the database, the user and the object list through it.
    this->map = &map;
    // The row places the hull box from the body's origin, where an actor's offset counts from its picture's centre.
    offset = (ani ? ani->position() : Vec2{}) + Vec2{data_->offsetx, data_->offsety} - size().center();
    sizeDirty();
    res_ = remouldedArt(map.context().db, *data_, loadout_);
    build(inBattle, fullCharge);
}

Mother::~Mother() = default;

// The order matters: the guns must be mounted before the control station can affect the main one
// and before `setHP` asks whether anyone is aboard. Out of battle only the hull and its open
// stations are built, with no guns, portraits or skills.
void Mother::build(bool inBattle, bool fullCharge) {
    body_ = dynamic_cast<ArmatureNode*>(ani);
    // Pieces hang on the mount slot so that they follow the body's animation; a body without that
    // slot carries them directly.
    mount_ = body_ && body_->hasSlot(kMountSlot) ? Handle<Node>(body_->slot(kMountSlot)) : Handle<Node>(*ani);
    if (inBattle) {
        chooseSkillRow();
        shillValue();
        if (side_ == Side::player) freeRams_ = map->context().user.collide;
    }
    const UnitLocks& open = loadout_.position;
    if (inBattle) mountSeat(Seat::mainGeneral, fullCharge);
    if (!res_.lt.empty()) {
        auto& turret = mount_->adopt(std::make_unique<ArmatureNode>(kShipDir + res_.lt));
        turret.at(res_.ltPos).atZ(kMiddleZ);
        turret.play("stand", ArmatureNode::kEndless);
        dragonGun_ = turret;
    }
    if (inBattle) mountSeat(Seat::machineGun, fullCharge);
    if (open[Station::machineGun] && !res_.gun.empty()) {
        // The cast is unchecked, so the `.xml` path has to yield an `ArmatureNode`.
        auto& gun = static_cast<ArmatureNode&>(addPiece(res_.gun + ".xml", res_.gunPos, kMachineGunZ));
        addStation(StationKind::machineGun, data_->equipMachinegun, {Handle<ArmatureNode>(gun)}, Handle<Node>(gun));
    }
    if (inBattle) mountSeat(Seat::control, fullCharge);
    if (open[Station::control] && res_.mc) {
        addPiece(res_.mc->back, res_.mc->backPos, kMiddleZ);
        addPiece(res_.mc->front, res_.mc->frontPos, kControlFrontZ);
        // This station and the repair one pass no animations and no body: their pieces are only
        // pictures as far as `MotherEquip` is concerned.
        addStation(StationKind::control, data_->equipCon, {}, {});
    } else if (!res_.head.empty()) {
        addPiece(res_.head, res_.headPos, kMiddleZ);
    }
    if (inBattle) mountSeat(Seat::repair, fullCharge);
    if (open[Station::repair] && res_.repair) {
        addPiece(res_.repair->back, res_.repair->backPos, kBackZ);
        addPiece(res_.repair->front, res_.repair->frontPos, kFrontZ);
        addStation(StationKind::repair, data_->equipRepair, {}, {});
    }
    if (inBattle) mountSeat(Seat::missile, fullCharge);
    if (open[Station::missile] && res_.p) {
        auto& back = static_cast<ArmatureNode&>(addPiece(res_.p->back + ".xml", res_.p->backPos, kBackZ));
        auto& front = static_cast<ArmatureNode&>(addPiece(res_.p->front + ".xml", res_.p->frontPos, kFrontZ));
        addStation(StationKind::battery, data_->equipBattery, {Handle<ArmatureNode>(back), Handle<ArmatureNode>(front)},
                   Handle<Node>(front));
    }
    if (inBattle) {
        // Both the station and the main gun may be missing, so the effect is applied only when the
        // two exist.
        if (MotherEquip* control = part(StationKind::control); control && mainGun()) control->addEffect(*mainGun());
    }
    setHP();
    is_gunactive_ = isGunActive();
    is_batteryactive_ = isBatteryActive();
}

// The resource is created without playing, and an armature is then started on its endless `stand`
// loop here; other kinds of node are just placed.
Node& Mother::addPiece(const std::string& path, Vec2 at, int z) {
    Helper::ResOptions options;
    options.noPlay = true;
    auto& piece = mount_->adopt(Helper::createRes(kShipDir + path, options));
    piece.at(at).atZ(z);
    if (auto* armature = dynamic_cast<ArmatureNode*>(&piece)) armature->play("stand", ArmatureNode::kEndless);
    return piece;
}

// Without a row for the code the slot stays null: the pieces already added remain visible, but
// there is no working station behind them.
void Mother::addStation(StationKind kind, const std::string& rowCode, std::vector<Handle<ArmatureNode>> animations,
                        Handle<Node> body) {
    const db::MotherShipEquip* row = map->context().db.motherShipEquip.find(rowCode);
    if (!row) return;
    parts_[static_cast<std::size_t>(kind) - 1] =
        std::make_unique<MotherEquip>(kind, *this, *row, std::move(animations), body);
}

// An empty seat, or a general without a gun row, leaves both the gun and the portrait slot empty.
// When only the art row is missing, the gun is mounted and works without a portrait.
void Mother::mountSeat(Seat seat, bool fullCharge) {
    const std::optional<Fighter>& fighter = loadout_.teams[seat];
    const Database& db = map->context().db;
    if (!fighter || fighter->id.empty() || !db.guns.find(fighter->id)) return;
    const db::SeatMount& main = data_->bones[slotOf(Seat::mainGeneral)];
    // Every gun stands where the main general does; only the main one shows.
    auto& gun =
        seatPoint(Seat::mainGeneral).adopt(std::make_unique<Gun>(*fighter, loadout_, *map, seat, side_, fullCharge));
    gun.setPosition(main.offset);
    gun.setZ(kGunZ);
    // The gun has its parent node already; this also registers it with the map, whose gun layer is
    // what `Gun::powerUp` walks.
    map->addObj(static_cast<Actor&>(gun));
    guns_[slotOf(seat)] = gun;

    const db::GunRes* res = db.gunsRes.find(db.guns.find(fighter->id)->resCode);
    if (!res) return;
    auto& portrait = seatPoint(seat).add<Sprite>(kPortraitDir + res->res + "_p.png");
    portrait.at(data_->bones[slotOf(seat)].offset).atZ(portraitZ(seat));
    // The main general's full figure stands where his portrait would.
    portrait.setVisible(seat != Seat::mainGeneral);
    gunHead_[slotOf(seat)] = portrait;
}

// Uses the seat's own bone when the body has it and otherwise the common mount, so a seat always
// has a place to hang from.
Node& Mother::seatPoint(Seat seat) const {
    const std::string& bone = data_->bones[slotOf(seat)].bone;
    if (body_ && !bone.empty() && body_->hasSlot(bone)) return body_->slot(bone);
    return *mount_;
}

Gun* Mother::gun(Seat seat) const {
    return guns_[slotOf(seat)].get();
}

MotherEquip* Mother::part(StationKind kind) const {
    return parts_[static_cast<std::size_t>(kind) - 1].get();
}

ActionQueue* Mother::actions() const {
    return map->actions();
}

// Hit points

void Mother::setHP() {
    const bool aboard = std::ranges::any_of(kSeats, [this](Seat seat) { return gun(seat) != nullptr; });
    hp = maxhp = PublicMethod::hullPoints(map->context().db, loadout_, aboard);
}

void Mother::addHp(double amount) {
    hp = std::min(hp + amount, maxhp);
    updateTitle();
}

void Mother::updateTitle() {
    if (map->scene) map->scene->updateHP();
}

// An empty result means the hit was ignored, because the ship is dead or in the middle of a crash.
// A hit taken by the shield and one taken by the hull give different results, so the caller can
// tell what became of the thing that struck.
std::optional<Death> Mother::onDamage(double damage, Vec2 at, HullDamage kind) {
    if (death || iscrash) return std::nullopt;
    ishitmother = true;
    sumDamage += damage;
    AudioEngine::playEffect(kDamageSound);
    // The shield takes the whole hit, even when it breaks: with 10 points left and 50 damage, the
    // other 40 do not reach the hull. Title, tint and duel report are skipped because the hull's
    // points have not changed.
    if (isopenShield) {
        shield_hp -= damage;
        shieldSpark(at.y);
        if (shield_hp <= 0) endShield();
        return Death::killedAutomatically;
    }
    const bool duel = map->context().isDuel();
    // Only marks the ship dead; the sinking itself is done by `die`.
    auto fall = [&] {
        hp = 0;
        death = Death::removed;
        // The PvP scenes end their fight on `lose`, after the fade.
        if (!duel && side_ == Side::player) map->settle(0);
    };
    if (kind == HullDamage::hp) {
        hp -= damage;
        if (hp <= 0) fall();
    } else {
        maxhp -= damage;
        // Lowering the maximum takes points only from what lies above it: 80 of 100 hit for 10
        // stays 80 of 90, and hit for 30 becomes 70 of 70.
        hp = std::min(hp, maxhp);
        if (maxhp <= 0) {
            maxhp = 0;
            fall();
        } else {
            shakeField();
        }
    }
    // Sent after the points have changed, so that the opponent receives the new values.
    if (duel) sendPvpMotherHp();
    updateTitle();
    hurtTint();
    return Death::spentOnShip;
}

void Mother::shakeField() {
    // A restart takes the tremble over where it stands: stopping a running shake would leave the battlefield
    // wherever it happened to be, and hits in quick succession would walk it away from its place.
    map->stop(shake_);
    shake_ = map->run(act::tween(kShakeSeconds, [field = map, applied = shakeApplied_](double t) {
        Random& random = engine().effectsRandom();
        // The reach shrinks as 1 - t * t: it is 5 at the start, 3.75 halfway and 0 at the end, so
        // the last step puts the field back where it was.
        const Vec2 offset = Vec2{random.real(-1, 1), random.real(-1, 1)} * (kShakeStrength * (1 - t * t));
        // Moves by the difference from the last offset instead of setting a position, so other
        // movement of the field during the shake is kept. The lambda copies the pointer, not the
        // offset, which lets the next shake carry on from the same value.
        field->setPosition(field->position() + (offset - *applied));
        *applied = offset;
    }));
}

void Mother::hurtTint() {
    if (!body_) return;
    // Stops a tint still running, so that quick hits each start again from the full colour.
    body_->stopActions();
    body_->setColor(side_ == Side::player ? Color{255, 100, 100} : Color{255, 0, 0});
    body_->run(act::tintTo(kTintSeconds, Color::white()));
}

// The ship always counts as a box; only the other actor's shape decides which test is used.
bool Mother::isCollided(const Actor& other) const {
    if (other.collisionType == CollisionType::circle)
        return collide::circleBox(other.shapeCenter(), collide::radiusOf(other), getSize());
    return collide::boxes(getSize(), other.getSize());
}

bool Mother::isCollided(const ShapeBox& rect) const {
    return collide::boxes(getSize(), rect);
}

// Frame

void Mother::update(double dt) {
    sizeDirty();
    showFoible(dt);
    for (const auto& station : parts_)
        if (station) station->update(dt);
    skillClocks(dt);
    readiness();
    checkHit();
}

void Mother::checkHit() {
    // The player's hidden ship touches nothing; the opponent's is never hidden.
    if (side_ == Side::player && map->modes().ishiding) return;
    const Camp own = camp();
    // Filters candidates before the callback: fallen or untouchable objects are out, and so are
    // the ship's own summoned units. Monsters pass whatever their camp.
    auto touchable = [own](Actor& object) {
        if (!object.standing() || object.untouchabled) return false;
        return object.layer() != Layer::summonbullet || object.camp != own;
    };
    map->queryObject(
        *this,
        [this](Actor& object) {
            auto* monster = dynamic_cast<Monster*>(&object);
            if (!monster) return;
            // During a ram each target is struck once, however many frames the two overlap.
            // Monsters and summoned units keep separate lists, so an index used in both layers
            // does not make one hide the other.
            if (iscrash && ram_.amount > 0) {
                std::vector<int>& marks = object.layer() == Layer::monster ? ramMarkedMonsters_ : ramMarkedUnits_;
                if (std::find(marks.begin(), marks.end(), object.actorIndex) != marks.end()) return;
                marks.push_back(object.actorIndex);
                contact(*monster, true);
                return;
            }
            contact(*monster, false);
        },
        {Layer::monster, Layer::summonbullet}, touchable);
}

// A ram passes on its own damage and delay; an ordinary touch passes no damage value, leaving that
// to the monster.
void Mother::contact(Monster& monster, bool ram) {
    const std::optional<double> damage = ram ? std::optional<double>(ram_.amount) : std::nullopt;
    const double delay = ram ? ram_.time : 0;
    if (side_ == Side::player)
        monster.hitMother(ram, damage, delay);
    else
        monster.hitOtherMother(ram, damage, delay);
}

// Brings the marks in line with the layers held. The mark is found by its name under the portrait,
// so it moves along when `changeGun` swaps portraits, and no separate flag is needed.
void Mother::readiness() {
    for (const Seat seat : kSeats) {
        const Gun* mounted = gun(seat);
        Node* portrait = gunHead_[slotOf(seat)].get();
        if (!mounted || !portrait) continue;
        Node* mark = portrait->find(kReadyMark);
        if (mounted->storageLayer() > 0 && !mark) {
            auto& ready = portrait->add<ArmatureNode>(kReadyMark);
            ready.setName(kReadyMark);
            ready.play("stand", ArmatureNode::kEndless);
            ready.playFirst(ArmatureNode::kEndless);
            ready.setPosition(portrait->center());
        } else if (mounted->storageLayer() == 0 && mark) {
            mark->remove();
        }
    }
}

// Aiming and seats

void Mother::setAttack(Vec2 at) {
    if (death) return;
    if (Gun* main = mainGun()) {
        main->shooting = true;
        main->dir.reset();
    }
    shoot = at;
    // In a duel the stations fire only while the ship aims.
    if (map->context().isDuel()) {
        setGunActive(true);
        setBatteryActive(true);
    }
}

void Mother::attack(Vec2 at) {
    if (death) return;
    const Gun* main = mainGun();
    // Queues only the start of an attack. Once the main gun is shooting, further calls move the
    // aim without adding an entry, and the test must come before `setAttack`, which sets
    // `shooting`.
    if (ActionQueue* queue = actions(); queue && side_ == Side::player && main && !main->shooting)
        queue->attack.push_back({queue->next(), true, at});
    setAttack(at);
}

void Mother::setStopAttack() {
    if (Gun* main = mainGun()) main->shooting = false;
    if (map->context().isDuel()) {
        setGunActive(false);
        setBatteryActive(false);
    }
}

void Mother::stopAttack() {
    setStopAttack();
    if (ActionQueue* queue = actions(); queue && side_ == Side::player)
        queue->attack.push_back({queue->next(), false, {}});
}

// Does nothing for the main seat itself or when either gun is missing, so both slots are known to
// be filled below.
void Mother::changeGun(Seat seat) {
    if (seat == Seat::mainGeneral || !gun(seat) || !mainGun()) return;
    // A live opponent learns the charge of the gun that comes to the main seat, then the swap itself.
    ActionQueue* queue = side_ == Side::player ? actions() : nullptr;
    if (queue) gun(seat)->reportCharge();
    const std::size_t other = slotOf(seat);
    const std::size_t main = slotOf(Seat::mainGeneral);
    std::swap(guns_[main], guns_[other]);
    // The slots are already swapped here, so `main` means the newcomer and `other` the gun that
    // left.
    guns_[other]->normalModel();
    guns_[main]->mainModel();
    // Both guns stop, so the newcomer does not fire until the ship is told to attack again.
    guns_[other]->shooting = false;
    guns_[main]->shooting = false;

    std::swap(gunHead_[main], gunHead_[other]);
    if (Node* portrait = gunHead_[other].get()) {
        // Each seat may hang from a different bone, so the portrait changes parent before it takes
        // the seat's offset; when both seats share one node it stays where it is.
        if (Node& point = seatPoint(seat); portrait->parent() != &point) portrait->reparent(point);
        portrait->at(data_->bones[other].offset).atZ(portraitZ(seat));
        portrait->setVisible(true);
    }
    if (Node* portrait = gunHead_[main].get()) {
        if (Node& point = seatPoint(Seat::mainGeneral); portrait->parent() != &point) portrait->reparent(point);
        portrait->at(data_->bones[main].offset).atZ(portraitZ(Seat::mainGeneral));
        portrait->setVisible(false);
    }
    Gun& now = *guns_[main];
    now.add<ArmatureNode>(kSeatChange).playFirst(1).removeOnComplete().at(now.center());
    if (queue) queue->changeHorses.push_back({queue->next(), seat});
}

// Death and revival

void Mother::die() {
    stopAttack();
    const Camp own = camp();
    for (const Handle<Actor>& handle : map->layer(Layer::summonbullet))
        if (Actor* unit = handle.get(); unit && unit->camp == own && !unit->death) unit->death = Death::removed;
    for (const Seat seat : kSeats) {
        if (Gun* mounted = gun(seat)) mounted->setStorage(false);
        if (Node* portrait = gunHead_[slotOf(seat)].get())
            if (Node* mark = portrait->find(kReadyMark)) mark->setVisible(false);
    }
    AudioEngine::playEffect(kDeathSound);
    if (Node* effect = shield_.get()) effect->run(act::fadeOut(kDeathFade));
    // The ship stays in the scene, faded, so that a revival can bring it back.
    ani->stopActions();
    // `lose` turns true only when the fade has finished, while `death` was set by the hit itself.
    ani->run(act::sequence(act::fadeOut(kDeathFade), act::call([this] { lose = true; })));
}

// Undoes `die` step by step: hit points, charging, marks, shield and body. Summoned units lost at
// death do not come back.
void Mother::motherRetry() {
    death.reset();
    lose = false;
    setHP();
    crashTime_.time.reset();
    for (const Seat seat : kSeats) {
        if (Gun* mounted = gun(seat)) mounted->setStorage(true);
        if (Node* portrait = gunHead_[slotOf(seat)].get())
            if (Node* mark = portrait->find(kReadyMark)) mark->setVisible(true);
    }
    if (Node* effect = shield_.get()) effect->stopActions(), effect->setOpacity(255);
    // Also cancels the rest of the fade, including the call at its end; without this a revival
    // during the fade would still set `lose`.
    ani->stopActions();
    ani->setOpacity(255);
    updateTitle();
}

// Ends the firing of every mounted gun and puts the stations on standby; charge and hit points are
// not touched here.
void Mother::win() {
    for (const Seat seat : kSeats)
        if (Gun* mounted = gun(seat)) mounted->win();
    for (const auto& station : parts_)
        if (station) station->standBy();
}

// The stations are held in `parts_` and have to be told one by one, before the ship pauses itself
// as an actor.
void Mother::pause(bool paused) {
    for (const auto& station : parts_)
        if (station) station->pause(paused);
    Actor::pause(paused);
}

}  // namespace ms::battle
