/*
 * Runs the countdowns of diamond chests that hang on a wave bar. Either constructor picks the
 * entries and has a node and clock built for them; after that one call a frame moves each chest
 * towards being won or lost, and a settled chest leaves the list. The record of wins is addressed
 * by a chest's stored index, which stays the same while the list shrinks. The stage is held by
 * plain pointer, so it must outlive the countdown or be replaced through follow.
 */
#include "app/scenes/battle/TimedChests.h"

#include <cmath>

#include "app/battle/stage/Stage.h"
#include "app/common/Style.h"
#include "app/db/Database.h"
#include "app/rules/Earnings.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr double kBarLength = 476;
constexpr double kOffBar = 30;
constexpr double kLabelOff = 8;
constexpr double kWarnSeconds = 10;
constexpr double kRise = 100;

}  // namespace

// Rounding up keeps 0:00 for a clock that has really run out: 0.2 s gives " 0:01", and 59.5 s
// gives " 1:00".
std::string chestCountdown(double seconds) {
    const int whole = static_cast<int>(std::ceil(std::max(0.0, seconds)));
    return fmt::format("{:>2}:{:02}", whole / 60, whole % 60);
}

TimedChests::TimedChests(const Database& database, const User& user, const db::Stage& row, const battle::Stage& stage,
                         Node* waveBar, std::function<void(const std::vector<int>&)> keep)
    : stage_(&stage), stageId_(row.id), elite_(row.type == db::StageType::elite) {
    // An elite stage keeps its chests in the elite record.
    const auto& records = elite_ ? user.eliteTask : user.task;
    const auto record = records.find(row.id);
    // Leaving here keeps the chest list empty, so the frame update has nothing to do.
    if (row.limitDrop.empty() || record == records.end() || !waveBar) return;
    keep_ = std::move(keep);
    passTimeBox_ = record->second.passTimeBox;
    // The record may be shorter than the stage's chest list. Padding with zeros makes every k
    // below a valid index, and a longer record keeps its tail.
    passTimeBox_.resize(std::max(passTimeBox_.size(), row.limitDrop.size()), 0);
    keepOnRecord();
    const double extra = PublicMethod::timedChestExtraSeconds(user, database);
    for (std::size_t k = 0; k < row.limitDrop.size(); ++k)
        if (passTimeBox_[k] == 0) place(k, row.limitDrop[k], extra, *waveBar);
}

// The sort works on a copy, so here an index means the place in the sorted list, not in the row.
// With keep_ left empty, wins stay inside this object.
TimedChests::TimedChests(const db::Stage& row, const battle::Stage& stage, Node& waveBar) : stage_(&stage) {
    std::vector<db::TimedChest> entries = row.limitDrop;
    std::ranges::stable_sort(entries, {}, &db::TimedChest::seconds);
    passTimeBox_.assign(entries.size(), 0);
    const std::size_t waves = stage.times().waves.size();
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (entries[k].wave >= 0 && static_cast<std::size_t>(entries[k].wave) < waves) place(k, entries[k], 0, waveBar);
}

void TimedChests::follow(const battle::Stage& stage, Node& waveBar) {
    stage_ = &stage;
    for (Chest& chest : chests_)
        if (Sprite* box = chest.box.get()) box->reparent(waveBar);
}

void TimedChests::place(std::size_t index, const db::TimedChest& entry, double extraSeconds, Node& waveBar) {
    const auto& waves = stage_->times().waves;
    double x = kBarLength;
    // Waves are stored from 0, so waves[entry.wave] is already the following one. If it starts at
    // 30 s of 120 s, x = 476 * 30 / 120 = 119. Without timing data the chest stays at the bar's
    // end.
    if (!waves.empty() && stage_->times().totalTime > 0) {
        // The start of the wave after the chest's, or of the last wave.
        const std::size_t next = std::min(static_cast<std::size_t>(std::max(0, entry.wave)), waves.size() - 1);
        x = kBarLength * waves[next].start / stage_->times().totalTime;
    }
    // The chest hangs from the bar towards the battlefield, with its countdown on its far side.
    const bool barLow = waveBar.boundsInScene().y < screen::cy;
    const double side = barLow ? 1 : -1;
    auto& box = waveBar.add<Sprite>("data/stage/mixbox.png").at(x, waveBar.height() / 2 + side * kOffBar);
    box.setName(fmt::format("chest{}", index + 1));
    Chest chest{index, entry, entry.seconds + extraSeconds, box, {}};
    chest.label = box.add<Label>("", style::caption.sized(18))
                      .at(box.width() / 2, barLow ? box.height() + kLabelOff : -kLabelOff);
    showTime(chest);
    chests_.push_back(std::move(chest));
}

void TimedChests::keepOnRecord() const {
    // Calling an empty std::function would throw, and keep is optional.
    if (keep_) keep_(passTimeBox_);
}

void TimedChests::showTime(Chest& chest) {
    if (Label* label = chest.label.get()) {
        label->setText(chestCountdown(chest.time));
        label->setTextColor(chest.time <= kWarnSeconds ? style::red : style::cream);
    }
}

// The wave is tested before the clock, so a chest whose time reaches zero in the very frame its
// wave arrives is still won. The index advances only past chests that stay, because erasing shifts
// the next one into place i.
void TimedChests::timeChestsUpdata(double dt) {
    for (std::size_t i = 0; i < chests_.size();) {
        Chest& chest = chests_[i];
        chest.time = std::max(0.0, chest.time - dt);
        showTime(chest);
        if (stage_->waves().timeIndex == chest.entry.wave + 1) {
            won(chest);
        } else if (chest.time <= 0) {
            lost(chest);
        } else {
            ++i;
            continue;
        }
        chests_.erase(chests_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The diamonds and the record are settled before the sprite is looked up, so a missing sprite
// costs only the animation.
void TimedChests::won(Chest& chest) {
    timeDropNum_ += chest.entry.diamonds;
    passTimeBox_[chest.index] = 1;
    keepOnRecord();
    chest.label.remove();
    Sprite* box = chest.box.get();
    if (!box) return;
    auto& gain = box->add<Node>().at(box->width() / 2, box->height());
    gain.add<Sprite>("data/top/diamond.png").scaled(0.5).at(-16, 0);
    gain.add<Label>(fmt::format("+{}", chest.entry.diamonds), style::caption.sized(22)).anchored(anchor::left).at(0, 0);
    gain.run(act::sequence(act::moveBy(1, {0, kRise}), act::removeSelf()));
    // The box waits out the same second as the rising text, which is its child and would vanish
    // with it.
    box->run(act::sequence(act::delay(1), act::removeSelf()));
}

// The chest's entry in passTimeBox_ stays 0.
void TimedChests::lost(Chest& chest) {
    chest.label.remove();
    if (Sprite* box = chest.box.get())
        box->run(act::sequence(act::parallel(act::moveTo(1, {box->x(), 100}), act::fadeOut(1)), act::removeSelf()));
}

}  // namespace ms
