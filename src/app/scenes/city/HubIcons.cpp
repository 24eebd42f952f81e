/*
 * Builds the fixed controls over the city: the feature column, the service row, the event block
 * and the player panel. Icons are described by constant rows, from which `addIcon` makes buttons
 * whose taps go to `open`; those that need a server answer first send a request instead of
 * entering a scene. The user record is read while building, and `updatetasknumber`, `updateEmail`,
 * `markNoticesRead` and `showPlayer` refresh their parts later through the kept handles. The marks
 * on the event icons are worked out once, at construction.
 */
#include "app/scenes/city/HubIcons.h"

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/HeadIcon.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Carnival.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Events.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/Mail.h"
#include "app/net/messages/Missions.h"
#include "app/net/messages/Profile.h"
#include "app/net/messages/Shops.h"
#include "app/rules/Accounts.h"
#include "app/rules/EquipRules.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Hints.h"
#include "app/rules/LocalData.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/RechargeChecks.h"
#include "app/scenes/city/CityLinks.h"
#include "app/scenes/city/GiftCode.h"
#include "app/scenes/shared/FeatureEntry.h"
#include "engine/base/Clock.h"
#include "engine/base/Date.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {

// One row of an icon table. `addIcon` keeps a reference to it in the tap handler, so a row must
// outlive its button; the constants below do.
struct HubIcons::Icon {
    // Also the node's name, by which `find` looks up some of the icons after they are added.
    const char* name;
    const char* picture;
    Vec2 at;
    // Without a value, the icon opens with no feature check.
    std::optional<Feature> gate;
    /// Where it leads; empty for what opens on the city itself.
    const char* scene;
    // Key in the "main" sound group; empty for silence, but not null, as its first character is
    // read.
    const char* sound;
};

namespace {

constexpr double kIconScale = 0.75;
constexpr const char* kGiftGlitter = "data/stage/xzdjbj1";
constexpr double kGlitterScale = 0.7;
constexpr double kColumnX = 56;
constexpr double kRowY = 650;
/// Under the top bar.
constexpr double kEventY = 606;
constexpr std::chrono::seconds kEventWait{10};
constexpr std::chrono::seconds kMailWait{10};
constexpr std::chrono::seconds kSignInWait{1};
// The two list numbers that `openFriends` puts in its request, chosen by the kind of login.
constexpr int kPlatformFriends = 1;
constexpr int kGameFriends = 2;
constexpr double kMailBesideRecharge = 485;
// Close to the first recharge icon's x of 396, so the mail fills that place when the icon is
// hidden.
constexpr double kMailAlone = 398;
constexpr Vec2 kHead{63, 658};
constexpr double kHeadSize = 84;
constexpr Vec2 kVipAt{122, 652};
constexpr double kVipDigitScale = 0.5;
// Share of the experience bar from which it is filled along y instead of x.
constexpr double kExpAlongYFrom = 0.3;
/// The second row of the events, under the first.
constexpr double kEventLowerY = kEventY - 90;

using Icon = HubIcons::Icon;

// The missions icon stands where the tutorial's hole for it is.
constexpr Icon kMissions{
    "missions", "data/icon/feature/missions_button.png", {kColumnX, 500}, Feature::missions, "TaskScene", "task"};
// The names "activities" and "equipBox" are looked up in `addFeatureColumn` and must match there.
constexpr Icon kColumn[] = {
    {"activities",
     "data/icon/feature/challenge_button.png",
     {kColumnX, 410},
     Feature::activityStages,
     "ActivityScene",
     ""},
    {"friends", "data/icon/feature/friends_button.png", {kColumnX, 320}, {}, "FriendScene", ""},
    {"bag", "data/icon/feature/bag_button.png", {kColumnX, 230}, {}, "BagScene", "bag"},
    {"equipBox", "data/icon/feature/apparel_button.png", {kColumnX, 140}, {}, "HeroEquipScene", ""},
};
constexpr Icon kNotice{"notice", "data/icon/feature/notices_button.png", {220, kRowY}, {}, "", ""};
constexpr Icon kGift{"gift", "data/icon/feature/gift_button.png", {308, kRowY}, {}, "", ""};
constexpr Icon kFirstRecharge{
    "firstRecharge", "data/icon/feature/first_recharge_button.png", {396, kRowY}, {}, "FirstRechargeScene", ""};
// A panel over the city, not a scene.
constexpr Icon kMail{"mail", "data/icon/feature/mail_button.png", {kMailBesideRecharge, kRowY}, {}, "", ""};
constexpr Icon kSignIn{"signIn", "data/icon/feature/sign_in_button.png", {1140, kEventY}, {}, "SignInScene", ""};
constexpr Icon kRechargeEvents{
    "rechargeEvents", "data/icon/feature/recharge_button.png", {1050, kEventY}, {}, "RechargeScene", ""};
constexpr Icon kHeroEvent{
    "heroEvent", "data/main/icon/hero_event_button.png", {1140, kEventLowerY}, {}, "TopUpActivitiesScene", ""};
constexpr Icon kCarnival{
    "carnival", "data/icon/feature/carnival_button.png", {1050, kEventLowerY}, {}, "OpenServerScene", ""};

// An unknown state hides the icon just as a claimed one does.
bool showsFirstRecharge(const User& user) {
    return user.rechargeState && *user.rechargeState != firstRecharge::claimed;
}

/// The last row of the hero event's type, and whether its goal is reached and not yet claimed.
bool heroEventReady(const User& user, const Database& database) {
    const db::GiftRecharge* row = nullptr;
    for (const auto& gift : database.giftRecharge) {
        // There is no early exit, so a later row of the same type replaces an earlier one.
        if (gift.type == db::EventType::heroEvent) row = &gift;
    }
    // Without a row, without the user's event data, or with the row's id among `ids`, there is
    // nothing to mark.
    if (!row || !user.topUpHero || std::ranges::count(user.topUpHero->ids, row->id) > 0) return false;
    return std::ranges::any_of(user.topUpHero->info, [row](const RechargeCount& entry) {
        // Reaching the goal exactly is enough: with `consume` at 100, a `num` of 100 counts and 99
        // does not.
        return entry.id == row->id && entry.num >= row->consume;
    });
}

// One icon stands for these four events, so a single one that is ready marks it. The hero event is
// left out because it has an icon and a mark of its own.
bool rechargeEventReady(const User& user, const Database& database, const Date& today) {
    using db::EventType;
    return std::ranges::any_of(
        std::array{EventType::rechargeRebate, EventType::mealEnergy, EventType::loginReward, EventType::growthFund},
        [&](EventType type) { return PublicMethod::updateActivityTask(user, database, type, today); });
}

}  // namespace

