/*
 * Plays the phone's side of the bridge on a desktop. A call is matched by its name, by its
 * signature or class, and for logins by the channel of the build; what matches nothing returns
 * kNoSuchMethod. Results that a phone would deliver through a callback are queued by later() and
 * arrive on an engine timer, after the call itself has returned. Some calls only leave a callback
 * behind, which a later login or switchAccount() answers, so the order of calls matters. The intro
 * video is replaced by a black layer that runs on the engine's clock.
 */
#include "app/platform/SimulatedHost.h"

#include <nlohmann/json.hpp>

#include "app/common/Style.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Secrets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"

namespace ms {
namespace {

constexpr double kAnswerSeconds = 0.3;
constexpr double kVideoSeconds = 3;
constexpr auto kExtension = "simulated_phone";

// The names parse() accepts, compared with their exact case: "PP" is known, "pp" is not.
const std::set<std::string> kAndroidChannels{"test", "tencent", "jinshan", "baidu", "vorn"};
const std::set<std::string> kIosChannels{"test", "PP", "vorn"};

BridgeAnswer textAnswer(std::string text) {
    return {.text = std::move(text)};
}

BridgeAnswer recordAnswer(std::map<std::string, std::string> record) {
    return {.record = std::move(record)};
}

// Null when the argument is missing or holds another type, so callers can use it as a test. The
// pointer leads into `arguments`; a callback that must outlive the call has to be copied.
const BridgeCallback* callbackAt(const std::vector<BridgeValue>& arguments, std::size_t index) {
    return index < arguments.size() ? std::get_if<BridgeCallback>(&arguments[index]) : nullptr;
}

const BridgeCallback* callbackNamed(const std::map<std::string, BridgeValue>& arguments, const std::string& key) {
    const auto found = arguments.find(key);
    return found == arguments.end() ? nullptr : std::get_if<BridgeCallback>(&found->second);
}

std::string textAt(const std::vector<BridgeValue>& arguments, std::size_t index) {
    const auto* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return text ? *text : std::string();
}

/// Stands where the intro video would play, for as long as it would.
class SimulatedVideo final : public VideoPlayer {
public:
    SimulatedVideo() {
        add<ColorLayer>(Color::black());
        add<Label>("片头动画", style::caption).at(screen::center);
        setVisible(false);
    }

    // Runs only for what is left: paused after 1.2 s, `position_` is 1.2 and the new timer takes
    // 1.8 s. The old timer is stopped first, so that two cannot both report the end.
    void play() override {
        setVisible(true);
        stop(finish_);
        startedAt_ = engine().time();
        finish_ = after(kVideoSeconds - position_, [this] { end(Event::completed); });
        tell(Event::playing);
    }
    void pauseVideo() override { stopClock(Event::paused); }
    void resumeVideo() override { play(); }
    void stopVideo() override { stopClock(Event::stopped); }
    void seekTo(double seconds) override { position_ = std::clamp(seconds, 0.0, kVideoSeconds); }
    void setFullScreen() override { setSize(screen::size); }

private:
    void stopClock(Event event) {
        // Time counts only while the timer runs; otherwise `startedAt_` is stale, and a second
        // pause would add the idle time to the position.
        if (isActive(finish_)) position_ = std::min(kVideoSeconds, position_ + engine().time() - startedAt_);
        stop(finish_);
        tell(event);
    }
    void end(Event event) {
        setVisible(false);
        tell(event);
    }
    void tell(Event event) {
        if (onVideoEvent) onVideoEvent(event);
    }

