/*
 * Builds the arena lobby in its constructor and keeps it current. The build steps store handles to
 * the nodes whose contents change, and the update methods write the numbers again from the app's
 * record and user, so these are not cached here. The player's actions go out as requests: some
 * replies are handled where the request is sent, as for the refresh, while others arrive at
 * onRecv, which passes them on by type.
 */
#include "app/scenes/arena/UnparalleledReadyScene.h"

#include <span>

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Countdown.h"
#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/RivalState.h"
#include "app/net/messages/System.h"
#include "app/rules/ArenaRules.h"
#include "app/rules/Bag.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/arena/OpponentCard.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/exchange/ExchangeShopScene.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

/// The main panel stands on the bottom edge.
constexpr Vec2 kPanelAt{640, 245};
constexpr Size kPanelSize{1200, 490};
constexpr double kStripY = 218;
// The data strip sits a little lower than the buttons beside it, clear of the title plaque above.
constexpr double kDataStripY = kStripY - 14;
constexpr double kCardPitch = 188;
constexpr double kCardsY = 10;
constexpr double kBottomY = -196;
/// The strip's numbers in digit pictures, 30 apart.
constexpr const char* kStripDigits = "data/common/eighth/%d.png";
constexpr Size kStripDigitCell{30, 48};
const std::string kFolder = "data/UnparalleledReadyScene/";

}  // namespace

// The order matters: buildPanel sets panel_ and cards_, and the strip, the buttons, the reward box
// and the opponents' cards are all added to one of these.
UnparalleledReadyScene::UnparalleledReadyScene(MyApp& app) : GameScene(app, kName) {
    sendBeacon(*this, kBeacon);
    Helper::createBlearBg(*this);
    buildPanel();
    buildDataStrip();
    buildButtons();
    initData();
    initRewardBox(lobby().awardTime);
    initPlayer();
    initDekaronTime();
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
}

// Looked up on each call and not kept, so a handler that runs after a reply reads what the record
// holds by then.
const ArenaLobby& UnparalleledReadyScene::lobby() const {
    return app_.record().arenaLobby();
}

// Layout

void UnparalleledReadyScene::buildPanel() {
    auto& panel = slides(add<Node>().at(kPanelAt), Slide::down);
    panel_ = panel;
    panel.add<NineSlice>("data/common/generalbg3.png", kPanelSize.width, kPanelSize.height).anchored(anchor::center);
    panel.add<Sprite>(kFolder + "unparalleledTitile.png").at(0, kPanelSize.height / 2 + 14).named("title");
    // The cards have a node of their own, so initPlayer can clear and refill the row without
    // touching the rest of the panel.
    cards_ = panel.add<Node>().at(0, kCardsY).named("cards");
}

void UnparalleledReadyScene::buildDataStrip() {
    // The strip's picture carries the words and the token before each number.
    auto& strip = panel_->add<Sprite>(kFolder + "dataBg.png").at(-230, kDataStripY).named("dataStrip");
    // Each number starts at 0 and gets its value from the update calls below, which need the three
    // handles set first.
    const auto number = [&](double x, const char* nodeName) -> NumberLabel& {
        return strip.add<NumberLabel>(0, kStripDigits, kStripDigitCell)
            .anchored(anchor::left)
            .at(x, 28)
            .named(nodeName);
    };
    rank_ = number(116, "myRank");
    power_ = number(312, "myPower");
    tokens_ = number(522, "myTokens");
    updateRanking();
    updateFighting();
    updateReggie();
}

void UnparalleledReadyScene::buildButtons() {
    const auto small = [&](const char* picture, const char* name, double x) -> Button& {
        return panel_->add<Button>(kFolder + picture + ".png", kFolder + picture + "_down.png")
            .at(x, kStripY)
            .named(name);
    };
    auto& log = small("combatLogBtn", "combatLog", 220);
    log.onTap([this] { openCombatLog(); });
    // Kept because the red dot is put on this button and taken off it after the layout is done.
    logButton_ = log;
    small("rankingBtn", "ranking", 370).onTap([this] { openRanking(); });
    small("rulesBtn", "rules", 515).onTap([this] { questionView(); });
    panel_->add<Button>(kFolder + "shopBtn.png", kFolder + "shopBtn_down.png")
        .at(-510, kBottomY)
        .named("arenaShop")
        .onTap([this] { app_.enterScene<ExchangeShopScene>(ExchangePageNumber::arena); });
}