HubIcons::HubIcons(MyApp& app) : app_(app) {
    addFeatureColumn();
    addServiceRow();
    addPlayerPanel();
    addEventBlock();
}

Button& HubIcons::addIcon(const Icon& icon) {
    Button& button = add<Button>(icon.picture).named(icon.name);
    button.scaled(kIconScale).at(icon.at);
    // Captures the row by reference, not a copy, hence the need for rows that last.
    button.onTap([this, &icon] { open(icon); });
    return button;
}

// Two scenes are taken out before the general path: the friends need a request first, and the
// activities go through `enterFeatureScene`. For the rest, a gate decides whether `enter` runs,
// and without a gate it runs at once.
void HubIcons::open(const Icon& icon) {
    const std::string scene = icon.scene;
    // The sound answers the way in, so a locked feature's offer stays silent.
    const auto enter = [this, &icon, scene] {
        if (*icon.sound) playSound("main", icon.sound);
        app_.enterScene(scene);
    };
    // This returns before the gate is looked at, so a gate put on the friends row would have no
    // effect.
    if (scene == "FriendScene") return openFriends();
    // The day's attempts are asked for once the picker shows; it reads what the record holds.
    if (scene == "ActivityScene")
        return app_.whenOpen(*icon.gate, [this, scene] { enterFeatureScene(app_, scene, EntryFrom::hub); });
    // The row for the activities must have a gate, as the branch above reads it without a check.
    if (icon.gate) return app_.whenOpen(*icon.gate, enter);
    enter();
}

// Does not enter the scene itself: it sends the request and waits up to 10 seconds for the list.
void HubIcons::openFriends() {
    const int list = PublicMethod::isSocialLogin(app_.user()) ? kPlatformFriends : kGameFriends;
    app_.send(msg::ReqFriendInfo{0, list}, waitFor<msg::SendFriendInfo>(kEventWait));
}

void HubIcons::openEvent(db::EventType type) {
    // The answer opens the event's page (the city's routes), with the state that the application keeps in the record.
    app_.send(msg::RecvEnterRechargeActivity{static_cast<int>(type)},
              waitFor<msg::SendRechargeGainedCodes>(kEventWait));
}

