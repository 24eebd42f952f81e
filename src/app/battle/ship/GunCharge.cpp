/*
 * Keeps a gun's charge going from frame to frame and shows it on the ship. `chooseStorage` finds
 * the charge row and builds the bar, and `setRate` turns that row, worn items and team skills into
 * a per-frame gain. `charge` then adds the gain and turns full charges into layers, while
 * `subShots` paces the shots of a salvo. Without a charge row, `setRate`, `charge` and `subShots`
 * return at once, so `storage_` has to be chosen before the others have any effect.
 */
#include <algorithm>

#include "app/battle/Map.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/battle/ship/Gun.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/Numbers.h"
#include "app/rules/TalentCommFun.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Sprite.h"

// The charge of a gun: its filling, the charged salvo's sub-shots, the boost pickup and the charge bar.

namespace ms::battle {

namespace {

constexpr auto kHeroDir = "actor/hero/";
constexpr auto kChargeBack = "data/stage/witstorage_bg.png";
constexpr auto kChargeBar = "data/stage/gstorage_bar.png";
constexpr auto kFullBar = "data/stage/storage.png";
constexpr auto kLayerUp = "data/stage/xulitiao";
/// The boost row of a general without a charged skill: his short name, then this.
constexpr auto kBoostSuffix = "x_01";
constexpr double kReportSeconds = 1;
constexpr double kFadeSeconds = 2;
constexpr int kLabelSize = 40;
constexpr Vec2 kBarAt{-20, 60};

}  // namespace

// Leaves at most one of `storage_` and `heromixGun_` set: a general with no charged skill gets
// only the boost row, and only in the main seat, and no bar is built for him.
void Gun::chooseStorage() {
    const Database& db = map->context().db;
    if (data_->xskill.empty()) {
        // Keeps the code up to and including its first underscore, so a code `abc_12` looks up
        // `abc_x_01`.
        const std::string& code = data_->resCode;
        if (gunidx_ == Seat::mainGeneral)
            heromixGun_ = db.gunsStorage.find(code.substr(0, code.find('_') + 1) + kBoostSuffix);
        return;
    }
    // Skills not yet learned and skills without a charge list are passed over; the skill's level
    // then picks the entry, counted from 1.
    for (const SkillLevel& skill : hero_.skills) {
        if (skill.skillLv <= 0) continue;
        const db::GunSkill* row = db.gunSkill.find(skill.skillID);
        if (!row || row->storage.empty()) continue;
        // The first skill with a charge list decides, even when its level names nothing there.
        if (const std::string* named = findNth(row->storage, skill.skillLv)) storage_ = db.gunsStorage.find(*named);
        break;
    }
    // Falls back to the row named by the general himself when no skill level gave one.
    if (!storage_) storage_ = db.gunsStorage.find(data_->xskill);
    if (!storage_) return;

    auto& back = add<Sprite>(kChargeBack).at(kBarAt);
    chargeBg_ = back;
    chargeBar_ = back.add<ProgressTimer>(kChargeBar, ProgressTimer::Fill::fromBottom).anchored(anchor::bottomLeft);
    fullBar_ = back.add<ProgressTimer>(kFullBar, ProgressTimer::Fill::fromBottom).anchored(anchor::bottomLeft);
    fullBar_->setPercentage(100);
    // The full bar stays at 100 percent for good; `showChargeBar` only switches which of the two
    // bars is visible.
    fullBar_->setVisible(false);
    auto& layerUp = back.add<ArmatureNode>(kLayerUp);
    layerUp.setVisible(false);
    layerUp.onComplete([&layerUp] { layerUp.setVisible(false); });
    layerUp_ = layerUp;
    // Over the bar's top: at its foot it read as a stray mark on the deck.
    const TextStyle style{.size = kLabelSize, .color = Color::white()};
    auto& label = back.add<Label>(std::to_string(layer_), style).at(back.width() / 2, back.height() + kLabelSize / 2);
    // The opponent's ship is mirrored; its count must still read the right way round.
    if (camp_ == Side::opponent) label.setScale(Vec2{-1, 1});
    layerLabel_ = label;
}

double Gun::wornSpeed() const {
    const Database& db = map->context().db;
    double sum = 0;
    const auto add = [&](int equipId, int level) {
        if (const db::Equip* row = db.equip.findById(equipId)) sum += valueAtLevel(row->speed, level);
    };
    // The player's items count at their own level: intensifying one does not quicken the charge.
    const User& user = map->context().user;
    // The id check matters because the user's lineup may hold another hero in this seat than the
    // one fighting; the fighter's own item list is then used.
    if (const Hero* owner = camp_ == Side::player ? user.heroAt(gunidx_) : nullptr; owner && owner->id == hero_.id) {
        for (const int index : user.wornBy(owner->index))
            if (const EquipItem* item = user.findItem(index)) add(item->equipId, item->equipLv);
        return sum;
    }
    for (const WornItem& item : hero_.equip)
        if (item.id > 0) add(item.id, item.lv);
    return sum;
}

// The result depends on `type_`, so it goes stale when the gun changes between main and side until
// this runs again. With a base of 2, an `equipSpeed` of 0.01 and a worn speed of 50, the rate is 2
// * (1 + 0.5) = 3, before the team's charge bonus is added.
void Gun::setRate() {
    if (!storage_) return;
    const Database& db = map->context().db;
    // The items' own speed, without the talents that raise their totals elsewhere.
    const double speed = wornSpeed();
    const double base = type_ == Kind::main ? storage_->controlRecoverEnergy : storage_->recoverEnergy;
    rate_recovery_ = speed > 0 ? base * (1 + storage_->equipSpeed * speed) : base;
    rate_recovery_ += PublicMethod::gunSkillAttr(db, side_, TeamBuff::charge);
}

// Fills only while the gun is idle, not ordered to shoot, and its ship is alive. The gain is a
// fixed amount per call, not scaled by `dt`, which feeds only the report clock.
void Gun::charge(double dt) {
    if (!storage_ || state_ != State::idle || shooting || !isStorage_ || storageValue_ >= storage_->bulletEnergy)
        return;
    if (layer_ < storage_->layer) {
        if (grant_) {
            // The grant is capped at one full charge, so a large one cannot yield several layers.
            // With 100 needed, 80 held and a grant of 50, the value becomes 100; a rate of 2 makes
            // it 102, which gives one layer and leaves 2.
            storageValue_ = std::min(storageValue_ + *grant_, storage_->bulletEnergy);
            grant_.reset();
        }
        storageValue_ += rate_recovery_;
        if (const double extra = talent(static_cast<int>(Talent::generalCharge)); extra > 0) storageValue_ += extra;
        showChargeBar();
        if (storageValue_ >= storage_->bulletEnergy) {
            storageValue_ -= storage_->bulletEnergy;
            ++layer_;
            showLayer();
            if (layerUp_) layerUp_->setVisible(true), layerUp_->playFirst(1);
        }
    } else {
        // At the layer limit no partial charge is kept, so filling starts from zero once a layer
        // is spent.
        storageValue_ = 0;
        showChargeBar();
    }
    reportClock_ += dt;
    if (reportClock_ >= kReportSeconds) {
        // Subtracting the period instead of clearing the clock carries the overshoot into the next
        // one.
        reportClock_ -= kReportSeconds;
        if (camp_ == Side::player) reportCharge();
    }
}

void Gun::showLayer() {
    if (Label* label = layerLabel_.get()) label->setText(std::to_string(layer_));
}

// Runs only while `intervalTime_` holds a value, and releases at most one shot per call.
// `frequency_` counts from 1 into the list of delays, each measured from the shot before: delays
// of 0.1 and 0.2 put shots at 0.1 and 0.3 seconds. Running past the list ends the salvo.
void Gun::subShots(double dt) {
    if (!intervalTime_ || !storage_) return;
    *intervalTime_ += dt;
    const double* delay = findNth(storage_->bulletTime, frequency_);
    if (!delay) {
        intervalTime_.reset();
        return;
    }
    if (*intervalTime_ < *delay) return;
    *intervalTime_ -= *delay;
    shoot(true);
    ++frequency_;
}

void Gun::takeBoost() {
    if (heromixGun_) isxulizidan_ = true;
    grant_.reset();
}

bool Gun::powerUp(Map& map, bool grant, double amount) {
    for (const Handle<Actor>& handle : map.layer(Layer::gun))
        if (auto* gun = dynamic_cast<Gun*>(handle.get())) gun->grant_ = amount;
    return grant;
}

void Gun::reportCharge() {
    ActionQueue* queue = actions();
    if (!queue) return;
    queue->otherStorageSkill.push_back({queue->next(), hero_.id, storageValue_, layer_, curXskillBullet_});
}

// While a salvo runs, the bar shows the bullets left instead of the charge: 3 of 12 gives 25
// percent. The full bar needs both the layer limit and no salvo in progress.
void Gun::showChargeBar() {
    if (!chargeBar_ || !fullBar_) return;
    const bool full = layer_ >= storage_->layer && curXskillBullet_ == 0;
    double share = 0;
    if (curXskillBullet_ > 0)
        share = storage_->bulletLimit > 0 ? 100.0 * curXskillBullet_ / storage_->bulletLimit : 0;
    else if (storage_->bulletEnergy > 0)
        share = 100 * storageValue_ / storage_->bulletEnergy;
    chargeBar_->setPercentage(full ? 0 : share);
    chargeBar_->setVisible(!full);
    fullBar_->setVisible(full);
}

void Gun::showSkillBackground() {
    if (!storage_ || storage_->skillBgEff.empty()) return;
    const std::string path = kHeroDir + storage_->skillBgEff;
    if (path.ends_with(".plist")) {
        add<Particles>(path).removeWhenFinished().at(center()).atZ(-1);
        return;
    }
    add<ArmatureNode>(path).playFirst(1).removeOnComplete().at(center()).atZ(-1);
}

void Gun::setStorage(bool charging) {
    isStorage_ = charging;
    // Running actions are stopped first in both cases; otherwise a fade begun at death would go on
    // hiding the bar after a revival.
    for (Node* bar : {static_cast<Node*>(chargeBar_.get()), static_cast<Node*>(fullBar_.get())}) {
        if (!bar) continue;
        bar->stopActions();
        if (charging)
            bar->setOpacity(255);
        else
            bar->run(act::fadeOut(kFadeSeconds));
    }
}

}  // namespace ms::battle
