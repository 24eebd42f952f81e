/*
 * Holds the search box, the player rows and the requests behind them for the screens that derive
 * from it. A derived screen supplies the players through drawRows, and is called back through
 * redraw once an add has succeeded and through beforeSearch when a search starts. Some answers are
 * handled where the request is sent, others in onRecv, so a derived onRecv has to call this one
 * for them to take effect. An add that needs a larger limit is parked in needAdd_ until the
 * expansion's reply arrives.
 */
#include "app/scenes/friends/PlayersScene.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/PlayerRows.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/System.h"
#include "app/rules/Bag.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/friends/FriendDetail.h"
#include "app/scenes/friends/FriendRow.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/base/Text.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr int kMostShown = 6;
constexpr int kRowsAColumn = 3;
constexpr std::size_t kSearchLength = 100;
constexpr Size kSearchInput{300, 48};
constexpr Vec2 kFirstRow{380, 440};
constexpr double kColumnPitch = 540;
constexpr double kRowPitch = 120;
constexpr ModalOptions kPurchaseLayer{.alpha = 178};

/// "你的好友上限已满，是否" / "扩充N名好" / "友上限？需花费C" and the diamond, as three lines.
std::unique_ptr<Node> expansionText(const db::Globle& globle) {
    auto content = std::make_unique<Node>();
    const auto line = [&](const std::string& text, double y) -> Label& {
        return content->add<Label>(text, style::body.sized(26)).anchored(anchor::center).at(0, y);
    };
    line("你的好友上限已满，是否", 40);
    line(fmt::format("扩充{}名好", globle.expansionNum), 0);
    // The last line's label is kept because the diamond is placed from its width. The label is
    // centred on x = 0, so its right edge lies at half the width: a label 200 wide puts the
    // diamond's left edge at 104.
    const Label& last = line(fmt::format("友上限？需花费{}", globle.expansionCost), -40);
    content->add<Sprite>(PriceTag::kDiamond).fitted(32, 32).anchored(anchor::left).at(last.size().width / 2 + 4, -40);
    return content;
}

}  // namespace

PlayersScene::PlayersScene(MyApp& app, const char* name) : GameScene(app, name) {
    Helper::createBlearBg(*this);
    // The holder stays empty here. redraw is pure virtual and can't reach the derived class during
    // this constructor, so each derived constructor draws the first rows itself.
    rows_ = add<Node>();
    searchBox_ = add<TextBox>(TextBoxOptions{.size = kSearchInput,
                                             .background = "data/kit/input.png",
                                             .placeholder = "输入角色ID搜索",
                                             .maxLength = kSearchLength});
    searchBox_->named("searchBox").anchored(anchor::center).at(300, 640);
    add<Button>("data/friend/search.png", "data/friend/search_down.png").named("search").at(530, 640).onTap([this] {
        search();
    });
    add<Label>("我的ID", style::hint).anchored(anchor::center).at(1130, 88);
    add<Label>(app_.user().userID, style::body).anchored(anchor::center).at(1130, 56).named("myId");
    addBackButton(*this, [this] { app_.enterScene("FriendScene"); });
    addTop(*this);
}

void PlayersScene::drawRows(const std::vector<FriendRecord>& players, bool friends) {
    rows_->removeChildren();
    const int shown = std::min<int>(kMostShown, static_cast<int>(players.size()));
    for (int slot = 0; slot < shown; ++slot) {
        const FriendRecord& player = players[slot];
        // Rows fill the first column downwards and then the second: slot 5 is column 1, row 2, so
        // x = 380 + 540 = 920 and y = 440 - 240 = 200.
        const Vec2 at{kFirstRow.x + slot / kRowsAColumn * kColumnPitch, kFirstRow.y - slot % kRowsAColumn * kRowPitch};
        FriendRow::Actions actions{.give = [this, id = player.friendID] { give(id); },
                                   .add = [this, player] { addPlayer(player); }};
        // The detail action is set only for friends; a stranger's row is handed over without one.
        if (friends) actions.detail = [this, id = player.friendID] { askDetail(id); };
        const auto mode = friends ? FriendRow::Mode::found : FriendRow::Mode::stranger;
        rows_->add<FriendRow>(app_, player, slot + 1, mode, added_.contains(player.friendID), actions)
            .named("playerRow")
            .at(at);
    }
}

