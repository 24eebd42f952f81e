/*
 * Tracks the three star conditions of a stage and draws a ring, a label and a badge for each. The
 * constructor builds the widgets, has the stage count the kills they need and judges the lineup.
 * After that updateStarConditions() has to run every frame: it starts the two shared countdowns
 * and lets evaluate() set each entry's progress and achieved flag by the type of its condition.
 * complete() marks a star and starts its badge. settle() closes the timed conditions at the end,
 * and should run before starState() or stars() is read for the result.
 */
#include "app/scenes/battle/StarBoard.h"

#include <cmath>

#include "app/battle/stage/Stage.h"
#include "app/common/Style.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/StageScript.h"
#include "app/rules/StarConditions.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr double kWidgetGap = 172;
constexpr double kFull = 100;
constexpr double kShrink = 0.1;

// Merges several lambdas into one callable, and std::visit picks the overload by the condition's
// type. A condition type without a lambda fails to compile, so a new one can't be forgotten in
// evaluate().
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace

std::string minutesAndSeconds(double seconds) {
    // Rounds down and stops at zero: 75.9 gives "01:15" and -2 gives "00:00". There is no hour
    // field, so 3600 reads "60:00".
    const int whole = static_cast<int>(std::max(0.0, std::floor(seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

StarBoard::StarBoard(const Database& database, const User& user, const db::Stage& row, battle::Stage& stage,
                     StarBoardLook look)
    : database_(database), stage_(stage), look_(look) {
    setName("stars");
    const int friendlyGroups = stage.times().friendlyFireNum;
    for (std::size_t i = 0; i < entries_.size(); ++i) build(i, row.stars[i], friendlyGroups);
    // A second pass, because complete() needs the widget that build() made. The lineup can't
    // change the answer later, so evaluate() has an empty case for this condition.
    for (Entry& entry : entries_)
        if (std::holds_alternative<db::star::RecommendedTeam>(entry.condition) && judgeTeam(user, row)) complete(entry);
}

void StarBoard::build(std::size_t i, const db::StarCondition& condition, int friendlyGroups) {
    Entry& entry = entries_[i];
    entry.condition = condition;
    // The stage must be told which kills to count before any happen; evaluate() later looks the
    // tallies up by the same kind of key.
    if (const auto counter = PublicMethod::killCounterOf(condition)) {
        if (counter->table == KillTable::generals)
            stage_.watchGeneralKills(counter->key);
        else
            stage_.watchContainerKills(counter->key);
    }
    const StarText shown = PublicMethod::getStarConditions(database_, condition, friendlyGroups);
    // Centres the row on the middle star: indexes 0, 1 and 2 stand at -172, 0 and 172.
    auto& widget = add<Node>().at((static_cast<double>(i) - 1) * kWidgetGap, 0).named(fmt::format("star{}", i + 1));
    entry.background = widget.add<Sprite>("data/stage/starBg.png").at(-54, 0);
    entry.ring = widget.add<ProgressTimer>("data/stage/starProgress.png", ProgressTimer::Fill::clockwise).at(-54, 0);
    const TextStyle text = style::onPaper.sized(18);
    entry.label = widget.add<Label>(shown.text, look_.text ? text.colored(*look_.text) : text);
    entry.label->anchored(anchor::left).at(-30, 0);
    setProgress(entry, shown.base);
}

// Every kind in fitGuns needs a seated hero, and the first owned hero of that kind is the one
// looked for in the seats. An empty list returns false, so a stage without a recommendation gives
// no star for it.
bool StarBoard::judgeTeam(const User& user, const db::Stage& row) const {
    if (row.fitGuns.empty()) return false;
    for (const int kind : row.fitGuns) {
        const Hero* first = nullptr;
        for (const auto& [index, hero] : user.heros) {
            const db::Gun* gun = database_.guns.find(hero.id);
            if (gun && gun->type == kind) {
                first = &hero;
                break;
            }
        }
        if (!first) return false;
        bool seated = false;
        for (const Seat seat : kSeats) seated = seated || user.teams[seat] == first->index;
        if (!seated) return false;
    }
    return true;
}

void StarBoard::setProgress(Entry& entry, double value) {
    // The value is kept in the entry as well as in the ring, since later decisions read it from
    // there, even if the ring is gone.
    entry.progress = value;
    if (ProgressTimer* ring = entry.ring.get()) ring->setPercentage(value);
}

void StarBoard::complete(Entry& entry, bool animate) {
    // Callers may repeat this every frame: only the step from unmet to met plays the animation.
    // With animate false the star counts but has no badge until settle() adds it.
    const bool rose = !entry.achieved;
    entry.achieved = true;
    if (rose && animate) starCompleteAction(entry);
}

void StarBoard::starCompleteAction(Entry& entry) {
    Sprite* background = entry.background.get();
    // An existing badge or a hidden background means the animation has already begun, so settle()
    // can call this for stars met earlier without a second badge.
    if (!background || !background->visible() || entry.badge) return;
    background->run(act::sequence(act::scaleTo(kShrink, 0), act::delay(kShrink), act::hide()));
    auto& badge = background->parent()->add<Sprite>("data/stage/starComplete.png").at(background->position());
    badge.setScale(0);
    entry.badge = badge;
    if (look_.revealAfter <= 0) return reveal(entry);
    // The delayed call holds a reference to the entry. It stays valid because the entry is stored
    // in the board, and the badge running the action is part of the board's own tree.
    badge.run(act::sequence(act::delay(look_.revealAfter), act::call([this, &entry] { reveal(entry); })));
}

void StarBoard::reveal(Entry& entry) {
    if (Label* label = entry.label.get()) label->setTextColor(look_.metText);
    if (Node* badge = entry.badge.get()) badge->run(act::scaleTo(0.3, 1, Ease::backOut));
}

void StarBoard::updateStarConditions(double dt, double shipHp) {
    // Runs before the loop that starts the counter, so the first frame is taken off once: 60
    // seconds at steps of 0.1 read 59.9 and then 59.8.
    if (surviveLeft_) *surviveLeft_ -= dt;
    for (Entry& entry : entries_) {
        if (const auto* star = std::get_if<db::star::Survive>(&entry.condition); star && !surviveLeft_)
            surviveLeft_ = star->seconds - dt;
        if (const auto* star = std::get_if<db::star::ClearInTime>(&entry.condition); star && !limitLeft_)
            limitLeft_ = star->seconds;
    }
    for (Entry& entry : entries_) evaluate(entry, dt, shipHp);
}

bool StarBoard::limitedComplete(const Entry& entry, const db::star::ClearInTime& star, double dt) {
    if (entry.achieved || !limitLeft_) return false;
    const int current = stage_.waves().timeIndex;
    // The frame of a wave change still counts the old wave.
    const int wave = current != lastWave_ ? lastWave_ : current;
    const bool ran = star.firstWave <= wave && wave <= star.lastWave && *limitLeft_ >= 0;
    // Every time-limited condition runs the one counter.
    if (ran) *limitLeft_ -= dt;
    lastWave_ = current;
    return ran;
}

void StarBoard::evaluate(Entry& entry, double dt, double shipHp) {
    const db::StarCondition& condition = entry.condition;
    // For these four a full ring means nothing has been lost or no time has passed, so it must not
    // be taken for success.
    const bool guards = std::holds_alternative<db::star::ProtectFriends>(condition) ||
                        std::holds_alternative<db::star::ProtectGeneral>(condition) ||
                        std::holds_alternative<db::star::Survive>(condition) ||
                        std::holds_alternative<db::star::ClearInTime>(condition);
    // Reads the progress left by the previous frame. General kills are completed only here, as
    // their case below just moves the ring. It also catches a plain kill count that jumps over its
    // target: from 9 to 11 of 10 the equality test misses, but the ring is past full and the next
    // frame completes the star.
    if (!guards && entry.progress >= kFull && entry.background && entry.background->visible()) {
        if (!std::holds_alternative<db::star::Pass>(condition)) complete(entry);
    }
    // 5 of 20 gives 25. A target of zero counts as full, which also avoids the division.
    const auto ratio = [](double count, double n) { return n > 0 ? count / n * kFull : kFull; };
    std::visit(Overloaded{
                   [&](const db::star::Pass&) { complete(entry, false); },
                   [&](const db::star::Kills& star) {
                       // A target of one or less is met at once, without animation.
                       if (star.count <= 1) return complete(entry, false);
                       if (stage_.tally().killed == star.count) complete(entry);
                       setProgress(entry, ratio(stage_.tally().killed, star.count));
                   },
                   [&](const db::star::ProtectFriends& star) {
                       const int rest = star.losses - stage_.tally().playKilled;
                       setProgress(entry, rest > 0 ? ratio(rest, star.losses) : 0);
                       // Assigned every frame rather than completed, so the star can be lost
                       // again: with 3 losses allowed for, 1 leaves the ring at about 67 and the
                       // third empties it and takes the star.
                       entry.achieved = rest > 0;
                   },
                   [&](const db::star::DefeatBoss&) {
                       if (!stage_.outcome().boosDie || entry.achieved) return;
                       complete(entry);
                       setProgress(entry, kFull);
                   },
                   [&](const db::star::ProtectGeneral&) {
                       // Starts out met and falls with the first friendly loss.
                       entry.achieved = stage_.tally().playKilled == 0;
                       setProgress(entry, entry.achieved ? kFull : 0);
                   },
                   [&](const db::star::Survive& star) { survive(entry, star, shipHp); },
                   [&](const db::star::ElementKills& star) {
                       const auto tally = stage_.containerKill().find(star.killId);
                       // Until the stage has a tally for this id, the ring keeps its starting
                       // value.
                       if (entry.achieved || tally == stage_.containerKill().end()) return;
                       setProgress(entry, ratio(tally->second.count, star.count));
                       if (tally->second.count == star.count) complete(entry);
                   },
                   [&](const db::star::ClearInTime& star) { clearInTime(entry, star, dt); },
                   [&](const db::star::RecommendedTeam&) {},
                   [&](const db::star::GeneralKills& star) {
                       const auto tally = stage_.generalsKill().find(star.generalType);
                       if (entry.achieved || tally == stage_.generalsKill().end()) return;
                       setProgress(entry, ratio(tally->second.count, star.count));
                   },
               },
               condition);
}

// The ring empties as time passes: 45 of 60 seconds left shows 75. Once the counter is below zero,
// the star is met only if the ship still has health.
bool StarBoard::survive(Entry& entry, const db::star::Survive& star, double shipHp) {
    if (entry.achieved || !surviveLeft_) return false;
    if (*surviveLeft_ >= 0) {
        entry.label->setText("存活" + minutesAndSeconds(*surviveLeft_));
        setProgress(entry, star.seconds > 0 ? *surviveLeft_ / star.seconds * kFull : 0);
        return false;
    }
    if (shipHp <= 0) return false;
    entry.label->setText("完成");
    complete(entry);
    return true;
}

void StarBoard::clearInTime(Entry& entry, const db::star::ClearInTime& star, double dt) {
    if (entry.achieved) return;
    // limitedComplete() must be called first, because it moves the counter. It lets the frame run
    // if time was left before the step, so the second test catches the step that goes below zero.
    if (limitedComplete(entry, star, dt) && *limitLeft_ >= 0) {
        entry.label->setText("限时" + minutesAndSeconds(*limitLeft_));
        // Undoes the grey that the failing branch at the end may have set in an earlier frame.
        entry.label->setGrey(false);
        setProgress(entry, star.seconds > 0 ? *limitLeft_ / star.seconds * kFull : 0);
        return;
    }
    // Index 0 is treated as wave 1. With 10 time lines the waves are over from index 11 on, and a
    // stage without time lines counts as over.
    const int wave = std::max(1, stage_.waves().timeIndex);
    const bool wavesOver = !stage_.timeLines() || wave > static_cast<int>(stage_.timeLines()->size());
    // Progress above zero means the last counted frame still had time left, so running out of
    // waves is a success and not a timeout.
    if (wavesOver && entry.progress > 0) {
        entry.label->setText("完成");
        complete(entry);
        return;
    }
    entry.label->setText("失败");
    entry.label->setGrey(true);
    setProgress(entry, 0);
}

// Call once the battle is decided. A survival or time limit still counting then is met, provided
// the ship has health and the ring isn't empty.
void StarBoard::settle(double shipHp) {
    for (Entry& entry : entries_) {
        const bool clock = std::holds_alternative<db::star::Survive>(entry.condition) ||
                           std::holds_alternative<db::star::ClearInTime>(entry.condition);
        if (clock && !entry.achieved && shipHp > 0 && entry.progress > 0) {
            entry.label->setText("完成");
            // Set directly instead of through complete(), because the second loop starts the badge
            // for all the stars met, including those completed without animation.
            entry.achieved = true;
        }
    }
    for (Entry& entry : entries_)
        if (entry.achieved) starCompleteAction(entry);
}

std::array<bool, 3> StarBoard::starState() const {
    return {entries_[0].achieved, entries_[1].achieved, entries_[2].achieved};
}

int StarBoard::stars() const {
    int count = 0;
    for (const Entry& entry : entries_) count += entry.achieved ? 1 : 0;
    return count;
}

std::string StarBoard::text(int i) const {
    // The index runs from 0 to 2 and is not checked. A label that is gone gives an empty text.
    const Label* label = entries_[static_cast<std::size_t>(i)].label.get();
    return label ? label->text() : std::string{};
}

}  // namespace ms
