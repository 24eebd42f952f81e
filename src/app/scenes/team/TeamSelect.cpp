/*
 * Shows the five seats of a lineup and lets the player drag generals between them and the roster.
 * setSlot() is the one place that fills or empties a seat; unless told to be quiet it also updates
 * team_ and has checkPower() recount and record the power. A drag empties its seat at
 * touchBegan(), carries a ghost icon over the scene and settles in touchEnded(), which fills a
 * seat, swaps two generals or hands the ghost to the roster. Locked seats carry their own
 * listener, which leads to unlock(). Edits stay in team_ until save() sends them.
 */
#include "app/scenes/team/TeamSelect.h"

#include <cmath>

#include <fmt/format.h>

#include "app/common/Dialog.h"
#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/core/GameScene.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/Results.h"
#include "app/rules/Carnival.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/Loadouts.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "app/user/User.h"
#include "engine/base/Text.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

/// A seated general is his portrait with his level and stars, without the grade frame of the roster.
const HeroIconLook kSeatLook{.frame = false};

struct SeatLayout {
    Vec2 centre;
    const char* name;
    PartKind part;
};

constexpr PerSeat<SeatLayout> kSeatLayout{{{
    {{270, 290}, "主将台", PartKind::hull},
    {{112, 380}, "机枪台", PartKind::machineGun},
    {{428, 380}, "导弹台", PartKind::missile},
    {{112, 180}, "主控台", PartKind::control},
    {{428, 180}, "维修台", PartKind::repair},
}}};

constexpr double kMainSeatScale = 1.2;
constexpr const char* kAdvantageFlash = "data/team/advantage";
constexpr const char* kBoardPicture = "data/team/board.png";
// Half the side of a square around a seat's centre. Picking up needs a closer touch than dropping:
// within 40 against within 70.
constexpr double kPickReach = 40;
constexpr double kDropReach = 70;
constexpr int kGhostDepth = 100;
constexpr Vec2 kPowerAt{270, 466};
constexpr Vec2 kValuesAt{270, 50};
constexpr double kFloatRise = 40;
constexpr double kFloatSeconds = 1;
constexpr std::chrono::seconds kSaveWait{10};

const SeatLayout& layoutOf(Seat seat) {
    return kSeatLayout[seat];
}

}  // namespace

// The seats must be added before checkPower(), which counts only seats with an icon. ready_ holds
// the read-only flag and stops generals from being picked up.
TeamSelect::TeamSelect(MyApp& app, bool readOnly, Mode mode)
    : app_(app), ready_(readOnly), mode_(mode), team_(app.user().teams) {
    setSize(kBoard);
    setAnchor(anchor::center);
    // The board carries the seats' names under their places.
    add<Sprite>(kBoardPicture).anchored(anchor::center).at(center()).atZ(-1).named("board");
    powerDigits_ = add<DigitStrip>(Digits::gold).anchored(anchor::center).at(kPowerAt).named("power");
    for (const Seat seat : kSeats) addSeat(seat);
    if (mode_ == Mode::endless) {
        add<Label>(fmt::format("剩余奖励次数：{}次", app.user().EndlessFag), style::body.colored(style::jade))
            .anchored(anchor::center)
            .at(kValuesAt)
            .named("endlessFag");
    }
    checkPower();
    listen({.began = [this](const Touch& touch) { return touchBegan(touch); },
            .moved = [this](const Touch& touch) { touchMoved(touch); },
            .ended = [this](const Touch& touch) { touchEnded(touch); },
            .swallow = true});
}

void TeamSelect::addSeat(Seat seat) {
    SeatView& view = seats_[seat];
    const SeatLayout& layout = layoutOf(seat);
    view.holder = add<Sprite>(seat == Seat::mainGeneral ? "data/common/teamPlace.png" : "data/common/teamPlace2.png")
                      .anchored(anchor::center)
                      .at(layout.centre)
                      .named(fmt::format("seat{}", static_cast<int>(seat)));
    view.advantage = add<Label>("", style::overlay.sized(20).colored(style::jade))
                         .anchored(anchor::center)
                         .at(layout.centre + Vec2{0, 78})
                         .shown(false);
    // The main seat gets no lock, whatever the record says.
    if (seat != Seat::mainGeneral && !app_.user().locks()[stationOf(seat)]) addLock(seat);
    // Seated quietly, because team_ already holds this index and the power is counted once after
    // all the seats. An index without a hero leaves the seat bare.
    const Hero* hero = app_.user().findHero(team_[seat]);
    if (hero) setSlot(seat, hero, true);
}

