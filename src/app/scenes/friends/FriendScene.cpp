/*
 * Shows the held friend lists a page at a time and turns taps into server requests. The lists,
 * counts and ticks live in the user's data and are changed through the player record; the scene
 * itself keeps the tab, the page, delete mode and how far it has drawn. Replies come back through
 * onRecv, which redraws from that data, opens a popup or enters another scene. A later page takes
 * a longer path: turnPage asks for it and sets a flag, and the next list reply is then placed into
 * the held list before it is drawn.
 */
#include "app/scenes/friends/FriendScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/common/Tab.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/PlayerRows.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/System.h"
#include "app/rules/Accounts.h"
#include "app/rules/Bag.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/friends/FriendDetail.h"
#include "app/scenes/friends/FriendRow.h"
#include "app/scenes/friends/GiftsPanel.h"
#include "app/scenes/friends/SearchFriendScene.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/base/Text.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

constexpr int kBeacon = 18;
// These numbers serve both as the type sent with a list request and as the tab's number, so the
// tabs must be added in this order, platform first.
constexpr int kPlatformList = 1;
constexpr int kGameList = 2;
constexpr auto kPageWait = std::chrono::seconds(10);
constexpr ModalOptions kPurchaseLayer{.alpha = 178};
constexpr std::size_t kSearchLength = 100;
constexpr int kSearchTextSize = 20;
constexpr Vec2 kFirstRow{380, 440};
constexpr double kColumnPitch = 540;
constexpr double kRowPitch = 120;
constexpr int kRowsAColumn = 3;
constexpr Size kSearchInput{300, 48};

CheckBoxImages tabArt(const std::string& list) {
    const std::string base = "data/friend/" + list + "Tab";
    return {.off = base + ".png", .on = base + "_down.png"};
}

// Zero and anything below it read as "0", so a count never shows a minus sign.
std::string countText(int count) {
    return count > 0 ? std::to_string(count) : "0";
}

}  // namespace

FriendScene::FriendScene(MyApp& app) : GameScene(app, kName) {
    sendBeacon(*this, kBeacon);
    Helper::createBlearBg(*this);
    controls_ = slides(add<Node>(), Slide::down);
    controls_->add<Board>(PanelStyle::night, 1120, 440).anchored(anchor::center).at(650, 330);
    rows_ = controls_->add<Node>();
    // The controls must exist before the counters: addCounters ends in refreshCounters, which also
    // writes to the delete button made here.
    addControls();
    addCounters();
    addTitle();
    slides(addBackButton(*this,
                         [this] {
                             app_.record().forgetFriendLists();
                             app_.enterScene("MainScene");
                         }),
           Slide::down);
    addTop(*this);
    const bool social = PublicMethod::isSocialLogin(app_.user());
    type_ = social ? kPlatformList : kGameList;
    // The counters were first filled while type_ still held its default, the game list. They are
    // worked out again now that the type is settled, since it decides which of them show.
    refreshCounters();
    firstPage();
    // Only a social login runs a tab's step on entry, which asks for a list when none is held.
    if (social) selectTab(kPlatformList);
}

/// Only a social login has friends there, on a tab beside the game's.
void FriendScene::addTitle() {
    if (!PublicMethod::isSocialLogin(app_.user())) {
        controls_->add<Sprite>("data/friend/title.png").anchored(anchor::center).at(650, 550).named("title");
        return;
    }
    tabs_ = controls_->add<Tab>([this](int selected, int) { selectTab(selected); }).at(440, 520);
    // Any login other than QQ that counts as social gets the weixin art.
    const std::string platform = app_.user().applogin == LoginPlatform::qq ? "qq" : "weixin";
    tabs_->addItem(tabArt(platform)).named("platformTab");
    tabs_->addItem(tabArt("game")).named("gameTab");
}

