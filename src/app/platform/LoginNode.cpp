/*
 * Asks the host which channel the build belongs to and makes the login node for it. Android
 * answers with one joined text and iOS with a record, so each has its own function. Both put the
 * channel's extension text into the session's credentials, then choose the node by an exact match
 * of the channel name. A name that matches none ends in an Error; a desktop asks nothing and takes
 * the test login.
 */
#include "app/platform/LoginNode.h"

#include "app/core/MyApp.h"
#include "app/platform/ChannelLogin.h"
#include "app/platform/TestLogin.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

/// Android's answer: the channel, the sub-channel and an extension text, joined by "_"; the extension may hold "_".
struct AndroidPlatform {
    std::string channel;
    int subChannel = 0;
    std::optional<std::string> extension;

    static AndroidPlatform parse(const std::string& text) {
        AndroidPlatform answer;
        const std::size_t first = text.find('_');
        answer.channel = text.substr(0, first);
        if (first == std::string::npos) return answer;
        const std::size_t second = text.find('_', first + 1);
        // With "vorn_11_a_b", `first` is 4 and `second` is 7, so the sub-channel is 11 and the
        // extension "a_b". Without a second "_" the length comes out huge, and substr clips it to
        // the end of the text.
        answer.subChannel = std::atoi(text.substr(first + 1, second - first - 1).c_str());
        if (second != std::string::npos) answer.extension = text.substr(second + 1);
        return answer;
    }
};

std::unique_ptr<LoginNode> androidNode(MyApp& app, Credentials& credentials) {
    const BridgeAnswer answer = engine().host().callAndroid("getPlatform", "()Ljava/lang/String;", {});
    const AndroidPlatform platform = AndroidPlatform::parse(answer.text);
    if (platform.extension) credentials.extInfo = *platform.extension;
    if (platform.channel == "test") return std::make_unique<TestLogin>(app);
    if (platform.channel == "tencent") return std::make_unique<TencentLogin>(app);
    if (platform.channel == "jinshan") return std::make_unique<JinshanLogin>(app);
    if (platform.channel == "baidu") return std::make_unique<BaiduLogin>(app);
    if (platform.channel == "vorn") return std::make_unique<VornLogin>(app, platform.subChannel);
    throw Error("can't find platform: {}", answer.text);
}

std::unique_ptr<LoginNode> iosNode(MyApp& app, Credentials& credentials) {
    const BridgeAnswer answer = engine().host().callIos("AppController", "getPlatform", {});
    if (!answer.ok()) throw Error("AppController.getPlatform() - call API failure, error code: {}", answer.errorCode);
    const auto value = [&](const char* key) {
        const auto found = answer.record.find(key);
        // An absent key gives nullopt, and each use below has its own fallback: extInfo stays as
        // it was, the platform becomes "" and matches nothing, the sub-channel becomes 0.
        return found == answer.record.end() ? std::optional<std::string>() : found->second;
    };
    if (const auto extension = value("ext")) credentials.extInfo = *extension;
    const std::string platform = value("platform").value_or("");
    if (platform == "test") return std::make_unique<TestLogin>(app);
    if (platform == "PP") return std::make_unique<PPLogin>(app);
    if (platform == "vorn") return std::make_unique<VornLogin>(app, std::atoi(value("channel").value_or("0").c_str()));
    throw Error("can't find platform: {}", platform);
}

}  // namespace

std::unique_ptr<LoginNode> LoginNode::forThisBuild(MyApp& app) {
    Credentials& credentials = app.session().road().credentials();
    switch (engine().host().platform()) {
        case Platform::android: return androidNode(app, credentials);
        case Platform::ios: return iosNode(app, credentials);
        case Platform::desktop: break;
    }
    // Only the desktop case leaves the switch and gets here.
    credentials.extInfo = R"({"brand":"test"})";
    return std::make_unique<TestLogin>(app);
}

}  // namespace ms