void UnparalleledReadyScene::initData() {
    panel_->add<Button>(kFolder + "refreshBtn.png", kFolder + "refreshBtn_down.png")
        .at(-145, kBottomY)
        .named("refresh")
        .onTap([this] {
            // The reply's content is not read here: initPlayer draws from lobby(), so the record
            // has to hold the new players before this handler runs.
            app_.send(msg::FlushPlayerInfoMessage{}, waitFor<msg::FlushPlayerInfoRespMessage>(10s))
                .onReply<msg::FlushPlayerInfoRespMessage>(*this, [this](const auto&) { initPlayer(); });
        });
    auto& box = panel_->add<Board>(PanelStyle::insetDark, 230, 56).anchored(anchor::center).at(-335, kBottomY);
    box.add<Label>("今日挑战", style::hint.sized(22)).anchored(anchor::left).at(16, 28);
    timesLabel_ = box.add<Label>("", style::caption.sized(28).colored(style::gold))
                      .anchored(anchor::left)
                      .at(116, 28)
                      .named("challengesLeft");
    auto& buy = box.add<Button>("data/enlist/add1.png").at(205, 28).named("buyChallenges");
    buy.onTap([this] { offerPurchase(); });
    buyTimesBtn_ = buy;
    // Only the lobby's construction offers the purchase; a reply writes the counter alone.
    const bool spent = lobby().surplusChallengeTimes <= 0;
    buy.setVisible(spent);
    buy.setEnabled(spent);
    updateTimes();
}

void UnparalleledReadyScene::initPlayer() {
    // Without this a refresh would lay the new cards over the old ones.
    cards_->removeChildren();
    const auto& players = lobby().playerInfo;
    // Centres the row: four players stand at -282, -94, 94 and 282, since -188 * 3 / 2 = -282, and
    // a single one stands at 0. The size is cast before the subtraction because 0 - 1 would wrap
    // in an unsigned type; with no players the loop adds nothing.
    const double first = -kCardPitch * (static_cast<double>(players.size()) - 1) / 2;
    for (std::size_t index = 0; index < players.size(); ++index) {
        cards_->add<OpponentCard>(*this, players[index], app_.user().userID)
            .at(first + kCardPitch * static_cast<double>(index), 0)
            .named("card");
    }
}

// The data strip

void UnparalleledReadyScene::updateRanking() {
    // The value is cast to an unsigned type, so a negative rank is raised to 0 first; -1 would
    // otherwise become a huge number.
    rank_->setNumber(static_cast<std::uint64_t>(std::max(lobby().myRank, 0)));
}

void UnparalleledReadyScene::updateFighting() {
    power_->setNumber(static_cast<std::uint64_t>(std::max(app_.record().notePower(), 0)));
}

void UnparalleledReadyScene::updateReggie() {
    // Counted anew at every call, since getBox calls this again after a reward is claimed.
    const int tokens = PublicMethod::getMaterialNum(app_.user(), PublicMethod::kArenaToken);
    tokens_->setNumber(static_cast<std::uint64_t>(std::max(tokens, 0)));
}

void UnparalleledReadyScene::updateTimes() {
    const int left = lobby().surplusChallengeTimes;
    timesLabel_->setText(fmt::format("{}/{}", left, kDailyChallenges));
}

// Replies that come unasked

namespace {

using OldPvp = std::pair<MsgID, const char*>;
// What the older live arena acknowledged or sent is only written down.
constexpr OldPvp kOldPvpRequests[] = {
    {MsgID::REV_CLIENT_CHANGE_PVP_STATE, "REV_CLIENT_CHANGE_PVP_STATE"},
    {MsgID::PVP_REQ_ONE_FRIEND_INFO, "PVP_REQ_ONE_FRIEND_INFO"},
    {MsgID::REQ_PVP_FIGHT_INFO, "REQ_PVP_FIGHT_INFO"},
    {MsgID::CANCLE_PVP_FIGHT_INFO, "CANCLE_PVP_FIGHT_INFO"},
};
constexpr OldPvp kOldPvpPushes[] = {
    {MsgID::SEND_PVP_RANK_AWARD, "SEND_PVP_RANK_AWARD"},
    {MsgID::SEND_MATCH_SUCC_MESSAGE, "SEND_MATCH_SUCC_MESSAGE"},
};

// The span lets one function search both tables, whose lengths differ. An id that the given table
// lacks is passed over without a log line.
void noteOldPvp(std::span<const OldPvp> known, MsgID id) {
    const auto found = std::ranges::find(known, id, &OldPvp::first);
    if (found != known.end()) logLine("原PVP  {}", found->second);
}

}  // namespace

// Each match returns, so a message is handled once. The lineup test serves lookUp, which sends its
// request without a reply handler. An OperateResult is matched by wMsgID, the id it carries,
// against the requests; whatever is left is matched by its own id against the pushes.
void UnparalleledReadyScene::onRecv(const Message& message) {
    if (message.as<msg::FightResultNotifyMessage>()) return showRedDot();
    if (const auto lineup = message.as<msg::ReqPlayerFormationRespMessage>()) return showLineup(lineup->friendId);
    if (const auto result = message.as<msg::OperateResult>()) return noteOldPvp(kOldPvpRequests, result->wMsgID);
    noteOldPvp(kOldPvpPushes, message.id());
}

// The handler leads back here: when a touch ends, newbieShow runs again and calls addNewbie with a
// fresh copy of the same handler. The other touch phases do nothing.
void UnparalleledReadyScene::newbieShow() {
    app_.addNewbie(*this, {.onTouch = [this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::ended) newbieShow();
    }});
}

}  // namespace ms