void FriendScene::selectTab(int type) {
    // The type is set before anything else, because gameTab, shownList and requestList all read
    // it. When the chosen list is empty, a request goes out and an empty page stands until the
    // reply redraws it.
    type_ = type;
    // Without a social login there are no tabs, and the handle is empty.
    if (tabs_ && tabs_->curSelected() != type) tabs_->drawSelected(type);
    // The platform tab ends delete mode first, then asks for its list as the other tab does.
    if (!gameTab() && deleting_) setDeleteMode(false);
    refreshCounters();
    if (shownList().empty()) requestList();
    firstPage();
}

// Clearing continuing_ also gives up a later page still on its way: if its reply comes after this,
// onRecv only redraws and does not place the rows.
void FriendScene::firstPage() {
    page_ = 1;
    drawn_ = 0;
    continuing_ = false;
    drawPage();
}

bool FriendScene::gameTab() const {
    return type_ != kPlatformList;
}

/// Only the tab shown: the same friend in the other list keeps his state.
void FriendScene::markGiven(const std::string& friendID) {
    if (gameTab())
        app_.record().markGameFriendGiven(friendID);
    else
        app_.record().markPlatformFriendGiven(friendID);
}

const std::vector<FriendRecord>& FriendScene::shownList() const {
    return gameTab() ? app_.user().GEnergyfriend : app_.user().Energyfriend;
}

void FriendScene::addControls() {
    Node& normal = *(normalControls_ = controls_->add<Node>());
    searchBox_ = normal.add<TextBox>(TextBoxOptions{.size = kSearchInput,
                                                    .background = "data/kit/input.png",
                                                    .placeholder = "输入角色ID搜索",
                                                    .maxLength = kSearchLength,
                                                    .style = {.size = kSearchTextSize}});
    searchBox_->named("searchBox").anchored(anchor::center).at(300, 640);
    normal.add<Button>("data/friend/search.png", "data/friend/search_down.png")
        .named("search")
        .at(530, 640)
        .onTap([this] { search(); });
    normal.add<Button>("data/friend/recommend.png", "data/friend/recommend_down.png")
        .named("recommend")
        .at(680, 640)
        .onTap([this] { recommend(); });
    delete_ =
        normal.add<Button>("data/friend/delete.png", "data/friend/delete_down.png", "data/friend/delete_disabled.png")
            .named("delete")
            .at(830, 640);
    delete_->onTap([this] { setDeleteMode(true); });

    // These buttons lie in the same line as the normal ones, so setDeleteMode shows just one of
    // the two groups at a time.
    Node& deleting = *(deleteControls_ = controls_->add<Node>());
    // Confirming wears the delete button's art.
    deleting.add<Button>("data/friend/delete.png", "data/friend/delete_down.png")
        .named("confirmDelete")
        .at(680, 640)
        .onTap([this] { confirmDelete(); });
    deleting.add<Button>("data/friend/cancelDelete.png", "data/friend/cancelDelete_down.png")
        .named("cancelDelete")
        .at(830, 640)
        .onTap([this] { setDeleteMode(false); });
    deleting.setVisible(false);

    previous_ = controls_->add<Button>("data/kit/arrow.png").named("previousPage").at(70, 350);
    previous_->setRotation(180);
    previous_->onTap([this] { turnPage(-1); });
    next_ = controls_->add<Button>("data/kit/arrow.png").named("nextPage").at(1230, 350);
    next_->onTap([this] { turnPage(1); });
}

void FriendScene::addCounters() {
    giftsLeft_ = controls_->add<Label>("", style::body).anchored(anchor::left).at(110, 70).named("giftsLeft");
    counter_ =
        controls_->add<Label>("", style::body.colored(style::gold)).anchored(anchor::left).at(560, 70).named("counter");
    expand_ = controls_->add<Button>("data/kit/plus.png").named("expand").at(700, 70);
    expand_->onTap([this] { expandLimit(); });
    collect_ =
        controls_
            ->add<Button>("data/friend/collect.png", "data/friend/collect_down.png", "data/friend/collect_disabled.png")
            .named("collect")
            .at(940, 70);
    collect_->onTap([this] { collect(); });
    controls_->add<Label>("我的ID", style::hint).anchored(anchor::center).at(1130, 88);
    controls_->add<Label>(app_.user().userID, style::body).anchored(anchor::center).at(1130, 56).named("myId");
    refreshCounters();
}

