/*
 * Draws the hero recharge event from one database row and the player's stored progress, and sends
 * the claim. Two facts choose the right side: a claimed row shows a picture, an unmet goal a
 * button to the store, a met goal a button to claim. A successful reply leads to the general's
 * reveal or a material popup, then to a rebuild that reads the user's state again. What changes
 * lives under `page_`, so it can be cleared without touching the background, board and back button
 * that the constructor makes once.
 */
#include "app/scenes/events/TopUpActivitiesScene.h"

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Events.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/System.h"
#include "app/rules/RechargeChecks.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/generals/RecruitReveal.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/user/User.h"
#include "engine/nodes/Particles.h"
#include "engine/scene/Action.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 10s;
constexpr int kGeneralGiven = 1;
constexpr Vec2 kBoardAt{640, 318};
constexpr Vec2 kFigureAt{380, 318};
constexpr double kSideX = 830;
constexpr const char* kLight = "data/topUpActivities/light.png";
/// Of 255: half, so the dusk shows through.
constexpr double kLightOpacity = 128;
// Seconds for one full turn of the light: 360 degrees in 40 s is 9 degrees a second.
constexpr double kRaysTurn = 40;
constexpr const char* kGlints = "data/common/jin.plist";
constexpr double kGlintsY = 40;
constexpr const char* kSlash = "data/topUpActivities/slash.png";
constexpr ModalOptions kRecruitLayer{.alpha = 192, .pop = false};

// Capped at the goal, so 700 recharged against a goal of 500 reads 500/500. Without hero event
// state, or without an entry for this row, the progress is 0.
int progressOf(const User& user, const db::GiftRecharge& row) {
    if (!user.topUpHero) return 0;
    for (const RechargeCount& entry : user.topUpHero->info) {
        if (entry.id == row.id) return std::min(entry.num, row.consume);
    }
    return 0;
}

// Absent hero event state counts as not claimed.
bool isClaimed(const User& user, const db::GiftRecharge& row) {
    return user.topUpHero && std::ranges::count(user.topUpHero->ids, row.id) > 0;
}

}  // namespace

TopUpActivitiesScene::TopUpActivitiesScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    add<Sprite>("data/topUpActivities/bg.jpg").anchored(anchor::center).at(kBoardAt);
    page_ = add<Node>();
    addBackButton(*this, [this] { app_.enterScene("MainScene"); });
    // The hub opens the page once the server has told the progress; the page reads it once.
    build();
}

// Clears the page first, so it can run again after a claim. Without a hero event row the page
// stays empty and just the board and the back button remain.
void TopUpActivitiesScene::build() {
    page_->removeChildren();
    const db::GiftRecharge* row = PublicMethod::heroEventRow(app_.db());
    if (!row) return;
    const bool claimed = isClaimed(app_.user(), *row);
    // The page turns a light with glints rising on it; once the general is claimed it goes still.
    if (!claimed) {
        auto& rays =
            page_->add<Sprite>(kLight).anchored(anchor::center).at(kFigureAt).faded(kLightOpacity).named("light");
        rays.run(act::forever(act::rotateBy(kRaysTurn, 360)));
        page_->add<Particles>(kGlints).at(kFigureAt.x, kGlintsY);
    }
    auto& side = page_->add<Node>().at(kSideX, 0);
    addProgress(side, *row, claimed);
}

// The claimed state is tested first, so a claimed row shows neither progress nor a button.
// Positions are relative to `side`, which stands at x 830 and y 0.
void TopUpActivitiesScene::addProgress(Node& side, const db::GiftRecharge& row, bool claimed) {
    if (claimed) {
        side.add<Sprite>("data/topUpActivities/receive.png").named("claimed").at(0, 170);
        return;
    }
    const int progress = progressOf(app_.user(), row);
    auto& line = side.add<Node>().at(0, 230);
    line.add<Label>("累计充值", style::caption).anchored(anchor::right).at(-70, 0);
    line.add<Sprite>(PriceTag::kDiamond).named("diamond").at(-40, 0);
    numShow(fmt::format("{}/{}", progress, row.consume), line, -10, 0);
    if (progress < row.consume) {
        side.add<Button>("data/topUpActivities/pay.png", "data/topUpActivities/pay_down.png")
            .named("pay")
            .at(0, 120)
            .onTap([this] { app_.enterScene("ChargeMoneyScene"); });
        return;
    }
    // The handler keeps a reference to the row, not a copy, so the row must outlive the button and
    // the reply to the claim.
    side.add<Button>("data/topUpActivities/get.png", "data/topUpActivities/get_down.png")
        .named("claim")
        .at(0, 120)
        .onTap([this, &row] { claim(row); });
}

void TopUpActivitiesScene::numShow(const std::string& text, Node& parent, double x, double y) {
    // The VIP digit pictures, with the page's own slash.
    parent.add<DigitStrip>("data/common/vip3/", 0, std::map<char, std::string>{{'/', kSlash}})
        .show(text)
        .named("progress")
        .anchored(anchor::left)
        .at(x, y);
}

// A reply that reports no success changes nothing here: the claim button stays and can be tapped
// again.
void TopUpActivitiesScene::claim(const db::GiftRecharge& row) {
    app_.send(msg::RecvGetRechargeActivityReward{static_cast<int>(row.type), row.id}, waitForAck(kWait))
        .onReply<msg::OperateResult>(*this, [this, &row](const msg::OperateResult& result) {
            if (result.succeeded()) claimed(row, result.dwParam == kGeneralGiven);
        });
}

// The material is the fallback both when the reply says no general was given and when the row's
// general is not found in the database. With no materials either, no popup opens, but the page is
// still rebuilt.
void TopUpActivitiesScene::claimed(const db::GiftRecharge& row, bool generalGiven) {
    const db::Gun* general = app_.db().guns.findById(row.guns);
    if (generalGiven && general) {
        app_.showModule(std::make_unique<RecruitReveal>(app_, *general, RecruitReveal::kHeroEvent), kRecruitLayer);
    } else if (!row.materials.empty()) {
        goodShow(row.materials.front());
    }
    build();
}

void TopUpActivitiesScene::goodShow(const Reward& material) {
    showRewards(app_, {material}, {.titlePicture = "data/stage/hdwpBg.png", .closeButton = true});
}

}  // namespace ms
