#include "app/scenes/friends/GiftsPanel.h"

#include <cmath>

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/DragList.h"
#include "app/common/HeadIcon.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/user/User.h"
#include "engine/base/Text.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Action.h"

namespace ms {
namespace {

constexpr Size kPanel{620, 520};
constexpr Size kWindow{560, 350};
constexpr Size kRow{540, 90};
constexpr double kDigitScale = 0.6;
constexpr double kHeadScale = 0.58;
/// The hint that more rows lie below goes once the list is this near its end.
constexpr double kHintMargin = 58;
constexpr std::size_t kNameCharacters = 6;
constexpr double kTakeAwayDelay = 0.2;
constexpr double kSlideSeconds = 0.2;
/// The list moves once the finger has gone 20 px up or down, then by each step of it longer than 10 px, held at its
/// ends; three rows fit and do not move.
constexpr ScrollRule kListRule{.dragThreshold = 20,
                               .start = ScrollRule::Start::alongAxis,
                               .scrollsAbove = kWindow.height,
                               .whileMoving = ScrollRule::Hold::hard,
                               .follow = ScrollRule::Follow::bySteps,
                               .leastStep = 10,
                               .onRelease = ScrollRule::Rest::clamp};
/// A touch that ends this near where it began, on both axes, is a tap on the row under its end.
constexpr double kTapTravel = 10;

}  // namespace

GiftsPanel::GiftsPanel(MyApp& app, Node& host, std::vector<msg::GasGift>& gifts, std::function<void()> changed)
    : app_(app), host_(host), gifts_(gifts), changed_(std::move(changed)) {
    Board& board = addFrame("", kPanel);
    add<Sprite>("data/friend/giftsTitle.png").at(0, kPanel.height / 2).atZ(1).named("title");
    list_ = add<DragList>(kWindow, kRow).anchored(anchor::center).at(0, 10).named("gifts");
    list_->setRule(kListRule);
    list_->dragsFrom(board);
    list_->listen({.began = [this](const Touch& touch) { return list_->hitTest(touch.location); },
                   .ended =
                       [this](const Touch& touch) {
                           updateHint();
                           tapped(touch);
                       },
                   .watchesChildren = true});
    hint_ =
        add<Sprite>("data/kit/arrow.png").named("moreBelow").at(kWindow.width / 2 - 20, 10 - kWindow.height / 2 + 4);
    hint_->setRotation(90);
    hint_->setZ(2);
    // The hint is worked out when a touch ends, not as the list moves.
    list_->onRelease([this] { updateHint(); });
    collectAll_ = add<Button>("data/friend/collectAll.png", "data/friend/collectAll_down.png",
                              "data/friend/collectAll_disabled.png")
                      .named("collectAll")
                      .at(0, -210)
                      .onTap([this] {
                          std::vector<std::string> ids;
                          for (const msg::GasGift& gift : gifts_) ids.push_back(gift.friendId);
                          collect(std::move(ids), Scope::all);
                      });
    drawRows();
    tallAtOpening_ = list_->maxOffset() > 0;
    updateHint();
}

void GiftsPanel::drawRows() {
    list_->clear();
    rows_.clear();
    for (const msg::GasGift& gift : gifts_) {
        auto& row = list_->append<Node>().sized(kRow.width, kRow.height);
        rows_.emplace_back(gift.friendId, row);
        row.add<Board>(PanelStyle::rowDark, kRow.width, kRow.height - 8).anchored(anchor::center).at(row.center());
        row.add<HeadIcon>(gift.friendId, gift.headicon).at(60, 45).setScale(kHeadScale);
        row.add<Label>(firstCharacters(gift.friendName, kNameCharacters), style::body.sized(22))
            .anchored(anchor::left)
            .at(110, 45);
        auto& amount = row.add<Row>(4).named("giftAmount").anchored(anchor::left).at(330, 45);
        amount.append<Sprite>(PriceTag::kEnergy).fitted(40, 40);
        amount.append<Label>("×", style::caption.sized(26).colored(style::gold));
        amount.append<NumberLabel>(static_cast<std::uint64_t>(std::max(gift.gasNum, 0)), "data/common/eighth/%d.png")
            .setScale(kDigitScale);
        amount.layOut();
        // The whole row is what a tap collects.
        row.add<Node>()
            .sized(kRow.width, kRow.height - 8)
            .named("collectOne")
            .anchored(anchor::center)
            .at(row.center());
    }
    collectAll_->setVisible(!gifts_.empty());
    collectAll_->setEnabled(!gifts_.empty());
    updateHint();
}

void GiftsPanel::tapped(const Touch& touch) {
    const Vec2 travel = touch.location - touch.start;
    if (std::abs(travel.x) >= kTapTravel || std::abs(travel.y) >= kTapTravel) return;
    if (!list_->hitTest(touch.location)) return;
    for (const auto& [id, row] : rows_) {
        const Node* frame = row ? row->find("collectOne") : nullptr;
        if (frame && frame->hitTest(touch.location)) return collect({id}, Scope::one);
    }
}

void GiftsPanel::updateHint() {
    hint_->setVisible(tallAtOpening_ && list_->maxOffset() - list_->offset() > kHintMargin);
}

/// The ids travel with their request, so that a late or refused answer removes nothing else.
void GiftsPanel::collect(std::vector<std::string> ids, Scope scope) {
    if (ids.empty()) return;
    Handle<GiftsPanel> self(*this);
    auto& gifts = gifts_;
    auto changed = changed_;
    MyApp& app = app_;
    app_.send(msg::GetFriendGiveGas{ids}, waitForAck(10s)).onSuccess(host_, [self, ids, scope, &gifts, &app, changed] {
        std::erase_if(gifts,
                      [&](const msg::GasGift& gift) { return std::ranges::find(ids, gift.friendId) != ids.end(); });
        // Energy still waits while a single collection leaves other givers.
        if (scope == Scope::all || gifts.empty()) app.record().energyCollected();
        if (self) self->takeAway(ids);
        changed();
    });
}

/// A moment after the server agrees, the collected rows go and those below them move up into their places.
void GiftsPanel::takeAway(const std::vector<std::string>& ids) {
    after(kTakeAwayDelay, [this, ids] {
        double rise = 0;
        for (const auto& [id, row] : rows_) {
            if (!row) continue;
            if (std::ranges::find(ids, id) != ids.end()) {
                row->remove();
                rise += kRow.height;
            } else if (rise > 0) {
                row->run(act::moveBy(kSlideSeconds, {0, rise}));
            }
        }
        after(kSlideSeconds, [this] { drawRows(); });
    });
}

}  // namespace ms