void PlayersScene::search() {
    // The hook runs on each tap of the button, even when the box turns out to hold nothing but
    // blanks and no request is sent.
    beforeSearch();
    const std::string text(trim(searchBox_->text()));
    // The trimmed text goes back into the box, so the player sees exactly what is searched for.
    searchBox_->setText(text);
    if (!text.empty()) app_.send(msg::FindFriend{text}, waitForAck(10s));
}

// With room in the list the request goes out at once. Otherwise a dialog offers the larger limit,
// and the player is added only after the server has granted it.
void PlayersScene::addPlayer(const FriendRecord& player) {
    const User& user = app_.user();
    if (user.quantity < user.maxSize) return sendAdd(player);
    const int cost = app_.db().globle->expansionCost;
    // The listener runs long after this call has returned, so it takes the player and the price by
    // value.
    const auto answered = [this, player, cost](int tag) {
        playSound("ready", "gasOk");
        // The sound belongs to every answer; only the confirming one goes on to the purchase.
        if (tag != Dialog::kOk) return;
        if (!app_.isEnough(cost, Currency::diamond)) return;
        // The player is stored before the request is sent, so onRecv finds him when the reply
        // comes. He is stored only after the diamond check, so a purchase that never starts leaves
        // nobody waiting.
        needAdd_ = player;
        app_.send(msg::ExpandFriendLimit{}, waitFor<msg::ExpandFriendLimitResult>(10s));
    };
    app_.showDialog({.content = expansionText(*app_.db().globle),
                     .buttons = {{.normal = "data/friend/expansion.png", .name = "expandIt"}},
                     .listener = answered},
                    kPurchaseLayer);
}

void PlayersScene::sendAdd(const FriendRecord& player) {
    app_.send(msg::AddGameFriend{player.friendID, player.friendName, player.headicon}, waitForAck(10s))
        .onReply<msg::AddGameFriendResult>(*this, [this, id = player.friendID](const msg::AddGameFriendResult& result) {
            // A reply without a place in the friend list is not counted as an add: the id isn't
            // remembered and the rows stay as they are.
            if (!result.friendNum) return;
            added_.insert(id);
            redraw();
        });
}

void PlayersScene::give(const std::string& id) {
    app_.send(msg::ActionId{19});
    app_.send(msg::GiveGasToFriend{id, friendType(id)}, waitFor<msg::GiveGasToFriendResult>(10s));
}

void PlayersScene::askDetail(const std::string& id) {
    app_.send(msg::ReqOneFriendInfo{id, friendType(id)}, waitForAck(10s));
}

void PlayersScene::onRecv(const Message& message) {
    // The gift is marked in the player's record here, before a derived onRecv goes on to its own
    // part.
    if (const auto given = message.as<msg::GiveGasToFriendResult>()) app_.record().markGameFriendGiven(given->friendID);
    // An expansion reply with nobody waiting is ignored.
    if (message.is<msg::ExpandFriendLimitResult>() && needAdd_) {
        sendAdd(*needAdd_);
        // The reset has to follow sendAdd, which works on a reference into the optional. It also
        // keeps a later expansion reply from adding the same player again.
        needAdd_.reset();
    }
    if (const auto one = message.as<msg::SendOneFriendInfo>()) {
        // An open detail is closed first, so two never stand on top of each other. A reply that
        // lacks the friend or the items therefore closes the old one and opens none.
        if (detail_) detail_->close();
        if (one->friendInfo && one->item) {
            detail_ = app_.showModule(std::make_unique<FriendDetail>(app_, *one->friendInfo, *one->item),
                                      FriendDetail::kLayer);
        }
    }
}

}  // namespace ms
