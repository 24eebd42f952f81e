/*
 * Scrolls the announcements of `User::aunnounce` through a clipped window, one run at a time.
 * `update` is the driver: it adds up the time of the current run, and when that has passed it
 * counts the runs, drops a notice that has had its share and calls `getWords` for the next.
 * `getWords` picks the notice and `rollWords` builds the moving text, setting the duration that
 * `update` then waits for. `rollTime_` and `rollTimes_` both at 0 mean that nothing is running.
 */
#include "app/scenes/city/AnnouncementStrip.h"

#include <cmath>

#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/rules/NoticeText.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

constexpr double kBaseSpeed = 100;
/// The text starts past the window's right edge and ends past its left one.
constexpr double kLeadIn = 520;
constexpr Size kBand{620, 70};
constexpr Color kMarked{170, 253, 9};
constexpr Color kBandColor = Color::black(150);

}  // namespace

AnnouncementStrip::Run AnnouncementStrip::runFor(double width) {
    // Longer texts move faster, so that they do not hold the band for too long. A width of 400
    // gives a speed of 120 and 920 / 120 = 7.67, rounded up to 8 seconds and a distance of 960:
    // the text starts at x 470 and its right end stops at -90, outside the window.
    const double speed = kBaseSpeed + width / 20;
    return {speed, static_cast<int>(std::ceil((width + kLeadIn) / speed))};
}

std::optional<std::size_t> AnnouncementStrip::pick(const std::vector<RollingNotice>& notices) {
    std::optional<std::size_t> best;
    for (std::size_t at = 0; at < notices.size(); ++at) {
        // The strict comparison keeps the earliest among equals: priorities 2, 5, 5 give index 1.
        if (!best || notices[at].priority > notices[*best].priority) best = at;
    }
    return best;
}

AnnouncementStrip::AnnouncementStrip(MyApp& app) : app_(app), window_(add<ClipNode>(kWindow)) {
    setSize(kBand);
    setAnchor(anchor::center);
    add<ColorLayer>(kBandColor, kBand).atZ(-1);
    add<Sprite>("data/icon/feature/notices.png").fitted(56, 56).at(40, kBand.height / 2);
    window_.at(kBand.width - kWindow.width - 20, 0);
    setVisible(false);
}

void AnnouncementStrip::update(double dt) {
    const auto& notices = app_.user().aunnounce;
    if (notices.empty()) {
        setVisible(false);
        return;
    }
    if (roll_) *roll_ += dt;
    // A run is over once its whole seconds have passed.
    if (rollTime_ != 0 && roll_ && *roll_ != 0 && rollTime_ <= *roll_) {
        // A notice whose `times` is 0 does not pass this test, so it is not dropped here however
        // often it has run.
        if (rollTimes_ != 0 && needRoll_ != 0 && rollTimes_ >= needRoll_) {
            needRoll_ = 0;
            rollTime_ = 0;
            if (rollIndex_) app_.record().dropNotice(*rollIndex_);
            rollIndex_.reset();
            rollTimes_ = 0;
        }
        if (moveNode_) moveNode_->remove();
        // The choice is made anew after each run, so a higher priority that has arrived meanwhile
        // goes next.
        getWords();
        roll_ = 0;
    } else if (rollTime_ == 0 && rollTimes_ == 0) {
        roll_ = 0;
        getWords();
    }
}

void AnnouncementStrip::leave() {
    // The index is cleared with the drop, so that a second call drops nothing.
    if (rollIndex_) app_.record().dropNotice(*rollIndex_);
    rollIndex_.reset();
}

void AnnouncementStrip::getWords() {
    const auto& notices = app_.user().aunnounce;
    rollIndex_ = pick(notices);
    if (!rollIndex_) return;
    setVisible(true);
    needRoll_ = notices[*rollIndex_].times;
    rollWords(notices[*rollIndex_]);
}

std::string AnnouncementStrip::textOf(const RollingNotice& notice) const {
    // Without parameters, or without a format for its type, the text is empty, yet the run still
    // takes place and counts.
    if (notice.param.empty()) return {};
    const auto& formats = app_.db().noticeScreen;
    const auto row = std::ranges::find(formats, notice.typeNum, &db::NoticeFormat::type);
    return row == formats.end() ? std::string{} : PublicMethod::replaceWords(row->noticeFormat, notice.param);
}

void AnnouncementStrip::rollWords(const RollingNotice& notice) {
    auto& text = window_.add<RichText>(TextStyle{.size = kTextSize});
    ui::splitStr(text, textOf(notice), kTextSize, Color::white(), kMarked);
    text.anchored(anchor::left).at(kWindow.width, kWindow.height / 2).named("announcement");
    moveNode_ = text;
    const Run run = runFor(text.width());
    text.run(act::moveBy(run.seconds, {-run.distance(), 0}));
    rollTime_ = run.seconds;
    ++rollTimes_;
}

}  // namespace ms