    TaskId finish_{};
    double position_ = 0;
    double startedAt_ = 0;
};

}  // namespace

ChannelBuild ChannelBuild::parse(const std::string& text) {
    const std::vector<std::string> parts = split(text, ':');
    ChannelBuild build;
    const bool android = !parts.empty() && parts[0] == "android";
    const bool ios = !parts.empty() && parts[0] == "ios";
    // Text that is neither android nor ios gets the iOS set here, but the first test below refuses
    // it anyway.
    const auto& known = android ? kAndroidChannels : kIosChannels;
    // The size is tested before parts[1] is read. The last test ties the third part to vorn:
    // "android:vorn:11" passes, while "ios:vorn" and "android:test:1" both throw.
    if ((!android && !ios) || parts.size() < 2 || !known.contains(parts[1]) || parts.size() > 3 ||
        (parts.size() == 3) != (parts[1] == "vorn")) {
        throw Error("unknown platform {}: give android:test|tencent|jinshan|baidu|vorn:N or ios:test|PP|vorn:N", text);
    }
    build.platform = android ? Platform::android : Platform::ios;
    build.channel = parts[1];
    if (parts.size() == 3) build.subChannel = std::atoi(parts[2].c_str());
    return build;
}

std::string ChannelBuild::describe() const {
    const std::string base = fmt::format("{}:{}", platform == Platform::ios ? "ios" : "android", channel);
    // A sub-channel of 0 is left out: "android:baidu", but "android:vorn:11".
    return subChannel ? fmt::format("{}:{}", base, subChannel) : base;
}

SimulatedHost::SimulatedHost(ChannelBuild build, std::string account)
    : build_(std::move(build)), account_(std::move(account)) {}

// Defined here because the header only declares Timer, and destroying `answers_` needs the whole
// type.
SimulatedHost::~SimulatedHost() = default;

std::string SimulatedHost::tokenOf(const std::string& account) const {
    // The build is part of the digested text, as in "android:vorn:11/name", so the token is tied
    // to the channel as well as to the account.
    return "sim" + digest(build_.describe() + "/" + account);
}

void SimulatedHost::later(BridgeCallback callback, BridgeAnswer answer) {
    // An empty callback is dropped silently, for instance when switchAccount() comes before any
    // login has left one.
    if (!callback) return;
    // The host owns the timers and keeps them in `answers_` after they have fired.
    answers_.push_back(std::make_unique<Timer>(engine().after(
        kAnswerSeconds, [callback = std::move(callback), answer = std::move(answer)] { callback(answer); })));
}

BridgeAnswer SimulatedHost::answerPlatform() const {
    if (build_.platform == Platform::ios) {
        return recordAnswer(
            {{"platform", build_.channel}, {"channel", std::to_string(build_.subChannel)}, {"ext", kExtension}});
    }
    if (build_.channel != "vorn") return textAnswer(build_.channel);
    // Gives for example "vorn_11_simulated_phone", whose extension itself holds a "_". The other
    // Android channels answer with their bare name and no extension.
    return textAnswer(fmt::format("vorn_{}_{}", build_.subChannel, kExtension));
}

BridgeAnswer SimulatedHost::callAndroid(const std::string& method, const std::string& signature,
                                        const std::vector<BridgeValue>& arguments) {
    // Both name and signature must match. A callback stands where the signature has an I; if it is
    // missing, the call falls through to androidLogin() and fails there.
    const auto is = [&](const char* name, const char* types) { return method == name && signature == types; };
    if (is("getPlatform", "()Ljava/lang/String;")) return answerPlatform();
    if (is("IsWifi", "()Z")) return {.flag = wifi_};
    if (is("IsMobile", "()Z")) return {.flag = true};
    if (is("getHostIP", "()Ljava/lang/String;")) return textAnswer("127.0.0.1");
    if (is("reportScriptError", "(Ljava/lang/String;Ljava/lang/String;)V")) {
        reports_.push_back(fmt::format("error: {} | {}", textAt(arguments, 0), textAt(arguments, 1)));
        return {};
    }
    if (is("logoutGame", "(I)V") && callbackAt(arguments, 0)) {
        later(*callbackAt(arguments, 0), textAnswer(R"({"code":1})"));
        return {};
    }
    if (is("pay", "(ILjava/lang/String;)V") && callbackAt(arguments, 0)) {
        // Parsing without exceptions turns bad JSON into a value that is no object. That, a
        // missing price and a price that is no integer all count as 0, which pay() answers with
        // code 0.
        const auto order = nlohmann::json::parse(textAt(arguments, 1), nullptr, false);
        const auto price = order.is_object() ? order.find("price") : order.end();
        const bool priced = price != order.end() && price->is_number_integer();
        return pay(priced ? price->get<int>() : 0, *callbackAt(arguments, 0));
    }
    return androidLogin(method, signature, arguments);
}

BridgeAnswer SimulatedHost::androidLogin(const std::string& method, const std::string& signature,
                                         const std::vector<BridgeValue>& arguments) {
    const auto is = [&](const char* name, const char* types) { return method == name && signature == types; };
    const std::string& channel = build_.channel;
    const std::string token = tokenOf(account_);
    if (channel == "baidu" && is("login", "(II)V") && callbackAt(arguments, 1)) {
        // Kept for switchAccount(), which sends the same "account,token" form through it as a
        // login does.
        switchCallback_ = *callbackAt(arguments, 1);
        later(*callbackAt(arguments, 0), textAnswer(account_ + "," + token));
        return {};
    }
    if (channel == "jinshan" && is("miLogin", "(I)V") && callbackAt(arguments, 0)) {
        later(*callbackAt(arguments, 0), textAnswer(account_ + "," + token));
        return {};
    }
    if (channel == "tencent" && is("autoLogin", "(I)V") && callbackAt(arguments, 0)) {
        // Kept even when nothing is answered now, since the "login" call below brings no callback
        // of its own.
        loginCallback_ = *callbackAt(arguments, 0);
        // Only a phone that has logged in before is logged in again without a tap.
        if (remembered_) later(loginCallback_, textAnswer(fmt::format("2,{},{},{}r", account_, token, token)));
        return {};
    }
    if (channel == "tencent" && is("login", "(Ljava/lang/String;)V")) {
        // The kind leads the answer, as in "1,account,token,tokenr" for weixin; any other text
        // counts as 2.
        const std::string kind = textAt(arguments, 0) == "weixin" ? "1" : "2";
        remembered_ = true;
        later(loginCallback_, textAnswer(fmt::format("{},{},{},{}r", kind, account_, token, token)));
        return {};
    }
    if (channel == "vorn" && is("login", "(I)V") && callbackAt(arguments, 0)) {
        later(*callbackAt(arguments, 0), textAnswer(fmt::format(R"({{"code":1,"token":"{}"}})", token)));
        return {};
    }
    if (channel == "vorn" && is("submitExtendData", "(Ljava/lang/String;)V")) {
        reports_.push_back("role: " + textAt(arguments, 0));
        return {};
    }
    return {kNoSuchMethod};
}

BridgeAnswer SimulatedHost::callIos(const std::string& className, const std::string& method,
                                    const std::map<std::string, BridgeValue>& arguments) {
    const std::string& channel = build_.channel;
    if (className == "AppController" && method == "getPlatform") return answerPlatform();
    if (className != "RootViewController") return {kNoSuchMethod};
    if (channel == "vorn" && method == "login" && callbackNamed(arguments, "loginfun")) {
        // Optional: without it the login still succeeds, and `logoutCallback_` stays as it was.
        if (const auto* logout = callbackNamed(arguments, "logoutfun")) logoutCallback_ = *logout;
        later(*callbackNamed(arguments, "loginfun"),
              recordAnswer({{"code", "1"}, {"token", tokenOf(account_)}, {"account", account_}}));
        return {};
    }
    if (channel == "vorn" && method == "advert") {
        reports_.emplace_back("advert");
        return {};
    }
    if (channel == "PP" && method == "chechGameUpdate" && callbackNamed(arguments, "callback")) {
        // Nothing is answered yet; showLoginAction sends the account through this callback as
        // "sid".
        loginCallback_ = *callbackNamed(arguments, "callback");
        return {};
    }
    if (channel == "PP" && method == "showLoginAction") {
        later(loginCallback_, recordAnswer({{"sid", account_}}));
        return {};
    }
    if (method == "pay" && callbackNamed(arguments, "callback")) {
        const auto price = arguments.find("price");
        const int* yuan = price == arguments.end() ? nullptr : std::get_if<int>(&price->second);
        return pay(yuan ? *yuan : 0, *callbackNamed(arguments, "callback"));
    }
    return {kNoSuchMethod};
}

BridgeAnswer SimulatedHost::pay(int price, BridgeCallback done) {
    // Without a function set by onPaid(), every payment is answered with code 0. With one, a price
    // of 6 gives code 1 after 0.3 s and credit_(6) after 0.6 s.
    const bool paid = price > 0 && credit_;
    const std::string code = paid ? "1" : "0";
    later(std::move(done), build_.platform == Platform::ios ? recordAnswer({{"code", code}})
                                                            : textAnswer(fmt::format(R"({{"code":{}}})", code)));
    // The payment service tells the logic server after the store has answered the game.
    if (paid)
        answers_.push_back(
            std::make_unique<Timer>(engine().after(2 * kAnswerSeconds, [this, price] { credit_(price); })));
    // Says only that the call was taken, even for a payment that fails; the outcome comes through
    // `done`.
    return {.flag = true};
}

void SimulatedHost::switchAccount(const std::string& account) {
    // Set first, so that later logins use the new account. On iOS vorn the callback carries only a
    // code, and the game learns the new account when it logs in again.
    account_ = account;
    if (build_.channel == "baidu") later(switchCallback_, textAnswer(account + "," + tokenOf(account)));
    if (build_.channel == "vorn" && build_.platform == Platform::ios)
        later(logoutCallback_, recordAnswer({{"code", "1"}}));
}

std::unique_ptr<VideoPlayer> SimulatedHost::makeVideoPlayer(const std::string&) {
    return std::make_unique<SimulatedVideo>();
}

}  // namespace ms
