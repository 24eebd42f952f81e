#include "app/scenes/city/HubIcons.h"

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/HeadIcon.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Profile.h"
#include "app/rules/EquipRules.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Hints.h"
#include "app/rules/LocalData.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/RechargeChecks.h"
#include "app/scenes/city/CityLinks.h"
#include "app/scenes/city/GiftCode.h"
#include "app/scenes/city/SettingsPanel.h"
#include "engine/base/Clock.h"
#include "engine/base/Date.h"
#include "engine/base/OneBased.h"

namespace ms {

struct HubIcons::Icon {
    const char* name;
    /// Of data/icon/feature/, without "_button.png".
    const char* picture;
    Vec2 at;
    std::optional<Feature> gate;
    /// Where it leads; empty for what opens on the city itself.
    const char* scene;
    const char* sound;
};

namespace {

constexpr double kIconScale = 0.75;
constexpr double kColumnX = 56;
constexpr double kRowY = 650;
/// Under the top bar.
constexpr double kEventY = 606;
constexpr double kMailBesideRecharge = 485;
constexpr double kMailAlone = 398;
constexpr Vec2 kHead{63, 658};
constexpr double kHeadSize = 84;

using Icon = HubIcons::Icon;

// The missions icon stands where the tutorial's hole for it is.
constexpr Icon kMissions{"missions", "missions", {kColumnX, 500}, Feature::missions, "TaskScene", "task"};
constexpr Icon kColumn[] = {
    {"activities", "challenge", {kColumnX, 410}, Feature::activityStages, "ActivityScene", ""},
    {"friends", "friends", {kColumnX, 320}, {}, "FriendScene", ""},
    {"bag", "bag", {kColumnX, 230}, {}, "BagScene", "bag"},
    {"equipBox", "apparel", {kColumnX, 140}, {}, "HeroEquipScene", ""},
};
constexpr Icon kNotice{"notice", "notices", {220, kRowY}, {}, "", ""};
constexpr Icon kGift{"gift", "gift", {308, kRowY}, {}, "", ""};
constexpr Icon kSettings{"settings", "settings", {kColumnX, 50}, {}, "", ""};
constexpr Icon kFirstRecharge{"firstRecharge", "first_recharge", {396, kRowY}, {}, "FirstRechargeScene", ""};
constexpr Icon kMail{"mail", "mail", {kMailBesideRecharge, kRowY}, {}, "EmailListView", ""};
constexpr Icon kSignIn{"signIn", "sign_in", {1140, kEventY}, {}, "SignInScene", ""};
constexpr Icon kRechargeEvents{"rechargeEvents", "recharge", {1050, kEventY}, {}, "RechargeScene", ""};
constexpr Icon kHeroEvent{"heroEvent", "vip", {1230, kEventY}, {}, "TopUpActivitiesScene", ""};
constexpr Icon kCarnival{"carnival", "carnival", {960, kEventY}, {}, "OpenServerScene", ""};

bool showsFirstRecharge(const User& user) {
    return user.rechargeState != 2;
}

/// The last row of the hero event's type, and whether its goal is reached and not yet claimed.
bool heroEventReady(const User& user, const Database& database) {
    const db::GiftRecharge* row = nullptr;
    for (const auto& gift : database.giftRecharge) {
        if (gift.type == db::EventType::heroEvent) row = &gift;
    }
    if (!row || !user.topUpHero || std::ranges::count(user.topUpHero->ids, row->id) > 0) return false;
    return std::ranges::any_of(user.topUpHero->info, [row](const RechargeCount& entry) {
        return entry.id == row->id && entry.num >= row->consume;
    });
}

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
    Button& button = add<Button>(fmt::format("data/icon/feature/{}_button.png", icon.picture)).named(icon.name);
    button.scaled(kIconScale).at(icon.at);
    button.onTap([this, &icon] { open(icon); });
    return button;
}

void HubIcons::open(const Icon& icon) {
    if (*icon.sound) playSound("main", icon.sound);
    const std::string scene = icon.scene;
    whenBuilt(app_, scene, [this, &icon, scene] {
        const auto enter = [this, scene] { app_.enterScene(scene); };
        if (icon.gate) return app_.whenOpen(*icon.gate, enter);
        enter();
    });
}

void HubIcons::addFeatureColumn() {
    const User& user = app_.user();
    const Database& database = app_.db();
    missions_ = addIcon(kMissions);
    missions_->setGrey(!PublicMethod::isAvailable(user, database, Feature::missions));
    updatetasknumber();

    for (const Icon& icon : kColumn) addIcon(icon);
    Node& activities = *find("activities");
    const bool activitiesOpen = PublicMethod::isAvailable(user, database, Feature::activityStages);
    activities.setGrey(!activitiesOpen);
    const int attempts = PublicMethod::activityNum(user);
    if (activitiesOpen && user.energy.count > 0) countBadge(activities, attempts);
    RedDot::mark(*find("equipBox"), PublicMethod::judgeEquipStar(user, database) > 0);
    addIcon(kSettings).onTap([this] { app_.showModule(std::make_unique<SettingsPanel>(app_)); });
}

void HubIcons::updatetasknumber() {
    if (!PublicMethod::isAvailable(app_.user(), app_.db(), Feature::missions)) return;
    countBadge(*missions_, PublicMethod::judgeIsGetTask(app_.user(), app_.db()));
}

void HubIcons::addServiceRow() {
    const User& user = app_.user();
    notice_ = addIcon(kNotice).onTap([this] { app_.send(msg::NoticeId{app_.user().noticeInfo.noticeNo}); });
    RedDot::mark(*notice_, !user.isOpenNotice);
    addIcon(kGift).onTap([this] { app_.showModule(std::make_unique<GiftCodeDialog>(app_)); });

    Button& firstRecharge = addIcon(kFirstRecharge);
    firstRecharge.setVisible(showsFirstRecharge(user));
    firstRecharge.setEnabled(showsFirstRecharge(user));
    RedDot::mark(firstRecharge, true);

    mail_ = addIcon(kMail);
    updateEmail();
}

void HubIcons::updateEmail() {
    const int count = app_.user().emailCount;
    mail_->setVisible(count > 0);
    mail_->setEnabled(count > 0);
    mail_->setX(showsFirstRecharge(app_.user()) ? kMailBesideRecharge : kMailAlone);
    countBadge(*mail_, count);
}

void HubIcons::markNoticesRead() {
    RedDot::mark(*notice_, false);
}

void HubIcons::addEventBlock() {
    const User& user = app_.user();
    const Database& database = app_.db();
    RedDot::mark(addIcon(kSignIn), user.itemType > 0);
    RedDot::mark(addIcon(kRechargeEvents), rechargeEventReady(user, database, Date::at(app_.clock().now())));
    RedDot::mark(addIcon(kHeroEvent), heroEventReady(user, database));

    Button& carnival = addIcon(kCarnival);
    const bool running = user.isOpenServer == 0;
    carnival.setVisible(running);
    carnival.setEnabled(running);
    const auto counted = localData::load(engine().files(), user);
    RedDot::mark(carnival, counted && counted->num > 0);
}

void HubIcons::addPlayerPanel() {
    const User& user = app_.user();
    const Database& database = app_.db();
    addHead();
    add<Label>(user.name, style::overlay.sized(20)).anchored(anchor::center).at(kHead.x, 596).named("playerName");
    auto& level = add<Label>(fmt::format("Lv.{}", user.lv), style::caption.sized(24)).named("playerLevel");
    level.anchored(anchor::left).at(122, 690);

    const auto& needs = database.playData->player;
    const double target = needs.empty() ? 0 : nearestNth(needs, user.lv + 1);
    add<Bar>(BarColor::jade, 100, 12).setShare(target > 0 ? user.exp / target : 0).at(kHead.x, 576).named("exp");

    auto& vip = add<Label>(fmt::format("VIP{}", user.vipLv), style::caption.sized(22).colored(style::gold));
    vip.anchored(anchor::left).at(122, 652).named("vip");

    if (PublicMethod::judgeIsOpenFunction(user, database, Feature::talents)) {
        countBadge(*find("head"), user.currTalent);
    }
}

void HubIcons::addHead() {
    User& user = app_.user();
    Node& head = add().named("head").sized(kHeadSize, kHeadSize).anchored(anchor::center).at(kHead);
    if (user.headIcon.empty() && user.applogin != LoginPlatform::qq && user.applogin != LoginPlatform::weixin) return;
    if (user.pic.empty() && user.headNum) {
        if (const std::string* drawn = findNth(user.headIcon, *user.headNum)) {
            user.pic = *drawn;
            app_.send(msg::SavePlayerHeadPic{user.pic}, waitForAck(1s));
        }
    }
    head.add<HeadIcon>(user).at(head.center());
}

}  // namespace ms
