/*
 * Signs a player in through the platform's own login dialog and turns its answer into the game's
 * login. The constructor puts up the login button; nativeLogin then asks the iOS or Android side,
 * whose answer comes back later through onIosLogin or onAndroidLogin. Both check the code and the
 * token before logIn, and the sub-channel number picks the LoginPlatform. enterGame reports the
 * player's role afterwards, but only when an Android login has set isUc_.
 */
#include "app/common/Button.h"
#include "app/core/MyApp.h"
#include "app/net/RecordJson.h"
#include "app/platform/ChannelLogin.h"
#include "app/platform/Launcher.h"
#include "app/user/User.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr double kButtonY = 92;
constexpr int kUcChannel = 11;
constexpr int kAdvertChannel = 200;
constexpr double kAdvertStartTop = 20;
constexpr double kAdvertEndTop = 123;
constexpr double kAdvertRiseSeconds = 0.8;

struct AndroidAnswer {
    int code = 0;
    std::string token;

    MS_FIELDS(code, token)
};

/// What a UC login reports to the channel once the player has entered.
struct RoleData {
    int zoneId = 1;
    std::string zoneName = "封测服";
    std::string roleId;
    std::string roleName;
    std::string roleLevel;

    MS_FIELDS(zoneId, zoneName, roleId, roleName, roleLevel)
};

// The same number can mean different things on the two systems, so each has its own table.
// Sub-channel 22 gives qhvorn here but falls to the default iosvorn in iosPlatformOf.
LoginPlatform androidPlatformOf(int subChannel) {
    switch (subChannel) {
        case kUcChannel: return LoginPlatform::ucvorn;
        case 22: return LoginPlatform::qhvorn;
        case 41: return LoginPlatform::baiduvorn;
        case 17: return LoginPlatform::xiaomivorn;
        default: return LoginPlatform::vorn;
    }
}

LoginPlatform iosPlatformOf(int subChannel) {
    switch (subChannel) {
        case 201: return LoginPlatform::hmvorn;
        case 204: return LoginPlatform::kyvorn;
        default: return LoginPlatform::iosvorn;
    }
}

// A missing field reads as empty text, so the callers' checks treat it like a failed answer.
std::string field(const BridgeAnswer& answer, const std::string& name) {
    const auto found = answer.record.find(name);
    return found == answer.record.end() ? "" : found->second;
}

/// The platform may log the player out at any time, while some other scene runs.
void onIosLogout(const BridgeAnswer& answer) {
    MyApp* app = Launcher::running().app();
    if (!app || field(answer, "code") != "1") return;
    app->session().reset();
    app->enterScene("LoginScene");
}

}  // namespace

VornLogin::VornLogin(MyApp& app, int subChannel) : ChannelLogin(app), subChannel_(subChannel), isUc_(false) {
    addLoginButton(screen::cx, kButtonY);
    // Both tests are needed: the banner's tap goes to callIos, and the channel number alone does
    // not tell the system.
    if (engine().host().platform() == Platform::ios && subChannel == kAdvertChannel) addAdvert();
}

void VornLogin::nativeLogin() {
    Host& host = engine().host();
    if (host.platform() == Platform::ios) {
        host.callIos("RootViewController", "login",
                     {{"loginfun", guarded(&VornLogin::onIosLogin)}, {"logoutfun", BridgeCallback(onIosLogout)}});
    } else {
        // The signature takes one int and returns nothing, so the callback crosses to Java as a
        // number.
        host.callAndroid("login", "(I)V", {guarded(&VornLogin::onAndroidLogin)});
    }
}

void VornLogin::onIosLogin(const BridgeAnswer& answer) {
    const std::string code = field(answer, "code");
    const std::string token = field(answer, "token");
    if (code != "1" || token.empty()) return logLine("vorn login: code {}", code);
    logIn(app_, field(answer, "account"), iosPlatformOf(subChannel_), token);
}

void VornLogin::onAndroidLogin(const BridgeAnswer& answer) {
    // Text that does not parse becomes a default answer with code 0, which the next line turns
    // away like a refused login.
    const AndroidAnswer reply = fromJson<AndroidAnswer>(answer.text).value_or(AndroidAnswer{});
    if (reply.code != 1 || reply.token.empty()) return logLine("vorn login: code {}", reply.code);
    // Set before logIn, so that enterGame finds it however soon the player enters.
    isUc_ = subChannel_ == kUcChannel;
    // The server knows the player by the token; the account is always this word.
    logIn(app_, "android", androidPlatformOf(subChannel_), reply.token);
}

void VornLogin::enterGame() {
    if (!isUc_) return;
    const User& user = app_.user();
    // The zone fields keep their defaults, and the level travels as text: 37 becomes "37".
    const RoleData role{.roleId = user.userID, .roleName = user.name, .roleLevel = std::to_string(user.lv)};
    engine().host().callAndroid("submitExtendData", "(Ljava/lang/String;)V", {toJson(role)});
}

void VornLogin::addAdvert() {
    Button& banner = add<Button>("data/iosadvert/bg.jpg").named("advert");
    // Positions are of the banner's centre, while the constants give its top edge; subtracting
    // half the height converts them. A banner 200 high moves from y -80 to y 23.
    const double half = banner.size().height / 2;
    banner.at(screen::cx, kAdvertStartTop - half).onTap([] {
        engine().host().callIos("RootViewController", "advert", {});
    });
    banner.run(act::moveTo(kAdvertRiseSeconds, {screen::cx, kAdvertEndTop - half}));
    const Handle<Button> shown = banner;
    banner.add<Button>("data/iosadvert/close.png")
        .named("closeAdvert")
        .at(banner.size().width, banner.size().height)
        .onTap([shown] {
            // The handle is tested because the banner may already be gone when the tap is handled.
            if (shown) shown.get()->remove();
        });
}

}  // namespace ms