// Every text and visibility is set afresh from the current tab and mode, so this can follow any
// change. On the game tab, delete mode hides the gifts left, the collect button, the friend count
// and the delete button, but keeps the expansion. On the platform tab the count, deletion and
// expansion are all hidden.
void FriendScene::refreshCounters() {
    const User& user = app_.user();
    giftsLeft_->setText(fmt::format("今日剩余赠送能量罐：{}次", user.surPlusNum));
    counter_->setText(countText(user.quantity) + "/" + countText(user.maxSize));
    const bool gifts = user.isHaveEnergy > 0 && !deleting_;
    collect_->setVisible(gifts);
    collect_->setEnabled(gifts);
    giftsLeft_->setVisible(!deleting_);
    // The limit and deletion are the game list's; delete mode leaves the expansion button alone.
    const bool gameControls = gameTab() && !deleting_;
    counter_->setVisible(gameControls);
    delete_->setVisible(gameControls);
    delete_->setEnabled(gameControls);
    expand_->setVisible(gameTab());
    expand_->setEnabled(gameTab());
}

void FriendScene::requestList() {
    app_.send(msg::ReqFriendInfo{0, type_}, waitFor<msg::SendFriendInfo>(30s));
}

// Rounds up, so that a part page counts: 13 rows give (13 + 5) / 6 = 3 pages and 12 give 2. An
// empty list gives 0, which drawPage raises to 1.
int FriendScene::pageCount() const {
    const int held = static_cast<int>(shownList().size());
    return (held + kRowsAPage - 1) / kRowsAPage;
}

/// Pages are cut from the rows held, so that turning back and forth never repeats a friend.
void FriendScene::drawPage() {
    rows_->removeChildren();
    const auto& friends = shownList();
    // The page may lie past the end when the list has shrunk or an expected page brought no rows:
    // with 12 rows held, page 3 falls back to 2. The inner max keeps the upper bound from dropping
    // below the lower one, which std::clamp requires.
    page_ = std::clamp(page_, 1, std::max(1, pageCount()));
    // Ranks count from 1 over the whole list, not the page. Page 2 of 9 rows runs from 7 to
    // min(12, 9) = 9, so medals appear on the first page only. For an empty list the last rank is
    // 0 and the loop does not run.
    const int first = (page_ - 1) * kRowsAPage + 1;
    const int last = std::min<int>(first + kRowsAPage - 1, static_cast<int>(friends.size()));
    // Turning back must not lower this mark: after page 2 it stands at 12 and stays there while
    // page 1 is shown again. continueList uses it as the place where new game friends are written.
    drawn_ = std::max(drawn_, last);
    for (int rank = first; rank <= last; ++rank) {
        const FriendRecord& record = nth(friends, rank);
        // The callbacks hold a copy of the id, as `record` refers into a list that a reply may
        // change while the row still stands.
        const std::string id = record.friendID;
        const int slot = rank - first;
        // Slots fill a column from top to bottom before the next begins. Slot 4 has column 4 / 3 =
        // 1 and row 4 % 3 = 1, which puts it at x 380 + 540 = 920 and y 440 - 120 = 320.
        const Vec2 at{kFirstRow.x + slot / kRowsAColumn * kColumnPitch, kFirstRow.y - slot % kRowsAColumn * kRowPitch};
        const FriendRow::Actions actions{.give = [this, id] { give(id); },
                                         .tick = [this, id] { toggleTick(id); },
                                         .detail = [this, id] { askDetail(id); }};
        const auto mode = deleting_ ? FriendRow::Mode::remove : FriendRow::Mode::friends;
        rows_->add<FriendRow>(app_, record, rank, mode, isTicked(id), actions).named("friendRow").at(at);
    }
    // The server's count of pages, not the rows held: the next one may still have to be asked for.
    const int pages = app_.user().allPageNum;
    const bool back = page_ > 1 && pages > 1;
    previous_->setVisible(back);
    previous_->setEnabled(back);
    next_->setVisible(page_ < pages);
    next_->setEnabled(page_ < pages);
}