// Waits for a plain acknowledgement, and for 1 second, where the other events wait 10 for a
// message of their own type.
void HubIcons::openSignIn() {
    app_.send(msg::RevEnterSign{}, waitForAck(kSignInWait));
}

void HubIcons::openCarnival() {
    app_.send(msg::ReqCarnivalInfo{0, 1}, waitFor<msg::SendCarnivalInfo>(kEventWait));
}

void HubIcons::addFeatureColumn() {
    const User& user = app_.user();
    const Database& database = app_.db();
    // Glows behind the icon while missions wait to be claimed.
    missionGlow_ = add<Sprite>("data/kit/glow.png").at(kMissions.at).atZ(-1).fitted(120, 120);
    missionGlow_->setAdditive(true);
    // One breath takes 1.6 seconds: 0.8 down to an opacity of 90 and 0.8 back to 255.
    missionGlow_->run(act::forever(act::sequence(act::fadeTo(0.8, 90), act::fadeTo(0.8, 255))));
    missions_ = addIcon(kMissions);
    // Greyed, but still tappable: `whenOpen` then decides what a tap does.
    missions_->setGrey(!PublicMethod::isAvailable(user, database, Feature::missions));
    // Needs both the glow and the button, so it comes after they are made.
    updatetasknumber();

    for (const Icon& icon : kColumn) addIcon(icon);
    Node& activities = *find("activities");
    const bool activitiesOpen = PublicMethod::isAvailable(user, database, Feature::activityStages);
    activities.setGrey(!activitiesOpen);
    const int attempts = PublicMethod::activityNum(user);
    // The attempts are shown only if the feature is open and some energy is left to use them.
    if (activitiesOpen && user.energy.count > 0) countBadge(activities, attempts);
    RedDot::mark(*find("equipBox"), PublicMethod::judgeEquipStar(user, database) > 0, RedDot::kNew);
}

void HubIcons::wrapGift(Button& icon) {
    // The looping gift animation, so that the events are found.
    icon.add<ArmatureNode>(kGiftGlitter).playFirst(ArmatureNode::kEndless).at(icon.center()).scaled(kGlitterScale);
}

// While the missions are locked the count is taken as 0, which hides the glow, and the badge is
// left alone.
void HubIcons::updatetasknumber() {
    const bool open = PublicMethod::isAvailable(app_.user(), app_.db(), Feature::missions);
    const int claimable = open ? PublicMethod::judgeIsGetTask(app_.user(), app_.db()) : 0;
    missionGlow_->setVisible(claimable > 0);
    if (open) countBadge(*missions_, claimable);
}

void HubIcons::addServiceRow() {
    const User& user = app_.user();
    notice_ = addIcon(kNotice).onTap([this] { app_.send(msg::NoticeId{app_.user().noticeInfo.noticeNo}); });
    RedDot::mark(*notice_, !user.isOpenNotice, RedDot::kNew);
    addIcon(kGift).onTap([this] { app_.showModule(std::make_unique<GiftCodeDialog>(app_)); });

    // Keeps the tap action from `addIcon`, unlike its neighbours in this row, and enters its scene
    // directly.
    Button& firstRecharge = addIcon(kFirstRecharge);
    firstRecharge.setVisible(showsFirstRecharge(user));
    // Disabled as well as hidden, so that the place does not react to a tap.
    firstRecharge.setEnabled(showsFirstRecharge(user));
    RedDot::mark(firstRecharge, true, RedDot::kNew);

    mail_ = addIcon(kMail);
    // The list's arrival opens the panel (MainScene::onRecv).
    mail_->onTap([this] { app_.send(msg::ReqMailInfo{}, waitFor<msg::SendMailInfo>(kMailWait)); });
    // Sets the visibility, position and badge, so the x in the constant row is only a starting
    // value.
    updateEmail();
}

// With no mail the icon is hidden and disabled, and `countBadge` gets the 0 that hides an old
// number. The position is worked out on each call, since it depends on whether the first recharge
// icon has a place in the row.
void HubIcons::updateEmail() {
    const int count = app_.user().emailCount;
    mail_->setVisible(count > 0);
    mail_->setEnabled(count > 0);
    mail_->setX(showsFirstRecharge(app_.user()) ? kMailBesideRecharge : kMailAlone);
    countBadge(*mail_, count);
}

void HubIcons::markNoticesRead() {
    RedDot::mark(*notice_, false, RedDot::kNew);
}

