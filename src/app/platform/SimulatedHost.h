#pragma once

#include "engine/platform/Host.h"

namespace ms {

class Timer;

/// A channel build as a phone would run it: which platform, which channel, and for the publisher platform which
/// sub-channel.
struct ChannelBuild {
    Platform platform = Platform::android;
    std::string channel;
    int subChannel = 0;

    /// "android:tencent", "android:vorn:11", "ios:pp", "ios:vorn:204"; throws on anything else.
    static ChannelBuild parse(const std::string& text);
    std::string describe() const;
};

/// Answers the bridge calls as the phone's host and the channel's kit would, so that a desktop can walk each
/// channel's road: every login succeeds at once as the account it was given, and a payment goes through.
/// A call by an unknown name or signature fails as it would on a phone.
class SimulatedHost final : public Host {
public:
    explicit SimulatedHost(ChannelBuild build, std::string account = "手机玩家");
    ~SimulatedHost() override;

    Platform platform() const override { return build_.platform; }
    BridgeAnswer callAndroid(const std::string& method, const std::string& signature,
                             const std::vector<BridgeValue>& arguments) override;
    BridgeAnswer callIos(const std::string& className, const std::string& method,
                         const std::map<std::string, BridgeValue>& arguments) override;
    std::unique_ptr<VideoPlayer> makeVideoPlayer(const std::string& path) override;

    /// What the channel's kit would do when the player switches accounts in it.
    void switchAccount(const std::string& account);
    void setWifi(bool on) { wifi_ = on; }
    /// Stands in for the payment service, which tells the logic server of a payment: the price in yuan.
    void onPaid(std::function<void(int price)> credit) { credit_ = std::move(credit); }

    /// What the game has reported to the channel, in order: role data, adverts, script errors.
    const std::vector<std::string>& reports() const { return reports_; }

private:
    BridgeAnswer answerPlatform() const;
    BridgeAnswer androidLogin(const std::string& method, const std::string& signature,
                              const std::vector<BridgeValue>& arguments);
    BridgeAnswer pay(int price, BridgeCallback done);
    std::string tokenOf(const std::string& account) const;
    /// Native answers come later, on the main thread.
    void later(BridgeCallback callback, BridgeAnswer answer);

    ChannelBuild build_;
    std::string account_;
    bool wifi_ = true;
    bool remembered_ = false;
    BridgeCallback loginCallback_;
    BridgeCallback switchCallback_;
    BridgeCallback logoutCallback_;
    std::function<void(int)> credit_;
    std::vector<std::string> reports_;
    std::vector<std::unique_ptr<Timer>> answers_;
};

}  // namespace ms