void FriendScene::turnPage(int step) {
    playSound("bag", "forgetab");
    const int held = static_cast<int>(shownList().size());
    // Running short of held rows, the next page is asked for and drawn when it comes.
    if (step > 0 && held > kRowsAPage && held - drawn_ < kRowsAPage && held < app_.user().maxSize) {
        app_.send(msg::ReqFriendInfo{.pageNum = page_}, waitFor<msg::SendFriendInfo>(kPageWait));
        continuing_ = true;
        // The page number moves on at once, but the old rows stay on screen until onRecv draws. If
        // the list has not grown by then, the clamp in drawPage takes the number back.
        page_ += step;
        return;
    }
    page_ += step;
    drawPage();
}

// The flag is set first, because both calls at the end read it. The rows have to be built again,
// as each one gets its control when it is made, and either switch goes back to the first page.
void FriendScene::setDeleteMode(bool on) {
    deleting_ = on;
    normalControls_->setVisible(!on);
    deleteControls_->setVisible(on);
    refreshCounters();
    firstPage();
}

/// The tick lives in the record, so it outlasts a page turn, a cancel and a visit to another screen.
void FriendScene::toggleTick(const std::string& id) {
    app_.record().toggleFriendTick(id);
    drawPage();
}

bool FriendScene::isTicked(const std::string& id) const {
    return std::ranges::find(app_.user().clickedFriends, id) != app_.user().clickedFriends.end();
}

// The ids are taken from the held game list and only tested against the ticks, so a tick whose
// friend is not in that list is not sent. With no match, no request goes out.
void FriendScene::confirmDelete() {
    std::vector<std::string> ids;
    for (const FriendRecord& record : app_.user().GEnergyfriend) {
        if (isTicked(record.friendID)) ids.push_back(record.friendID);
    }
    if (ids.empty()) return;
    app_.send(msg::DelGameFriend{ids}, waitForAck(10s)).onSuccess(*this, [this] { setDeleteMode(true); });
}

// The friend type is worked out from the id alone, not from the tab shown. Success here only
// counts the task; the mark on the friend and the new counters follow in onRecv, when the result
// message comes.
void FriendScene::give(const std::string& id) {
    app_.send(msg::ActionId{19});
    // The friends screen counts the gift for the missions once the server says yes.
    app_.send(msg::GiveGasToFriend{id, friendType(id)}, waitFor<msg::GiveGasToFriendResult>(10s))
        .onSuccess(*this, [this] { app_.record().countTask(TaskCode::energyGiven); });
}

// The request waits only for its acknowledgement. The popup is opened by onRecv when the detail
// itself arrives as a message.
void FriendScene::askDetail(const std::string& id) {
    app_.send(msg::ReqOneFriendInfo{id, friendType(id)}, waitForAck(10s));
}

void FriendScene::collect() {
    app_.send(msg::ReqGiveGasInfo{}, waitFor<msg::SendGiveGasInfo>(10s));
}