// Each icon gets its own request as its action, because the server's data has to come before the
// event's page.
void HubIcons::addEventBlock() {
    const User& user = app_.user();
    const Database& database = app_.db();
    Button& signIn = addIcon(kSignIn);
    RedDot::mark(signIn, user.itemType > 0, RedDot::kNew);
    signIn.onTap([this] { openSignIn(); });
    Button& events = addIcon(kRechargeEvents);
    events.onTap([this] { openEvent(db::EventType::rechargeRebate); });
    // The day is taken from the application's clock, as some of the events depend on it.
    RedDot::mark(events, rechargeEventReady(user, database, Date::at(app_.clock().now())), RedDot::kNew);
    wrapGift(events);
    Button& heroEvent = addIcon(kHeroEvent);
    RedDot::mark(heroEvent, heroEventReady(user, database), RedDot::kNew);
    heroEvent.onTap([this] { openEvent(db::EventType::heroEvent); });

    Button& carnival = addIcon(kCarnival);
    carnival.onTap([this] { openCarnival(); });
    // 0 is the value that shows the icon; any other hides and disables it.
    const bool running = user.isOpenServer == 0;
    carnival.setVisible(running);
    carnival.setEnabled(running);
    // Comes from a local file, not from the server; when nothing could be loaded there is no mark.
    const auto counted = localData::load(engine().files(), user);
    RedDot::mark(carnival, counted && counted->num > 0, RedDot::kNew);
}

void HubIcons::addPlayerPanel() {
    addHead();
    name_ = add<Label>("", style::overlay.sized(20)).anchored(anchor::center).at(kHead.x, 596).named("playerName");
    level_ = add<Label>("", style::caption.sized(24)).anchored(anchor::left).at(122, 690).named("playerLevel");
    exp_ = add<Bar>(BarColor::jade, 100, 12).at(kHead.x, 576).named("exp");
    add<Label>("VIP", style::caption.sized(22).colored(style::gold)).anchored(anchor::left).at(kVipAt).named("vip");
    vip_ = add<DigitStrip>(Digits::gold).named("vipLevel").scaled(kVipDigitScale).atZ(1);
    // Fills in the nodes made above, so it must follow them; it also looks up the "vip" label by
    // name.
    showPlayer();

    const User& user = app_.user();
    // Finds the node that `addHead` makes at the start of this method, even when that node has no
    // picture.
    if (PublicMethod::judgeIsOpenFunction(user, app_.db(), Feature::talents))
        countBadge(*find("head"), user.currTalent);
}

// Can be called again whenever the user's data changes, as it sets texts and positions without
// adding nodes.
void HubIcons::showPlayer() {
    const User& user = app_.user();
    name_->setText(user.name);
    level_->setText(std::to_string(user.lv));
    vip_->show(user.vipLv);
    const Node& label = *find("vip");
    // The width depends on the digits, so this follows `show`. The strip is placed by its centre:
    // one 40 wide is drawn 20 wide at half scale, so its centre goes 10 + 2 past the label's right
    // edge, leaving a gap of 2.
    vip_->setPosition({label.boundsInParent().right() + vip_->width() * kVipDigitScale / 2 + 2, kVipAt.y});
    const auto& needs = app_.db().playData->player;
    const double target = needs.empty() ? 0 : nearestNth(needs, user.lv + 1);
    // An empty table gives a target of 0, and the check then gives an empty bar instead of a
    // division by zero. With 150 of 600 the share is 0.25 and the bar fills along x; with 300 it
    // is 0.5 and fills along y.
    const double share = target > 0 ? user.exp / target : 0;
    exp_->setShare(share, share < kExpAlongYFrom ? Bar::Fill::alongX : Bar::Fill::alongY);
}

void HubIcons::addHead() {
    const User& user = app_.user();
    // The node is added before the early return below, so `find("head")` works for a player
    // without a picture too.
    Node& head = add().named("head").sized(kHeadSize, kHeadSize).anchored(anchor::center).at(kHead);
    // A player with no stored head goes on only with a QQ or Weixin login.
    if (user.headIcon.empty() && user.applogin != LoginPlatform::qq && user.applogin != LoginPlatform::weixin) return;
    // A head drawn just now is sent to the server to be saved; when none was drawn, nothing is
    // sent.
    if (const auto drawn = app_.record().drawHead()) app_.send(msg::SavePlayerHeadPic{*drawn}, waitForAck(1s));
    head.add<HeadIcon>(user).at(head.center());
}

}  // namespace ms
