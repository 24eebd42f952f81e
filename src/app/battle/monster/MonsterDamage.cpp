// How a monster takes hits: its hit points, sub-monster sharing, buffs, coins per hit, area damage and the HP bar.
#include <cmath>

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/monster/Coin.h"
#include "app/battle/monster/Monster.h"
#include "app/common/Helper.h"
#include "app/db/Database.h"
#include "app/db/ElementRows.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"

namespace ms::battle {

namespace {

constexpr Color kHurtGrey{127, 127, 127};
constexpr double kHurtFlashSeconds = 0.01;
constexpr int kHpBarZ = 100;
constexpr int kOnMonsterZ = 1;
constexpr int kBossCoins = 20;
/// Ordinary coins stand this far apart, centred on the drop point.
constexpr double kCoinSpacing = 60;
constexpr std::string_view kEffectFolder = "actor/monster/";

bool isFriendlyKind(const Actor& victim) {
    if (victim.camp == Camp::own) return true;
    const auto* monster = dynamic_cast<const Monster*>(&victim);
    return monster && monster->row().isFriendly();
}

}  // namespace

// Timed objects and weak points without dtm_ settle here and never reach the HP sums. For the
// others the amount is gathered in pending_, spent by updataHP, and followed by stun, buffs and
// the coins per hit. The killer's id is stored before any early return, so even a hit that is then
// ignored replaces the previous id, while a hit without an id leaves it alone.
void Monster::onDamage(const DamageInfo& damage, std::optional<int> killId) {
    if (killId) hitsId_ = killId;
    if (row_->type == db::MonsterType::timedObject) {
        stun = row_->stayTime;
        if (!dtm_) death = Death::killed;
        return;
    }
    if (row_->type == db::MonsterType::weakPoint && !dtm_) {
        death = Death::removed;
        return;
    }
    if (untouchabled && !damage.force) return;

    lastHitAutomatic_ = damage.automatic;
    // kWholeHp is a marker rather than an amount and stands for the hit points left now. The
    // container's break value is added on top of each hit, and whatever a fatal hit left in
    // pending_ is still included.
    pending_ += (damage.dmg == DamageInfo::kWholeHp ? hp : damage.dmg) + container_.breakValue();
    if (pending_ > 0 && damage.automatic) autocoin_ = true;
    // Copied before updataHP, which sets pending_ back to zero when the monster survives; the
    // buffs below still need the full amount.
    const double hitDamage = pending_;
    updataHP();
    // A stun can only be lengthened: with 2 seconds left, a hit carrying 1 second changes nothing.
    if (damage.stun && *damage.stun > stun) stun = *damage.stun;
    for (const std::string& code : damage.buff)
        if (const db::Buff* buff = map->context().db.buff.find(code)) applyBuff(*buff, hitDamage);
    aggressor_ = damage.camp;
    const Vec2 offset = res_ ? res_->offset : Vec2{};
    // Paid for any hit that gets this far, whether or not it took HP. The false asks for ordinary
    // coins even when the monster is a boss.
    for (const db::CoinDrop& drop : row_->attackGood) dropCoins(drop.value, position() + offset + drop.offset, false);
}

// Spends pending_ on this monster and, by hpShare_, on its parent. With pending_ at 30 and a ratio
// of 0.5 this monster loses 15, while a linked parent loses the unscaled 30. A sum of zero or
// below is dropped, so it cannot heal or carry over into the next hit.
void Monster::updataHP() {
    if (pending_ <= 0) {
        pending_ = 0;
        return;
    }
    hp -= pending_ * row_->ratio;
    Monster* parent = matrix_.get();
    // A linked parent only loses HP; its own next hit ends it.
    if (parent && hpShare_ == db::HpShare::linked) parent->hp -= pending_;
    // Shared HP settles on the lower of the two values: a part at 40 pulls a parent at 60 down to
    // 40. A parent that is already dying hands its death code to the part.
    if (parent && hpShare_ == db::HpShare::shared) {
        parent->hp = std::min(parent->hp, hp);
        if (parent->death) death = parent->death;
    }
    if (hp <= 0) {
        // One automatic hit in the pending sum is enough to make the kill count as automatic.
        // autocoin_ is cleared together with pending_ further down, so it lasts no longer than the
        // sum it belongs to.
        death = autocoin_ ? Death::killedAutomatically : Death::killed;
        if (parent && hpShare_ == db::HpShare::shared) {
            parent->death = death;
            parent->hp = 0;
        }
        // The pending damage stays: a further hit this frame deals it again.
        return;
    }
    // Reached by survivors only: a fatal hit returned above, so it redraws no bar, shows no flash
    // and calls no companions.
    updateTitle();
    if (hasTestMode()) testMode();
    hurtFlash();
    if (map->rush().isPatternType == 1 && map->rush().SpartaData && map->rush().SpartaData->getgold > 0)
        dropCoins(map->rush().SpartaData->getgold, position());
    spawnThresholdCompanions();
    pending_ = 0;
    autocoin_ = false;
}

// Calls in the companions whose HP threshold has been reached, each at most once. With maxHp 200
// and a condition of 50 the companion comes at 100 HP or less. A condition of 100 is passed over
// here. One heavy hit may cross several thresholds and bring them all. spawned_ must have an entry
// for every groupModule row.
void Monster::spawnThresholdCompanions() {
    for (std::size_t module = 0; module < row_->groupModule.size(); ++module) {
        const db::Companion& companion = row_->groupModule[module];
        if (companion.hpConditions == 100 || spawned_[module]) continue;
        if (hp > maxHp * companion.hpConditions / 100) continue;
        // Marked before the spawn is made or queued, so that further hits during the delay do not
        // queue the same companion again.
        spawned_[module] = true;
        if (companion.timeConditions)
            delayedSpawns_.push_back({module, *companion.timeConditions});
        else
            createMonster(module);
    }
}

// Tints the art and sets the hurting_ timer; a second hit during the flash restarts the timer
// instead of adding to it.
void Monster::hurtFlash() {
    if (!ani) return;
    ani->setColor(kHurtGrey);
    hurting_ = kHurtFlashSeconds;
}

// Buffs and the element container

void Monster::applyBuff(const db::Buff& buff, double hitDamage) {
    // The container deals its own damage through the callback, which re-enters onDamage by way of
    // hitSelf. It may also hand back an explosion, whose amount strikes the surroundings first and
    // then this monster.
    const auto explosion = container_.apply(buff, hitDamage, maxHp, [this](double amount) { hitSelf(amount); });
    if (explosion) {
        // Passing noShip as true spares the ship and leaves the amount unscaled by damCoef.
        isIntraArea(explosion->radius, explosion->amount, std::nullopt, true, std::nullopt);
        hitSelf(explosion->amount);
        if (res_) effShow(res_->fireExplode.res, res_->fireExplode.pos);
    }
}

void Monster::applyContainerEvents(const ElementContainer::Events& events) {
    // Each tick brings the id it is to be credited to, so a monster that dies from a lasting
    // effect still counts under the right kill id.
    for (const ElementContainer::Tick& tick : events.ticks) hitSelf(tick.amount, tick.killId);
    if (events.discharge) {
        if (res_) effShow(res_->capExplode.res, res_->capExplode.pos);
        isIntraArea(events.discharge->radius, events.discharge->amount, std::nullopt, true, std::nullopt);
    }
}

// Runs the amount through the whole of onDamage, so break value, sharing with the parent and coins
// per hit apply to it as to a hit from outside.
void Monster::hitSelf(double amount, std::optional<int> killId) {
    DamageInfo damage;
    damage.dmg = amount;
    onDamage(damage, killId);
}

void Monster::showElementEffects() {
    if (!res_ || container_.empty()) return;
    showLevels(iceEffects_, res_->lTemper, container_.iceShown(static_cast<int>(res_->lTemper.pos.size())));
    showLevels(armourEffects_, res_->armorBreak, container_.armourShown(static_cast<int>(res_->armorBreak.pos.size())));
    showLevels(rageEffects_, res_->rage, container_.rageShown(static_cast<int>(res_->rage.pos.size())));
    // Voltage has no steps: charged shows every position, uncharged shows none.
    showLevels(voltageEffects_, res_->voltage, container_.charged() ? static_cast<int>(res_->voltage.pos.size()) : 0);
    if (ani) ani->setColorCast(Color{255, 0, 0}, container_.heatCast());
}

// Brings the row of shown effects to the wanted count, cutting from the end or adding at the end.
// With one shown, three wanted and two files in the row, one is added and the loop stops at two. A
// file that gives no node still takes its slot, which keeps the loop finite and the later
// positions in step with their files.
void Monster::showLevels(std::vector<Handle<Node>>& shown, const db::EffectLevels& levels, int count) {
    const auto wanted = static_cast<std::size_t>(std::max(0, count));
    if (shown.size() > wanted) {
        for (std::size_t position = wanted; position < shown.size(); ++position) shown[position].remove();
        shown.resize(wanted);
    }
    while (shown.size() < wanted && shown.size() < levels.res.size()) {
        const std::size_t position = shown.size();
        const Vec2 at = position < levels.pos.size() ? levels.pos[position] : Vec2{};
        shown.emplace_back(keptEffect(levels.res[position], at));
    }
}

// The monster owns the node through adopt; the returned pointer is only for keeping track of it,
// and is null when no effect could be made.
Node* Monster::keptEffect(const std::string& file, Vec2 at) {
    std::unique_ptr<Node> effect = Helper::createRes(std::string(kEffectFolder) + file);
    if (!effect) return nullptr;
    Node& added = adopt(std::move(effect));
    added.setPosition(center() + at);
    added.setZ(kOnMonsterZ);
    return &added;
}

void Monster::effShow(const std::vector<std::string>& files, Vec2 at) {
    for (const std::string& file : files) {
        EffectSpec spec;
        spec.file = std::string(kEffectFolder) + file;
        // A skeletal effect is added onto the monster, so its point stays in the monster's own
        // space; any other file is handed to the map without an owner and needs map coordinates.
        const Vec2 point = file.ends_with(".xml") ? center() + at : toMap(center() + at);
        spec.x = point.x;
        spec.y = point.y;
        // A skeletal effect goes on the monster one depth above its art, under its HP bar.
        if (file.ends_with(".xml")) spec.z = kOnMonsterZ;
        map->addEffect(std::move(spec), file.ends_with(".xml") ? this : nullptr);
    }
}

void Monster::removeElementEffects() {
    for (auto* shown : {&iceEffects_, &armourEffects_, &rageEffects_, &voltageEffects_}) {
        for (Handle<Node>& effect : *shown) effect.remove();
        shown->clear();
    }
    // The heat tint is a colour cast on the art and not a node in the lists, so it is taken off
    // separately with a strength of zero.
    if (ani) ani->setColorCast(Color{255, 0, 0}, 0);
}

// Coins

void Monster::dropCoins(double amount, Vec2 at, bool asBoss) {
    // Double drop adds one more coin of the full amount; it does not raise the value of a coin.
    const int extra = map->modes().drop2x ? 1 : 0;
    if (asBoss && row_->isBoss()) {
        for (int coin = 1; coin <= kBossCoins; ++coin) {
            const double spreadX = width() / 4;
            const double spreadY = height() / 4;
            // Where a coin falls decides nothing: the engine's generator, never the battle's.
            Random& looks = engine().effectsRandom();
            const Vec2 place{at.x + looks.real(-spreadX, spreadX), at.y + looks.real(-spreadY, spreadY)};
            // Of the twenty coins only the first, or the first two under double drop, carry the
            // amount. The others are worth zero, so the shower does not multiply the reward.
            Coin::drop(*map, coin - 1 <= extra ? amount : 0, place);
        }
        return;
    }
    for (int coin = 0; coin <= extra; ++coin)
        Coin::drop(*map, amount, {at.x - kCoinSpacing / 2 * (extra - 1) + kCoinSpacing * coin, at.y});
}

// Area damage

void Monster::isIntraArea(std::optional<double> radius, std::optional<double> unitDamage,
                          std::optional<double> shipDamage, bool noShip, std::optional<int> killId) {
    // Values the caller leaves out come from the row's death blast, or from a default Explosion
    // when the row has none.
    const db::Explosion blast = row_->deadEffects.value_or(db::Explosion{});
    const double reach = radius.value_or(blast.radius);
    double toUnits = unitDamage.value_or(blast.unitDamage);
    double toShip = shipDamage.value_or(blast.shipDamage);
    // damCoef counts only for blasts that can also reach the ship: a unit damage of 40 with a
    // damCoef of 1.5 becomes 60, while the element blasts keep the amount they were given.
    if (!noShip) {
        toUnits *= damCoef;
        toShip *= damCoef;
    }
    const auto hit = [&](Actor& victim) {
        DamageInfo damage;
        damage.dmg = toUnits;
        // A friendly victim is hit without a kill id, so its death is not credited to this blast.
        victim.onDamage(damage, isFriendlyKind(victim) ? std::nullopt : killId);
    };
    // Victims that already have a death code are left out, so blasts that go off one after another
    // do not hit the dying again.
    const auto live = [](Actor& other) { return !other.death && !other.untouchabled; };
    map->queryObjectWithRadius(*this, reach, hit, {Layer::monster}, live);
    map->queryObjectWithRadius(*this, reach, hit, {Layer::summonbullet}, live);
    if (noShip) return;
    if (Actor* ship = ownShip(); ship && isCollidedWithRadius(*ship, reach))
        ship->onDamage(toShip, position(), HullDamage::hp);
}

// The HP bar

void Monster::updateTitle() {
    // The bar is built at the first call that needs it, and later calls only move its percentage.
    // die clears both pointers when it removes the background, because the bar is a child of it.
    if (row_->hidesHp) return;
    if (!hpBar_) {
        auto& background = add<Sprite>("data/stage/monster_hp2.png");
        background.setZ(kHpBarZ);
        background.setAnchor(anchor::bottom);
        background.setPosition({width() / 2, height()});
        const bool veer = isMonsterVeer && (camp == Camp::own || camp == Camp::hostile);
        const bool plain = !isMonsterVeer && camp == Camp::opponent;
        // A negative horizontal scale mirrors the background together with the bar inside it. It
        // applies to reversed art, to veering monsters of the own or hostile camp, and to
        // opponents that do not veer.
        if ((res_ && res_->isReverse) || veer || plain) background.setScale(Vec2{-1, 1});
        auto& bar = background.add<ProgressTimer>("data/stage/monster_hp1.png");
        bar.setAnchor(anchor::center);
        bar.setPosition(background.center());
        hpBarBackground_ = &background;
        hpBar_ = &bar;
    }
    // 30 of 120 HP shows as 25 percent; a maxHp of zero shows an empty bar instead of dividing by
    // zero.
    hpBar_->setPercentage(maxHp > 0 ? hp / maxHp * 100 : 0);
}

}  // namespace ms::battle