void TeamSelect::addLock(Seat seat) {
    SeatView& view = seats_[seat];
    const SeatLayout& layout = layoutOf(seat);
    auto& lock = add<Sprite>("data/kit/lock.png")
                     .anchored(anchor::center)
                     .at(layout.centre)
                     .named(fmt::format("lock{}", static_cast<int>(seat)));
    view.lock = lock;
    // Level 1 of the seat's part holds the terms for opening it: the price and the stage to clear.
    // Without such a row both are 0.
    const db::PartLevel* terms = PublicMethod::getNextLvCond(app_.user(), app_.db(), layout.part, 1);
    const int price = terms ? terms->threshold : 0;
    const int gate = terms ? terms->gate : 0;
    // Kept so that generalShow() can test the stage again without looking up the terms.
    view.gate = gate;
    view.caption = add<Label>(fmt::format("需通关{}", gate), style::overlay.sized(20))
                       .anchored(anchor::center)
                       .at(layout.centre - Vec2{0, 44});
    auto& tag = add<PriceTag>(PriceTag::kGold, price, style::overlay.sized(20));
    tag.show(price, price <= app_.user().money).anchored(anchor::center).at(layout.centre - Vec2{0, 44});
    view.price = tag;
    // Caption and price share one spot, so just one of them may show: the stage demand until it is
    // met, the price from then on.
    const bool gatePassed = PublicMethod::passesStageGate(app_.user(), gate);
    view.caption->setVisible(!gatePassed);
    view.price->setVisible(gatePassed);
    // The unlock stays available on a read-only panel.
    lock.listen({.began =
                     [this, seat, &lock](const Touch& touch) {
                         // Asked at each touch: once the seat is open, its lock stops swallowing
                         // touches and the general there can be picked up.
                         return !app_.user().locks()[stationOf(seat)] && lock.hitTest(touch.location);
                     },
                 .ended = [this, seat](const Touch&) { unlock(seat); },
                 .swallow = true});
}

// The terms are looked up again at the tap, as money and cleared stages may have changed since the
// lock was drawn. The stage is checked before the price, and the request leaves only after the
// player confirms. The lock stays in view until generalShow() runs.
void TeamSelect::unlock(Seat seat) {
    const SeatLayout& layout = layoutOf(seat);
    const db::PartLevel* terms = PublicMethod::getNextLvCond(app_.user(), app_.db(), layout.part, 1);
    const int price = terms ? terms->threshold : 0;
    const int gate = terms ? terms->gate : 0;
    if (!PublicMethod::passesStageGate(app_.user(), gate)) {
        app_.showDialog({.text = fmt::format("开启此位置需要通关{}哟，\n请大人再接再厉！", gate), .buttons = {}});
        return;
    }
    if (price > app_.user().money) {
        app_.confirm("你需要更多的金币", [this] { app_.enterScene("ShopScene"); });
        return;
    }
    app_.confirm(fmt::format("花费{}金币解锁【{}】？", price, layout.name), [this, seat] {
        // The lineup screen shows the seats again on the answer; the endless lobby's panel keeps them.
        app_.send(msg::ReqPosInfo{app_.user().currBase, static_cast<int>(seat)});
    });
}

// A seat still locked shows the caption or the price as its stage now stands; the price keeps its colour.
void TeamSelect::generalShow() {
    for (const Seat seat : kSeats) {
        SeatView& view = seats_[seat];
        // Seats that were open when the panel was built have no lock, caption or price to update.
        if (!view.lock) continue;
        const bool locked = !app_.user().locks()[stationOf(seat)];
        const bool gatePassed = PublicMethod::passesStageGate(app_.user(), view.gate);
        view.lock->setVisible(locked);
        view.caption->setVisible(locked && !gatePassed);
        view.price->setVisible(locked && gatePassed);
    }
}

// Links both sides, so that generals can be dropped either way, and hands the roster the current
// lineup. Without this call leftNode_ stays null and the panel works alone.
void TeamSelect::setLeftNode(HeroBag& roster) {
    leftNode_ = &roster;
    roster.rightNode = this;
    roster.setTeamIndex(team_, team_);
}

bool TeamSelect::seatOpen(Seat seat) const {
    return app_.user().locks()[stationOf(seat)];
}

// Puts a general in a seat, or empties it for null. The outer optional is empty when the seat is
// locked and nothing changed. Otherwise the inner one holds the general who sat there, or is empty
// if the seat was free. Callers must test the two levels apart: a free seat is a success.
std::optional<std::optional<Hero>> TeamSelect::setSlot(Seat seat, const Hero* hero, bool quiet) {
    if (!seatOpen(seat)) return std::nullopt;
    SeatView& view = seats_[seat];
    std::optional<Hero> displaced;
    if (view.icon) {
        // Copied out before the icon goes, since the caller may need to seat this general
        // elsewhere.
        displaced = view.icon->hero();
        view.icon->remove();
        view.icon = {};
    }
    if (hero) {
        auto& icon = add<HeroIcon>(app_.db(), *hero, HeroIcon::Style::team, kSeatLook)
                         .at(layoutOf(seat).centre)
                         .named(fmt::format("seated{}", static_cast<int>(seat)));
        if (seat == Seat::mainGeneral) icon.setScale(kMainSeatScale);
        view.icon = icon;
    }
    showAdvantage(seat, hero);
    if (!quiet) {
        // Index 0 stands for an empty seat, which save() relies on for the main seat. team_ has to
        // change before checkPower() reads it.
        team_[seat] = hero ? hero->index : 0;
        checkPower();
    }
    return displaced;
}