void FriendScene::expandLimit() {
    const db::Globle& globle = *app_.db().globle;
    // The dialog takes ownership of this node at the end, so the row must be filled through its
    // reference before the move.
    auto content = std::make_unique<Node>();
    Row& line = content->add<Row>(4).anchored(anchor::center);
    line.append<Label>(fmt::format("花费{}", globle.expansionCost), style::body.sized(26));
    line.add<Sprite>(PriceTag::kDiamond).fitted(32, 32);
    line.append<Label>(fmt::format("扩充{}名好友上限？", globle.expansionNum), style::body.sized(26));
    // The answer comes after this method has returned, so the listener takes the cost by value.
    const int cost = globle.expansionCost;
    const auto answered = [this, cost](int tag) {
        playSound("ready", "gasOk");
        // Any answer but the expansion button ends here. The diamonds are checked at that moment
        // rather than when the dialog opens, and too few of them stop the request.
        if (tag != Dialog::kOk) return;
        if (!app_.isEnough(cost, Currency::diamond)) return;
        app_.send(msg::ExpandFriendLimit{}, waitFor<msg::ExpandFriendLimitResult>(10s));
    };
    app_.showDialog({.content = std::move(content),
                     .buttons = {{.normal = "data/friend/expansion.png", .name = "expandIt"}},
                     .listener = answered},
                    kPurchaseLayer);
}

void FriendScene::search() {
    // The trimmed text is also written back to the box, so the player sees what is searched for.
    // Input of nothing but spaces empties the box and sends nothing.
    const std::string text(trim(searchBox_->text()));
    searchBox_->setText(text);
    if (!text.empty()) app_.send(msg::FindFriend{text}, waitForAck(10s));
}

void FriendScene::recommend() {
    app_.send(msg::RecommendFriend{}, waitFor<msg::RecommendFriendResult>(10s));
}

/// The platform list grows at its end; the game list is written from the rows drawn on, over what is held there.
void FriendScene::continueList(const std::vector<FriendRecord>& records) {
    const bool platform = !gameTab();
    // Positions count from 0, so drawn_ is also the index just after the last row drawn. With 15
    // game friends held and 12 drawn, the new rows start at index 12 and go over the three not yet
    // shown; a platform list of 15 goes on at 15.
    const auto from = static_cast<std::size_t>(platform ? shownList().size() : drawn_);
    app_.record().placeFriends(platform ? FriendList::platform : FriendList::game, from, records);
}

// The record follows these replies through the application's handlers; the screen only redraws, and places the
// rows of a later page itself.
void FriendScene::onRecv(const Message& message) {
    // The mark is set before the redraw further down, which builds the friend's row from the
    // marked record.
    if (const auto given = message.as<msg::GiveGasToFriendResult>()) markGiven(given->friendID);
    if (const auto list = message.as<msg::SendFriendInfo>()) {
        refreshCounters();
        // The flag is read and cleared in one step, so one page turn places one reply. A list that
        // comes without it is only redrawn.
        if (!std::exchange(continuing_, false)) return drawPage();
        continueList(list->friendInfoList);
        return drawn_ > 0 ? drawPage() : firstPage();
    }
    if (message.is<msg::GiveGasToFriendResult>()) {
        refreshCounters();
        return drawPage();
    }
    if (const auto gifts = message.as<msg::SendGiveGasInfo>()) {
        // The panel works on this list by reference and erases collected gifts from it, even when
        // the answer comes after the panel has closed. The list therefore belongs to the scene and
        // not to this call.
        gifts_ = gifts->giveGasList;
        app_.showModule(std::make_unique<GiftsPanel>(app_, *this, gifts_, [this] { refreshCounters(); }),
                        FriendDetail::kLayer);
        return;
    }
    if (const auto one = message.as<msg::SendOneFriendInfo>()) {
        // One detail at a time: a new reply closes the popup before it. If the reply lacks the
        // friend or the lineup, none is opened in its place.
        if (detail_) detail_->close();
        if (one->friendInfo && one->item) {
            detail_ = app_.showModule(std::make_unique<FriendDetail>(app_, *one->friendInfo, *one->item),
                                      FriendDetail::kLayer);
        }
        return;
    }
    if (message.is<msg::ExpandFriendLimitResult>()) return refreshCounters();
    // Both lists are kept for the way back.
    if (const auto found = message.as<msg::FindFriendResult>()) return app_.enterScene<SearchFriendScene>(*found);
    if (message.is<msg::RecommendFriendResult>()) app_.enterScene("RecommendFriend");
}

}  // namespace ms
