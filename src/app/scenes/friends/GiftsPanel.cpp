#include "app/scenes/friends/GiftsPanel.h"

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/HeadIcon.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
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
constexpr Size kSmall{110, 50};
constexpr std::size_t kNameCharacters = 6;
constexpr double kTakeAwayDelay = 0.2;
constexpr double kSlideSeconds = 0.2;

}  // namespace

GiftsPanel::GiftsPanel(MyApp& app, Node& host, std::vector<msg::GasGift>& gifts, std::function<void()> changed)
    : app_(app), host_(host), gifts_(gifts), changed_(std::move(changed)) {
    addFrame("好友赠送", kPanel);
    list_ = add<DragList>(kWindow, kRow).anchored(anchor::center).at(0, 10).named("gifts");
    collectAll_ = add<Button>(ButtonStyle::primary, "全部领取").named("collectAll").at(0, -210).onTap([this] {
        std::vector<std::string> ids;
        for (const msg::GasGift& gift : gifts_) ids.push_back(gift.friendId);
        collect(std::move(ids));
    });
    drawRows();
}

void GiftsPanel::drawRows() {
    list_->clear();
    rows_.clear();
    for (const msg::GasGift& gift : gifts_) {
        auto& row = list_->append<Node>().sized(kRow.width, kRow.height);
        rows_.emplace_back(gift.friendId, row);
        row.add<Board>(PanelStyle::rowDark, kRow.width, kRow.height - 8).anchored(anchor::center).at(row.center());
        row.add<HeadIcon>(gift.friendId, gift.headicon).at(60, 45).setScale(0.5);
        row.add<Label>(firstCharacters(gift.friendName, kNameCharacters), style::body.sized(22))
            .anchored(anchor::left)
            .at(110, 45);
        row.add<Label>("能量 ×" + std::to_string(gift.gasNum), style::caption.sized(24).colored(style::jade))
            .anchored(anchor::left)
            .at(270, 45)
            .named("giftAmount");
        const std::string id = gift.friendId;
        row.add<Button>(ButtonStyle::gold, "领取", kSmall).named("collectOne").at(470, 45).onTap([this, id] {
            collect({id});
        });
    }
    collectAll_->setVisible(!gifts_.empty());
    collectAll_->setEnabled(!gifts_.empty());
}

/// The ids travel with their request, so that a late or refused answer removes nothing else.
void GiftsPanel::collect(std::vector<std::string> ids) {
    if (ids.empty()) return;
    Handle<GiftsPanel> self(*this);
    auto& gifts = gifts_;
    auto changed = changed_;
    MyApp& app = app_;
    app_.send(msg::GetFriendGiveGas{ids}, waitForAck(10s)).onSuccess(host_, [self, ids, &gifts, changed, &app] {
        std::erase_if(gifts,
                      [&](const msg::GasGift& gift) { return std::ranges::find(ids, gift.friendId) != ids.end(); });
        app.editUser().isHaveEnergy = static_cast<int>(gifts.size());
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