void TeamSelect::showAdvantage(Seat seat, const Hero* hero) {
    Label& badge = *seats_[seat].advantage;
    const double bonus = hero ? PublicMethod::gunAdvantage(app_.db(), app_.user().talent,
                                                           PublicMethod::fighterOf(app_.user(), *hero), seat)
                              : 0;
    // A bonus of 0.15 shows as "15%"; an empty seat or a general without a bonus hides the badge.
    // The flash plays anew whenever a general with a bonus is seated, even back in his old place.
    badge.setVisible(bonus > 0);
    if (bonus <= 0) return;
    badge.setText(fmt::format("{}%", numberText(bonus * 100)));
    Helper::playOnce(*badge.parent(), kAdvantageFlash, badge.position(), badge.z() + 1);
}

// Recounts the power from the seats as shown and spreads it to the float, the record and the
// digits. A seat whose index in team_ has no icon, because it is locked or its hero wasn't found,
// counts as empty.
void TeamSelect::checkPower() {
    // Only the generals that the seats show count.
    Lineup shown = team_;
    for (const Seat seat : kSeats) {
        if (!seats_[seat].icon) shown[seat] = 0;
    }
    const Loadout side = PublicMethod::makeLoadout(app_.user(), shown);
    power_ = PublicMethod::combatPower(app_.db(), side);
    // Read before the record is updated below, so the float shows the step from the last power:
    // 1200 to 1350 floats "+150".
    const int before = app_.user().power;
    if (before != power_) floatChange(power_ - before);
    if (mode_ == Mode::campaign) showValues();
    // The record follows every change, whether the lineup is saved or not.
    app_.record().keepLineupPower(power_);
    powerDigits_->show(power_);
}

void TeamSelect::floatChange(int change) {
    const Color color = change > 0 ? style::jade : style::red;
    // The sign is written apart from the magnitude, so -150 reads "-150". The caller has ruled out
    // 0, and the label removes itself after its rise.
    auto& label =
        add<Label>(fmt::format("{}{}", change > 0 ? "+" : "-", std::abs(change)), style::caption.colored(color))
            .anchored(anchor::center)
            .at(kPowerAt + Vec2{120, 0});
    label.run(act::sequence(act::parallel(act::moveBy(kFloatSeconds, {0, kFloatRise}), act::fadeOut(kFloatSeconds)),
                            act::removeSelf()));
}

void TeamSelect::showValues() {
    // The box is rebuilt at every power check, so the last one has to go first or the texts would
    // overlap.
    if (values_) values_->remove();
    Lineup shown = team_;
    for (const Seat seat : kSeats) {
        if (!seats_[seat].icon) shown[seat] = 0;
    }
    const Loadout side = PublicMethod::makeLoadout(app_.user(), shown);
    const Database& db = app_.db();
    const auto part = [&](PartKind kind) { return PublicMethod::getBaseProp(app_.user(), db, kind); };
    const double hp = PublicMethod::teamAttribute(db, side, Attribute::armour);
    // The generals' repair is added to the part's before the seat bonus multiplies: 30 and 50 with
    // a bonus of 0.1 give 88. Armour is added to the hull with no factor.
    const double repair = PublicMethod::teamAttribute(db, side, Attribute::repair);
    // Unrounded, but as every game number is written: 14 significant digits at most.
    const std::array lines{
        "机枪伤害：" +
            numberText((1 + PublicMethod::seatBonus(db, side, Seat::machineGun)) * part(PartKind::machineGun)),
        "护甲值：" + numberText(part(PartKind::hull) + hp),
        "导弹伤害：" + numberText((1 + PublicMethod::seatBonus(db, side, Seat::missile)) * part(PartKind::missile)),
        "修复值：" +
            numberText((1 + PublicMethod::seatBonus(db, side, Seat::repair)) * (repair + part(PartKind::repair))),
    };
    auto& box = add<Node>().at(kValuesAt).named("values");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Fills a grid of two by two, row by row: guns at the upper left, armour upper right,
        // missiles lower left, repair lower right.
        const Vec2 at{(i % 2 == 0 ? -125.0 : 125.0), (i < 2 ? 16.0 : -16.0)};
        box.add<Label>(lines[i], style::body.sized(20)).anchored(anchor::center).at(at);
    }
    values_ = box;
}

// Takes a scene position and compares it in the panel's own coordinates. The closest columns of
// seats are 158 apart, and seats in one column 200, so even squares of reach 70 can't overlap and
// the order of kSeats doesn't matter.
std::optional<Seat> TeamSelect::seatNear(Vec2 at, double reach) const {
    const Vec2 local = scene2node(at);
    for (const Seat seat : kSeats) {
        const Vec2 gap = local - layoutOf(seat).centre;
        if (std::abs(gap.x) < reach && std::abs(gap.y) < reach) return seat;
    }
    return std::nullopt;
}

// Seats a dropped general. Nothing is returned if no seat is near or the seat is locked, and the
// general is then still the caller's to place. onSeated fires only after a seat has taken him,
// including a move from one seat to another.
std::optional<HeroDropTarget::Placed> TeamSelect::onDragEnd(const HeroIcon& ghost, Vec2 at) {
    const std::optional<Seat> seat = seatNear(at, kDropReach);
    if (!seat) return std::nullopt;
    const Hero hero = ghost.hero();
    const auto displaced = setSlot(*seat, &hero);
    if (!displaced) return std::nullopt;
    if (onSeated) onSeated();
    return Placed{*seat, *displaced};
}

bool TeamSelect::touchBegan(const Touch& touch) {
    // Returning false leaves the touch to others. Within the panel it is kept even when no general
    // is under it, but no drag starts.
    if (ready_ || !hitTest(touch.location)) return false;
    const std::optional<Seat> seat = seatNear(touch.location, kPickReach);
    if (!seat || !seats_[*seat].icon) return true;
    playSound("team", "drag");
    // A copy, because setSlot() below removes the icon it comes from.
    const Hero hero = seats_[*seat].icon->hero();
    // The ghost belongs to the scene, not the panel, so it can follow the touch across to the
    // roster. Its seat number remembers where the general came from.
    auto& ghost = app_.scene().add<HeroIcon>(app_.db(), hero).at(touch.location).atZ(kGhostDepth).named("ghost");
    ghost.seat = static_cast<int>(*seat);
    drag_ = ghost;
    // Emptying the seat now lowers the power shown while the general is in the air.
    setSlot(*seat, nullptr);
    return true;
}

void TeamSelect::touchMoved(const Touch& touch) {
    if (drag_) drag_->setPosition(touch.location);
}

void TeamSelect::touchEnded(const Touch& touch) {
    if (!drag_) return;
    HeroIcon& ghost = *drag_;
    const Seat source{ghost.seat};
    const Hero hero = ghost.hero();
    // The screen's middle decides the side: to its right the drop is for the seats, otherwise for
    // the roster.
    if (touch.location.x > screen::center.x) {
        const auto placed = onDragEnd(ghost, touch.location);
        // A missed or locked seat sends the general back to his own. If he displaced another, that
        // one takes the source seat: A dropped on B leaves the two exchanged. On a free seat the
        // source just stays empty.
        if (!placed || placed->displaced) {
            const Hero back = placed ? *placed->displaced : hero;
            playSound("team", "putdown");
            setSlot(source, &back);
        }
    } else {
        playSound("team", "putdown");
        // The seat was already emptied when the drag began, so only the roster has to take the
        // general.
        if (leftNode_) leftNode_->onDragEnd(ghost);
    }
    // ghost refers to the node behind drag_, so it is removed first and the handle cleared after.
    // With drag_ empty, later moves and ends do nothing.
    ghost.remove();
    drag_ = {};
}

// False means nothing was sent and onAnswer will not be called, so a screen that closes in the
// callback stays open behind the alert. True means only that the request left; its outcome reaches
// onAnswer.
bool TeamSelect::save(std::function<void(bool saved)> onAnswer) {
    if (team_[Seat::mainGeneral] == 0) {
        app_.alert("主将台必须有一名武将");
        return false;
    }
    const Loadout side = PublicMethod::makeLoadout(app_.user(), team_);
    msg::SaveSquad order{.dpow = power_, .defense = PublicMethod::teamDefense(app_.db(), side)};
    app_.record().keepLineupDefense(order.defense);
    // Seats are numbered from 1 and the message's slots from 0, so seat 1 goes to sData[0]. Empty
    // seats are sent as 0.
    for (const Seat seat : kSeats) order.sData.at(static_cast<std::size_t>(seat) - 1).dwIndex = team_[seat];
    // The lineup follows only once it is kept; the carnival counts the power sent, as the request leaves.
    app_.send(order, waitForAck(kSaveWait))
        .onSuccess(*this, [onAnswer] { onAnswer(true); })
        .onFailure(*this, [onAnswer] { onAnswer(false); });
    app_.updateCarnivalTask(db::CarnivalType::power);
    return true;
}

}  // namespace ms
